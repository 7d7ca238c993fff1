// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What assistive technology is given: every control's role, name,
// description and label relations; the equation line as one text in place
// of its parts; the labels' text with its places on the screen; the last
// result on the button; and the announcement of each result.
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/accessibility/announce.h"
#include "ui/accessibility/equation_line.h"
#if !KORNEMER_QT_ANNOUNCES
#include "ui/accessibility/result_announcer.h"
#endif

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

// The relations that tie a label to what it names, by object name.
QStringList labelRelations(QAccessibleInterface* iface)
{
    QStringList relations;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label | QAccessible::Labelled)) {
        const QString kind =
            relation == QAccessible::Label ? QStringLiteral("labelled by ") : QStringLiteral("label for ");
        relations.append(kind + other->object()->objectName());
    }
    return relations;
}

struct Exposed {
    const char* control;  // object name; "f" is the window, "" the equation line
    QAccessible::Role role;
    const char* name;
    const char* description;
    QStringList relations;
    bool text;    // offers the Text interface
    bool hidden;  // hidden from assistive technology: read as part of the equation line
};

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, EveryControlIsExposedWithItsRoleNameDescriptionAndLabel)
{
    using enum QAccessible::Role;
    const char* const number = "Число, например 2,5 или -1e3";
    // clang-format off
    const Exposed exposed[] = {
        {"f",        Window,       "Программа \"Корнемер\"", "", {}, false, false},
        {"Text1",    EditableText, "Коэффициент a", number, {}, true, false},
        {"Text2",    EditableText, "Коэффициент b", number, {}, true, false},
        {"Text3",    EditableText, "Коэффициент c", number, {}, true, false},
        {"",         StaticText,   "X в квадрате + X + = 0", "", {}, true, false},
        {"leb1",     StaticText,   "",           "", {}, true, true},
        {"leb2",     StaticText,   "X",          "", {}, true, true},
        {"Label1",   StaticText,   "в квадрате", "", {}, false, true},
        {"Label2",   StaticText,   "+",          "", {}, true, true},
        {"leb3",     StaticText,   "",           "", {}, true, true},
        {"leb4",     StaticText,   "X",          "", {}, true, true},
        {"Label3",   StaticText,   "+",          "", {}, true, true},
        {"leb5",     StaticText,   "",           "", {}, true, true},
        {"Label4",   StaticText,   "=",          "", {}, true, true},
        {"Label5",   StaticText,   "0",          "", {}, true, true},
        {"Command1", PushButton,   "Вычислить",  "", {}, false, false},
        {"Label6",   StaticText,   "Корни :",    "", {}, true, false},
        {"Label7",   StaticText,   "Х1 =",       "", {"label for korni1"}, true, false},
        {"korni1",   StaticText,   "",           "", {"labelled by Label7"}, true, false},
        {"Label8",   StaticText,   "Х2 =",       "", {"label for korni2"}, true, false},
        {"korni2",   StaticText,   "",           "", {"labelled by Label8"}, true, false},
        {"korni3",   StaticText,   "",           "", {}, true, false},
    };
    // clang-format on
    QAccessibleInterface* frame = accessible(window.get());
    ASSERT_NE(frame, nullptr);
    QStringList listed;  // what a reader walking the window meets, in order
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* child = frame->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(frame->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), frame);
        listed.append(child->object()->objectName());
    }
    EXPECT_EQ(frame->indexOfChild(nullptr), -1) << "no child is null";
    QStringList expectedListed;
    for (const Exposed& expected : exposed) {
        if (std::string_view(expected.control) != "f" && !expected.hidden)
            expectedListed.append(QString::fromUtf8(expected.control));
    }
    EXPECT_EQ(listed, expectedListed);

    for (const Exposed& expected : exposed) {
        SCOPED_TRACE(expected.control);
        const std::string_view name = expected.control;
        QObject* object = name == "f"  ? window.get()
                          : name == "" ? static_cast<QObject*>(window->findChild<ui::EquationLine*>())
                                       : control(expected.control);
        ASSERT_NE(object, nullptr);
        QAccessibleInterface* iface = accessible(object);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), expected.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(expected.name));
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(expected.description));
        EXPECT_EQ(labelRelations(iface), expected.relations);
        EXPECT_EQ(iface->textInterface() != nullptr, expected.text);
        EXPECT_EQ(iface->state().invisible, expected.hidden);
    }
}

