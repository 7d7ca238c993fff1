// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A paste is kept as the field shows it: a number copied with its line
// break is solved, and what the field, its echo and a screen reader hold
// is the same text. A paste the field cannot hold is refused, and says so.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <map>

#include "tests/ui/window_fixture.h"
#include "ui/controls/pasted_text.h"

namespace {

struct Echo {
    const char* field;
    const char* echo;
};
constexpr Echo kFields[] = {{"Text1", "leb1"}, {"Text2", "leb3"}, {"Text3", "leb5"}};

QStringList announcements;
std::map<QObject*, int> caretMoves;  // caret moves and selection changes told of, by object

// Qt's announcement, or the notification that stands in for it shown.
void recordAnnouncement(QAccessibleEvent* event)
{
#if KORNEMER_QT_ANNOUNCES
    if (event->type() == QAccessible::Announcement)
        announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    if (event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged)
        ++caretMoves[event->object()];
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification) {
        QAccessibleInterface* text = iface->child(0);  // the notification holds its message as a static text
        announcements << (text ? text->text(QAccessible::Name) : iface->text(QAccessible::Name));
    }
}

// The window with assistive technology listening, as a screen reader's is.
class PasteTest : public WindowTest {
protected:
    void SetUp() override
    {
        announcements.clear();
        QAccessible::installUpdateHandler(recordAnnouncement);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        QToolTip::hideText();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    // Puts the text on the clipboard and pastes it with Ctrl+V at the end
    // of the field.
    void paste(const char* name, const QString& text) const
    {
        QApplication::clipboard()->setText(text);
        field(name)->setFocus();
        field(name)->end(false);
        QTest::keyClick(field(name), Qt::Key_V, Qt::ControlModifier);
    }


    static QString accessibleValue(QWidget* control)
    {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(control)->textInterface();
        return text->text(0, text->characterCount());
    }
};

struct Shown {
    const char* pasted;
    qsizetype length;  // of pasted, which may hold a NUL
    const char* shown;
};
constexpr Shown kShown[] = {
    {"2,5\n", 4, "2,5 "},
    {"2\r\n", 3, "2  "},
    {"-3\t\n", 4, "-3  "},
    {"\t1e3\n", 5, " 1e3 "},
    {"1\0002", 3, "1 2"},
    {"1\n2", 3, "1 2"},
    {"\x1b[0m7\x7f", 6, " [0m7\x7f"},  // DEL is drawn as it is, not as a blank
    {"1\u2028", 4, "1 "},
    {"5\u2029", 4, "5 "},
    {"\u00a02,5\u00a0", 7, "\u00a02,5\u00a0"},
    {"-1e-3", 5, "-1e-3"},
};

// Each field, its echo and the text a screen reader reads hold the same
// text after the paste: the characters drawn as blanks are blanks.
TEST_F(PasteTest, AFieldKeepsWhatItShows)
{
    for (const auto& [name, echo] : kFields) {
        for (const Shown& row : kShown) {
            const QString pasted = QString::fromUtf8(row.pasted, row.length);
            SCOPED_TRACE(std::string(name) + " " + pasted.toStdString());
            field(name)->clear();
            paste(name, pasted);
            EXPECT_EQ(field(name)->text(), QString::fromUtf8(row.shown));
            EXPECT_EQ(label(echo)->text(), field(name)->text());
            EXPECT_EQ(accessibleValue(field(name)), field(name)->text());
        }
    }
    EXPECT_EQ(ui::asShown(QString()), QString());
}

struct Solved {
    const char *a, *b, *c;  // the clipboard's texts, pasted into empty fields
    const char *x1, *x2, *message;
};
constexpr Solved kSolved[] = {
    {"2,5\n", "-7,5\n", "5\n", "2", "1", " "},
    {"1\r\n", "-3\r\n", "2\r\n", "2", "1", " "},
    {"-3\t\n", "\t0\t", "\n12\n", "-2", "2", " "},
    {"1\n\n", "2\r\n\r\n", "1\t", " ", " ", "Корни одинаковые"},
};

// Whether the field holds no control character (else the press would open
// the fault report, and the test would wait on it).
bool heldAsShown(const QLineEdit* field)
{
    const QString text = field->text();
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

// A number copied from a terminal, an editor or a spreadsheet cell, each
// into its field: the button solves what the fields show.
TEST_F(PasteTest, ANumberPastedWithItsLineBreakIsSolved)
{
    for (const Solved& row : kSolved) {
        SCOPED_TRACE(std::string(row.a) + "|" + row.b + "|" + row.c);
        fill("", "", "");
        paste("Text1", QString::fromUtf8(row.a));
        paste("Text2", QString::fromUtf8(row.b));
        paste("Text3", QString::fromUtf8(row.c));
        for (const auto& [name, echo] : kFields)
            ASSERT_TRUE(heldAsShown(field(name))) << name;
        QTest::mouseClick(button(), Qt::LeftButton);
        ASSERT_TRUE(window->isVisible()) << "a fault was reported";
        EXPECT_EQ(results(), QStringList({QString::fromUtf8(row.x1), QString::fromUtf8(row.x2),
                                          QString::fromUtf8(row.message)}));
    }
}

// A drop from another program's window: it carries a text and no source
// inside this one.
void dropInto(QLineEdit* field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(field->width() - 2, field->height() / 2.0);  // past the text's end
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

// The context menu's Paste, as a user picks it.
void pasteFromMenu(QLineEdit* field)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = field->findChild<QMenu*>()) != nullptr && menu->isVisible(); }))
        << "no context menu";
    const QList<QAction*> actions = menu->actions();
    const auto action = std::find_if(actions.begin(), actions.end(), [](const QAction* each) {
        return each->text().startsWith(QLineEdit::tr("&Paste") + QLatin1Char('\t'));
    });
    ASSERT_NE(action, actions.end()) << "the menu has no Paste";
    ASSERT_TRUE((*action)->isEnabled());
    (*action)->trigger();
    menu->close();
    delete menu;
}

