// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What assistive technology is given: every control's role, name,
// description and label relations; the labels' text with its places on the
// screen; and the announcement of each result.
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/result_announcer.h"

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
    const char* control;  // object name; "f" is the window
    QAccessible::Role role;
    const char* name;
    const char* description;
    QStringList relations;
    bool text;  // offers the Text interface
};

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, EveryControlIsExposedWithItsRoleNameDescriptionAndLabel)
{
    using enum QAccessible::Role;
    const char* const number = "Число, например 2,5 или -1e3";
    // clang-format off
    const Exposed exposed[] = {
        {"f",        Window,       "Программа \"Корнемер\"", "", {}, false},
        {"Text1",    EditableText, "Коэффициент a", number, {}, true},
        {"Text2",    EditableText, "Коэффициент b", number, {}, true},
        {"Text3",    EditableText, "Коэффициент c", number, {}, true},
        {"leb1",     StaticText,   "",           "", {}, true},
        {"leb2",     StaticText,   "X",          "", {}, true},
        {"Label1",   StaticText,   "в квадрате", "", {}, false},
        {"Label2",   StaticText,   "+",          "", {}, true},
        {"leb3",     StaticText,   "",           "", {}, true},
        {"leb4",     StaticText,   "X",          "", {}, true},
        {"Label3",   StaticText,   "+",          "", {}, true},
        {"leb5",     StaticText,   "",           "", {}, true},
        {"Label4",   StaticText,   "=",          "", {}, true},
        {"Label5",   StaticText,   "0",          "", {}, true},
        {"Command1", PushButton,   "Вычислить",  "", {}, false},
        {"Label6",   StaticText,   "Корни :",    "", {}, true},
        {"Label7",   StaticText,   "Х1 =",       "", {"label for korni1"}, true},
        {"korni1",   StaticText,   "",           "", {"labelled by Label7"}, true},
        {"Label8",   StaticText,   "Х2 =",       "", {"label for korni2"}, true},
        {"korni2",   StaticText,   "",           "", {"labelled by Label8"}, true},
        {"korni3",   StaticText,   "",           "", {}, true},
    };
    // clang-format on
    for (const Exposed& expected : exposed) {
        SCOPED_TRACE(expected.control);
        QObject* object = std::string_view(expected.control) == "f" ? window.get() : control(expected.control);
        QAccessibleInterface* iface = accessible(object);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), expected.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(expected.name));
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(expected.description));
        EXPECT_EQ(labelRelations(iface), expected.relations);
        EXPECT_EQ(iface->textInterface() != nullptr, expected.text);
    }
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
        } else {
            EXPECT_EQ(leftMargin, 0);
        }
        EXPECT_EQ(text->characterRect(static_cast<int>(shown.size())), QRect());
        EXPECT_EQ(text->offsetAtPoint(onScreen.bottomRight() + QPoint(1, 1)), -1);
    }
}

// What the announcer sends, as the platform's bridge would receive it.
struct Sent {
    QAccessible::Event type;
    QString name;  // the notification's name when it was sent
    bool shown;    // whether it was showing then

    bool operator==(const Sent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& sent)
    {
        return out << (sent.type == QAccessible::ObjectShow   ? "show"
                       : sent.type == QAccessible::ObjectHide ? "hide"
                                                              : "other")
                   << " '" << sent.name.toStdString() << "' " << (sent.shown ? "shown" : "hidden");
    }
};

std::vector<Sent> sent;

void recordNotifications(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface && iface->role() == QAccessible::Notification)
        sent.push_back({event->type(), iface->text(QAccessible::Name), !iface->state().invisible});
}

// A window with assistive technology listening: events reach the handler
// only while the platform's accessibility is active.
class AnnouncementTest : public WindowTest {
protected:
    void SetUp() override
    {
        sent.clear();
        QAccessible::installUpdateHandler(recordNotifications);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        WindowTest::SetUp();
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
    std::vector<Sent> sent;
};

TEST_F(AnnouncementTest, EachResultIsSpokenWhereTheFocusStays)
{
    auto* announcer = window->findChild<ui::ResultAnnouncer*>();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* notification = accessible(announcer);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_TRUE(notification->state().invisible);
    EXPECT_EQ(notification->parent(), accessible(window.get()));

    using enum QAccessible::Event;
    const QString roots = QString::fromUtf8("Х1 = 2, Х2 = 1");
    const QString equal = QString::fromUtf8("Корни одинаковые");
    const QString none = QString::fromUtf8("Действительных корней нет");
    const QString opposite = QString::fromUtf8("Х1 = -2, Х2 = 2");
    // One window throughout: each result hides the notification and shows
    // it again with the new text.
    const Announced announced[] = {
        {"1", "-3", "2", Qt::Key_Space, {{ObjectShow, roots, true}}},
        {"1", "2", "1", Qt::Key_Return, {{ObjectHide, roots, false}, {ObjectShow, equal, true}}},
        {"1", "0", "1", Qt::Key_Enter, {{ObjectHide, equal, false}, {ObjectShow, none, true}}},
        {"-1", "0", "4", Qt::Key_Space, {{ObjectHide, none, false}, {ObjectShow, opposite, true}}},
        {"-1", "0", "4", Qt::Key_Space, {{ObjectHide, opposite, false}, {ObjectShow, opposite, true}}},
    };
    for (const Announced& expected : announced) {
        SCOPED_TRACE(std::string(expected.a) + " " + expected.b + " " + expected.c);
        typeCoefficients(expected.a, expected.b, expected.c);
        EXPECT_TRUE(sent.empty()) << "typing announces nothing";
        button()->setFocus();
        QTest::keyClick(button(), expected.key);
        EXPECT_EQ(sent, expected.sent);
        EXPECT_EQ(QApplication::focusWidget(), button());
        sent.clear();
    }
}

}  // namespace
