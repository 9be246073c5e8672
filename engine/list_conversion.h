#pragma once

#include <cstdint>
#include <string>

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
    kUnopenable,       // the reader could not start: `reason`
    kUnparsable,       // the file fails at `line` before any pair: `reason`; nothing written
    kStopped,          // reading stopped at `line` after pairs were written: `reason`
};

struct ConvertResult {
    ConvertStatus status = ConvertStatus::kClean;
    ConvertRefusal refusal = ConvertRefusal::kNone;
    std::string reason;
    std::int64_t line = 0;
    std::string formats;  // the formats' names, as --from takes them, comma-separated
    std::int64_t pairs = 0;
    std::int64_t leftOut = 0;
};

// Takes what a conversion says of single records, in the order of the file.
class ConvertReports {
public:
    virtual ~ConvertReports() = default;
    // The record at `line` is not written: `reason` says why.
    virtual void LeftOut(std::int64_t line, const std::string& reason) = 0;
    // Something at `line` is written otherwise than the file holds it.
    virtual void Warning(std::int64_t line, const std::string& message) = 0;
};

}  // namespace drusk
