// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Every text request a screen reader can make of a field or a label gets an
// answer, and a sensible one: each kind of piece at, before and after every
// offset, the places of the characters, the attribute run, and edits. Each
// request runs under a watchdog, so one that never returns fails with its
// name instead of hanging the run.
#include <QAccessible>

#include <vector>

#include "tests/ui/watchdog.h"
#include "tests/ui/window_fixture.h"
#include "ui/accessibility/text_boundaries.h"

namespace {

using Kind = QAccessible::TextBoundaryType;
using ui::TextRange;
using ui::TextSide;

constexpr Kind kKinds[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                           QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
constexpr TextSide kSides[] = {TextSide::Before, TextSide::At, TextSide::After};

const char* nameOf(Kind kind)
{
    switch (kind) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "whole";
    }
    return "?";
}

const char* nameOf(TextSide side)
{
    return side == TextSide::Before ? "before" : side == TextSide::At ? "at" : "after";
}

struct Answer {
    QString text;
    TextRange range;
};

Answer ask(QAccessibleTextInterface& text, TextSide side, int offset, Kind kind)
{
    Answer answer;
    switch (side) {
    case TextSide::Before:
        answer.text = text.textBeforeOffset(offset, kind, &answer.range.start, &answer.range.end);
        break;
    case TextSide::At:
        answer.text = text.textAtOffset(offset, kind, &answer.range.start, &answer.range.end);
        break;
    case TextSide::After:
        answer.text = text.textAfterOffset(offset, kind, &answer.range.start, &answer.range.end);
        break;
    }
    return answer;
}

// A paste of a million characters, one word long: the longest scan there is.
const QString& millionCharacters()
{
    static const QString text = "1," + QString(999'998, '0');
    return text;
}

struct Sample {
    const char* name;
    QString text;
    QStringList words;  // the text's pieces by word, as a reader takes them
};

std::vector<Sample> samples()
{
    return {
        {"empty", "", {}},
        {"1", "1", {"1"}},
        {"-3", "-3", {"-3"}},
        {"2,5", "2,5", {"2,5"}},
        {"-1e-3 ", "-1e-3 ", {"-1e-3 "}},
        {"+", "+", {"+"}},
        {"million", millionCharacters(), {millionCharacters()}},
    };
}

// Every offset of a short text, and one beyond each end; of the million,
// the ends and the middle.
std::vector<int> offsetsOf(const QString& text)
{
    const int length = static_cast<int>(text.size());
    if (length > 100)
        return {-1, 0, 1, length / 2, length - 1, length, length + 1};
    std::vector<int> offsets;
    for (int offset = -1; offset <= length + 1; ++offset)
        offsets.push_back(offset);
    return offsets;
}

// The interfaces under test: the field the text is typed into, and the
// label that echoes it.
class TextRequestTest : public WindowTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp()); }

    struct Subject {
        const char* name;
        QWidget* widget;
        QAccessibleTextInterface* text;
    };
    std::vector<Subject> subjects(const QString& text) const
    {
        field("Text1")->setText(text);
        field("Text1")->setFocus();
        window->repaint();  // the field scrolls to its caret as it paints
        std::vector<Subject> subjects;
        for (QWidget* widget : {static_cast<QWidget*>(field("Text1")), static_cast<QWidget*>(label("leb1"))}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            subjects.push_back(
                {widget == field("Text1") ? "field" : "label", widget, iface ? iface->textInterface() : nullptr});
        }
        return subjects;
    }

    // Runs check(sample, subject, name) on the field and the label holding
    // each sample in turn.
    template <typename Check>
    void eachSubjectHoldingEachSample(Check check) const
    {
        for (const Sample& sample : samples()) {
            for (const Subject& subject : subjects(sample.text)) {
                const std::string name = std::string(subject.name) + " holding " + sample.name;
                SCOPED_TRACE(name);
                ASSERT_NE(subject.text, nullptr);
                check(sample, subject, name);
            }
        }
    }

    // A hang never answers, so the limit can be generous: under the sanitizers
    // on a loaded machine a case takes many times its usual time.
    Watchdog watchdog{std::chrono::seconds(30)};
};

