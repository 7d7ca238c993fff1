// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "ui/accessibility/equation_line.h"

namespace ui {
namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QObject*> all = children();
        if (index < 0 || index >= static_cast<int>(all.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const std::vector<QObject*> all = children();
        const auto found = std::find(all.begin(), all.end(), child->object());
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }

private:
    // The controls in the order they were made, which is reading order,
    // the equation line where its first part would be.
    std::vector<QObject*> children() const
    {
        EquationLine* line = equationLineOf(*widget());
        std::vector<QObject*> children;
        bool lineListed = false;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            // The title bar the window may draw itself is decoration, as a
            // compositor's bar is, and no part of the window's content.
            if (!control || control->isWindow() || control->inherits("ui::DrawnTitleBar"))
                continue;
            if (line && line->holds(*control)) {
                if (!lineListed)
                    children.push_back(line);
                lineListed = true;
                continue;
            }
            children.push_back(control);
        }
        return children;
    }
};

}  // namespace

QAccessibleInterface* createWindowAccessible(QWidget* window)
{
    return new WindowAccessible(window);
}

}  // namespace ui
