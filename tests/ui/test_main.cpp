// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Widget tests run on the offscreen platform unless told otherwise (the
// X11 run sets QT_QPA_PLATFORM=xcb); test discovery runs this binary at
// build time without the test's environment.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application_setup.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
