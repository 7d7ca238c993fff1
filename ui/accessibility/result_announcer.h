// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What makes a screen reader speak a text where Qt has no announcement of
// its own (before Qt 6.8): an invisible accessible notification.
#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;

namespace ui {

class AnnouncedText;

// Screen readers speak a notification when it becomes showing, so each
// announcement hides it and shows it again with the new text. (Qt 6.4 sends
// nothing over AT-SPI for QAccessible::Alert, and a label's name change is
// ignored by Orca.) Nothing is drawn: the notification is not a widget.
//
// The text is a static text inside the unnamed notification: Orca 43 speaks
// a notification as its role, its name and the labels it holds, and flashes
// on the braille display those labels alone, leaving out any that repeats
// the notification's name. Named by the text, the notification was spoken
// but showed an empty braille line.
class ResultAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QObject* parent);

    void announce(const QString& text);

    const QString& text() const { return text_; }
    bool isShown() const { return shown_; }
    AnnouncedText* textObject() const { return textObject_; }

private:
    void setShown(bool shown);

    QString text_;
    bool shown_ = false;
    AnnouncedText* textObject_;
};

// The notification's text, the one child of the notification.
class AnnouncedText : public QObject {
    Q_OBJECT

public:
    explicit AnnouncedText(ResultAnnouncer* announcer);

    const ResultAnnouncer& announcer() const { return *static_cast<const ResultAnnouncer*>(parent()); }
};

// The notification's accessible interface, unnamed, holding its text.
QAccessibleInterface* createAnnouncerAccessible(ResultAnnouncer* announcer);

// The text's: a static text named by it, shown with the notification.
QAccessibleInterface* createAnnouncedTextAccessible(AnnouncedText* text);

}  // namespace ui