// The equation line reads as it is written, with the echoes in their places
// and the square after the first X. Nothing of it is drawn: the parts are.
struct Equation {
    const char *a, *b, *c;
    const char* read;
};

TEST_F(AccessibilityTest, TheEquationLineReadsAsWritten)
{
    const Equation equations[] = {
        {"", "", "", "X в квадрате + X + = 0"},
        {"1", "-3", "2", "1 X в квадрате + -3 X + 2 = 0"},
        {"-1e-3 ", "", "абв", "-1e-3  X в квадрате + X + абв = 0"},
    };
    auto* line = window->findChild<ui::EquationLine*>();
    ASSERT_NE(line, nullptr);
    QAccessibleInterface* iface = accessible(line);
    ASSERT_NE(iface, nullptr);
    QRect parts;
    for (const char* name : {"leb1", "leb2", "Label1", "Label2", "leb3", "leb4", "Label3", "leb5", "Label4", "Label5"})
        parts |= QRect(label(name)->mapToGlobal(QPoint(0, 0)), label(name)->size());
    EXPECT_EQ(iface->rect(), parts);
    for (const Equation& expected : equations) {
        SCOPED_TRACE(expected.read);
        fill(expected.a, expected.b, expected.c);
        const QString read = QString::fromUtf8(expected.read);
        EXPECT_EQ(iface->text(QAccessible::Name), read);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->characterCount(), read.size());
        EXPECT_EQ(text->text(0, text->characterCount()), read);
    }

    // Its characters are where their labels draw them: the "1" of a, the
    // exponent for the whole of "в квадрате", and no place for a blank
    // between parts.
    fill("1", "-3", "2");
    QAccessibleTextInterface* text = iface->textInterface();
    QAccessibleTextInterface* a = accessible(label("leb1"))->textInterface();
    EXPECT_EQ(text->characterRect(0), a->characterRect(0));
    EXPECT_EQ(text->offsetAtPoint(a->characterRect(0).center()), 0);
    EXPECT_EQ(text->characterRect(1), QRect());
    const int square = static_cast<int>(QString::fromUtf8("1 X ").size());
    const QRect exponent(label("Label1")->mapToGlobal(QPoint(0, 0)), label("Label1")->size());
    EXPECT_EQ(text->characterRect(square), exponent);
    EXPECT_EQ(text->offsetAtPoint(exponent.center()), square);
    EXPECT_EQ(text->characterRect(text->characterCount()), QRect());
    EXPECT_EQ(text->offsetAtPoint(parts.bottomRight() + QPoint(1, 1)), -1);
}

struct Drawn {
    const char *a, *b, *c;
    const char* result;  // the label that shows the outcome
};

