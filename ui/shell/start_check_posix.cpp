#include <sys/mman.h>
#include <sys/resource.h>

#include <QThread>
#include <future>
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

std::string Shown(rlim_t limit) {
    return limit == RLIM_INFINITY ? std::string("unlimited") : std::to_string(limit);
}

}  // namespace

std::string FileLimitProblem() {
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
    return "drusk2: only " + Shown(files.rlim_cur) +
           " files may be open at once (ulimit -n); the window needs " +
           std::to_string(kFilesNeeded);
}

std::string ThreadProblem() {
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
    return "drusk2: the memory limit (ulimit -v " + std::to_string(space.rlim_cur / 1024) +
           " kB) leaves no room for the threads the window is drawn with";
}

}  // namespace drusk
