// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What makes a screen reader speak a text where Qt has no announcement of
// its own (before Qt 6.8): an invisible accessible notification.
#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;

namespace ui {

// Screen readers speak a notification when it becomes showing, so each
// announcement hides it and shows it again with the new text. (Qt 6.4 sends
// nothing over AT-SPI for QAccessible::Alert, and a label's name change is
// ignored by Orca.) Nothing is drawn: the notification is not a widget.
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

// The notification's accessible interface: named by its text.
QAccessibleInterface* createAnnouncerAccessible(ResultAnnouncer* announcer);

}  // namespace ui
