// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The equation line as assistive technology reads it: one text, as it is
// written, "1 X в квадрате + -3 X + 2 = 0", in place of the labels that draw
// it. Nothing is drawn: the line is not a widget.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class QAccessibleInterface;
class QLabel;
class QWidget;

namespace ui {

class EquationLine : public QObject {
    Q_OBJECT

public:
    // parts: the labels of the line, left to right; the window owns them.
    EquationLine(std::span<QLabel* const> parts, QWidget* window);

    // Each part that shows something, by the name it is read by or else its
    // text, one blank between parts.
    QString text() const;

    // One part of the text: which label, from which offset, how long, and
    // whether it is that label's own text (or the name it is read by).
    struct Part {
        QLabel* label;
        int start;
        int length;
        bool readsText;
    };
    std::vector<Part> parts() const;

    // Where the labels are, on the screen.
    QRect rect() const;

    // Whether control is one of the line's labels.
    bool holds(const QWidget& control) const;

    // Tells assistive technology that a part's text changed, with the
    // change alone, never the whole text again.
    void partChanged();

private:
    std::vector<QLabel*> labels_;
    std::optional<QString> told_;  // the text assistive technology last knew
};

// The equation line of the window, if it has one.
EquationLine* equationLineOf(const QWidget& window);

QAccessibleInterface* createEquationAccessible(EquationLine* line);

}  // namespace ui
