// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/focus_ring.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/controls/contrast.h"
#include "ui/controls/unfocused_look.h"

namespace ui {
namespace {

// 3.5:1, with a margin for a shade's worth of difference between the
// style's paint of the control alone and of the control in its window.
constexpr double kRatio = 3.6;

// The shades the ring may take, best first: the highlight ever further
// from the window (lighter in a dark palette, darker in a light one), then
// ever further the other way. Between them they span every luminance, so
// whatever the style paints, some shade stands out from each pixel.
std::vector<QColor> ringShades(const QPalette& palette)
{
    constexpr int kSteps = 64;  // fine enough that the nearest shade misses the best by little
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor away = isDarkPalette(palette) ? QColor(Qt::white) : QColor(Qt::black);
    const QColor back = away == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    std::vector<QColor> shades;
    for (const QColor& target : {away, back}) {
        for (int step = target == away ? 0 : 1; step <= kSteps; ++step)
            shades.push_back(mixed(highlight, target, static_cast<double>(step) / kSteps));
    }
    return shades;
}

// What the ring paints over each pixel of its band (the rest transparent),
// given what the style paints there unfocused (all looks of one size): the
// first shade that stands kRatio against the window and against every one
// of those pixels; where none does (a black frame on a white face, with
// grey antialiasing between), the shade that does for the most pixels, and
// at each pixel it fails the first shade that does for that pixel, or
// failing every shade the one that comes nearest.
QImage ringPixels(const std::vector<QImage>& unfocused, const QColor& window, const QPalette& palette)
{
    const QImage& look = unfocused.front();
    const int band = qRound(kFocusRingWidth * look.devicePixelRatio());
    const auto inBand = [&](int x, int y) {
        return x < band || y < band || x >= look.width() - band || y >= look.height() - band;
    };
    const auto under = [&](int x, int y) {
        std::vector<QColor> colours;
        colours.reserve(unfocused.size());
        for (const QImage& image : unfocused)
            colours.emplace_back(image.pixel(x, y));
        return colours;
    };
    const std::vector<QColor> shades = ringShades(palette);
    const auto stands = [&](const QColor& shade, const std::vector<QColor>& pixel) {
        return contrastRatio(shade, window) >= kRatio && std::all_of(pixel.begin(), pixel.end(), [&](const QColor& c) {
                   return contrastRatio(shade, c) >= kRatio;
               });
    };
    const auto nearness = [&](const QColor& shade, const std::vector<QColor>& pixel) {
        double weakest = contrastRatio(shade, window);
        for (const QColor& c : pixel)
            weakest = std::min(weakest, contrastRatio(shade, c));
        return weakest;
    };
    // Each distinct set of colours under the band, with how many pixels show it.
    std::vector<std::pair<std::vector<QColor>, int>> seen;
    QHash<QString, std::size_t> index;
    const auto keyOf = [](const std::vector<QColor>& pixel) {
        QString key;
        for (const QColor& c : pixel)
            key += c.name();
        return key;
    };
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 0; x < look.width(); ++x) {
            if (!inBand(x, y))
                continue;
            std::vector<QColor> pixel = under(x, y);
            const QString key = keyOf(pixel);
            if (const auto found = index.constFind(key); found != index.cend()) {
                ++seen[*found].second;
            } else {
                index.insert(key, seen.size());
                seen.emplace_back(std::move(pixel), 1);
            }
        }
    }
    std::vector<int> covered;
    for (const QColor& shade : shades) {
        int count = 0;
        for (const auto& [pixel, pixels] : seen)
            count += stands(shade, pixel) ? pixels : 0;
        covered.push_back(count);
    }
    const QColor main = shades[std::max_element(covered.begin(), covered.end()) - covered.begin()];
    std::vector<QColor> over;
    for (const auto& entry : seen) {
        const std::vector<QColor>& pixel = entry.first;  // clang before 16 lets no lambda capture a structured binding
        const auto fits = [&](const QColor& shade) { return stands(shade, pixel); };
        if (fits(main)) {
            over.push_back(main);
        } else if (const auto first = std::find_if(shades.begin(), shades.end(), fits); first != shades.end()) {
            over.push_back(*first);
        } else {
            over.push_back(*std::max_element(shades.begin(), shades.end(), [&](const QColor& a, const QColor& b) {
                return nearness(a, pixel) < nearness(b, pixel);
            }));
        }
    }
    QImage ring(look.size(), QImage::Format_ARGB32_Premultiplied);
    ring.setDevicePixelRatio(look.devicePixelRatio());
    ring.fill(Qt::transparent);
    for (int y = 0; y < ring.height(); ++y) {
        for (int x = 0; x < ring.width(); ++x) {
            if (inBand(x, y))
                ring.setPixelColor(x, y, over[index.value(keyOf(under(x, y)))]);
        }
    }
    return ring;
}

class FocusRing : public QObject {
public:
    explicit FocusRing(QWidget& control) : QObject(&control), control_(control) {}

protected:
    // Lets the control paint itself first, then draws the ring over it;
    // forgets the ring whenever what the style paints may have changed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &control_)
            return false;
        switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::Resize:
        case QEvent::EnabledChange:
        case QEvent::ReadOnlyChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::ScreenChangeInternal:
        case QEvent::ActivationChange:
            ring_ = QImage();
            return false;
        case QEvent::Paint:
            break;
        default:
            return false;
        }
        if (!control_.hasFocus())
            return false;
        if (ring_.isNull())
            ring_ = ringFor(control_);
        static_cast<QObject&>(control_).event(event);
        QPainter painter(&control_);
        painter.drawImage(QRectF(control_.rect()), ring_);
        return true;
    }

private:
    static QImage ringFor(const QWidget& control)
    {
        const QWidget* window = control.parentWidget() ? control.parentWidget() : &control;
        const QColor windowColour = window->palette().color(window->backgroundRole());
        std::vector<QImage> unfocused = unfocusedLooks(control);
        if (unfocused.empty()) {  // a kind of control not painted alone: its palette's face
            QImage face(control.size() * control.devicePixelRatio(), QImage::Format_RGB32);
            face.setDevicePixelRatio(control.devicePixelRatio());
            face.fill(control.palette().color(control.backgroundRole()));
            unfocused.push_back(face);
        }
        return ringPixels(unfocused, windowColour, control.palette());
    }

    QWidget& control_;
    QImage ring_;
};

}  // namespace

void drawFocusRing(QWidget& control)
{
    control.installEventFilter(new FocusRing(control));
}

}  // namespace ui
