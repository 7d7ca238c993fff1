// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Everything a screen reader may ask of the window's fields, labels, button
// and equation line, beyond the faults once fixed. Where Qt's own interface
// for a plain QLineEdit, QLabel or QPushButton answers correctly, a plain
// twin of the control, outside the window, gives the expected answer; the
// rest (where the window answers otherwise on purpose) is written out.
#include <QAccessible>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/accessibility/equation_line.h"

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

// The states a screen reader acts on, by name, so that a difference reads.
QString statesOf(const QAccessibleInterface& iface)
{
    const QAccessible::State state = iface.state();
    QStringList set;
    const std::pair<bool, const char*> flags[] = {
        {state.focusable, "focusable"},  {state.focused, "focused"},       {state.invisible, "invisible"},
        {state.editable, "editable"},    {state.readOnly, "read-only"},    {state.selectableText, "selectable text"},
        {state.disabled, "disabled"},    {state.pressed, "pressed"},       {state.defaultButton, "default"},
        {state.multiLine, "multi-line"}, {state.passwordEdit, "password"}, {state.checkable, "checkable"},
    };
    for (const auto& [on, name] : flags) {
        if (on)
            set.append(QString::fromLatin1(name));
    }
    return set.join(u',');
}

QString selectionsOf(QAccessibleTextInterface& text)
{
    QString answer = QString::number(text.selectionCount());
    for (int i = 0; i < text.selectionCount(); ++i) {
        int start = -2;
        int end = -2;
        text.selection(i, &start, &end);
        answer += QStringLiteral(" [%1,%2)").arg(start).arg(end);
    }
    return answer;
}

// One request of a screen reader, its answer written as text; a request
// may act on the control first (an action, a selection, an edit).
struct Request {
    const char* name;
    std::function<QString(QAccessibleInterface&, QWidget&)> ask;
};

QAccessibleTextInterface& textOf(QAccessibleInterface& iface)
{
    QAccessibleTextInterface* text = iface.textInterface();
    if (!text)
        throw std::runtime_error("no Text interface");
    return *text;
}

QAccessibleEditableTextInterface& editableOf(QAccessibleInterface& iface)
{
    QAccessibleEditableTextInterface* editable = iface.editableTextInterface();
    if (!editable)
        throw std::runtime_error("no EditableText interface");
    return *editable;
}

// What is left of a field after a request: its text, caret and selection.
QString fieldAfter(QAccessibleInterface& iface, QWidget& widget)
{
    auto& field = static_cast<QLineEdit&>(widget);
    return field.text() + u'|' + QString::number(field.cursorPosition()) + u'|' + selectionsOf(textOf(iface));
}

Request select(const char* name, std::function<void(QAccessibleTextInterface&)> act)
{
    return {name, [act](QAccessibleInterface& iface, QWidget& widget) {
                act(textOf(iface));
                return fieldAfter(iface, widget);
            }};
}

Request edit(const char* name, std::function<void(QAccessibleEditableTextInterface&)> act)
{
    return {name, [act](QAccessibleInterface& iface, QWidget& widget) {
                act(editableOf(iface));
                return static_cast<QLineEdit&>(widget).text();
            }};
}

