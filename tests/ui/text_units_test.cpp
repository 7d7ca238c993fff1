// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// One notion of a character and one of a word, wherever the window uses
// them: the pieces a screen reader is given, the caret's steps and moves
// by words (with Shift, Ctrl+Backspace, Ctrl+Delete), and the changes the
// equation line tells. A character is what a user sees as one (a letter
// with its combining marks, a surrogate pair); a number is one word.
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <ostream>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/accessibility/equation_line.h"

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QAccessibleTextInterface* textOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->textInterface() : nullptr;
}

struct Piece {
    int start, end;
    bool operator==(const Piece&) const = default;
};

// The pieces of a kind that the text is cut into, as the screen reader
// is told them at every offset; each offset inside a piece must give the
// whole piece, and the pieces before and after it.
std::vector<QString> piecesTold(QAccessibleTextInterface* text, QAccessible::TextBoundaryType boundary)
{
    std::vector<QString> pieces;
    std::vector<Piece> ranges;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        Piece at{};
        const QString piece = text->textAtOffset(offset, boundary, &at.start, &at.end);
        EXPECT_TRUE(at.start <= offset && offset < at.end) << "offset " << offset << " outside its piece";
        if (ranges.empty() || !(ranges.back() == at)) {
            ranges.push_back(at);
            pieces.push_back(piece);
        }
        Piece before{}, after{};
        text->textBeforeOffset(offset, boundary, &before.start, &before.end);
        text->textAfterOffset(offset, boundary, &after.start, &after.end);
        EXPECT_EQ(before.end, ranges.size() > 1 ? at.start : -1) << "before offset " << offset;
        EXPECT_EQ(after.start, at.end < text->characterCount() ? at.end : -1) << "after offset " << offset;
    }
    return pieces;
}

// Where the caret stops, key after key, until it stays.
std::vector<int> caretStops(QLineEdit* field, int from, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    field->setCursorPosition(from);
    std::vector<int> stops;
    for (int last = from;;) {
        QTest::keyClick(field, key, modifiers);
        if (field->cursorPosition() == last)
            return stops;
        last = field->cursorPosition();
        stops.push_back(last);
    }
}

struct Units {
    const char* text;
    std::vector<const char*> characters;
    std::vector<const char*> words;

    friend void PrintTo(const Units& units, std::ostream* out) { *out << '"' << units.text << '"'; }
};

const Units kUnits[] = {
    {"e\u0301x", {"e\u0301", "x"}, {"e\u0301x"}},
    {"x\U0001F600y", {"x", "\U0001F600", "y"}, {"x\U0001F600y"}},
    {"\u0430\u0308\u0301\u0431", {"\u0430\u0308\u0301", "\u0431"}, {"\u0430\u0308\u0301\u0431"}},
    {"2,5", {"2", ",", "5"}, {"2,5"}},
    {"-1e-3", {"-", "1", "e", "-", "3"}, {"-1e-3"}},
    {"2,5  -1e-3", {"2", ",", "5", " ", " ", "-", "1", "e", "-", "3"}, {"2,5  ", "-1e-3"}},
    {" \U0001F600\u0301 1", {" ", "\U0001F600\u0301", " ", "1"}, {" ", "\U0001F600\u0301 ", "1"}},
};

class TextUnitsTest : public WindowTest, public ::testing::WithParamInterface<Units> {};

TEST_P(TextUnitsTest, CharactersAndWordsAreTheSameForTheScreenReaderAndTheCaret)
{
    QLineEdit* text1 = field("Text1");
    const QString text = utf8(GetParam().text);
    text1->setText(text);
    text1->setFocus();
    QAccessibleTextInterface* told = textOf(text1);
    ASSERT_NE(told, nullptr);

    std::vector<QString> characters, words;
    for (const char* piece : GetParam().characters)
        characters.push_back(utf8(piece));
    for (const char* piece : GetParam().words)
        words.push_back(utf8(piece));
    EXPECT_EQ(piecesTold(told, QAccessible::CharBoundary), characters);
    EXPECT_EQ(piecesTold(told, QAccessible::WordBoundary), words);

    // The caret steps over the same characters, and by words it stops
    // where the words that are not blanks begin (forward: or at the end).
    std::vector<int> characterEnds, wordStarts;
    int offset = 0;
    for (const QString& character : characters)
        characterEnds.push_back(offset += static_cast<int>(character.size()));
    offset = 0;
    for (const QString& word : words) {
        if (!word.front().isSpace())
            wordStarts.push_back(offset);
        offset += static_cast<int>(word.size());
    }
    EXPECT_EQ(caretStops(text1, 0, Qt::Key_Right, Qt::NoModifier), characterEnds);

    // A point on a character gives the offset where it begins, never one
    // inside it (the field made wide enough to show them all).
    text1->resize(600, text1->height());
    text1->setCursorPosition(0);
    int start = 0;
    for (const QString& character : characters) {
        const QRect place = told->characterRect(start);
        if (!character.front().isSpace()) {
            EXPECT_FALSE(place.isEmpty()) << "character at " << start;
            EXPECT_EQ(told->offsetAtPoint(place.center()), start) << "character at " << start;
        }
        start += static_cast<int>(character.size());
    }

    std::vector<int> backward(wordStarts.rbegin(), wordStarts.rend());
    if (backward.empty() || backward.back() != 0)
        backward.push_back(0);
    EXPECT_EQ(caretStops(text1, static_cast<int>(text.size()), Qt::Key_Left, Qt::ControlModifier), backward);
    std::vector<int> forward;
    for (const int wordStart : wordStarts) {
        if (wordStart > 0)
            forward.push_back(wordStart);
    }
    forward.push_back(static_cast<int>(text.size()));
    EXPECT_EQ(caretStops(text1, 0, Qt::Key_Right, Qt::ControlModifier), forward);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextUnitsTest, ::testing::ValuesIn(kUnits));

