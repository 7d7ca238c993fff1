// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/main_window.h"
#include "app/program_end.h"
#include "app/program_start.h"
#include "app/standard_descriptors.h"

int main(int argc, char* argv[])
{
    ui::openClosedStandardDescriptors();
    const auto application = ui::startApplication(argc, argv);
    ui::MainWindow window;
    window.show();
    ui::endProgram(QApplication::exec());
}