std::vector<Request> commonRequests()
{
    return {
        {"role", [](QAccessibleInterface& i, QWidget&) { return QString::number(i.role()); }},
        {"states", [](QAccessibleInterface& i, QWidget&) { return statesOf(i); }},
        {"name", [](QAccessibleInterface& i, QWidget&) { return i.text(QAccessible::Name); }},
        {"value", [](QAccessibleInterface& i, QWidget&) { return i.text(QAccessible::Value); }},
        {"set name",
         [](QAccessibleInterface& i, QWidget& w) {
             i.setText(QAccessible::Name, "Другое имя");
             return i.text(QAccessible::Name) + u'|' + w.accessibleName();
         }},
        {"set help",
         [](QAccessibleInterface& i, QWidget&) {
             i.setText(QAccessible::Help, "Справка");
             return i.text(QAccessible::Help) + u'|' + i.text(QAccessible::Value);
         }},
        {"child count", [](QAccessibleInterface& i, QWidget&) { return QString::number(i.childCount()); }},
        {"actions",
         [](QAccessibleInterface& i, QWidget&) {
             return i.actionInterface() ? i.actionInterface()->actionNames().join(u',') : QStringLiteral("none");
         }},
        {"set focus action",
         [](QAccessibleInterface& i, QWidget& w) {
             if (!i.actionInterface())
                 return QStringLiteral("none");
             i.actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
             return QString::number(w.hasFocus()) + u' ' + statesOf(i);
         }},
    };
}

std::vector<Request> fieldRequests()
{
    std::vector<Request> requests = commonRequests();
    const std::vector<Request> text = {
        {"character count",
         [](QAccessibleInterface& i, QWidget&) { return QString::number(textOf(i).characterCount()); }},
        {"text 1..3", [](QAccessibleInterface& i, QWidget&) { return textOf(i).text(1, 3); }},
        {"text 0..end",
         [](QAccessibleInterface& i, QWidget&) { return textOf(i).text(0, textOf(i).characterCount()); }},
        {"caret", [](QAccessibleInterface& i, QWidget&) { return QString::number(textOf(i).cursorPosition()); }},
        {"no selection", [](QAccessibleInterface& i, QWidget&) { return selectionsOf(textOf(i)); }},
        select("set selection 1..3", [](QAccessibleTextInterface& t) { t.setSelection(0, 1, 3); }),
        select("set selection 3..1", [](QAccessibleTextInterface& t) { t.setSelection(0, 3, 1); }),
        select("set selection 0..end", [](QAccessibleTextInterface& t) { t.setSelection(0, 0, t.characterCount()); }),
        select("set a second selection", [](QAccessibleTextInterface& t) { t.setSelection(1, 1, 3); }),
        select("add selection 0..2", [](QAccessibleTextInterface& t) { t.addSelection(0, 2); }),
        select("add selection 2..0", [](QAccessibleTextInterface& t) { t.addSelection(2, 0); }),
        select("remove the selection",
               [](QAccessibleTextInterface& t) {
                   t.setSelection(0, 1, 3);
                   t.removeSelection(0);
               }),
        select("remove a second selection",
               [](QAccessibleTextInterface& t) {
                   t.setSelection(0, 1, 3);
                   t.removeSelection(1);
               }),
        select("caret to 1", [](QAccessibleTextInterface& t) { t.setCursorPosition(1); }),
        select("caret to the end", [](QAccessibleTextInterface& t) { t.setCursorPosition(t.characterCount()); }),
        select("scroll to 1..2", [](QAccessibleTextInterface& t) { t.scrollToSubstring(1, 2); }),
        edit("insert at 1", [](QAccessibleEditableTextInterface& e) { e.insertText(1, "-"); }),
        edit("insert at the end", [](QAccessibleEditableTextInterface& e) { e.insertText(4, "0"); }),
        edit("delete 1..3", [](QAccessibleEditableTextInterface& e) { e.deleteText(1, 3); }),
        edit("replace 1..3", [](QAccessibleEditableTextInterface& e) { e.replaceText(1, 3, ".7"); }),
        edit("replace everything", [](QAccessibleEditableTextInterface& e) { e.replaceText(0, 4, "8"); }),
        {"set value",
         [](QAccessibleInterface& i, QWidget& w) {
             i.setText(QAccessible::Value, "-3");
             return static_cast<QLineEdit&>(w).text();
         }},
    };
    requests.insert(requests.end(), text.begin(), text.end());
    return requests;
}

