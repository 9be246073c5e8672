#pragma once

// What both fuzz targets need around their checks: a broken rule that aborts
// with a message, and the one scratch file each input is written to.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace drusk::fuzz {

// The target's name, which starts every message it prints; each target
// defines it.
extern const char* const kFuzzerName;

// The file every input is written to: one per process, made unique in TMPDIR,
// and removed again when the process ends, whether the run is over or a
// broken rule aborts it.
class ScratchFile {
public:
    ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { Remove(); }

    const std::string& Path() const { return path_; }
    void Remove() {
        if (!path_.empty()) {
            unlink(path_.c_str());
            path_.clear();
        }
    }

private:
    std::string path_;
};

inline ScratchFile*& CurrentScratchFile() {
    static ScratchFile* current = nullptr;
    return current;
}

// Prints "<target>: what: detail" and aborts; the scratch file goes first,
// since abort() runs no destructors.
[[noreturn]] inline void Fail(const char* what, const std::string& detail = {}) {
    if (ScratchFile* file = CurrentScratchFile()) {
        file->Remove();
    }
    std::fprintf(stderr, "%s: %s%s%s\n", kFuzzerName, what, detail.empty() ? "" : ": ",
                 detail.c_str());
    std::abort();
}

inline void Require(bool ok, const char* what, const std::string& detail = {}) {
    if (!ok) {
        Fail(what, detail);
    }
}

inline ScratchFile::ScratchFile() {
    const char* dir = std::getenv("TMPDIR");
    path_ = std::string(dir && *dir ? dir : "/tmp") + "/" + kFuzzerName + ".XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0) {
        path_.clear();
        Fail("cannot create the scratch file");
    }
    close(fd);
}

// The path of this process's scratch file, made at the first call.
inline const std::string& FilePath() {
    static ScratchFile file;
    CurrentScratchFile() = &file;
    return file.Path();
}

// Makes the file at `path` hold exactly `size` bytes of `data`.
inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Fail("cannot write the scratch file", path);
    }
    if (size && std::fwrite(data, 1, size, file) != size) {
        Fail("short write", path);
    }
    std::fclose(file);
}

}  // namespace drusk::fuzz
