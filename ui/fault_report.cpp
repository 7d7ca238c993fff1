// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/fault_report.h"

#include <QCoreApplication>
#include <QFont>
#include <QMessageBox>

#include "ui/control_font.h"

namespace ui {
namespace {

QString explanation(calc::FaultKind kind)
{
    switch (kind) {
    case calc::FaultKind::NotANumber:
        return QStringLiteral("Один из коэффициентов не является числом. "
                              "Число записывается цифрами, например 2,5 или -1e3.");
    case calc::FaultKind::Overflow:
        return QStringLiteral("Значение вышло за пределы допустимого диапазона чисел (около 3,4e+38).");
    case calc::FaultKind::DivisionByZero:
        return QStringLiteral("Деление на ноль: при a = 0 уравнение не квадратное.");
    case calc::FaultKind::InvalidOperation:
        return QStringLiteral("Ноль, делённый на ноль: результат не определён. "
                              "При a = 0 уравнение не квадратное.");
    }
    return {};
}

}  // namespace

QString faultReportText(calc::FaultKind kind)
{
    const std::string_view name = calc::faultKindName(kind);
    return QStringLiteral("Ошибка %1.\n%2")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), explanation(kind));
}

void reportFault(QWidget* window, const calc::CalcFault& fault)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Корнемер: ошибка"), faultReportText(fault.kind()),
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("faultReport"));
    // The window's own face at the platform's size: the platform's default
    // face can be a monospace one on a desktop with few fonts.
    QFont font = box.font();
    font.setFamily(QString::fromLatin1(kControlFace));
    box.setFont(font);
    box.setInformativeText(QStringLiteral("Программа будет закрыта."));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    QCoreApplication::exit(kFaultExitStatus);
}

}  // namespace ui