// The answer for (kind, offset, side) fits the text: either the empty answer,
// or a piece of it whose text is its range, in the right place beside the
// piece at the offset.
void expectSensible(QAccessibleTextInterface& subject, const QString& text, Kind kind, int offset, TextSide side,
                    const Answer& answer)
{
    const int length = static_cast<int>(text.size());
    if (!answer.range.isEmpty()) {
        EXPECT_LE(0, answer.range.start);
        EXPECT_LT(answer.range.start, answer.range.end);
        EXPECT_LE(answer.range.end, length);
        EXPECT_EQ(answer.text, text.mid(answer.range.start, answer.range.end - answer.range.start));
    } else {
        EXPECT_EQ(answer.range, TextRange{}) << "the empty answer is -1, -1";
        EXPECT_TRUE(answer.text.isEmpty());
    }
    if (offset < 0 || offset > length || length == 0) {
        EXPECT_TRUE(answer.range.isEmpty()) << "out of range";
        return;
    }
    const bool noCharacterHere = kind == QAccessible::CharBoundary && offset == length;
    const Answer at = side == TextSide::At ? answer : ask(subject, TextSide::At, offset, kind);
    switch (side) {
    case TextSide::At:
        if (noCharacterHere) {
            EXPECT_TRUE(answer.range.isEmpty());
        } else {
            ASSERT_FALSE(answer.range.isEmpty());
            EXPECT_LE(answer.range.start, offset);
            EXPECT_TRUE(offset < answer.range.end || offset == length) << answer.range.end;
        }
        break;
    case TextSide::Before: {
        const int start = noCharacterHere ? offset : at.range.start;
        EXPECT_EQ(answer.range.isEmpty(), start == 0);
        if (!answer.range.isEmpty()) {
            EXPECT_EQ(answer.range.end, start);
        }
        break;
    }
    case TextSide::After: {
        const int end = noCharacterHere ? offset : at.range.end;
        EXPECT_EQ(answer.range.isEmpty(), end == length);
        if (!answer.range.isEmpty()) {
            EXPECT_EQ(answer.range.start, end);
        }
        break;
    }
    }
}

// The pieces of a kind, first to last, as a reader moving forward meets them.
QStringList piecesOf(QAccessibleTextInterface& subject, Kind kind)
{
    QStringList pieces;
    Answer piece = ask(subject, TextSide::At, 0, kind);
    while (!piece.range.isEmpty()) {
        pieces.append(piece.text);
        piece = ask(subject, TextSide::After, piece.range.start, kind);
    }
    return pieces;
}

TEST_F(TextRequestTest, EveryKindAtBeforeAndAfterEveryOffsetIsAnswered)
{
    eachSubjectHoldingEachSample([&](const Sample& sample, const Subject& subject, const std::string& holding) {
        ASSERT_EQ(subject.text->characterCount(), sample.text.size());
        for (const Kind kind : kKinds) {
            for (const int offset : offsetsOf(sample.text)) {
                for (const TextSide side : kSides) {
                    const std::string name =
                        holding + ": " + nameOf(kind) + " " + nameOf(side) + " offset " + std::to_string(offset);
                    SCOPED_TRACE(name);
                    watchdog.start(name);
                    const Answer answer = ask(*subject.text, side, offset, kind);
                    expectSensible(*subject.text, sample.text, kind, offset, side, answer);
                    watchdog.finish();
                }
            }
        }
    });
}

TEST_F(TextRequestTest, PiecesAreWhatAReaderExpects)
{
    eachSubjectHoldingEachSample([&](const Sample& sample, const Subject& subject, const std::string& name) {
        watchdog.start(name + ": every piece");
        const QStringList whole = sample.text.isEmpty() ? QStringList() : QStringList{sample.text};
        EXPECT_EQ(piecesOf(*subject.text, QAccessible::WordBoundary), sample.words);
        for (const Kind kind : {QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                QAccessible::LineBoundary, QAccessible::NoBoundary})
            EXPECT_EQ(piecesOf(*subject.text, kind), whole) << nameOf(kind);
        if (sample.text.size() < 100) {
            QStringList characters;
            for (const QChar character : sample.text)
                characters.append(QString(character));
            EXPECT_EQ(piecesOf(*subject.text, QAccessible::CharBoundary), characters);
        }
        watchdog.finish();
    });
}

// The attributes form one run over the whole text, from any offset in it.
TEST_F(TextRequestTest, OneAttributeRunCoversTheWholeText)
{
    eachSubjectHoldingEachSample([](const Sample& sample, const Subject& subject, const std::string&) {
        const int length = static_cast<int>(sample.text.size());
        for (const int offset : {0, length / 2, length}) {
            int start = -2;
            int end = -2;
            subject.text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << offset;
            EXPECT_EQ(end, length) << offset;
        }
    });
}

