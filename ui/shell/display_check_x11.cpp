// The displays of X11 and Wayland systems: what Qt would choose from the
// environment, and a connection attempt to it.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "shell/display_check.h"

namespace drusk {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The X server named by DISPLAY, with its authorisation, as Qt's xcb
// platform connects to it.
DisplayFault XProblem() {
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        return {DisplayFault::kXcbWithoutX, {}};
    }
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? DisplayFault{DisplayFault::kNoXServer, display} : DisplayFault{};
}

// The compositor's socket as the Wayland client library finds it: a socket
// handed over in WAYLAND_SOCKET, else WAYLAND_DISPLAY ("wayland-0" when
// unset) as an absolute path or a name in XDG_RUNTIME_DIR.
DisplayFault WaylandProblem() {
    if (!Environment("WAYLAND_SOCKET").empty()) {
        return {};
    }
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    std::string path = name;
    if (name.front() != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        path = runtime.empty() ? std::string() : runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool connected = false;
    if (!path.empty() && path.size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            connected =
                ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
    }
    return connected ? DisplayFault{} : DisplayFault{DisplayFault::kNoCompositor, name};
}

// What one platform name of QT_QPA_PLATFORM ("xcb", "wayland-egl",
// "offscreen", options after a ':') would meet; every platform other than
// X11 and Wayland is Qt's to find.
DisplayFault PlatformProblem(std::string_view platform) {
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb") {
        return XProblem();
    }
    if (platform.substr(0, 7) == "wayland") {
        return WaylandProblem();
    }
    return {};
}

}  // namespace

DisplayFault DisplayProblem() {
    std::vector<DisplayFault> problems;
    const std::string platforms = Environment("QT_QPA_PLATFORM");
    if (!platforms.empty()) {
        // Qt tries a list "a;b" in order and takes the first that starts.
        std::string_view rest = platforms;
        while (true) {
            const size_t end = rest.find(';');
            problems.push_back(PlatformProblem(rest.substr(0, end)));
            if (!problems.back() || end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
    } else {
        // Without a choice Qt looks for an X server or a Wayland compositor
        // by these two variables; none set is the usual ssh session.
        if (!Environment("DISPLAY").empty()) {
            problems.push_back(XProblem());
        }
        if ((problems.empty() || problems.back()) && !Environment("WAYLAND_DISPLAY").empty()) {
            problems.push_back(WaylandProblem());
        }
        if (problems.empty()) {
            return {DisplayFault::kNoDisplay, {}};
        }
    }
    return problems.back() ? problems.front() : DisplayFault{};
}

}  // namespace drusk
