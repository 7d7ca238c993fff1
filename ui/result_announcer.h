// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Tells a screen reader the result of a calculation as soon as it is shown,
// with no further key, without moving the focus or changing the window.
#pragma once

#include <QObject>
#include <QString>

#include <span>

class QAccessibleInterface;
class QLabel;

namespace ui {

// An invisible accessible notification. Screen readers speak a notification
// when it becomes showing, so each announcement hides it and shows it again
// with the new text. (Qt 6.4 has no announcement of its own, and sends
// nothing over AT-SPI for QAccessible::Alert; a label's name change is
// ignored by Orca.) Nothing is drawn: the announcer is not a widget.
class ResultAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QObject* parent);

    void announce(const QString& text);

    const QString& text() const { return text_; }
    bool isShown() const { return shown_; }

private:
    void setShown(bool shown);

    QString text_;
    bool shown_ = false;
};

// The results block as a sighted user reads it: every result label that is
// not blank, after the text of the label that names it, joined by commas:
// "Х1 = 2, Х2 = 1", or the message alone.
QString spokenResult(std::span<QLabel* const> results);

// The announcer's accessible interface: a notification named by its text.
QAccessibleInterface* createAnnouncerAccessible(ResultAnnouncer* announcer);

}  // namespace ui