// Where the characters are: each shown one is found again at its centre,
// inside the control; none is past the end or before the start, and
// points outside the control hit nothing. The million characters measure
// as quickly as a few (what it costs, bench/ prints).
TEST_F(TextRequestTest, CharactersAreFoundWhereTheyAreAndNowhereElse)
{
    eachSubjectHoldingEachSample([&](const Sample& sample, const Subject& subject, const std::string& name) {
        watchdog.start(name + ": character places");
        const int length = static_cast<int>(sample.text.size());
        const QRect onScreen(subject.widget->mapToGlobal(QPoint(0, 0)), subject.widget->size());
        for (const int offset : {-1, length, length + 1})
            EXPECT_EQ(subject.text->characterRect(offset), QRect()) << offset;
        int shown = 0;
        for (const int offset : offsetsOf(sample.text)) {
            const QRect character = subject.text->characterRect(offset);
            if (character.isEmpty())
                continue;
            ++shown;
            EXPECT_TRUE(onScreen.contains(character)) << offset;
            EXPECT_EQ(subject.text->offsetAtPoint(character.center()), offset);
        }
        EXPECT_EQ(shown > 0, length > 0) << "a text shows at least its first character";
        for (const QPoint outside : {onScreen.topLeft() - QPoint(1, 1), onScreen.bottomRight() + QPoint(1, 1),
                                     QPoint(onScreen.right() + 1, onScreen.center().y())})
            EXPECT_EQ(subject.text->offsetAtPoint(outside), -1);
        watchdog.finish();
    });
}

// The label shows the start of a long text and cuts the rest; the field
// scrolls to its caret, at the end after the paste.
TEST_F(TextRequestTest, ALongTextShowsOnlyWhatFits)
{
    const int length = static_cast<int>(millionCharacters().size());
    for (const Subject& subject : subjects(millionCharacters())) {
        SCOPED_TRACE(subject.name);
        ASSERT_NE(subject.text, nullptr);
        const bool scrolls = subject.widget == field("Text1");
        EXPECT_EQ(subject.text->characterRect(0).isEmpty(), scrolls);
        EXPECT_EQ(subject.text->characterRect(length - 1).isEmpty(), !scrolls);
    }
}

