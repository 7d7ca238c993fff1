// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/drawn_title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QWindow>

#include <algorithm>

#include "ui/controls/contrast.h"

namespace ui {
namespace {

struct CaptionPlace {
    QString text;
    QRect rect;
};

// Centred on the whole bar where the caption fits there; otherwise moved
// left until it clears the close button, and cut short only where even the
// room beside the button is too narrow for it.
CaptionPlace placeCaption(const QFontMetrics& metrics, const QString& title, const QRect& bar,
                          const QRect& closeButton)
{
    const int margin = bar.right() - closeButton.right();
    const int left = bar.left() + margin;
    const int right = closeButton.left() - margin;
    const int room = std::max(0, right - left);
    const QString text =
        metrics.horizontalAdvance(title) <= room ? title : metrics.elidedText(title, Qt::ElideRight, room);
    const int width = metrics.horizontalAdvance(text);
    const int centred = bar.left() + (bar.width() - width) / 2;
    const int x = std::max(left, std::min(centred, right - width));
    return {text, QRect(x, bar.top(), width, bar.height())};
}

// Halfway between the window's colour and its text's: it stands out from a
// light desktop and a dark one alike, and from the bar and the content.
QColor borderColour(const QPalette& palette)
{
    return mixed(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.5);
}

}  // namespace

DrawnTitleBar::DrawnTitleBar(QWidget& window) : QWidget(&window)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);  // the close button lights up under the pointer
    // The desktop's title font where the platform theme names one (Qt keeps
    // it for its MDI windows' bars), else the application's.
    setFont(QApplication::font("QMdiSubWindowTitleBar"));

    // Three quarters of a line above and below the caption, about GNOME's
    // proportion, and the bar's bottom row a line between it and the content.
    const int barHeight = fontMetrics().height() * 5 / 2 + 1;
    const QPoint contentShift(kBorder, kBorder + barHeight);
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != this && !child->isWindow())
            child->move(child->pos() + contentShift);
    }
    const QSize content = window.size();
    window.setFixedSize(content + QSize(2 * kBorder, 2 * kBorder + barHeight));
    setGeometry(kBorder, kBorder, content.width(), barHeight);
    // Frameless alone: beside a button hint Qt drops the frameless one.
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    window.installEventFilter(this);
}

QRect DrawnTitleBar::closeButtonRect() const
{
    const int side = fontMetrics().height() * 5 / 3;
    const int margin = (height() - 1 - side) / 2;
    return {width() - margin - side, margin, side, side};
}

QString DrawnTitleBar::shownCaption() const
{
    return placeCaption(fontMetrics(), window()->windowTitle(), rect().adjusted(0, 0, 0, -1), closeButtonRect()).text;
}

QRect DrawnTitleBar::captionRect() const
{
    return placeCaption(fontMetrics(), window()->windowTitle(), rect().adjusted(0, 0, 0, -1), closeButtonRect()).rect;
}

void DrawnTitleBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor background = colours.color(QPalette::Window);
    const QColor ink = colours.color(QPalette::WindowText);
    painter.fillRect(rect(), background);
    painter.fillRect(QRect(0, height() - 1, width(), 1), borderColour(colours));

    const QRect bar = rect().adjusted(0, 0, 0, -1);
    const QRect close = closeButtonRect();
    const CaptionPlace caption = placeCaption(fontMetrics(), window()->windowTitle(), bar, close);
    painter.setPen(ink);
    painter.drawText(caption.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption.text);

    painter.setRenderHint(QPainter::Antialiasing);
    if (closeHovered_ || closePressed_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mixed(background, ink, closePressed_ && closeHovered_ ? 0.3 : 0.15));
        painter.drawEllipse(close);
    }
    // A cross a third of the button wide.
    const qreal arm = close.width() / 6.0;
    const QPointF centre = QRectF(close).center();
    painter.setPen(QPen(ink, std::max(1.0, close.width() / 12.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

void DrawnTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (closeButtonRect().contains(event->position().toPoint())) {
        closePressed_ = true;
        update();
    } else if (QWindow* handle = window()->windowHandle()) {
        handle->startSystemMove();
    }
}

void DrawnTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(closeButtonRect().contains(event->position().toPoint()));
}

// A press that ends off the button closes nothing, as with any button.
void DrawnTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !closePressed_)
        return;
    closePressed_ = false;
    update();
    if (closeButtonRect().contains(event->position().toPoint()))
        window()->close();
}

void DrawnTitleBar::leaveEvent(QEvent* /*event*/)
{
    setHovered(false);
}

bool DrawnTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Paint)
            paintBorder(*parentWidget());
        else if (event->type() == QEvent::WindowTitleChange)
            update();
    }
    return false;
}

// Painted in the window's own paint, under its children.
void DrawnTitleBar::paintBorder(QWidget& window) const
{
    QPainter painter(&window);
    const QColor colour = borderColour(window.palette());
    const QRect all = window.rect();
    painter.fillRect(QRect(all.left(), all.top(), all.width(), kBorder), colour);
    painter.fillRect(QRect(all.left(), all.bottom() - kBorder + 1, all.width(), kBorder), colour);
    painter.fillRect(QRect(all.left(), all.top(), kBorder, all.height()), colour);
    painter.fillRect(QRect(all.right() - kBorder + 1, all.top(), kBorder, all.height()), colour);
}

void DrawnTitleBar::setHovered(bool hovered)
{
    if (hovered == closeHovered_)
        return;
    closeHovered_ = hovered;
    update();
}

}  // namespace ui
