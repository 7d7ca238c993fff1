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

namespace ui {
namespace {

class FittingPaint : public QObject {
public:
    explicit FittingPaint(QLabel& label) : QObject(&label), label_(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &label_ || event->type() != QEvent::Paint)
            return false;
        // As QLabel::paintEvent draws a plain text without a frame.
        const int margin = label_.margin();
        const QRect area = label_.contentsRect().adjusted(margin, margin, -margin, -margin);
        const QString& text = label_.text();
        const MeasuredLine fitting(text, label_.font(), &label_, area.width());
        QPainter painter(&label_);
        label_.style()->drawItemText(
            &painter, area, QStyle::visualAlignment(label_.layoutDirection(), label_.alignment()), label_.palette(),
            label_.isEnabled(), text.left(fitting.measured()), label_.foregroundRole());
        return true;
    }

private:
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
