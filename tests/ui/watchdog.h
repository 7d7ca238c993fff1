// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Ends the test program, naming the case, when a case runs past its time:
// a request that never returns fails with its name instead of hanging.
// The requests run on the GUI thread, as Qt's widgets need; the watchdog
// watches from a thread of its own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The case now running, until the next one or finish().
    void start(std::string name)
    {
        {
            std::lock_guard lock(mutex_);
            case_ = std::move(name);
            deadline_ = std::chrono::steady_clock::now() + limit_;
            armed_ = true;
        }
        changed_.notify_one();
    }
    void finish()
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (!armed_) {
                changed_.wait(lock);
            } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                       std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "no answer within %lld s: %s\n", static_cast<long long>(limit_.count()),
                             case_.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string case_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool quit_ = false;
    std::thread thread_;  // last: it starts watching once the rest is set up
};
