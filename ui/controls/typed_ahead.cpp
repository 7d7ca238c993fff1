// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/typed_ahead.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace ui {
namespace {

// A character typed as the window system delivers it: printable text, no
// modifier but those that choose a character, and a timestamp.
bool isTypedCharacter(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease &&
        event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    constexpr Qt::KeyboardModifiers kChoosing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    const QString text = key.text();
    return key.timestamp() != 0 && (key.modifiers() & ~kChoosing) == Qt::NoModifier && !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Events after which the field must hold every key typed before them.
bool needsTypedText(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Hide:
        return true;
    default:
        return false;
    }
}

class TypedAhead : public QObject {
public:
    explicit TypedAhead(QLineEdit& field) : QObject(&field), field_(field) {}

protected:
    // Installed on its field alone.
    bool eventFilter(QObject* /*field*/, QEvent* event) override
    {
        if (isTypedCharacter(*event)) {
            if (event->type() == QEvent::ShortcutOverride)
                return false;  // the line edit takes a typed character before any shortcut
            // A release costs the line edit a walk over its whole text (the
            // caret's place, for the blink it restarts); the gathered
            // characters' insertion restarts the blink once for them all.
            if (event->type() == QEvent::KeyRelease)
                return behind_;
            if (behind_) {
                gathered_ += static_cast<QKeyEvent*>(event)->text();
                event->accept();
                return true;
            }
            // The first of a run, handled as usual; the loop's next turn
            // comes after every event queued behind it.
            behind_ = true;
            QMetaObject::invokeMethod(this, &TypedAhead::typeGathered, Qt::QueuedConnection);
            return false;
        }
        if (needsTypedText(*event))
            typeGathered();
        return false;
    }

private:
    void typeGathered()
    {
        behind_ = false;
        if (gathered_.isEmpty())
            return;
        // As one key with their text, without a timestamp: the line edit
        // inserts it as it does a typed character, and the field's other
        // handlers see a key as they do for each.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, std::exchange(gathered_, QString()));
        QCoreApplication::sendEvent(&field_, &typed);
    }

    QLineEdit& field_;
    bool behind_ = false;  // a typed character was handled and the loop has not turned since
    QString gathered_;     // typed characters queued behind it, not yet inserted
};

}  // namespace

void gatherTypedAhead(QLineEdit& field)
{
    field.installEventFilter(new TypedAhead(field));
}

}  // namespace ui