std::vector<Request> buttonRequests()
{
    std::vector<Request> requests = commonRequests();
    requests.push_back(
        {"press action", [](QAccessibleInterface& i, QWidget& w) {
             int clicks = 0;
             const auto counting =
                 QObject::connect(static_cast<QPushButton*>(&w), &QPushButton::clicked, [&] { ++clicks; });
             if (i.actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                 i.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                 static_cast<void>(QTest::qWaitFor([&] { return clicks > 0; }, 1000));  // Qt clicks as it animates
             }
             QObject::disconnect(counting);
             return QString::number(clicks);
         }});
    return requests;
}

// The state a control is asked in, set alike on the window's control and
// on its twin.
struct Condition {
    const char* name;
    void (*set)(QWidget& control);
};

constexpr Condition kConditions[] = {
    {"as shown", [](QWidget&) {}},
    {"focused", [](QWidget& control) { control.setFocus(Qt::OtherFocusReason); }},
    {"hidden", [](QWidget& control) { control.hide(); }},
    {"disabled", [](QWidget& control) { control.setEnabled(false); }},
    {"held down",
     [](QWidget& control) {
         if (auto* button = qobject_cast<QAbstractButton*>(&control))
             button->setDown(true);
     }},
};

class AccessibilityContractTest : public WindowTest {
public:
    using WindowTest::field;
    using WindowTest::window;

    // A plain control of the same class, text, name and size, in a window
    // of its own that is not the program's: Qt's own interface answers for it.
    QWidget* twinOf(QWidget& control)
    {
        twinWindow = std::make_unique<QWidget>();
        QWidget* twin = nullptr;
        if (auto* field = qobject_cast<QLineEdit*>(&control))
            twin = new QLineEdit(field->text(), twinWindow.get());
        else if (auto* label = qobject_cast<QLabel*>(&control))
            twin = new QLabel(label->text(), twinWindow.get());
        else if (auto* button = qobject_cast<QPushButton*>(&control))
            twin = new QPushButton(button->text(), twinWindow.get());
        twin->setFont(control.font());
        twin->setFocusPolicy(control.focusPolicy());
        twin->setAccessibleName(control.accessibleName());
        twin->setGeometry(control.geometry());
        twinWindow->resize(window->size());
        return twin;
    }

    // Brings the window that holds control to the front, as a user does
    // before speaking to it.
    static void activate(QWidget& control)
    {
        QWidget* top = control.window();
        top->show();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    }

    // The control's answer to one request under one condition, from a
    // fresh start: its text "12,5", the caret at 2, nothing selected.
    static QString answer(QWidget& control, const Condition& condition, const Request& request)
    {
        activate(control);
        control.clearFocus();
        control.show();
        control.setEnabled(true);
        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            button->setDown(false);
        if (auto* field = qobject_cast<QLineEdit*>(&control)) {
            field->setReadOnly(false);
            field->setText("12,5");
            field->setCursorPosition(2);
        }
        condition.set(control);
        try {
            return request.ask(*accessible(&control), control);
        } catch (const std::exception& missing) {
            return QString::fromUtf8(missing.what());
        }
    }

    std::unique_ptr<QWidget> twinWindow;
};

// Qt's answer is the expected one, request by request, under each condition.
TEST_F(AccessibilityContractTest, ControlsAnswerAsQtsOwnForPlainControls)
{
    struct Compared {
        const char* control;
        std::vector<Request> requests;
    };
    const Compared compared[] = {
        {"Text1", fieldRequests()},   {"Text3", fieldRequests()},   {"Command1", buttonRequests()},
        {"korni1", commonRequests()}, {"Label7", commonRequests()},
    };
    fill("1", "-3", "2");
    QTest::mouseClick(button(), Qt::LeftButton);  // the roots' labels hold text
    for (const Compared& subject : compared) {
        QWidget* ours = control(subject.control);
        QWidget* twin = twinOf(*ours);
        for (const Condition& condition : kConditions) {
            for (const Request& request : subject.requests) {
                SCOPED_TRACE(std::string(subject.control) + ", " + condition.name + ": " + request.name);
                const std::string expected = answer(*twin, condition, request).toStdString();
                EXPECT_EQ(answer(*ours, condition, request).toStdString(), expected);
            }
        }
        activate(*window);
    }
}

}  // namespace

