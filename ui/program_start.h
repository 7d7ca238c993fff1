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

// Makes the QApplication and sets it up (setUpApplication). Where the
// windowing platform cannot start because its display cannot be reached, it
// prints "Корнемер: не удалось открыть дисплей … / kornemer: cannot open
// display …" to standard error and exits with kNoDisplayExitStatus, instead
// of Qt's abort; where it cannot start for another reason (a platform plugin
// missing or broken), Qt prints its own lines and aborts. argc must outlive
// the application, as QApplication requires.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

}  // namespace ui
