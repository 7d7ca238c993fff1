// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/focus_ring.h"

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// WCAG's relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other)
{
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The highlight colour, darkened step by step until it stands at least 3:1
// against every colour an unfocused control shows at its edge (its frame,
// its face, the window around it), with a margin for the style's shading.
QColor ringColour(const QPalette& palette)
{
    const QColor unfocused[] = {palette.color(QPalette::Base), palette.color(QPalette::Button),
                                palette.color(QPalette::Window), palette.color(QPalette::Mid),
                                palette.color(QPalette::Dark)};
    QColor colour = palette.color(QPalette::Highlight);
    for (int step = 0; step < 20; ++step) {
        if (std::all_of(std::begin(unfocused), std::end(unfocused),
                        [&](const QColor& other) { return contrast(colour, other) >= 3.5; }))
            break;
        colour = colour.darker(120);
    }
    return colour;
}

class FocusRing : public QObject {
public:
    explicit FocusRing(QWidget& control) : QObject(&control), control_(control) {}

protected:
    // Lets the control paint itself first, then draws the ring over it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &control_ || event->type() != QEvent::Paint || !control_.hasFocus())
            return false;
        static_cast<QObject&>(control_).event(event);
        QPainter painter(&control_);
        const qreal half = kFocusRingWidth / 2.0;
        painter.setPen(
            QPen(ringColour(control_.palette()), kFocusRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(control_.rect()).adjusted(half, half, -half, -half));
        return true;
    }

private:
    QWidget& control_;
};

}  // namespace

void drawFocusRing(QWidget& control)
{
    control.installEventFilter(new FocusRing(control));
}

}  // namespace ui
