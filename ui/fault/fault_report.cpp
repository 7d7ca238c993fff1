// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/fault/fault_report.h"

#include <QCoreApplication>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>

#include <optional>

#include "ui/controls/button_keys.h"
#include "ui/layout/control_font.h"
#include "ui/layout/layout_table.h"

namespace ui {
namespace {

// What the fault means, naming the coefficient whose text it read.
QString explanation(const calc::CalcFault& fault)
{
    const std::optional<calc::Coefficient> coefficient = fault.coefficient();
    const QString named =
        coefficient ? QStringLiteral("Коэффициент %1").arg(QChar::fromLatin1(calc::coefficientLetter(*coefficient)))
                    : QString();
    switch (fault.kind()) {
    case calc::FaultKind::NotANumber:
        return (coefficient ? named : QStringLiteral("Один из коэффициентов")) +
               QStringLiteral(" не является числом. ") + QString::fromUtf8(kNumberHint) + u'.';
    case calc::FaultKind::Overflow:
        return (coefficient ? named + QStringLiteral(" вышел") : QStringLiteral("Значение вышло")) +
               QStringLiteral(" за пределы допустимого диапазона чисел (около 3,4e+38).");
    case calc::FaultKind::DivisionByZero:
        return QStringLiteral("Деление на ноль: при a = 0 уравнение не квадратное.");
    case calc::FaultKind::InvalidOperation:
        return QStringLiteral("Ноль, делённый на ноль: результат не определён. "
                              "При a = 0 уравнение не квадратное.");
    }
    return {};
}

// The kind's own name and what it means.
QString faultReportText(const calc::CalcFault& fault)
{
    const std::string_view name = calc::faultKindName(fault.kind());
    return QStringLiteral("Ошибка %1.\n%2")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), explanation(fault));
}

}  // namespace

void reportFault(QWidget* window, const calc::CalcFault& fault)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Корнемер: ошибка"), faultReportText(fault), QMessageBox::Ok,
                    window);
    box.setObjectName(QStringLiteral("faultReport"));
    // The window's own face at the platform's size: the platform's default
    // face can be a monospace one on a desktop with few fonts.
    QFont font = box.font();
    font.setFamily(QString::fromLatin1(kControlFace));
    box.setFont(font);
    box.setInformativeText(QStringLiteral("Программа будет закрыта."));
    box.setTextFormat(Qt::PlainText);
    // exec() makes it application-modal.
    // Only a keystroke that begins while the report shows dismisses it: the
    // key that opened it, held, would otherwise press OK with its repeats.
    pressOnKeys(*qobject_cast<QPushButton*>(box.button(QMessageBox::Ok)), ButtonKeys::PressAndEscape);
    box.exec();
    QCoreApplication::exit(kFaultExitStatus);
}

}  // namespace ui
