// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/focus_ring.h"

#include <QEvent>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

#include "ui/controls/contrast.h"

namespace ui {
namespace {

// The highlight colour, lightened in a dark palette and darkened in a light
// one (the other way where that falls short) until it stands at least 3.5:1
// against every colour an unfocused control shows at its edge (its frame,
// its face and the style's shading of it, the window around it), with a
// margin for shades between them; the palette's text colour where neither
// way reaches it.
QColor ringColour(const QPalette& palette)
{
    const QColor lightest(Qt::white), darkest(Qt::black);
    const QColor face = palette.color(QPalette::Button);
    constexpr double kShading = 0.25;  // Fusion's bevels and gradients on a dark face reach a fifth to white
    const std::initializer_list<QColor> unfocused = {
        palette.color(QPalette::Base),     palette.color(QPalette::Window), face,
        mixed(face, lightest, kShading),   mixed(face, darkest, kShading),  palette.color(QPalette::Light),
        palette.color(QPalette::Midlight), palette.color(QPalette::Mid),    palette.color(QPalette::Dark)};
    constexpr double kRatio = 3.5;
    const QColor highlight = palette.color(QPalette::Highlight);
    const bool dark = isDarkPalette(palette);
    if (const auto shade = shadedUntil(highlight, dark ? lightest : darkest, unfocused, kRatio))
        return *shade;
    if (const auto shade = shadedUntil(highlight, dark ? darkest : lightest, unfocused, kRatio))
        return *shade;
    return palette.color(QPalette::Text);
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
