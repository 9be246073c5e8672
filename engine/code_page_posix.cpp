/*
 * Converts legacy text to UTF-8 through one iconv descriptor, owned by handle_, which is null
 * exactly while the converter is closed. Open makes the descriptor, Convert can run over
 * successive pieces with the shift state kept in it, and Finish flushes that state. Close, which
 * Open and the destructor also call, releases it.
 */
#include <iconv.h>

#include <cerrno>
#include <cstdlib>

#include "engine/code_page.h"
#include "engine/locale_code_page.h"

namespace drusk {

struct CodePageConverter::Handle {
    iconv_t converter;
};

CodePageConverter::CodePageConverter() = default;

CodePageConverter::~CodePageConverter() {
    Close();
}

bool CodePageConverter::Open(const std::string& codePage) {
    // Closing first leaves a failed Open closed rather than on the previous code page.
    Close();
    // iconv knows the Windows code pages as CP followed by their number.
    const bool number = IsCodePageNumber(codePage);
    const std::string name = number ? "CP" + codePage : codePage;
    const iconv_t converter = ::iconv_open("UTF-8", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    handle_ = std::make_unique<Handle>(Handle{converter});
    return true;
}

void CodePageConverter::Close() {
    if (handle_ != nullptr) {
        ::iconv_close(handle_->converter);
        handle_.reset();
    }
}

bool CodePageConverter::IsOpen() const {
    return handle_ != nullptr;
}

CodePageConverter::Stop CodePageConverter::Convert(const char*& in, std::size_t& inLeft, char*& out,
                                                   std::size_t& outLeft) {
    char* from = const_cast<char*>(in);
    const std::size_t result = ::iconv(handle_->converter, &from, &inLeft, &out, &outLeft);
    // errno is read at once, before another call can change it.
    const int error = errno;
    in = from;
    if (result != static_cast<std::size_t>(-1)) {
        return Stop::kDone;
    }
    // The error left over is E2BIG, iconv's sign of a full output.
    return error == EILSEQ ? Stop::kInvalid : error == EINVAL ? Stop::kIncomplete : Stop::kFull;
}

bool CodePageConverter::Finish(char*& out, std::size_t& outLeft) {
    // A null input makes iconv write its pending output; when that fails, the second call, with no
    // output either, still resets the state.
    const bool written = ::iconv(handle_->converter, nullptr, nullptr, &out, &outLeft) !=
                         static_cast<std::size_t>(-1);
    ::iconv(handle_->converter, nullptr, nullptr, nullptr, nullptr);
    return written;
}

std::string DesktopCodePage() {
    return ResolveCodePage(nullptr, std::getenv("LC_ALL"), std::getenv("LC_CTYPE"),
                           std::getenv("LANG"));
}

}  // namespace drusk
