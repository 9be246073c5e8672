#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/list_source.h"

namespace drusk {

// What converting another trainer's list (drusk2-term --convert) comes to,
// as the converter tells it and a front end words it. The engine converts
// nothing itself: this is the contract between the converter and the front
// ends that show its reports, like ListConverter's.

enum class ConvertStatus {
    kClean,     // every record converted
    kReported,  // a record was left out, or a warning given
    kFailed,    // nothing (or not all) could be written: `refusal` says why
};

enum class ConvertRefusal {
    kNone,
    kMissing,          // no such file
    kNotRegular,       // not a regular file: a folder, a pipe, a device
    kFormatUnnamed,    // the file does not name its format; `formats` lists them
    kFirstLineDrills,  // its first line holds '+', so it drills as it is; `formats` too
    kUnknownFormat,    // the format asked for (`reason`) is none of `formats`
    kUnavailable,      // this build has no converter
    kUnopenable,       // the reader could not start: `failure`
    kUnparsable,       // the file fails at `line` before any pair: `failure`; nothing written
    kStopped,          // reading stopped at `line` after pairs were written: `failure`
};

struct ConvertResult {
    ConvertStatus status = ConvertStatus::kClean;
    ConvertRefusal refusal = ConvertRefusal::kNone;
    std::string reason;   // kUnknownFormat: the format asked for
    ListFailure failure;  // kUnopenable, kUnparsable, kStopped: why the file cannot be read
    std::int64_t line = 0;
    std::string formats;  // the formats' names, as --from takes them, comma-separated
    std::int64_t pairs = 0;
    std::int64_t leftOut = 0;
};

// What the converter says of a record it leaves out, or of a stretch of the
// file it writes otherwise than the file holds it, by identity; the values
// it names are in ConvertNotice.
enum class ConvertNote {
    // Why a record is left out.
    kSide1Empty,
    kSide2Empty,
    kSide1OnlyMarkup,  // all its text was markup that shows no word (an image, a sound)
    kSide2OnlyMarkup,
    kSide1TooLong,  // it takes more than `limit` bytes
    kSide2TooLong,
    kSeparatorInSide1,  // side 1 holds the drill's side separator '+'
    kPairTooLong,       // the pair takes `bytes` as a line; a line of `limit` or more ends the list
    kEndsText,          // a side holds a zero byte or byte 0x1A, which would end the list
    kQuoteNotClosed,    // its quoted field is not closed before the end of the file
    // Warnings.
    kZeroByte,             // the rest of a piece with a zero byte is lost
    kCodePage,             // not UTF-8: read in code page `text`, as the drill reads it
    kTextAfterEndMark,     // byte 0x1A ends the file here
    kUnknownSeparator,     // the header names separator `text`, which is none: a tab is used
    kHeaderNamesNoColumn,  // the header line `text` names no column: it is ignored
    kNoIdentifier,         // no identifier declared: the sides are translations `text`, `other`
    kOneIdentifier,        // only one declared: likewise
};
inline constexpr int kConvertNoteCount = static_cast<int>(ConvertNote::kOneIdentifier) + 1;

struct ConvertNotice {
    explicit ConvertNotice(ConvertNote which, std::string value = {}, std::string second = {})
        : note(which), text(std::move(value)), other(std::move(second)) {}
    ConvertNotice(ConvertNote which, std::int64_t byteCount, std::int64_t byteLimit)
        : note(which), bytes(byteCount), limit(byteLimit) {}

    ConvertNote note;
    std::int64_t bytes = 0;
    std::int64_t limit = 0;
    std::string text;
    std::string other;
};

// Takes what a conversion says of single records, in the order of the file.
class ConvertReports {
public:
    virtual ~ConvertReports() = default;
    // The record at `line` is not written: `notice` says why.
    virtual void LeftOut(std::int64_t line, const ConvertNotice& notice) = 0;
    // Something at `line` is written otherwise than the file holds it.
    virtual void Warning(std::int64_t line, const ConvertNotice& notice) = 0;
};

}  // namespace drusk
