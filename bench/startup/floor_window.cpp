// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The toolkit's floor for start-up: a Qt Widgets window of kornemer's size
// with as many controls of the same kinds and the same start texts (3 line
// edits, 16 labels, 1 button), in the default font, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(273, 334);
    for (int i = 0; i < 3; ++i)
        (new QLineEdit(&window))->setGeometry(16 + 88 * i, 16, 65, 45);
    const char* const texts[16] = {"",  "X", "2",       "+",    "", "X",    "+", "",
                                   "=", "0", "Корни :", "Х1 =", "", "Х2 =", "",  ""};
    for (int i = 0; i < 16; ++i)
        (new QLabel(QString::fromUtf8(texts[i]), &window))->setGeometry(16 + 16 * i, 88 + 12 * i, 60, 33);
    (new QPushButton(QString::fromUtf8("Вычислить"), &window))->setGeometry(16, 136, 241, 41);
    window.show();
    return QApplication::exec();
}
