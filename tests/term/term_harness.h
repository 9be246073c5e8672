#pragma once

// The real drusk2-term binary, started the way a shell starts it: its
// standard input from a file the test writes (or from a pipe the test holds),
// its output captured. POSIX only.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"

namespace drusk {

struct TermRun {
    int status = -1;  // the exit status, or -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

namespace term_harness {

// Every child is ended by its own alarm at the latest, so that a program that
// never ends cannot outlive a test that ctest has stopped.
constexpr unsigned kChildAlarmSeconds = 30;

inline std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(DRUSK_TERM_PATH));
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return argv;
}

inline int ExitStatus(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadAll(int fd) {
    std::string text;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace term_harness

// Runs drusk2-term with `args`, standard input read from the file at
// `inputPath`, in the folder `dir` (output files are written there).
inline TermRun RunTermWithInputFile(const TempDir& dir, std::vector<std::string> args,
                                    const std::string& inputPath) {
    const std::string outPath = dir.Path("term-stdout");
    const std::string errPath = dir.Path("term-stderr");
    std::vector<char*> argv = term_harness::Argv(args);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(term_harness::kChildAlarmSeconds);
        const int in = open(inputPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || chdir(dir.Path("").c_str()) != 0) {
            _exit(127);
        }
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    TermRun run;
    run.status = term_harness::ExitStatus(pid);
    run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    return run;
}

// Runs drusk2-term with `args` and `input` as its whole standard input.
inline TermRun RunTerm(const TempDir& dir, std::vector<std::string> args,
                       const std::string& input = "") {
    return RunTermWithInputFile(dir, std::move(args), dir.Write("term-stdin", input));
}

// Starts a drill whose standard input stays open, waits for the first answer
// prompt, then sends SIGINT (Ctrl+C) and collects what follows.
inline TermRun InterruptAtFirstPrompt(std::vector<std::string> args) {
    int toChild[2];
    int fromChild[2];
    EXPECT_EQ(pipe(toChild), 0);
    EXPECT_EQ(pipe(fromChild), 0);
    std::vector<char*> argv = term_harness::Argv(args);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(term_harness::kChildAlarmSeconds);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[1]);
        close(fromChild[0]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    TermRun run;
    char chunk[256];
    ssize_t got = 0;
    while (run.out.find("Your answer: ") == std::string::npos &&
           (got = read(fromChild[0], chunk, sizeof chunk)) > 0) {
        run.out.append(chunk, static_cast<std::size_t>(got));
    }
    kill(pid, SIGINT);
    run.out += term_harness::ReadAll(fromChild[0]);
    run.status = term_harness::ExitStatus(pid);
    close(toChild[1]);
    close(fromChild[0]);
    return run;
}

// Runs drusk2-term with `args` and then the name of a pipe, as the shell's
// <(...) gives it: a writer sends `first`, waits `pauseMs` milliseconds, then
// sends `second` and ends. `input` is the whole standard input.
inline TermRun RunTermOnSlowPipe(const TempDir& dir, std::vector<std::string> args,
                                 const std::string& first, const std::string& second, int pauseMs,
                                 const std::string& input = "") {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        alarm(term_harness::kChildAlarmSeconds);
        close(ends[0]);
        const auto send = [&](const std::string& text) {
            for (std::size_t sent = 0; sent < text.size();) {
                const ssize_t got = write(ends[1], text.data() + sent, text.size() - sent);
                if (got <= 0) {
                    _exit(1);
                }
                sent += static_cast<std::size_t>(got);
            }
        };
        send(first);
        usleep(static_cast<useconds_t>(pauseMs) * 1000);
        send(second);
        _exit(0);
    }
    // Only the writer holds the write end, so the pipe ends when it does.
    close(ends[1]);
    args.push_back("/dev/fd/" + std::to_string(ends[0]));
    TermRun run = RunTermWithInputFile(dir, std::move(args), dir.Write("term-stdin", input));
    close(ends[0]);
    term_harness::ExitStatus(writer);
    return run;
}

// Where a standard stream of the run goes: a file in the test's folder, a
// device, or nowhere (closed).
struct Stream {
    enum Kind { kFile, kDevice, kClosed } kind = kFile;
    const char* device = "";
};

inline const Stream kFileStream{};
inline const Stream kClosedStream{Stream::kClosed};
inline const Stream kFullDevice{Stream::kDevice, "/dev/full"};

struct Setting {
    Stream input = kFileStream;
    Stream output = kFileStream;
    rlim_t fileSize = RLIM_INFINITY;  // what the output file may grow to
};

inline int OpenStream(const Stream& stream, const std::string& file, int flags) {
    return stream.kind == Stream::kDevice ? open(stream.device, flags)
                                          : open(file.c_str(), flags, 0600);
}

// Runs drusk2-term with `args` in `dir` as `setting` says, `input` being
// what a file on standard input holds.
inline TermRun RunIn(const TempDir& dir, std::vector<std::string> args, const Setting& setting,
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

}  // namespace drusk
