// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/spoken_result.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "ui/layout/layout_table.h"

namespace ui {
namespace {

// The label whose buddy the control is: the one that names it on screen.
QLabel* namingLabel(const QWidget& control)
{
    for (QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &control)
            return label;
    }
    return nullptr;
}

}  // namespace

QString spokenResult(std::span<QLabel* const> results)
{
    QStringList parts;
    for (const QLabel* result : results) {
        const QString value = result->text().trimmed();
        if (value.isEmpty())
            continue;
        const QLabel* name = namingLabel(*result);
        parts.append(name ? name->text() + u' ' + value : value);
    }
    return parts.join(QStringLiteral(", "));
}

QString spokenResultOf(const QWidget& window)
{
    std::vector<QLabel*> results;
    for (const ControlRow& row : kLayout) {
        if (row.role != Role::Result)
            continue;
        if (auto* result = window.findChild<QLabel*>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly))
            results.push_back(result);
    }
    return spokenResult(results);
}

}  // namespace ui
