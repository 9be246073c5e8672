#include <sys/mman.h>
#include <sys/resource.h>

#include <QThread>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "shell/start_check.h"

namespace drusk {

namespace {

// Measured: an X window with its fonts and images holds some twenty files
// open; the rest is room for the files the program opens itself.
constexpr rlim_t kFilesNeeded = 64;

// Room the window still allocates once its threads run: images, fonts, the
// About box.
constexpr std::size_t kPaintingRoom = std::size_t{256} << 20;

}  // namespace

FileLimitFault FileLimitProblem() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= kFilesNeeded) {
        return {};
    }
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max == RLIM_INFINITY || files.rlim_max >= kFilesNeeded
                          ? kFilesNeeded
                          : files.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0 && raised.rlim_cur >= kFilesNeeded) {
        return {};
    }
    // Below kFilesNeeded, so never RLIM_INFINITY.
    return {static_cast<long long>(files.rlim_cur), static_cast<long long>(kFilesNeeded)};
}

std::optional<long long> ThreadProblem() {
    rlimit space{};
    if (::getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    if (space.rlim_max > space.rlim_cur) {
        space.rlim_cur = space.rlim_max;
        ::setrlimit(RLIMIT_AS, &space);
        if (space.rlim_cur == RLIM_INFINITY) {
            return {};
        }
    }
    // As many threads at once as Qt's painting starts, each with the stack a
    // thread gets, while the room painting needs besides is held.
    void* room = ::mmap(nullptr, kPaintingRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    bool made = room != MAP_FAILED;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::thread> threads;
    const int count = QThread::idealThreadCount();
    for (int i = 0; made && i < count; ++i) {
        try {
            threads.emplace_back([released] { released.wait(); });
        } catch (const std::system_error&) {
            made = false;
        }
    }
    release.set_value();
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (room != MAP_FAILED) {
        ::munmap(room, kPaintingRoom);
    }
    if (made) {
        return {};
    }
    return static_cast<long long>(space.rlim_cur / 1024);
}

}  // namespace drusk
