// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "ui/application_setup.h"
#include "ui/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication();
    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
