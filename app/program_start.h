// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The program's start: the application object, or, where no display can be
// opened, one clear line and an exit of its own.
#pragma once

#include <QApplication>

#include <memory>

namespace ui {

// The exit status when no display can be opened; 0 is a normal close and
// 1 follows a fault report (kFaultExitStatus).
inline constexpr int kNoDisplayExitStatus = 2;
// The exit status when Qt's plugin for the windowing platform is missing.
inline constexpr int kMissingPluginExitStatus = 3;

// Makes the QApplication and sets it up (setUpApplication). Where the
// windowing platform cannot start, instead of Qt's abort it prints one line
// to standard error, in Russian and English, naming the platform (X11 or
// Wayland) and the cause, and exits: for a display that cannot be reached,
// "… не удалось открыть дисплей X11 «:1» / … cannot open X11 display ":1""
// or "… cannot connect to Wayland socket "/run/user/1000/wayland-0"" (and
// without DISPLAY and WAYLAND_DISPLAY, that neither is set), with
// kNoDisplayExitStatus; for a missing plugin, "… Qt's Wayland platform
// plugin ("wayland") is missing", with kMissingPluginExitStatus. Where a
// plugin is there but broken, Qt prints its own lines and aborts. argc must
// outlive the application, as QApplication requires.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

}  // namespace ui