using WordEditingTest = WindowTest;

// Selecting and deleting by words take the same words, through the field's
// own editing: undo brings the text back.
TEST_F(WordEditingTest, ShiftAndDeletionGoByTheSameWords)
{
    QLineEdit* text1 = field("Text1");
    const QString text = utf8("2,5 -1e-3");
    text1->setText(text);
    text1->setFocus();

    text1->end(false);
    QTest::keyClick(text1, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text1->selectedText(), utf8("-1e-3"));
    QTest::keyClick(text1, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text1->selectedText(), text);
    QTest::keyClick(text1, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text1->selectedText(), utf8("-1e-3")) << "the selection shrinks from its anchor";
    EXPECT_EQ(text1->cursorPosition(), 4);

    text1->end(false);
    QTest::keyClick(text1, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(text1->text(), utf8("2,5 "));
    text1->undo();
    EXPECT_EQ(text1->text(), text);

    text1->home(false);
    QTest::keyClick(text1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(text1->text(), utf8("-1e-3"));
    QTest::keyClick(text1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(text1->text(), QString());
}

// Laid out right to left (as with -reverse), the next word is to the left,
// as in QLineEdit.
TEST_F(WordEditingTest, RightToLeftSwapsTheArrows)
{
    QLineEdit* text1 = field("Text1");
    text1->setLayoutDirection(Qt::RightToLeft);
    text1->setText(utf8("2,5 -1e-3"));
    text1->setFocus();
    EXPECT_EQ(caretStops(text1, 0, Qt::Key_Left, Qt::ControlModifier), (std::vector<int>{4, 9}));
    EXPECT_EQ(caretStops(text1, 9, Qt::Key_Right, Qt::ControlModifier), (std::vector<int>{4, 0}));
}

// The equation line's changes, as a listening screen reader gets them.
std::vector<QString> told;

void recordTextChange(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::TextUpdated || !qobject_cast<ui::EquationLine*>(event->object()))
        return;
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    told.push_back(QString::number(update->changePosition()) + u':' + update->textRemoved() + u'>' +
                   update->textInserted());
}

struct Change {
    const char *from, *to;
    const char* told;  // position:removed>inserted

    friend void PrintTo(const Change& change, std::ostream* out)
    {
        *out << '"' << change.from << "\" to \"" << change.to << '"';
    }
};

const Change kChanges[] = {
    {"x\U0001F600", "x\U0001F601", "1:\U0001F600>\U0001F601"},  // the same high surrogate
    {"\U0001F600x", "\U00010600x", "0:\U0001F600>\U00010600"},  // the same low surrogate
    {"\U0001F600", "\U0001F600\U0001F600", "2:>\U0001F600"},    // a whole pair added
    {"e\u0301", "e\u0300", "0:e\u0301>e\u0300"},                // the same letter, another mark
    {"e\u0301", "a\u0301", "0:e\u0301>a\u0301"},                // the same mark, another letter
    {"e", "e\u0301", "0:e>e\u0301"},                            // a mark added to a letter
    {"2,5", "2,75", "2:>7"},                                    // plain characters, as before
};

class EquationChangeTest : public WindowTest, public ::testing::WithParamInterface<Change> {
protected:
    void SetUp() override
    {
        QAccessible::installUpdateHandler(recordTextChange);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
};

TEST_P(EquationChangeTest, ChangesCutOnlyBetweenCharacters)
{
    field("Text1")->setText(utf8(GetParam().from));
    told.clear();
    field("Text1")->setText(utf8(GetParam().to));
    EXPECT_EQ(told, std::vector<QString>{utf8(GetParam().told)});
}

INSTANTIATE_TEST_SUITE_P(Texts, EquationChangeTest, ::testing::ValuesIn(kChanges));

}  // namespace
