// Starts each program from outside, times until its first window is mapped and reads its memory.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto mapTimeout = std::chrono::seconds(20);
// Memory is read once more after this, when the program has settled (Pfadkunde opens its About
// box).
constexpr auto settleTime = std::chrono::seconds(1);

struct Start
{
    double mapMs;
    double peakAtMapMb;
    double peakSettledMb;
    bool pythonAtMap; // Python's library is mapped into the program when its window is
};

// A window that vanished between its map and our look at it is not worth a message.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

std::optional<long> windowPid(Display *display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &after, &data);
    std::optional<long> pid;
    if (status == Success && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

// The peak resident set of a process (VmHWM), in MB of 10^6 bytes.
double peakMemoryMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return double(std::strtol(line.c_str() + 6, nullptr, 10)) * 1024 / 1e6;
    }
    return -1;
}

// Whether Python's library is mapped into the process: it is to load at the first own search.
bool pythonMapped(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libpython") != std::string::npos)
            return true;
    }
    return false;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Waits for the MapNotify of a top-level window that names `pid` as its owner.
bool waitForMap(Display *display, Atom pidAtom, pid_t pid, Clock::time_point deadline)
{
    const int fd = ConnectionNumber(display);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            if (windowPid(display, event.xmap.window, pidAtom) == pid)
                return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        pollfd watch {fd, POLLIN, 0};
        poll(&watch, 1, 5);
    }
    return false;
}

std::optional<Start> startOnce(Display *display, Atom pidAtom, const std::string &program)
{
    const std::string folder = program.substr(0, program.find_last_of('/') + 1);
    // Maps left over from the program started before are of no interest.
    XSync(display, True);
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return {};
    if (!waitForMap(display, pidAtom, pid, begin + mapTimeout)) {
        endProgram(pid);
        return {};
    }
    const auto mapped = Clock::now();
    Start start {};
    start.mapMs = std::chrono::duration<double, std::milli>(mapped - begin).count();
    start.peakAtMapMb = peakMemoryMb(pid);
    start.pythonAtMap = pythonMapped(pid);
    std::this_thread::sleep_for(settleTime);
    start.peakSettledMb = peakMemoryMb(pid);
    endProgram(pid);
    return start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[(values.size() - 1) / 2];
}

const char *verdict(bool met)
{
    return met ? "yes" : "**no**";
}

// The starts of one program: the first fills the caches (the program's pages, the fonts) and is
// the cold figure; the warm ones follow.
struct Starts
{
    std::string program;
    std::optional<Start> cold;
    std::vector<Start> warm;
};

// Starts every program in turn, round after round, so that a machine that gets busier or calmer
// meanwhile weighs on all of them alike.
std::vector<Starts> measure(const std::vector<std::string> &programs, Display *display,
                            Atom pidAtom, int runs)
{
    std::vector<Starts> all;
    for (const std::string &program : programs)
        all.push_back({program, startOnce(display, pidAtom, program), {}});
    for (int i = 0; i < runs; ++i) {
        for (Starts &starts : all) {
            if (const auto start = startOnce(display, pidAtom, starts.program))
                starts.warm.push_back(*start);
        }
    }
    return all;
}

// Prints the rows of one program and returns its warm median (0 if it failed). The floor is the
// toolkit's own start with one small window; the programs' starts are also given as multiples of
// it.
double report(const Starts &starts, int runs, bool isFloor, double floorMs)
{
    const std::string name = isFloor
        ? std::string("Floor: a bare Qt Widgets window (a label and a button),")
        : starts.program.substr(starts.program.find_last_of('/') + 1);
    std::vector<double> mapMs;
    double peakAtMap = 0;
    double peakSettled = 0;
    bool python = false;
    for (const Start &start : starts.warm) {
        python = python || start.pythonAtMap;
        mapMs.push_back(start.mapMs);
        peakAtMap = std::max(peakAtMap, start.peakAtMapMb);
        peakSettled = std::max(peakSettled, start.peakSettledMb);
    }
    if (!starts.cold || mapMs.size() != std::size_t(runs)) {
        std::printf("| %s start to first window | xcb | **no window was mapped** | — | — | %s |\n",
                    name.c_str(), verdict(false));
        return 0;
    }
    const double warm = median(mapMs);
    const double worst = *std::max_element(mapMs.begin(), mapMs.end());
    const double cold = starts.cold->mapMs;
    if (isFloor) {
        std::printf(
            "| %s start to first window mapped, ms: warm median / max (cold) | xcb | %.1f / "
            "%.1f (%.1f) | — | — | — |\n",
            name.c_str(), warm, worst, cold);
        return warm;
    }
    if (floorMs > 0) {
        const double ratio = warm / floorMs;
        std::printf(
            "| %s start to first window mapped, ms: warm median / max (cold) | xcb | %.1f / "
            "%.1f (%.1f) = %.2f × floor | — | ≤ 150 warm, ≤ 1.15 × floor | %s |\n",
            name.c_str(), warm, worst, cold, ratio, verdict(warm <= 150 && ratio <= 1.15));
    } else {
        std::printf(
            "| %s start to first window mapped, ms: warm median / max (cold) | xcb | %.1f / "
            "%.1f (%.1f) | — | ≤ 150 warm | %s |\n",
            name.c_str(), warm, worst, cold, verdict(warm <= 150));
    }
    std::printf("| %s peak memory (VmHWM), MB: at the map / 1 s later | xcb | %.1f / %.1f | — | "
                "≤ 60 | %s |\n",
                name.c_str(), peakAtMap, peakSettled, verdict(peakSettled <= 60));
    std::printf("| %s: Python's library mapped at the first window | xcb | %s | — | no | %s |\n",
                name.c_str(), python ? "yes" : "no", verdict(!python));
    return warm;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> [--floor <bare window>] <program>...\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("start_watch: no X display (run it under xvfb-run)\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSync(display, False);
    const int runs = std::max(1, std::atoi(argv[1]));
    int first = 2;
    const bool withFloor = argc > 3 && std::strcmp(argv[2], "--floor") == 0;
    if (withFloor)
        first = 3;
    std::vector<std::string> programs;
    for (int i = first; i < argc; ++i) {
        // Each program starts in its own folder, so it is named by its full path.
        char *full = realpath(argv[i], nullptr);
        programs.emplace_back(full ? full : argv[i]);
        std::free(full);
    }
    const std::vector<Starts> all = measure(programs, display, pidAtom, runs);
    double floorMs = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool isFloor = withFloor && i == 0;
        const double warm = report(all[i], runs, isFloor, floorMs);
        if (isFloor)
            floorMs = warm;
    }
    std::fflush(stdout);
    XCloseDisplay(display);
    return 0;
}
