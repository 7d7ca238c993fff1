// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// An accessible object of the window that is no widget and has no children.
#pragma once

#include <QAccessibleObject>

namespace ui {

class LeafAccessible : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    // Its QObject parent is the window.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

}  // namespace ui
