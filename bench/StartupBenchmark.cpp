// How long the game takes from being started to showing its window and its
// first frame, and how much memory it holds at its peak, measured on the X
// display named by DISPLAY (scripts/bench.sh starts a private Xvfb). Each
// run starts the game, waits for its window to be mapped and for the first
// frame to reach the window (the title picture is not black), then closes
// the window the way the close button does and reads the game's peak
// resident set from the kernel. Prints the medians of the runs.
//
// Usage: veltrisa_bench_startup [runs] [game binary]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "DisplayBenchmark.h"
#include "platform/WindowSettings.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace bench = veltrisa::bench;
using bench::median;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool isGameWindow(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
        return false;
    }
    char* name = nullptr;
    const bool named = XFetchName(display, window, &name) != 0 && name != nullptr;
    const bool match = named && std::strcmp(name, "Veltrisa") == 0;
    if (name != nullptr) {
        XFree(name);
    }
    return match;
}

Window findGameWindow(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && found == 0; ++i) {
            if (isGameWindow(display, children[i])) {
                found = children[i];
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
    }
    return found;
}

// The first frame has been presented once the window shows anything but black.
bool showsAFrame(Display* display, Window window) {
    XImage* image = XGetImage(display, window, 0, 0, veltrisa::GameWindowSettings.width,
                              veltrisa::GameWindowSettings.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool drawn = false;
    for (int y = 0; y < image->height && !drawn; y += 7) {
        for (int x = 0; x < image->width && !drawn; x += 7) {
            drawn = (XGetPixel(image, x, y) & 0xFFFFFFU) != 0;
        }
    }
    XDestroyImage(image);
    return drawn;
}

void requestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;  // the window may go away between two requests
}

struct Run {
    double windowMs = 0;
    double frameMs = 0;
    long peakKilobytes = 0;
    int exitStatus = -1;
};

bool runOnce(Display* display, const char* game, Run& run) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The game reads its images relative to the working folder.
        if (chdir(VELTRISA_SOURCE_DIR) != 0) {
            _exit(126);
        }
        execl(game, game, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    constexpr double TimeoutMs = 60000;
    Window window = 0;
    while (window == 0 && millisecondsSince(start) < TimeoutMs) {
        window = findGameWindow(display);
        if (window == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    run.windowMs = millisecondsSince(start);
    bool drawn = false;
    while (window != 0 && !drawn && millisecondsSince(start) < TimeoutMs) {
        drawn = showsAFrame(display, window);
        if (!drawn) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    run.frameMs = millisecondsSince(start);
    if (window != 0) {
        requestClose(display, window);
    } else {
        kill(child, SIGTERM);
    }
    // A game that does not close within half a minute is stopped.
    int status = 0;
    rusage usage{};
    const Clock::time_point closing = Clock::now();
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (millisecondsSince(closing) > 30000) {
            std::fprintf(stderr, "the game did not close; stopping it\n");
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.peakKilobytes = usage.ru_maxrss;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!drawn) {
        std::fprintf(stderr, "the game showed no frame within %.0f ms (exit status %d)\n", TimeoutMs, run.exitStatus);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::skippedWithoutDisplay("startup benchmark")) {
        return 0;
    }
    const int runs = bench::roundsFromArguments(argc, argv, 7);
    const char* game = argc > 2 ? argv[2] : VELTRISA_GAME_BINARY;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display %s\n", std::getenv("DISPLAY"));
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);

    std::vector<double> windowMs;
    std::vector<double> frameMs;
    std::vector<long> peakKilobytes;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!runOnce(display, game, run)) {
            ++failures;
            continue;
        }
        if (run.exitStatus != 0) {
            std::fprintf(stderr, "run %d: the game exited with status %d\n", i + 1, run.exitStatus);
            ++failures;
        }
        windowMs.push_back(run.windowMs);
        frameMs.push_back(run.frameMs);
        peakKilobytes.push_back(run.peakKilobytes);
    }
    XCloseDisplay(display);
    if (windowMs.empty()) {
        return 1;
    }
    std::printf("start-up of %s, median of %zu runs:\n", game, windowMs.size());
    std::printf("  window mapped        %8.1f ms\n", median(windowMs));
    std::printf("  first frame shown    %8.1f ms\n", median(frameMs));
    std::printf("  peak resident memory %8.1f MiB\n", static_cast<double>(median(peakKilobytes)) / 1024.0);
    return failures == 0 ? 0 : 1;
}
