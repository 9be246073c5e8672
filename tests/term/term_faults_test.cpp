// drusk2-term in a hostile setting of its own: standard streams closed or on
// a full device, files that fail to read, limits on what it may write.

#include <sys/resource.h>

#include "tests/term/term_harness.h"

namespace drusk {

namespace {

// Where a standard stream of the run goes: a file in the test's folder, a
// device, or nowhere (closed).
struct Stream {
    enum Kind { kFile, kDevice, kClosed } kind = kFile;
    const char* device = "";
};

const Stream kFileStream{};
const Stream kClosedStream{Stream::kClosed};
const Stream kFullDevice{Stream::kDevice, "/dev/full"};

struct Setting {
    Stream input = kFileStream;
    Stream output = kFileStream;
    rlim_t fileSize = RLIM_INFINITY;  // what the output file may grow to
};

int OpenStream(const Stream& stream, const std::string& file, int flags) {
    return stream.kind == Stream::kDevice ? open(stream.device, flags)
                                          : open(file.c_str(), flags, 0600);
}

// Runs drusk2-term with `args` in `dir` as `setting` says, `input` being
// what a file on standard input holds.
TermRun RunIn(const TempDir& dir, std::vector<std::string> args, const Setting& setting,
              const std::string& input = "") {
    const std::string inPath = dir.Write("term-stdin", input);
    const std::string outPath = dir.Path("term-stdout");
    const std::string errPath = dir.Path("term-stderr");
    std::vector<char*> argv = term_harness::Argv(args);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(term_harness::kChildAlarmSeconds);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, STDERR_FILENO);
        close(err);
        const std::pair<const Stream*, int> streams[] = {{&setting.input, STDIN_FILENO},
                                                         {&setting.output, STDOUT_FILENO}};
        for (const auto& [stream, number] : streams) {
            close(number);
            if (stream->kind != Stream::kClosed) {
                const int fd =
                    OpenStream(*stream, number == STDIN_FILENO ? inPath : outPath,
                               number == STDIN_FILENO ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC);
                if (fd != number) {
                    dup2(fd, number);
                    close(fd);
                }
            }
        }
        const rlimit size{setting.fileSize, setting.fileSize};
        setrlimit(RLIMIT_FSIZE, &size);
        if (chdir(dir.Path("").c_str()) != 0) {
            _exit(127);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    TermRun run;
    run.status = term_harness::ExitStatus(pid);
    run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    return run;
}

TEST(TermFaults, AClosedInputIsAnEmptyOneAndNeverTheList) {
    TempDir dir;
    std::string list;
    for (int i = 0; i < 200; ++i) {
        list += "word" + std::to_string(i) + "+answer" + std::to_string(i) + "\n";
    }
    const std::string path = dir.Write("words.txt", list);
    Setting closed;
    closed.input = kClosedStream;
    const TermRun run = RunIn(dir, {path}, closed);
    const TermRun empty = RunIn(dir, {path}, Setting());
    EXPECT_EQ(run.out.find("Incorrect!"), std::string::npos) << "the list was read as answers";
    EXPECT_EQ(run.out, empty.out);
    EXPECT_EQ(run.status, empty.status);
}

}  // namespace

}  // namespace drusk
