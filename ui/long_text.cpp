// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/long_text.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>

#include <algorithm>
#include <vector>

#include "ui/accessibility/measured_line.h"
#include "ui/label_text.h"

namespace ui {
namespace {

char32_t codePointAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

// Whether, in a left-to-right paragraph, a prefix is ordered as it is in the
// whole text. With no character of class R, AL or AN and no explicit
// embedding, override or isolate, each of its characters resolves to the
// paragraph's level 0 whatever follows: a European number with no
// right-to-left character before it turns left-to-right (rule W7), and a
// neutral lies between left-to-right (or the paragraph's start) and at
// worst a right-to-left run, which gives it the paragraph's direction (N1,
// N2). So the prefix keeps its logical order there as it does alone.
bool keepsLeftToRightOrder(QStringView prefix)
{
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        switch (QChar::direction(codePointAt(prefix, i))) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

class FittingPaint : public QObject {
public:
    explicit FittingPaint(QLabel& label) : QObject(&label), label_(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &label_ || event->type() != QEvent::Paint)
            return false;
        // As QLabel::paintEvent draws a plain text without a frame.
        const QString& text = label_.text();
        const LabelTextPlace place = labelTextPlace(label_, text);
        QPainter painter(&label_);
        label_.style()->drawItemText(&painter, place.area, labelTextFlags(place), label_.palette(), label_.isEnabled(),
                                     shown(text, place), label_.foregroundRole());
        return true;
    }

private:
    // The text's prefix where it draws the same pixels as the whole text,
    // otherwise the whole text. Shaping (ligatures, kerning, marks, a pair
    // of surrogates) reaches only a character or a few across the cut, so
    // the prefix runs on two line heights past the right edge: whatever the
    // cut changes stays out of sight.
    QString shown(const QString& text, const LabelTextPlace& place) const
    {
        if (place.direction != Qt::LeftToRight || !(place.alignment & Qt::AlignLeft))
            return text;
        const qreal width = place.area.width() + 2 * label_.fontMetrics().height();
        const qsizetype count = MeasuredLine(text, label_.font(), &label_, width).measured();
        if (count == text.size())
            return text;
        const QStringView prefix = QStringView(text).left(count);
        if (!keepsLeftToRightOrder(prefix))
            return text;
        return prefix.toString();
    }

    QLabel& label_;
};

class CursorFlash : public QObject {
public:
    CursorFlash(std::span<QLineEdit* const> fields, QObject* owner)
        : QObject(owner), fields_(fields.begin(), fields.end()),
          platformFlashTime_(QGuiApplication::styleHints()->cursorFlashTime())
    {
        for (QLineEdit* field : fields_)
            connect(field, &QLineEdit::textChanged, this, &CursorFlash::update);
        connect(qApp, &QApplication::focusChanged, this, &CursorFlash::update);
        update();
    }
    ~CursorFlash() override { QGuiApplication::styleHints()->setCursorFlashTime(platformFlashTime_); }

private:
    void update()
    {
        const auto focused = std::find(fields_.begin(), fields_.end(), QApplication::focusWidget());
        const bool longText = focused != fields_.end() && (*focused)->text().size() > kBlinkingTextLimit;
        const int flashTime = longText ? 0 : platformFlashTime_;
        if (QGuiApplication::styleHints()->cursorFlashTime() != flashTime)
            QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    }

    std::vector<QLineEdit*> fields_;
    int platformFlashTime_;
};

}  // namespace

void drawOnlyWhatFits(QLabel& label)
{
    label.installEventFilter(new FittingPaint(label));
}

void steadyCursorForLongTexts(std::span<QLineEdit* const> fields, QObject* owner)
{
    new CursorFlash(fields, owner);
}

}  // namespace ui
