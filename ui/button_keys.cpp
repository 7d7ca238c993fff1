// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/button_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace ui {
namespace {

// Space presses whatever the modifiers, as in Qt; Return and Enter only alone.
bool isPressKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Space)
        return true;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class KeyPresses : public QObject {
public:
    explicit KeyPresses(QPushButton& button) : QObject(&button), button_(button), released_(this)
    {
        released_.setObjectName(QStringLiteral("keyReleased"));
        released_.setSingleShot(true);
        released_.setInterval(kKeyRepeatGapMs);
        connect(&released_, &QTimer::timeout, this, &KeyPresses::endKeystroke);
    }

protected:
    // Takes every press and release of the press keys from the button: the
    // first press of a keystroke clicks it, and the button looks pressed
    // until the keystroke ends. A key of the keyboard counts as held until
    // kKeyRepeatGapMs pass after a release with no press; a key event made
    // by a program (no scan code: a test, a tool's keystroke) can only be
    // marked a repeat, so its release ends the keystroke.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &button_ && event->type() == QEvent::FocusOut) {
            // A keystroke ends where the focus leaves the button: its release
            // may go to the next control, and the next press here is a new
            // keystroke, however soon it comes.
            released_.stop();
            endKeystroke();
            return false;
        }
        const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (watched != &button_ || !keyEvent)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!isPressKey(*key))
            return false;
        if (event->type() == QEvent::KeyPress) {
            released_.stop();
            if (!held_ && !key->isAutoRepeat()) {
                const QPointer<QPushButton> button(&button_);
                button_.click();  // which leaves the button up
                if (button)
                    button_.setDown(true);
            }
            held_ = true;
        } else if (!key->isAutoRepeat()) {
            if (key->nativeScanCode() != 0)
                released_.start();
            else
                endKeystroke();
        }
        return true;
    }

private:
    void endKeystroke()
    {
        held_ = false;
        button_.setDown(false);
    }

    QPushButton& button_;
    QTimer released_;  // runs from a release until the key counts as up
    bool held_ = false;
};

}  // namespace

void pressOnKeys(QPushButton& button)
{
    button.installEventFilter(new KeyPresses(button));
}

}  // namespace ui
