// The program's identity on the desktop: its application id and icon.
#pragma once

#include <QIcon>

namespace ui {

// Names the desktop entry, the themed icon and the AppStream component.
inline constexpr char kApplicationId[] = "ru.kornemer.Kornemer";

// The icon installed under that name in the hicolor theme, or the copy
// built into the program when it is not installed.
QIcon applicationIcon();

}  // namespace ui
