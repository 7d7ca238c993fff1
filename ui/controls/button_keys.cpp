// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/button_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace ui {
namespace {

// Space presses whatever the modifiers, as in Qt, and so do Return and
// Enter on a message's button, which Qt's own auto-default button takes
// with any (a modifier pressed while Return is held still repeats it);
// the window's Return and Enter, and Escape, press only alone.
bool isPressKey(const QKeyEvent& key, ButtonKeys keys)
{
    const bool message = keys == ButtonKeys::PressAndEscape;
    const bool alone = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (key.key()) {
    case Qt::Key_Space:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return alone || message;
    case Qt::Key_Escape:
        return alone && message;
    default:
        return false;
    }
}

class KeyPresses : public QObject {
public:
    KeyPresses(QPushButton& button, ButtonKeys keys) : QObject(&button), button_(button), keys_(keys), released_(this)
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
    // marked a repeat, so its release ends the keystroke. A release with
    // no keystroke under way is of one that began elsewhere: it counts as
    // held just the same, so the unmarked press of a repeat presses nothing.
    // The focus leaving the button ends the keystroke, wherever its release
    // then goes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &button_)
            return false;
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
            endKeystroke();
            return false;
        }
        const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!keyEvent)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!isPressKey(*key, keys_))
            return false;
        // A keystroke is of one key: another key's press begins a new one,
        // and another key's release leaves it as it is.
        if (event->type() == QEvent::KeyPress) {
            if (held_ && key->key() != key_)
                endKeystroke();
            released_.stop();
            const bool begins = !held_ && !key->isAutoRepeat();
            held_ = true;
            key_ = key->key();
            if (begins) {
                const QPointer<QPushButton> button(&button_);
                button_.click();      // which leaves the button up
                if (button && held_)  // not ended meanwhile, by a dialog it opened
                    button_.setDown(true);
            }
        } else if (held_ && key->key() != key_) {
            return true;
        } else if (!key->isAutoRepeat()) {
            if (key->nativeScanCode() != 0) {
                held_ = true;
                key_ = key->key();
                released_.start();
            } else {
                endKeystroke();
            }
        }
        return true;
    }

private:
    void endKeystroke()
    {
        released_.stop();
        held_ = false;
        button_.setDown(false);
    }

    QPushButton& button_;
    const ButtonKeys keys_;
    QTimer released_;  // runs from a release until the key counts as up
    bool held_ = false;
    int key_ = 0;  // the key of the keystroke under way
};

}  // namespace

void pressOnKeys(QPushButton& button, ButtonKeys keys)
{
    button.installEventFilter(new KeyPresses(button, keys));
}

}  // namespace ui
