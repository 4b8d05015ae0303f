// Start-up against the floor: time from starting a program to its first
// mapped window, and its peak resident memory, for Pralvix and a bare Qt
// window, alternating, with medians and ratios. Needs an X server (Xvfb)
// with no window manager.
// Usage: startup RUNS PROGRAM FLOOR_PROGRAM
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double mapMs;
    double peakKiB;
};

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Waits for the next MapNotify of a top-level window.
bool waitForMap(xcb_connection_t *connection, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        poll(&fd, 1, 10);
    }
    return false;
}

std::optional<Sample> measure(xcb_connection_t *connection, const char *program)
{
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    const bool mapped = waitForMap(connection, 20000);
    const double mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let the first paint finish before reading the peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const long peak = peakResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped || peak < 0)
        return std::nullopt;
    return Sample{mapMs, double(peak)};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR_PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char *programs[2] = {argv[2], argv[3]};

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup: cannot connect to the X server\n");
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> mapMs[2], peakKiB[2];
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            const int which = (run + k) % 2; // alternate which one goes first
            const std::optional<Sample> s = measure(connection, programs[which]);
            if (!s) {
                std::fprintf(stderr, "startup: %s did not map a window\n", programs[which]);
                return 1;
            }
            mapMs[which].push_back(s->mapMs);
            peakKiB[which].push_back(s->peakKiB);
        }
    }
    xcb_disconnect(connection);

    const double t0 = median(mapMs[0]), t1 = median(mapMs[1]);
    const double m0 = median(peakKiB[0]), m1 = median(peakKiB[1]);
    std::printf("medians of %d runs\n", runs);
    std::printf("%-28s %8.1f ms to first mapped window, %8.0f KiB peak resident\n", programs[0], t0,
                m0);
    std::printf("%-28s %8.1f ms to first mapped window, %8.0f KiB peak resident\n", programs[1], t1,
                m1);
    std::printf("ratio time %.3f, ratio memory %.3f\n", t0 / t1, m0 / m1);
    return 0;
}
