// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the current X display and reports how long it took from the start to its
// first top-level window being mapped, and to the first drawing into that window (its first
// frame); then leaves it running in its own process group and waits for it to end.
// Prints "<pid> <map ms> <window id> <frame ms>" once the first frame is drawn ("-" for the
// frame when the server has no DAMAGE extension or nothing is drawn within 10 s); exits 1 if no
// window came within the time allowed.
//
//   first_map [--timeout SECONDS] [--log FILE] -- PROGRAM [ARGUMENTS...]
//
// The server reports the map (SubstructureNotify on the root window) and the drawing (DAMAGE,
// set on every top-level window as soon as it is created), so the figures do not depend on how
// often anyone polls. Run one program at a time on a display of its own: any window mapped in
// the meantime counts.

#include <X11/Xlib.h>
#ifdef HAVE_XDAMAGE
#include <X11/extensions/Xdamage.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Windows come and go while they are watched, and input-only ones cannot be watched for drawing:
// such errors are expected and ignored.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: first_map [--timeout SECONDS] [--log FILE] -- PROGRAM [ARGS...]\n");
    return 2;
}

// What the server has told so far about the program's first window.
struct Watch {
    int damageEvent = -1; // the DamageNotify event code, or -1 without DAMAGE
    Window window = 0;    // the first window mapped
    double mapped = -1;
    double drawn = -1;

    void handle(Display* display, const XEvent& event) {
#ifdef HAVE_XDAMAGE
        if (damageEvent >= 0 && event.type == CreateNotify &&
            !event.xcreatewindow.override_redirect)
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        if (damageEvent >= 0 && event.type == damageEvent && mapped >= 0 && drawn < 0 &&
            reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window)
            drawn = nowMs();
#else
        (void)display;
#endif
        if (event.type == MapNotify && !event.xmap.override_redirect && mapped < 0) {
            mapped = nowMs();
            window = event.xmap.window;
        }
    }
};

} // namespace

int main(int argc, char* argv[]) {
    double timeoutS = 60;
    std::string log = "/dev/null";
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--timeout" && i + 1 < argc)
            timeoutS = std::atof(argv[++i]);
        else if (arg == "--log" && i + 1 < argc)
            log = argv[++i];
        else
            return usage();
    }
    if (i >= argc)
        return usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_map: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    const int xfd = ConnectionNumber(display);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);
    Watch watch;
#ifdef HAVE_XDAMAGE
    int damageBase = 0, errorBase = 0;
    if (XDamageQueryExtension(display, &damageBase, &errorBase))
        watch.damageEvent = damageBase + XDamageNotify;
#endif
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0)
        return 2;

    const double started = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        setpgid(0, 0);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        const int in = open("/dev/null", O_RDONLY);
        if (in >= 0)
            dup2(in, STDIN_FILENO);
        execvp(argv[i], argv + i);
        const int error = errno;
        (void)!write(failure[1], &error, sizeof error);
        _exit(127);
    }
    setpgid(pid, pid); // also here, so that the group exists whoever runs first
    close(failure[1]);
    int error = 0;
    if (read(failure[0], &error, sizeof error) == sizeof error) {
        std::fprintf(stderr, "first_map: cannot start %s: %s\n", argv[i], std::strerror(error));
        return 1;
    }

    int status = 0;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            watch.handle(display, event);
        }
        const double now = nowMs();
        const bool frameDone = watch.drawn >= 0 || watch.damageEvent < 0 ||
                               (watch.mapped >= 0 && now - watch.mapped > 10000);
        if (watch.mapped >= 0 && frameDone)
            break;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "first_map: %s ended before mapping a window\n", argv[i]);
            return 1;
        }
        if (watch.mapped < 0 && now - started > timeoutS * 1000.0) {
            std::fprintf(stderr, "first_map: no window from %s within %.0f s\n", argv[i], timeoutS);
            kill(-pid, SIGKILL);
            return 1;
        }
        pollfd p{xfd, POLLIN, 0};
        poll(&p, 1, 20);
    }

    std::printf("%d %.1f 0x%lx ", static_cast<int>(pid), watch.mapped - started,
                static_cast<unsigned long>(watch.window));
    if (watch.drawn >= 0)
        std::printf("%.1f\n", watch.drawn - started);
    else
        std::printf("-\n");
    std::fflush(stdout);
    XCloseDisplay(display);
    // Stay its parent, so that it is reaped as soon as it is stopped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}
