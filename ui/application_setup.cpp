// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/application_setup.h"

#include <QGuiApplication>

#include "ui/accessibility/factory.h"
#include "ui/app_icon.h"
#include "ui/control_font.h"

namespace ui {

void setUpApplication()
{
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    registerControlFaceSubstitutes();
    installAccessibility();
}

}  // namespace ui