// What Qt's own interfaces have no answer for, or the wrong one: states of
// a read-only field (Qt's says it is editable as well), of the equation
// line and of its parts.
struct Stated {
    const char* control;  // "" is the equation line
    const char* condition;
    void (*set)(QWidget& window);
    const char* states;
};

TEST_F(AccessibilityContractTest, StatesAreWhatEachControlIsIn)
{
    const auto asShown = [](QWidget&) {};
    const auto readOnly = [](QWidget& w) { w.findChild<QLineEdit*>("Text1")->setReadOnly(true); };
    const auto partFocused = [](QWidget& w) { w.findChild<QLineEdit*>("Text2")->setFocus(); };
    const auto hidden = [](QWidget& w) { w.hide(); };
    const Stated stated[] = {
        {"Text1", "read-only", readOnly, "focusable,focused,read-only,selectable text"},
        {"", "as shown", asShown, "read-only"},
        {"", "its echo focused", partFocused, "read-only"},
        {"leb1", "as shown", asShown, "invisible,read-only"},
        {"Label1", "as shown", asShown, "invisible,read-only"},
        {"Label4", "as shown", asShown, "invisible,read-only"},
        {"korni1", "as shown", asShown, "read-only"},
        {"korni1", "the window hidden", hidden, "invisible,read-only"},
        {"Command1", "the window hidden", hidden, "focusable,invisible"},
    };
    for (const Stated& expected : stated) {
        SCOPED_TRACE(std::string(expected.control) + ", " + expected.condition);
        activate(*window);
        field("Text1")->setReadOnly(false);
        field("Text1")->setFocus();
        expected.set(*window);
        QObject* object = *expected.control ? static_cast<QObject*>(control(expected.control))
                                            : window->findChild<ui::EquationLine*>();
        EXPECT_EQ(statesOf(*accessible(object)).toStdString(), expected.states);
    }
}

// A label or the equation line is read, never edited: no caret to move and
// no selection to make, whatever is asked.
TEST_F(AccessibilityContractTest, StaticTextsKeepNoCaretAndNoSelection)
{
    fill("12,5", "", "");
    label("korni1")->setText("12,5");
    for (QObject* object : {static_cast<QObject*>(label("korni1")), static_cast<QObject*>(label("leb1")),
                            static_cast<QObject*>(window->findChild<ui::EquationLine*>())}) {
        SCOPED_TRACE(object->objectName().toStdString());
        QAccessibleInterface* iface = accessible(object);
        QAccessibleTextInterface& text = textOf(*iface);
        EXPECT_EQ(iface->editableTextInterface(), nullptr);
        text.setSelection(0, 1, 3);
        text.addSelection(3, 1);
        text.setCursorPosition(2);
        text.scrollToSubstring(1, 2);
        EXPECT_EQ(selectionsOf(text), "0");
        int start = -2;
        int end = -2;
        text.selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, 0));
        EXPECT_EQ(text.cursorPosition(), 0);
        EXPECT_EQ(text.text(0, text.characterCount()).size(), text.characterCount());
    }
    EXPECT_EQ(field("Text1")->text(), "12,5") << "the echo's field is not edited through it";
}

// A field has one selection at most: asked for any other, it answers an
// empty one, at the caret, and never the one it has.
TEST_F(AccessibilityContractTest, AFieldHasOneSelectionAtMost)
{
    QLineEdit* edit = field("Text1");
    edit->setText("12,5");
    QAccessibleTextInterface& text = textOf(*accessible(edit));
    text.setSelection(0, 1, 3);
    ASSERT_EQ(selectionsOf(text), "1 [1,3)");
    for (const int index : {-1, 1, 2}) {
        int start = -2;
        int end = -2;
        text.selection(index, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(edit->cursorPosition(), edit->cursorPosition())) << index;
    }
}

