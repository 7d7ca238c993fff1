// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What the user is told when a calculation faults, and the program's end.
#pragma once

#include "calc/fault.h"

class QWidget;

namespace ui {

// The program's exit status after a fault report; a normal close gives 0.
inline constexpr int kFaultExitStatus = 1;

// Shows the report as an application-modal critical message over the
// window: the kind's own name, what it means and the coefficient whose text
// faulted; once it is dismissed, ends the event loop with kFaultExitStatus.
void reportFault(QWidget* window, const calc::CalcFault& fault);

}  // namespace ui
