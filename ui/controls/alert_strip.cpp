// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/alert_strip.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPalette>

#include "ui/controls/contrast.h"

namespace ui {
namespace {

// Fills the label's rectangle with the strip before the label draws its text.
class AlertStrip : public QObject {
public:
    explicit AlertStrip(QLabel& label) : QObject(&label), label_(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &label_ && event->type() == QEvent::Paint)
            QPainter(&label_).fillRect(label_.rect(), alertStripColour(label_.palette()));
        return false;
    }

private:
    QLabel& label_;
};

}  // namespace

QColor alertStripColour(const QPalette& palette)
{
    constexpr double kRatio = 3.0;
    const QColor border = mixed(palette.color(QPalette::Window), palette.color(QPalette::Mid), 0.5);
    const QColor away = isDarkPalette(palette) ? QColor(Qt::black) : QColor(Qt::white);
    return shadedUntil(border, away, {QColor(kAlertTextRgb)}, kRatio).value_or(away);
}

void paintAsAlert(QLabel& label)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(kAlertTextRgb));
    label.setPalette(palette);  // the text's colour alone: the rest still follows the window's
    label.installEventFilter(new AlertStrip(label));
}

}  // namespace ui
