// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Start-up against the floor: time from starting a program to its first
// mapped window, and its peak resident memory, for Pralvix and a bare Qt
// window, alternating, with medians and ratios. Needs an X server (Xvfb)
// with no window manager.
// Usage: startup RUNS PROGRAM FLOOR_PROGRAM [TITLE]
// With TITLE, only a window whose title starts so counts (Wine maps windows of its
// own first), and the memory figure is left out: the process started is
// Wine's launcher, not the program.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window's _NET_WM_NAME, as UTF-8.
std::string windowTitle(xcb_connection_t *connection, xcb_window_t window)
{
    static const xcb_atom_t name = atom(connection, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, utf8, 0, 256), nullptr);
    std::string title;
    if (reply) {
        title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                     std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return title;
}

// Waits for the next MapNotify of a top-level window (of that title, if any).
bool waitForMap(xcb_connection_t *connection, int timeoutMs, const char *title)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            if (mapped && title) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                mapped = windowTitle(connection, map->window).starts_with(title);
            }
            std::free(event);
            if (mapped)
                return true;
        }
        poll(&fd, 1, 10);
    }
    return false;
}

std::optional<Sample> measure(xcb_connection_t *connection, const char *program, const char *title)
{
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    const bool mapped = waitForMap(connection, 60000, title);
    const double mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let the first paint finish before reading the peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const long peak = title ? 0 : peakResidentKiB(pid);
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
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR_PROGRAM [TITLE]\n", argv[0]);
        return 2;
    }
    const char *title = argc == 5 ? argv[4] : nullptr;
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
            const std::optional<Sample> s = measure(connection, programs[which], title);
            if (!s) {
                std::fprintf(stderr, "startup: %s did not map a window\n", programs[which]);
                return 1;
            }
            mapMs[which].push_back(s->mapMs);
            peakKiB[which].push_back(s->peakKiB);
        }
    }
    xcb_disconnect(connection);

    std::printf("medians of %d runs\n", runs);
    for (int k = 0; k < 2; ++k) {
        std::printf("%-28s %8.1f ms to first mapped window", programs[k], median(mapMs[k]));
        if (!title)
            std::printf(", %8.0f KiB peak resident", median(peakKiB[k]));
        std::printf("\n");
    }
    std::printf("ratio time %.3f", median(mapMs[0]) / median(mapMs[1]));
    if (!title)
        std::printf(", ratio memory %.3f", median(peakKiB[0]) / median(peakKiB[1]));
    std::printf("\n");
    return 0;
}
