// mapwatch TIMEOUT_MS SETTLE_MS PROGRAM [ARGS...]
//
// Starts PROGRAM and waits for the X server to map its first top-level window
// (a MapNotify on the root window for a window whose _NET_WM_PID is the
// program's). Prints "<milliseconds from exec to map> <resident KiB>", the
// resident size read SETTLE_MS after the map, then ends the program. Exit code
// 1 when no window was mapped within TIMEOUT_MS. With MAPWATCH_LIBRARIES set to
// a file name, also writes there the shared libraries the program has mapped
// at that moment, one path a line, sorted.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

long windowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success
        && data && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

void writeLibraries(pid_t pid, const char* fileName)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            libraries.insert(line.substr(path));
    }
    std::ofstream out(fileName);
    for (const std::string& library : libraries)
        out << library << '\n';
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: mapwatch TIMEOUT_MS SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double timeoutMs = std::atof(argv[1]);
    const unsigned settleMs = static_cast<unsigned>(std::atoi(argv[2]));

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        std::perror("mapwatch: exec");
        _exit(127);
    }

    double mappedAt = -1;
    const int fd = ConnectionNumber(display);
    while (mappedAt < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect
                && windowPid(display, event.xmap.window) == child) {
                mappedAt = nowMs();
                break;
            }
        }
        if (mappedAt >= 0)
            break;
        const double left = timeoutMs - (nowMs() - start);
        if (left <= 0)
            break;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{static_cast<time_t>(left / 1000), static_cast<suseconds_t>(std::fmod(left, 1000.0) * 1000)};
        if (select(fd + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR)
            break;
    }

    long rss = -1;
    if (mappedAt >= 0) {
        usleep(settleMs * 1000);
        rss = residentKiB(child);
        if (const char* librariesFile = std::getenv("MAPWATCH_LIBRARIES"))
            writeLibraries(child, librariesFile);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    if (mappedAt < 0) {
        std::fprintf(stderr, "mapwatch: no window mapped within %.0f ms\n", timeoutMs);
        return 1;
    }
    std::printf("%.1f %ld\n", mappedAt - start, rss);
    return 0;
}
