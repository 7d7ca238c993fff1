// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window's layout as data: one row a control, in twips and points.
#pragma once

#include <Qt>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace ui {

enum class ControlKind { Field, Label, Button };

// What the window does with a control: a coefficient field it reads, an
// echo label or a result label it writes, the button it calculates on, or
// a label that only stands there. The controls of one role take their
// places in the window in table order: Text1, Text2, Text3 are a, b, c.
enum class Role { Fixed, Coefficient, Echo, Result, Calculate };

// How a control is painted: in its kind's default colours, or as the
// message label, red on a strip of the border's shade (alert_strip.h).
enum class Paint { Default, Alert };

struct ControlRow {
    const char* name;  // the object name
    ControlKind kind;
    Role role;
    const char* text;              // UTF-8 start text
    int left, top, width, height;  // twips, from the client area's top-left
    double points;
    bool bold;
    int tabIndex;  // orders the focus chain of the controls that take focus
    Qt::Alignment alignment;
    Paint paint;
    // What a screen reader reads, beside what the control shows:
    const char* accessibleName;         // its name, where the text would not say it; nullptr keeps the text
    const char* accessibleDescription;  // what a field accepts; nullptr for none
    const char* labelFor;               // the control this label names; nullptr for none
    bool inEquation;                    // a part of the equation line, which is read as one text
};

inline constexpr int kClientWidthTwips = 4095;
inline constexpr int kClientHeightTwips = 5010;
inline constexpr char kCaption[] = "Программа \"Корнемер\"";

// What a coefficient field accepts: its description for a screen reader,
// and the fault report's advice when a coefficient is not a number.
inline constexpr char kNumberHint[] = "Число, например 2,5 или -1e3";

namespace layout_detail {
inline constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment kTopCentre = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment kCentre = Qt::AlignCenter;
}  // namespace layout_detail

// clang-format off
inline constexpr std::array<ControlRow, 20> kLayout = [] {
    using enum ControlKind;
    using enum Role;
    using namespace layout_detail;
    return std::array<ControlRow, 20>{{
        // name      kind    role         text           left  top   width height pt     bold  tab align      paint           accessible name  description label for  equation
        {"Text1",    Field,  Coefficient, "",            240,  240,  975,  675,   18,    true,  0, kCentre,   Paint::Default, "Коэффициент a", kNumberHint, nullptr, false},
        {"Text2",    Field,  Coefficient, "",            1560, 240,  975,  675,   18,    true,  2, kCentre,   Paint::Default, "Коэффициент b", kNumberHint, nullptr, false},
        {"Text3",    Field,  Coefficient, "",            2880, 240,  975,  675,   18,    true,  3, kCentre,   Paint::Default, "Коэффициент c", kNumberHint, nullptr, false},
        {"leb1",     Label,  Echo,        "",            240,  1320, 375,  495,   24,    false, 1, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"leb2",     Label,  Fixed,       "X",           600,  1320, 375,  495,   24,    false, 4, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"Label1",   Label,  Fixed,       "2",           960,  1200, 135,  255,   8.25,  true,  8, kTopLeft,  Paint::Default, "в квадрате",    nullptr,     nullptr, true},
        {"Label2",   Label,  Fixed,       "+",           1200, 1440, 255,  375,   13.5,  true,  9, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"leb3",     Label,  Echo,        "",            1560, 1320, 375,  495,   24,    false, 6, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"leb4",     Label,  Fixed,       "X",           1920, 1320, 375,  495,   24,    false, 5, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"Label3",   Label,  Fixed,       "+",           2400, 1440, 255,  375,   13.5,  true, 10, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"leb5",     Label,  Echo,        "",            2760, 1320, 375,  495,   24,    false, 7, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"Label4",   Label,  Fixed,       "=",           3120, 1440, 255,  375,   13.5,  true, 11, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"Label5",   Label,  Fixed,       "0",           3480, 1320, 375,  495,   24,    false,12, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, true},
        {"Command1", Button, Calculate,   "Вычислить",   240,  2040, 3615, 615,   13.5,  true, 13, kCentre,   Paint::Default, nullptr,         nullptr,     nullptr, false},
        {"Label6",   Label,  Fixed,       "Корни :",     240,  2880, 1455, 495,   18,    true, 14, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, false},
        {"Label7",   Label,  Fixed,       "Х1 =",        240,  3600, 855,  375,   18,    true, 15, kTopLeft,  Paint::Default, nullptr,         nullptr,     "korni1", false},
        {"korni1",   Label,  Result,      "",            1320, 3600, 2535, 375,   18,    true, 17, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, false},
        {"Label8",   Label,  Fixed,       "Х2 =",        240,  4080, 855,  375,   18,    true, 16, kTopLeft,  Paint::Default, nullptr,         nullptr,     "korni2", false},
        {"korni2",   Label,  Result,      "",            1320, 4080, 2535, 375,   18,    true, 18, kTopLeft,  Paint::Default, nullptr,         nullptr,     nullptr, false},
        {"korni3",   Label,  Result,      "",            120,  4680, 3855, 255,   9.75,  true, 19, kTopCentre, Paint::Alert,  nullptr,         nullptr,     nullptr, false},
    }};
}();
// clang-format on

// How many rows are parts of the equation line.
constexpr std::size_t countEquationParts()
{
    return static_cast<std::size_t>(std::ranges::count_if(kLayout, &ControlRow::inEquation));
}

// How many rows take a role: the window has places for exactly this many.
constexpr std::size_t countRole(Role role)
{
    return static_cast<std::size_t>(std::ranges::count(kLayout, role, &ControlRow::role));
}

// The index of the row of the control with this object name, or
// kLayout.size() when there is none.
constexpr std::size_t rowOf(std::string_view name)
{
    std::size_t row = 0;
    while (row < kLayout.size() && kLayout[row].name != name)
        ++row;
    return row;
}

constexpr bool labelsNameTheirControls()
{
    for (const ControlRow& row : kLayout) {
        if (row.labelFor && (row.kind != ControlKind::Label || rowOf(row.labelFor) == kLayout.size()))
            return false;
    }
    return true;
}
static_assert(labelsNameTheirControls(), "only labels name controls, and only controls of the table");

}  // namespace ui
