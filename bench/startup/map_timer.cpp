// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Measures programs' start-up on an X display: the time from fork to the
// MapNotify of their first top-level window (seen on the root window's
// substructure, so nothing polls), and their resident memory once shown.
// Alternates the programs run by run, then prints medians and the ratios
// of each program to the last one (the floor). A program may be given
// with settings before it, as env takes them: "NAME=VALUE ... PATH".
//   usage: map_timer RUNS PROGRAM... FLOOR
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double mapMilliseconds;
    long residentKib;
};

long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The words of a program's argument: its settings, then its path.
std::vector<std::string> wordsOf(const std::string& command)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < command.size()) {
        const std::size_t end = std::min(command.find(' ', start), command.size());
        if (end > start)
            words.push_back(command.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Starts the program and waits for its first top-level window to map.
Sample measure(Display* display, const char* program)
{
    const std::vector<std::string> words = wordsOf(program);
    XSync(display, True);  // forget events of earlier runs
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            const std::size_t equals = words[i].find('=');
            setenv(words[i].substr(0, equals).c_str(), words[i].substr(equals + 1).c_str(), 1);
        }
        const char* path = words.empty() ? program : words.back().c_str();
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    XEvent event;
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display))
            break;
    }
    const double mapped = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the first frames are painted
    const long rss = residentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return {mapped, rss};
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM... FLOOR\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char*> programs(argv + 2, argv + argc);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<long>> memory(programs.size());
    std::printf("%-4s %-40s %10s %10s\n", "run", "program", "map ms", "RSS KiB");
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            // Alternate the order too, so neither always runs first.
            const std::size_t i = run % 2 ? p : programs.size() - 1 - p;
            const Sample sample = measure(display, programs[i]);
            times[i].push_back(sample.mapMilliseconds);
            memory[i].push_back(sample.residentKib);
            std::printf("%-4d %-40s %10.1f %10ld\n", run, programs[i], sample.mapMilliseconds, sample.residentKib);
        }
    }
    const std::size_t floor = programs.size() - 1;
    const double floorTime = median(times[floor]);
    const double floorMemory = static_cast<double>(median(memory[floor]));
    std::printf("\nmedians over %d runs\n%-40s %10s %10s %8s %8s\n", runs, "program", "map ms", "RSS KiB", "time x",
                "memory x");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const double t = median(times[i]);
        const long m = median(memory[i]);
        std::printf("%-40s %10.1f %10ld %8.3f %8.3f\n", programs[i], t, m, t / floorTime,
                    static_cast<double>(m) / floorMemory);
    }
    XCloseDisplay(display);
    return 0;
}
