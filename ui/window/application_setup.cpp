// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/application_setup.h"

#include <QGuiApplication>

#include "ui/accessibility/factory.h"
#include "ui/window/app_icon.h"
#include "ui/window/destroyed_window.h"
#include "ui/window/title_bar.h"
#include "ui/layout/control_font.h"

namespace ui {

// Runs the start-up steps in order on an existing QApplication: closeWindowsDestroyedElsewhere
// installs its filter on that instance, and chooseTitleBar may ask it for the platform name.
void setUpApplication()
{
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    registerControlFaceSubstitutes();
    installAccessibility();
    closeWindowsDestroyedElsewhere();
    chooseTitleBar();
}

}  // namespace ui