struct Way {
    const char* name;
    std::function<void(QLineEdit*)> paste;  // of the clipboard's text, or of this text in a drop
};

// Every way a text comes in from outside keeps it as shown: each of them
// once let a line break into the field.
TEST_F(PasteTest, EveryWayInKeepsTheTextAsShown)
{
    const QString text = QStringLiteral("2,5\n");
    const Way ways[] = {
        {"Ctrl+V", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the context menu", [](QLineEdit* f) { pasteFromMenu(f); }},
        {"a drop", [&](QLineEdit* f) { dropInto(f, text); }},
        {"the middle button",
         [](QLineEdit* f) { QTest::mouseClick(f, Qt::MiddleButton, Qt::NoModifier, QPoint(f->width() - 2, f->height() / 2)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const bool selection = way.name == std::string_view("the middle button");
        if (selection && !QApplication::clipboard()->supportsSelection())
            continue;  // no selection on this platform (X11 has one)
        QApplication::clipboard()->setText(text, selection ? QClipboard::Selection : QClipboard::Clipboard);
        QLineEdit* target = field("Text2");
        target->setText("7");
        target->setFocus();
        target->end(false);
        way.paste(target);
        EXPECT_EQ(target->text(), "72,5 ");
        EXPECT_EQ(label("leb3")->text(), "72,5 ");
    }
}

struct Held {
    const char* what;
    qsizetype held;     // characters in the field before, all selected when selected is set
    bool selected;
    qsizetype pasted;   // characters pasted at the end, or over the selection
    bool taken;
};
constexpr qsizetype kLongest = ui::kLongestFieldText;
constexpr Held kHeld[] = {
    {"a field filled to the last character", 2, false, kLongest - 2, true},
    {"one character too many", 2, false, kLongest - 1, false},
    {"a whole field replaced by a longest text", kLongest, true, kLongest, true},
    {"one character more than the field's", kLongest - 10, false, 11, false},
    {"ten million characters", 0, false, 10 * kLongest, false},
};

// A paste the field cannot hold leaves it and its echo as they were, and
// the message under the field, which a screen reader is told, says why.
TEST_F(PasteTest, APasteTheFieldCannotHoldIsRefusedAndToldOf)
{
    const QString refusal = QString::fromUtf8("Вставка не принята: поле вмещает не больше 1\u00a0000\u00a0000 знаков.");
    for (const Held& row : kHeld) {
        SCOPED_TRACE(row.what);
        QLineEdit* target = field("Text1");
        target->setText(QString(row.held, QLatin1Char('1')));
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        announcements.clear();
        QApplication::clipboard()->setText(QString(row.pasted, QLatin1Char('2')));
        target->setFocus();
        if (row.selected)
            target->selectAll();
        else
            target->end(false);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        if (row.taken) {
            EXPECT_EQ(target->text().size(), (row.selected ? 0 : row.held) + row.pasted);
            EXPECT_EQ(announcements, QStringList());
            EXPECT_FALSE(QToolTip::isVisible());
        } else {
            EXPECT_EQ(target->text(), QString(row.held, QLatin1Char('1')));
            EXPECT_EQ(announcements, QStringList(refusal));
            EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
            EXPECT_EQ(QToolTip::text(), refusal);
        }
        EXPECT_EQ(label("leb1")->text().size(), target->text().size());
    }
}

}  // namespace

namespace {

using PasteUndoTest = PasteTest;

struct Undone {
    const char* what;
    const char* typed;  // into the empty field, then the cursor put at cursor
    int cursor;
    int selected;       // characters selected from the cursor on, or before it when negative
    const char* pasted;
    const char* undone;  // the field after Ctrl+Z
};
constexpr Undone kUndone[] = {
    {"at the end", "17", 2, 0, "2,5\n", "17"},
    {"at the end of more", "12", 2, 0, "3", "12"},
    {"at the start", "12", 0, 0, "3", "12"},
    {"in the middle", "123", 1, 0, "9", "123"},
    {"over a selection", "1234", 1, 2, "9", "1234"},
    {"over a selection made backwards", "1234", 3, -2, "9", "1234"},
    {"over the whole text", "12", 0, 2, "9", "12"},
};

// Ctrl+Z takes back the paste alone, as after Qt's own paste: what was
// typed before it stays. A screen reader is told of the caret's moves and
// the selection as after Qt's own paste into a plain line edit.
TEST_F(PasteUndoTest, UndoTakesBackThePasteAlone)
{
    for (const Undone& row : kUndone) {
        SCOPED_TRACE(row.what);
        QLineEdit plain;
        plain.show();
        for (QLineEdit* target : {field("Text1"), &plain}) {
            target->clear();
            target->setFocus();
            for (const char* key = row.typed; *key; ++key)
                QTest::keyClick(target, *key);
            target->setCursorPosition(row.cursor);
            if (row.selected)
                target->setSelection(row.cursor, row.selected);
        }
        QApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
        caretMoves.clear();
        field("Text1")->setFocus();
        QTest::keyClick(field("Text1"), Qt::Key_V, Qt::ControlModifier);
        const int fieldMoves = caretMoves[field("Text1")];
        plain.setFocus();
        caretMoves.clear();
        QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(fieldMoves, caretMoves[&plain]);
        EXPECT_EQ(field("Text1")->text(), ui::asShown(plain.text()));
        EXPECT_EQ(field("Text1")->cursorPosition(), plain.cursorPosition());
        EXPECT_EQ(field("Text1")->selectedText(), plain.selectedText());
        QTest::keyClick(field("Text1"), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(field("Text1")->text(), QString::fromUtf8(row.undone));
        EXPECT_EQ(label("leb1")->text(), QString::fromUtf8(row.undone));
    }
}

}  // namespace
