// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What a request measured is kept for the rest of its pass of the event
// loop, for the same shape only: Orca's flat review asks once a character,
// and a million characters measured anew each time would take minutes
// (bench/ prints what they take). Counted here by how often the value is made.
#include <QCoreApplication>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "ui/accessibility/pass_cache.h"

namespace {

struct ShapeChange {
    const char* name;
    std::function<void(ui::LineShape&)> change;
};

TEST(PassCacheTest, KeepsAValueForItsShapeUntilThePassEnds)
{
    ui::PassCache<int, ui::LineShape> cache;
    int made = 0;
    const auto make = [&](std::optional<int>& value) { value.emplace(++made); };
    const ui::LineShape shape{
        .text = QString::fromUtf8("12,5"), .font = QFont(), .scale = 1, .size = {100, 20}, .caret = 2};
    EXPECT_EQ(cache.get(shape, make), 1);
    EXPECT_EQ(cache.get(shape, make), 1) << "kept for the same shape";

    const ShapeChange changes[] = {
        {"an edit that leaves the same characters",
         [](ui::LineShape& s) { s.text = QString(s.text.data(), s.text.size()); }},
        {"the font", [](ui::LineShape& s) { s.font.setPointSizeF(s.font.pointSizeF() + 1); }},
        {"the scale", [](ui::LineShape& s) { s.scale = 2; }},
        {"the size", [](ui::LineShape& s) { s.size.rwidth() += 1; }},
        {"the caret", [](ui::LineShape& s) { s.caret += 1; }},
    };
    for (const ShapeChange& c : changes) {
        SCOPED_TRACE(c.name);
        ui::LineShape changed = shape;
        c.change(changed);
        const int before = made;
        EXPECT_EQ(cache.get(changed, make), before + 1) << "made anew";
        EXPECT_EQ(cache.get(changed, make), before + 1) << "then kept";
        EXPECT_EQ(cache.get(shape, make), before + 2) << "and made anew for the shape before";
    }

    const int before = made;
    QCoreApplication::processEvents();  // the pass ends
    EXPECT_EQ(cache.get(shape, make), before + 1) << "made anew in the next pass";
}

}  // namespace