// Scrolling to a substring of a long text brings the whole of it in
// sight, from either side, the caret at its start.
TEST_F(AccessibilityContractTest, ScrollingToASubstringShowsAllOfIt)
{
    QLineEdit* edit = field("Text1");
    edit->setText(QString(300, u'8'));
    QAccessibleTextInterface& text = textOf(*accessible(edit));
    for (const int from : {0, 300}) {
        SCOPED_TRACE(from);
        edit->setCursorPosition(from);
        edit->repaint();
        text.scrollToSubstring(150, 155);
        edit->repaint();                    // the field scrolls as it paints
        QCoreApplication::processEvents();  // and a screen reader asks in a pass of its own
        EXPECT_EQ(edit->cursorPosition(), 150);
        for (const int offset : {150, 154})
            EXPECT_FALSE(text.characterRect(offset).isEmpty()) << offset;
    }
}

// The character under a point: inside the text each character is found at
// its centre; left of the first, right of the last, above and below the
// line, none is.
TEST_F(AccessibilityContractTest, OffsetAtAPointIsTheCharacterUnderIt)
{
    fill("-1", "", "");
    field("Text1")->setCursorPosition(0);
    label("korni1")->setText("-1");
    auto* line = window->findChild<ui::EquationLine*>();
    for (QObject* object : {static_cast<QObject*>(field("Text1")), static_cast<QObject*>(label("korni1")),
                            static_cast<QObject*>(label("leb1")), static_cast<QObject*>(line)}) {
        SCOPED_TRACE(object == line ? "the equation line" : object->objectName().toStdString());
        QAccessibleTextInterface& text = textOf(*accessible(object));
        const QRect first = text.characterRect(0);
        const QRect last = text.characterRect(1);
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(last.isEmpty());
        for (int offset = 0; offset < 2; ++offset)
            EXPECT_EQ(text.offsetAtPoint(text.characterRect(offset).center()), offset) << offset;
        const int middle = first.center().y();
        EXPECT_EQ(text.offsetAtPoint(QPoint(first.left() - 1, middle)), -1) << "left of the text";
        // In the line, the a's echo ends where the X after it begins.
        EXPECT_EQ(text.offsetAtPoint(QPoint(last.right() + 1, middle)), object == line ? 3 : -1) << "right of the text";
        EXPECT_EQ(text.offsetAtPoint(QPoint(first.center().x(), first.top() - 1)), -1) << "above";
        EXPECT_EQ(text.offsetAtPoint(QPoint(first.center().x(), first.bottom() + 1)), -1) << "below";
    }
}

namespace {

// A click just inside either edge of the character at offset puts the
// field's own caret before it and after it.
void expectCaretOnEitherSide(QLineEdit& edit, const QRect& character, int offset)
{
    const int y = character.center().y();
    const int before = edit.cursorPositionAt(edit.mapFromGlobal(QPoint(character.left() + 1, y)));
    const int after = edit.cursorPositionAt(edit.mapFromGlobal(QPoint(character.right() - 1, y)));
    EXPECT_EQ(std::min(before, after), offset);
    EXPECT_EQ(std::max(before, after), offset + 1);
}

}  // namespace