// What a request measured is kept for the requests right after it, but a
// new text, caret or size is measured anew at once.
TEST_F(TextRequestTest, PlacesFollowEachChangeAtOnce)
{
    // A new text of the same length, the caret where it was.
    for (const Subject& subject : subjects("--")) {
        SCOPED_TRACE(subject.name);
        ASSERT_NE(subject.text, nullptr);
        field("Text1")->setText("--");
        field("Text1")->setCursorPosition(0);
        const QRect second = subject.text->characterRect(1);
        field("Text1")->setText("WW");
        field("Text1")->setCursorPosition(0);
        EXPECT_NE(subject.text->characterRect(1), second) << "the second character moves right, or out of sight";
        EXPECT_EQ(subject.text->offsetAtPoint(subject.text->characterRect(0).center()), 0);
    }
    // A centred text moves with its label's width.
    QLabel* message = label("korni3");
    message->setText(QString::fromUtf8("Действительных корней нет"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(message)->textInterface();
    ASSERT_NE(text, nullptr);
    const int left = text->characterRect(0).left();
    message->resize(message->width() - 40, message->height());
    EXPECT_NEAR(text->characterRect(0).left(), left - 20, 1);
}

// The field's characters are where the field itself puts its caret: just
// inside a character's left edge the caret goes before it, just inside its
// right edge after it. Wherever the caret stands, and however far the field
// has scrolled.
TEST_F(TextRequestTest, FieldCharactersAreWhereTheFieldDrawsThem)
{
    for (const QString& text : {QString("12,5"), QString("-1e-3 "), QString(200, '8')}) {
        for (const int caret : {0, static_cast<int>(text.size())}) {
            SCOPED_TRACE(text.left(10).toStdString() + " caret at " + std::to_string(caret));
            subjects(text);
            QLineEdit* edit = field("Text1");
            edit->setCursorPosition(caret);
            edit->repaint();
            QAccessibleTextInterface* iface = QAccessible::queryAccessibleInterface(edit)->textInterface();
            const QRect onScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
            int checked = 0;
            for (int offset = 0; offset < text.size(); ++offset) {
                const QRect character = iface->characterRect(offset);
                if (character.width() < 4 || character.left() <= onScreen.left() ||
                    character.right() >= onScreen.right())
                    continue;  // scrolled out of sight, cut at an edge, or too narrow to aim into
                ++checked;
                const QPoint left = edit->mapFromGlobal(QPoint(character.left() + 1, character.center().y()));
                const QPoint right = edit->mapFromGlobal(QPoint(character.right() - 1, character.center().y()));
                EXPECT_EQ(edit->cursorPositionAt(left), offset);
                EXPECT_EQ(edit->cursorPositionAt(right), offset + 1);
            }
            EXPECT_GT(checked, 0);
        }
    }
}

// What a screen reader asks of a field's caret, selection and editing goes
// through the field, so the echo follows.
struct Edit {
    const char* name;
    void (*edit)(QAccessibleInterface&);
    const char* text;  // the field's and its echo's text after the edit
    int selectionStart, selectionEnd;
};

TEST_F(TextRequestTest, CaretSelectionAndEditsGoThroughTheField)
{
    const Edit edits[] = {
        {"insert", [](QAccessibleInterface& f) { f.editableTextInterface()->insertText(0, "-"); }, "-12,5", 1, 1},
        {"insert past the end", [](QAccessibleInterface& f) { f.editableTextInterface()->insertText(99, "0"); },
         "12,50", 5, 5},
        {"delete", [](QAccessibleInterface& f) { f.editableTextInterface()->deleteText(1, 3); }, "15", 1, 1},
        {"delete nothing", [](QAccessibleInterface& f) { f.editableTextInterface()->deleteText(2, 2); }, "12,5", 2, 2},
        {"replace", [](QAccessibleInterface& f) { f.editableTextInterface()->replaceText(2, 4, ".25"); }, "12.25", 5,
         5},
        {"select", [](QAccessibleInterface& f) { f.textInterface()->setSelection(0, 1, 3); }, "12,5", 1, 3},
        {"select past the end", [](QAccessibleInterface& f) { f.textInterface()->addSelection(2, 40); }, "12,5", 2, 4},
        {"caret", [](QAccessibleInterface& f) { f.textInterface()->setCursorPosition(1); }, "12,5", 1, 1},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        field("Text1")->setText("12,5");
        field("Text1")->setCursorPosition(2);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field("Text1"));
        ASSERT_NE(iface->editableTextInterface(), nullptr);
        edit.edit(*iface);
        EXPECT_EQ(field("Text1")->text(), edit.text);
        EXPECT_EQ(label("leb1")->text(), edit.text);
        int start = -2;
        int end = -2;
        iface->textInterface()->selection(0, &start, &end);
        EXPECT_EQ(start, edit.selectionStart);
        EXPECT_EQ(end, edit.selectionEnd);
        EXPECT_EQ(iface->textInterface()->selectionCount(), start == end ? 0 : 1);
        EXPECT_EQ(iface->textInterface()->cursorPosition(), field("Text1")->cursorPosition());
    }
}

// Sentences, lines and paragraphs, which a field's single line never has
// more than one of, on the pieces alone.
struct Cut {
    const char* text;
    Kind kind;
    QStringList pieces;
};

TEST(TextBoundaries, SentencesLinesAndParagraphsEndAtTheirMarks)
{
    const Cut cuts[] = {
        {"Один. Два! Три? 2.5", QAccessible::SentenceBoundary, {"Один. ", "Два! ", "Три? ", "2.5"}},
        {"  1.  2", QAccessible::SentenceBoundary, {"  1.  ", "2"}},
        {"a\nb\r\nc\rd", QAccessible::LineBoundary, {"a\n", "b\r\n", "c\r", "d"}},
        {"a\u2028b\u2029c", QAccessible::LineBoundary, {"a\u2028", "b\u2029", "c"}},
        {"a\u2028b\u2029c", QAccessible::ParagraphBoundary, {"a\u2028b\u2029", "c"}},
        // An empty line is a line and a paragraph of its own; only \r\n is one break.
        {"a\n\nb\r\n\r\nc", QAccessible::LineBoundary, {"a\n", "\n", "b\r\n", "\r\n", "c"}},
        {"a\n\nb\r\n\r\nc", QAccessible::ParagraphBoundary, {"a\n", "\n", "b\r\n", "\r\n", "c"}},
        {"  два  слова ", QAccessible::WordBoundary, {"  ", "два  ", "слова "}},
        {"x\U0001D465y", QAccessible::CharBoundary, {"x", "\U0001D465", "y"}},
    };
    for (const Cut& cut : cuts) {
        const QString text = QString::fromUtf8(cut.text);
        SCOPED_TRACE(cut.text);
        QStringList pieces;
        for (TextRange piece = ui::textRange(text, 0, cut.kind, TextSide::At); !piece.isEmpty();
             piece = ui::textRange(text, piece.start, cut.kind, TextSide::After))
            pieces.append(text.mid(piece.start, piece.end - piece.start));
        QStringList expected;
        for (const QString& piece : cut.pieces)
            expected.append(piece);
        EXPECT_EQ(pieces, expected);
    }
}

}  // namespace