TEST_F(AccessibilityTest, ResultLabelsGiveTheirTextWhereTheyDrawIt)
{
    const Drawn drawn[] = {
        {"2,5", "0", "-0.1", "korni1"},  // "0,2", left-aligned
        {"1", "0", "1", "korni3"},       // "Действительных корней нет", centred
    };
    for (const Drawn& expected : drawn) {
        SCOPED_TRACE(expected.result);
        fill(expected.a, expected.b, expected.c);
        QTest::mouseClick(button(), Qt::LeftButton);
        QLabel* result = label(expected.result);
        QAccessibleInterface* iface = accessible(result);
        ASSERT_NE(iface, nullptr);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        const QString shown = result->text();
        ASSERT_EQ(text->characterCount(), shown.size());
        EXPECT_EQ(text->text(0, text->characterCount()), shown);

        // Character by character, left to right along the label's top edge,
        // where the text begins, and found again at its own centre.
        const QRect onScreen(result->mapToGlobal(QPoint(0, 0)), result->size());
        QRect previous;
        for (int offset = 0; offset < shown.size(); ++offset) {
            const QRect character = text->characterRect(offset);
            EXPECT_TRUE(onScreen.contains(character)) << offset;
            EXPECT_EQ(character.top(), onScreen.top()) << offset;
            if (offset > 0) {
                EXPECT_LE(std::abs(character.left() - (previous.right() + 1)), 1) << offset;
            }
            EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
            previous = character;
        }
        const int leftMargin = text->characterRect(0).left() - onScreen.left();
        const int rightMargin = onScreen.right() - previous.right();
        if (result->alignment() & Qt::AlignHCenter) {
            EXPECT_LE(std::abs(leftMargin - rightMargin), 2);
            const QPoint beforeText(onScreen.left() + leftMargin / 2, text->characterRect(0).center().y());
            EXPECT_EQ(text->offsetAtPoint(beforeText), -1) << "no character left of centred text";
        } else {
            EXPECT_EQ(leftMargin, 0);
        }
        EXPECT_EQ(text->characterRect(static_cast<int>(shown.size())), QRect());
        EXPECT_EQ(text->offsetAtPoint(onScreen.bottomRight() + QPoint(1, 1)), -1);
    }
}

// A right-to-left text is drawn from the label's right edge (QLabel takes
// the text's own direction): its first character is rightmost, and each
// following one is to the left of the one before.
TEST_F(AccessibilityTest, RightToLeftLabelTextIsGivenWhereItIsDrawn)
{
    QLabel* result = label("korni1");
    const QString hebrew = QString::fromUtf8("שלום");
    result->setText(hebrew);
    QAccessibleTextInterface* text = accessible(result)->textInterface();
    ASSERT_NE(text, nullptr);
    const QRect onScreen(result->mapToGlobal(QPoint(0, 0)), result->size());
    QRect previous;
    for (int offset = 0; offset < hebrew.size(); ++offset) {
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(onScreen.contains(character)) << offset;
        if (offset == 0)
            EXPECT_LE(std::abs(character.right() - onScreen.right()), 1);
        else
            EXPECT_LE(std::abs(character.right() + 1 - previous.left()), 1) << offset;
        EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
        previous = character;
    }
}

// What the window sends, as the platform's bridge would receive it.
struct Sent {
    QAccessible::Event type;
    QString text;  // the announcement, the notification's name, or the text change

    bool operator==(const Sent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& sent)
    {
        return out << "event " << std::hex << sent.type << std::dec << " '" << sent.text.toStdString() << "'";
    }
};

std::vector<std::pair<QObject*, Sent>> sent;

void record(QAccessibleEvent* event)
{
    Sent what{event->type(), {}};
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        what.text =
            QString::number(update->changePosition()) + u':' + update->textRemoved() + u'>' + update->textInserted();
    }
#if KORNEMER_QT_ANNOUNCES
    if (event->type() == QAccessible::Announcement)
        what.text = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface && iface->role() == QAccessible::Notification) {
        QAccessibleInterface* text = iface->child(0);
        what.text = (text ? text->text(QAccessible::Name) : iface->text(QAccessible::Name)) +
                    (iface->state().invisible ? " hidden" : " shown");
    }
    sent.emplace_back(event->object(), what);
}

// What was sent about one object, and only that.
std::vector<Sent> sentAbout(const QObject* object)
{
    std::vector<Sent> about;
    for (const auto& [from, what] : sent) {
        if (from == object)
            about.push_back(what);
    }
    return about;
}

// A window with assistive technology listening: events reach the handler
// only while the platform's accessibility is active.
class ListenedTest : public WindowTest {
protected:
    void SetUp() override
    {
        sent.clear();
        QAccessible::installUpdateHandler(record);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        WindowTest::SetUp();
        sent.clear();
    }
    void TearDown() override
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    void typeCoefficients(const QString& a, const QString& b, const QString& c) const
    {
        fill("", "", "");
        type("Text1", a);
        type("Text2", b);
        type("Text3", c);
    }
};

struct Announced {
    const char *a, *b, *c;
    Qt::Key key;
    const char* spoken;
};

