// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A focus indicator that can be seen: the style's own (a 1-px border that
// turns blue) differs from the unfocused border by only 2.35:1.
#pragma once

class QWidget;

namespace ui {

// How wide the ring is, in pixels, inside the control's rectangle.
inline constexpr int kFocusRingWidth = 2;

// While the control has the focus, draws a ring kFocusRingWidth pixels wide
// along the inside of its rectangle, over what the control painted, in the
// palette's highlight colour shaded away from the window (lighter in a dark
// palette, darker in a light one) until it stands at least 3.5:1 against
// the window and against every pixel the style paints there while the
// control is unfocused; where no one shade does, pixels the shade cannot
// stand out from take another that can. Nothing else of the control changes.
void drawFocusRing(QWidget& control);

}  // namespace ui