// Right-to-left and mixed texts: in a field and in a label, every
// character has a place of its own, side by side with no overlap, found
// again at its centre, together as wide as the text. In a text of one
// direction each character of a field is also where the field itself puts
// the caret on either side of it.
TEST_F(AccessibilityContractTest, CharactersOfRightToLeftAndMixedTextsAreWhereTheyAreDrawn)
{
    struct Sample {
        const char* text;
        bool oneDirection;
    };
    const Sample samples[] = {{"שלום", true},       {"12,5", true},     {"-1e-3  ", true},
                              {"ab אבג 12", false}, {"12 שלום", false}, {"א-1", false}};
    for (const Sample& sample : samples) {
        const QString text = QString::fromUtf8(sample.text);
        SCOPED_TRACE(sample.text);
        QLineEdit* edit = field("Text3");
        edit->setText(text);
        edit->setCursorPosition(0);
        edit->resize(400, edit->height());  // the whole text in sight
        QLabel* result = label("korni1");
        result->setText(text);
        for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(result)}) {
            SCOPED_TRACE(widget->objectName().toStdString());
            QAccessibleTextInterface& iface = textOf(*accessible(widget));
            std::vector<QRect> places;
            for (int offset = 0; offset < text.size(); ++offset) {
                const QRect character = iface.characterRect(offset);
                EXPECT_GT(character.width(), 0) << offset;
                EXPECT_EQ(iface.offsetAtPoint(character.center()), offset);
                for (const QRect& other : places)
                    EXPECT_FALSE(character.intersects(other)) << offset;
                places.push_back(character);
                if (widget == edit && sample.oneDirection)
                    expectCaretOnEitherSide(*edit, character, offset);
            }
            QRect united;
            for (const QRect& place : places)
                united |= place;
            EXPECT_NEAR(united.width(), QFontMetricsF(widget->font()).horizontalAdvance(text), 1.5);
        }
    }
}

namespace {

// Where a field's text begins, in its coordinates, found as a user's
// clicks find it: the least x that puts the caret past the first
// character, less that distance in the text laid out alone.
int textOrigin(QLineEdit& edit, const QTextLine& alone)
{
    const auto firstPast = [](auto caretAt) {
        int x = -100;
        while (x < 1000 && caretAt(x) < 1)
            ++x;
        return x;
    };
    const int y = edit.height() / 2;
    return firstPast([&](int x) { return edit.cursorPositionAt(QPoint(x, y)); }) -
           firstPast([&](int x) { return alone.xToCursor(x); });
}

}  // namespace

// A style may draw the caret wider than a pixel, which widens the
// rectangle Qt gives for it; the characters stay where the field draws
// them, to the pixel, the caret at any place in the text.
TEST_F(AccessibilityContractTest, AWideCaretMovesNoCharacter)
{
    struct WideCaret : QProxyStyle {
        int width = 1;
        int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
        {
            return metric == PM_TextCursorWidth ? width : QProxyStyle::pixelMetric(metric, option, widget);
        }
    };
    WideCaret style;
    QLineEdit* edit = field("Text2");
    edit->setStyle(&style);
    const QString text = QStringLiteral("-12,5e3");
    edit->setText(text);
    edit->resize(400, edit->height());  // the whole text in sight
    QTextLayout layout(text, edit->font(), edit);
    layout.beginLayout();
    const QTextLine alone = layout.createLine();
    layout.endLayout();
    QAccessibleTextInterface& iface = textOf(*accessible(edit));
    int narrower = 0;  // the caret's rectangle at the last width
    for (const int width : {1, 7, 12}) {
        style.width = width;
        edit->repaint();  // the field takes its caret's width as it paints
        const int rectangle = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().width();
        ASSERT_GT(rectangle, narrower) << "the wider caret is drawn";
        narrower = rectangle;
        for (const int caret : {0, 3, static_cast<int>(text.size())}) {
            SCOPED_TRACE(testing::Message() << "a caret " << width << " wide at " << caret);
            edit->setCursorPosition(caret);
            const int origin = textOrigin(*edit, alone);
            for (int offset = 0; offset < text.size(); ++offset) {
                const QRect character = iface.characterRect(offset);
                EXPECT_EQ(edit->mapFromGlobal(character.topLeft()).x(), origin + qRound(alone.cursorToX(offset)))
                    << offset;
                expectCaretOnEitherSide(*edit, character, offset);
            }
        }
    }
    edit->setStyle(nullptr);
}