// One window throughout, so each result follows the one before.
constexpr Announced kAnnounced[] = {
    {"1", "-3", "2", Qt::Key_Space, "Х1 = 2, Х2 = 1"},           {"1", "2", "1", Qt::Key_Return, "Корни одинаковые"},
    {"1", "0", "1", Qt::Key_Enter, "Действительных корней нет"}, {"-1", "0", "4", Qt::Key_Space, "Х1 = -2, Х2 = 2"},
    {"-1", "0", "4", Qt::Key_Space, "Х1 = -2, Х2 = 2"},
};

#if KORNEMER_QT_ANNOUNCES
// Qt's own announcement, from the window, once a result.
TEST_F(ListenedTest, EachResultIsAnnouncedWhereTheFocusStays)
{
    for (const Announced& expected : kAnnounced) {
        SCOPED_TRACE(expected.spoken);
        typeCoefficients(expected.a, expected.b, expected.c);
        sent.clear();
        button()->setFocus();
        QTest::keyClick(button(), expected.key);
        std::vector<Sent> announced;
        for (const auto& [from, what] : sent) {
            if (what.type == QAccessible::Announcement) {
                EXPECT_EQ(from, window.get());
                announced.push_back(what);
            }
        }
        EXPECT_EQ(announced, (std::vector<Sent>{{QAccessible::Announcement, QString::fromUtf8(expected.spoken)}}));
        EXPECT_EQ(QApplication::focusWidget(), button());
    }
    for (QObject* child : window->children()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        EXPECT_TRUE(!iface || iface->role() != QAccessible::Notification) << "no stand-in where Qt announces";
    }
}
#else
// The stand-in: each result hides the notification and shows it again with
// the new text.
TEST_F(ListenedTest, EachResultIsAnnouncedWhereTheFocusStays)
{
    QString before;
    for (const Announced& expected : kAnnounced) {
        SCOPED_TRACE(expected.spoken);
        typeCoefficients(expected.a, expected.b, expected.c);
        sent.clear();
        button()->setFocus();
        QTest::keyClick(button(), expected.key);
        auto* announcer = window->findChild<ui::ResultAnnouncer*>();
        ASSERT_NE(announcer, nullptr);
        QAccessibleInterface* notification = accessible(announcer);
        ASSERT_NE(notification, nullptr);
        EXPECT_EQ(notification->role(), QAccessible::Notification);
        EXPECT_EQ(notification->parent(), accessible(window.get()));
        EXPECT_EQ(accessible(window.get())->indexOfChild(notification), -1) << "the window lists its controls";
        const QString spoken = QString::fromUtf8(expected.spoken);
        // Its text is a static text inside it, shown with it; the notification
        // itself is unnamed, or Orca 43 would leave the text off the braille
        // display as repeating the name.
        EXPECT_EQ(notification->text(QAccessible::Name), QString());
        ASSERT_EQ(notification->childCount(), 1);
        QAccessibleInterface* text = notification->child(0);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->role(), QAccessible::StaticText);
        EXPECT_EQ(text->text(QAccessible::Name), spoken);
        EXPECT_FALSE(text->state().invisible);
        EXPECT_EQ(text->parent(), notification);
        EXPECT_EQ(notification->indexOfChild(text), 0);
        EXPECT_EQ(text->childCount(), 0);
        std::vector<Sent> shown;
        if (!before.isEmpty())
            shown.push_back({QAccessible::ObjectHide, before + " hidden"});
        shown.push_back({QAccessible::ObjectShow, spoken + " shown"});
        EXPECT_EQ(sentAbout(announcer), shown);
        EXPECT_EQ(QApplication::focusWidget(), button());
        before = spoken;
    }
}
#endif

TEST_F(ListenedTest, TypingAnnouncesNothing)
{
    typeCoefficients("1", "-3", "2");
    for (const auto& [from, what] : sent) {
        EXPECT_NE(what.type, QAccessible::ObjectShow);
#if KORNEMER_QT_ANNOUNCES
        EXPECT_NE(what.type, QAccessible::Announcement);
#endif
    }
}

