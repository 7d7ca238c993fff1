// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/pasted_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "ui/accessibility/announce.h"

namespace ui {
namespace {

// What holding a text costs a field, measured (bench/paste_bench.cpp): Qt's
// layout of it, the layout a paint makes, the undo steps of its insertion
// and the echo label's layout; about 100 bytes a character, with margin.
constexpr std::size_t kBytesPerHeldCharacter = 128;

// Whether the program can still be given this much memory. Asked of malloc
// for real and given back untouched (the volatile keeps the compiler from
// dropping the pair): under an address-space limit this is the very
// question that Qt's own allocations, which end the program when refused,
// would ask next.
bool memoryFor(std::size_t bytes)
{
    void* volatile block = std::malloc(bytes);
    const bool given = block != nullptr;
    std::free(block);
    return given;
}

QString tooLongMessage()
{
    return QStringLiteral("Вставка не принята: поле вмещает не больше %1 знаков.")
        .arg(QLocale(QLocale::Russian).toString(kLongestFieldText));
}

QString noMemoryMessage()
{
    return QStringLiteral("Вставка не принята: не хватает памяти.");
}

class PasteAsShown : public QObject {
public:
    explicit PasteAsShown(QLineEdit& field) : QObject(&field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &field_ || field_.isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
                return false;
            paste(QClipboard::Clipboard);
            return true;
        case QEvent::MouseButtonRelease:
            // As QLineEdit does on a platform with a selection (X11).
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            field_.deselect();
            paste(QClipboard::Selection);
            return true;
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    void paste(QClipboard::Mode mode)
    {
        if (const std::optional<QString> text = clipboardText(mode))
            insert(*text);
    }

    // The clipboard's text, or nothing when there is no memory for it. Its
    // size is known only once it has been read, so this is the one place
    // where an allocation may fail: Qt's containers then throw
    // std::bad_alloc, caught here before it could reach Qt's event
    // dispatch above.
    std::optional<QString> clipboardText(QClipboard::Mode mode)
    {
        try {
            return QGuiApplication::clipboard()->text(mode);
        } catch (const std::bad_alloc&) {
            refuse(noMemoryMessage());
            return std::nullopt;
        }
    }

    // Qt's own menu, whose Paste pastes as the keys do. Qt 6.8 names the
    // action; in 6.4 it is known by its text alone, the shortcut after a tab.
    void showContextMenu(const QPoint& globalPosition)
    {
        QMenu* menu = field_.createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste") &&
                action->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
                continue;
            disconnect(action, &QAction::triggered, &field_, nullptr);
            connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(globalPosition);
    }

    // A drop from elsewhere, where QLineEdit would put it. A drag inside the
    // field moves or copies text it already holds as shown; Qt keeps it.
    bool drop(QDropEvent* event)
    {
        if (event->source() == &field_ || !event->mimeData()->hasText())
            return false;
        const QString text = event->mimeData()->text();
        field_.setCursorPosition(field_.cursorPositionAt(event->position().toPoint()));
        event->acceptProposedAction();
        insert(text);
        return true;
    }

    void insert(const QString& text)
    {
        const qsizetype length = field_.text().size() - field_.selectionLength() + text.size();
        if (length > kLongestFieldText) {
            refuse(tooLongMessage());
            return;
        }
        if (!memoryFor(static_cast<std::size_t>(length) * kBytesPerHeldCharacter)) {
            refuse(noMemoryMessage());
            return;
        }
        closeUndoStep();
        field_.insert(asShown(text));
        closeUndoStep();
    }

    // Ends the undo step here, as Qt's own paste does before and after its
    // insertion (QLineEdit::insert alone joins the typing before it to the
    // paste): only a move of the cursor ends a step. The moves keep a
    // selection up, so that the line edit tells assistive technology of no
    // caret move, and its control is kept quiet, so that no selection
    // change reaches it either; cursor and selection end where they were.
    // A text of one character has no room for the moves.
    void closeUndoStep()
    {
        const int length = static_cast<int>(field_.text().size());
        const int cursor = field_.cursorPosition();
        const int start = field_.selectionStart();
        const int selected = field_.selectionLength();
        const int away = cursor + 2 <= length ? 1 : cursor >= 2 ? -1 : 0;  // the side with room
        if (away == 0)
            return;
        std::vector<QSignalBlocker> quiet;
        for (QObject* child : field_.children()) {
            if (std::strcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
                quiet.emplace_back(child);
        }
        field_.setSelection(cursor, away);           // one character selected, the cursor beyond it
        field_.cursorForward(true, away);            // a move: the step ends
        field_.setSelection(cursor + away, -away);   // the cursor back where it was
        if (selected == 0)
            field_.deselect();
        else
            field_.setSelection(cursor == start ? start + selected : start, cursor == start ? -selected : selected);
    }

    // The field stays as it was; the message shows under it and is spoken.
    void refuse(const QString& message)
    {
        QToolTip::showText(field_.mapToGlobal(QPoint(0, field_.height())), message, &field_);
        announce(*field_.window(), message);
    }

    QLineEdit& field_;
};

bool shownAsBlank(QChar character)
{
    return character.unicode() < 0x20 || character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
}

}  // namespace

QString asShown(QString text)
{
    // Looked for before anything is written, so a clean text is not copied.
    qsizetype at = std::find_if(text.cbegin(), text.cend(), shownAsBlank) - text.cbegin();
    for (; at < text.size(); ++at) {
        if (shownAsBlank(text.at(at)))
            text[at] = QLatin1Char(' ');
    }
    return text;
}

void pasteAsShown(QLineEdit& field)
{
    field.installEventFilter(new PasteAsShown(field));
}

}  // namespace ui
