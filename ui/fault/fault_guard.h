// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The top level of event handling: every handler runs inside guarded(), the
// one place that catches a calculation fault and reports it.
#pragma once

#include <concepts>
#include <utility>

#include "calc/fault.h"
#include "ui/fault/fault_report.h"

class QWidget;

namespace ui {

// Wraps a handler for connecting to a signal. A CalcFault leaving it is
// reported over window (and the program ends); nothing is rethrown, since
// exceptions must never unwind through Qt's frames. Handlers throw nothing
// else, so anything else ends the program at once through noexcept.
template <typename Handler>
auto guarded(QWidget* window, Handler handler)
{
    // The constraint lets Qt find how many of a signal's arguments the handler takes.
    // clang-format off
    return [window, handler = std::move(handler)](auto&&... arguments) noexcept
               requires std::invocable<const Handler&, decltype(arguments)...>
    // clang-format on
    {
        try {
            handler(std::forward<decltype(arguments)>(arguments)...);
        } catch (const calc::CalcFault& fault) {
            reportFault(window, fault);
        }
    };
}

}  // namespace ui
