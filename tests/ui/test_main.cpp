// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Widget tests run on the offscreen platform unless told otherwise (the
// X11 run sets QT_QPA_PLATFORM=xcb); test discovery runs this binary at
// build time without the test's environment. A run for a locale
// (KORNEMER_EXPECT_LOCALE) fails at once when that locale is not installed,
// rather than passing in the C locale.
#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>
#include <cstdio>

#include "ui/window/application_setup.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication();
    const QByteArray expectedLocale = qgetenv("KORNEMER_EXPECT_LOCALE");
    const char* locale = std::setlocale(LC_ALL, nullptr);  // as QCoreApplication set it from the environment
    if (!expectedLocale.isEmpty() && expectedLocale != locale) {
        std::fprintf(stderr, "locale %s is not installed (running in %s)\n", expectedLocale.constData(), locale);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
