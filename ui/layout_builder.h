// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Builds the controls of the layout table into a window.
#pragma once

class QWidget;

namespace ui {

// Sizes the window's client area and creates every control of kLayout as its
// child: object name, start text, geometry (twips converted with the
// screen's logical DPI), font, alignment, colours and the focus chain.
void buildLayout(QWidget& window);

}  // namespace ui