// Asking where one is on the button says the last result again; the
// description is read when asked for, and no event repeats the result.
TEST_F(ListenedTest, TheButtonDescribesTheLastResult)
{
    QAccessibleInterface* iface = accessible(button());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Description), "");
    for (const Announced& expected : kAnnounced) {
        SCOPED_TRACE(expected.spoken);
        typeCoefficients(expected.a, expected.b, expected.c);
        button()->setFocus();
        sent.clear();
        QTest::keyClick(button(), expected.key);
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(expected.spoken));
        // The focused button is told again, so a screen reader reads it afresh.
        const std::vector<Sent> told = sentAbout(button());
        EXPECT_EQ(
            std::count_if(told.begin(), told.end(), [](const Sent& what) { return what.type == QAccessible::Focus; }),
            1);
        typeCoefficients("", "", "");
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(expected.spoken))
            << "typing leaves the last result";
    }
    for (const Sent& what : sentAbout(button()))
        EXPECT_NE(what.type, QAccessible::DescriptionChanged);
    EXPECT_EQ(iface->text(QAccessible::Name), "Вычислить");
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    fill("1", "0", "-4");
    field("Text1")->setFocus();
    sent.clear();
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(results(), QStringList({"2", "-2", " "}));
    EXPECT_TRUE(sentAbout(button()).empty()) << "a button without the focus is read afresh when it takes it";
}

// Tab into a filled field: assistive technology hears of the focus before
// the field selects its text, so the name comes before the value. The
// whole text is selected all the same, as Qt's fields do.
TEST_F(ListenedTest, TabTellsTheFocusBeforeTheFieldSelects)
{
    fill("1", "-3", "2");
    for (const char* name : {"Text2", "Text3"}) {
        SCOPED_TRACE(name);
        sent.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), field(name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return field(name)->selectedText() == field(name)->text(); }));
        std::vector<QAccessible::Event> told;
        for (const Sent& what : sentAbout(field(name))) {
            if (what.type == QAccessible::Focus || what.type == QAccessible::TextSelectionChanged)
                told.push_back(what.type);
        }
        EXPECT_EQ(told, (std::vector<QAccessible::Event>{QAccessible::Focus, QAccessible::TextSelectionChanged}));
    }
    // A field keeps a selection it had.
    field("Text2")->setSelection(0, 1);
    QTest::keyClick(field("Text3"), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), field("Text2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(field("Text2")->selectedText(), "-");
}

// Each keystroke tells what changed in the equation line, and only that:
// never the whole of a long text again.
TEST_F(ListenedTest, TheEquationLineTellsEachChange)
{
    auto* line = window->findChild<ui::EquationLine*>();
    ASSERT_NE(line, nullptr);
    type("Text1", "1");
    type("Text1", "2");
    type("Text2", "-");
    QTest::keyClick(field("Text1"), Qt::Key_Backspace);
    using enum QAccessible::Event;
    const std::vector<Sent> told = {
        {NameChanged, ""}, {TextUpdated, "0:>1 "},  {NameChanged, ""}, {TextUpdated, "1:>2"},
        {NameChanged, ""}, {TextUpdated, "18:>- "}, {NameChanged, ""}, {TextUpdated, "1:2>"},
    };
    EXPECT_EQ(sentAbout(line), told);
    EXPECT_EQ(accessible(line)->text(QAccessible::Name), QString::fromUtf8("1 X в квадрате + - X + = 0"));
}

// A screen reader that stops listening and comes back is told no change
// against a text it never saw: the first keystroke after it returns tells
// only that the line changed, and the next one what changed since.
TEST_F(ListenedTest, AScreenReaderThatComesBackIsToldNoStaleChange)
{
    auto* line = window->findChild<ui::EquationLine*>();
    ASSERT_NE(line, nullptr);
    type("Text1", "1");
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    type("Text1", "2");
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    sent.clear();
    type("Text1", "3");
    type("Text1", "4");
    using enum QAccessible::Event;
    const std::vector<Sent> told = {{NameChanged, ""}, {NameChanged, ""}, {TextUpdated, "3:>4"}};
    EXPECT_EQ(sentAbout(line), told);
}

}  // namespace