// What a request measured is kept for the pass of the event loop, but a
// change of text, font, size or caret in between is measured anew: an
// answer right after the change is the one the next pass gives.
struct Change {
    const char* name;
    void (*make)(QLineEdit& field, QLabel& label);
};

TEST_F(AccessibilityContractTest, PlacesFollowAChangeOfTextFontSizeOrCaret)
{
    const Change changes[] = {
        {"text",
         [](QLineEdit& f, QLabel& l) {
             f.setText("WW,5");
             l.setText("WW,5");
         }},
        {"font",
         [](QLineEdit& f, QLabel& l) {
             QFont larger = f.font();
             larger.setPointSizeF(larger.pointSizeF() * 1.5);
             f.setFont(larger);
             l.setFont(larger);
         }},
        {"size",
         [](QLineEdit& f, QLabel& l) {
             f.resize(f.width() + 40, f.height());
             l.resize(l.width() - 30, l.height());
         }},
        {"caret leftwards", [](QLineEdit& f, QLabel&) { f.setCursorPosition(0); }},
        {"caret rightwards", [](QLineEdit& f, QLabel&) { f.setCursorPosition(40); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        QLineEdit* edit = field("Text3");
        QLabel* message = label("korni3");  // centred: its text moves with its width
        edit->setFont(field("Text1")->font());
        message->setFont(label("korni1")->font());
        edit->setText(QString(40, '1'));
        edit->setCursorPosition(20);
        message->setText("12,5");
        QCoreApplication::processEvents();
        std::vector<QAccessibleTextInterface*> texts = {&textOf(*accessible(edit)), &textOf(*accessible(message))};
        const auto places = [](QAccessibleTextInterface& text) {
            std::vector<QRect> all;
            for (int offset = 0; offset < text.characterCount(); ++offset)
                all.push_back(text.characterRect(offset));
            return all;
        };
        for (QAccessibleTextInterface* text : texts)
            static_cast<void>(places(*text));  // measured and kept
        change.make(*edit, *message);
        edit->repaint();  // the field scrolls to its caret as it paints
        std::vector<std::vector<QRect>> atOnce;
        for (QAccessibleTextInterface* text : texts)
            atOnce.push_back(places(*text));
        QCoreApplication::processEvents();  // what was kept is let go
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(atOnce[i], places(*texts[i])) << (i == 0 ? "field" : "label");
    }
}

// Nothing measured is kept past the pass of the event loop: a label
// aligned anew is read where it now draws its text once the pass is over.
TEST_F(AccessibilityContractTest, PlacesAreMeasuredAnewInTheNextPass)
{
    QLabel* result = label("korni1");
    result->setText("-1");
    QAccessibleTextInterface& text = textOf(*accessible(result));
    const QRect left = text.characterRect(0);
    result->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QCoreApplication::processEvents();
    EXPECT_GT(text.characterRect(0).left(), left.left() + 10);
}

// A label's text begins inside its margin, as QLabel draws it.
TEST_F(AccessibilityContractTest, ALabelsTextBeginsInsideItsMargin)
{
    QLabel* result = label("korni1");
    result->setText("-1");
    const QRect onScreen(result->mapToGlobal(QPoint(0, 0)), result->size());
    result->setMargin(3);
    QCoreApplication::processEvents();
    const QRect first = textOf(*accessible(result)).characterRect(0);
    EXPECT_EQ(first.topLeft(), onScreen.topLeft() + QPoint(3, 3));
}

// Which ways into a field select its text: the keyboard's (Tab, Shift+Tab,
// a shortcut), as Qt's fields do, never a click or the window coming back.
// Each way leaves the field doing all else it does on the focus: its caret
// blinks.
struct Entry {
    const char* way;
    void (*enter)(AccessibilityContractTest& test);
    bool selects;
};

// With a caret that blinks quickly, whatever the platform's setting.
class BlinkingCaretTest : public AccessibilityContractTest {
protected:
    void SetUp() override
    {
        QGuiApplication::styleHints()->setCursorFlashTime(200);
        AccessibilityContractTest::SetUp();
    }
    void TearDown() override
    {
        window.reset();
        QGuiApplication::styleHints()->setCursorFlashTime(platformFlashTime_);
    }

private:
    int platformFlashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
};

TEST_F(BlinkingCaretTest, OnlyTheKeyboardsWaysInSelectAFieldsText)
{
    const Entry entries[] = {
        {"Tab", [](AccessibilityContractTest& t) { QTest::keyClick(t.field("Text1"), Qt::Key_Tab); }, true},
        {"Shift+Tab",
         [](AccessibilityContractTest& t) {
             t.field("Text3")->setFocus();
             QTest::keyClick(t.field("Text3"), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         true},
        {"a shortcut", [](AccessibilityContractTest& t) { t.field("Text2")->setFocus(Qt::ShortcutFocusReason); }, true},
        {"a click", [](AccessibilityContractTest& t) { QTest::mouseClick(t.field("Text2"), Qt::LeftButton); }, false},
        {"the window coming back",
         [](AccessibilityContractTest& t) {
             t.field("Text2")->setFocus();
             activate(*t.twinOf(*t.field("Text1")));
             activate(*t.window);
         },
         false},
        {"the program", [](AccessibilityContractTest& t) { t.field("Text2")->setFocus(Qt::OtherFocusReason); }, false},
    };
    QLineEdit* entered = field("Text2");
    for (const bool filled : {true, false}) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string(entry.way) + (filled ? ", filled" : ", empty"));
            activate(*window);
            field("Text1")->setFocus();
            entered->setText(filled ? "-3" : "");
            entry.enter(*this);
            ASSERT_EQ(QApplication::focusWidget(), entered);
            // The selection follows the word of the focus, which goes out
            // as the field takes it: a screen reader hears the name first.
            EXPECT_EQ(entered->selectedText(), "") << "selected before the focus was told";
            QCoreApplication::processEvents();
            const bool selects = filled && entry.selects;
            if (selects)
                EXPECT_TRUE(QTest::qWaitFor([&] { return entered->selectedText() == "-3"; }));
            else
                EXPECT_EQ(entered->selectedText(), "");
            if (filled)
                continue;
            const QImage drawn = entered->grab().toImage();
            EXPECT_TRUE(QTest::qWaitFor([&] { return entered->grab().toImage() != drawn; })) << "the caret blinks";
        }
    }
}

// Pressing the button changes the window's results: it says so, as Qt's
// own buttons say what their clicks reach.
TEST_F(AccessibilityContractTest, TheButtonSaysWhatItControls)
{
    QStringList controlled;
    for (const auto& [other, relation] : accessible(button())->relations(QAccessible::Controlled))
        controlled.append(other->object()->objectName());
    EXPECT_EQ(controlled, QStringList{"f"});
}

// A sentence ends only after '.', '!' or '?' and the blanks after it: a
// text of numbers and letters, however spaced, is one sentence.
TEST_F(AccessibilityContractTest, ASentenceEndsOnlyAtItsMark)
{
    struct Cut {
        const char* text;
        QStringList sentences;
    };
    const Cut cuts[] = {
        {"1 -3 x 2,5", {"1 -3 x 2,5"}},
        {"a, b; c", {"a, b; c"}},
        {"1. 2! 3? 4", {"1. ", "2! ", "3? ", "4"}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.text);
        field("Text1")->setText(QString::fromUtf8(cut.text));
        QAccessibleTextInterface& text = textOf(*accessible(field("Text1")));
        QStringList sentences;
        int start = 0;
        int end = 0;
        for (int offset = 0; offset < text.characterCount(); offset = end) {
            sentences.append(text.textAtOffset(offset, QAccessible::SentenceBoundary, &start, &end));
            if (end <= offset)
                break;
        }
        EXPECT_EQ(sentences, cut.sentences);
    }
}
