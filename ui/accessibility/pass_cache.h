// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keeps what one text request measured for the requests that follow it in
// the same pass of the event loop. Qt's AT-SPI bridge answers a range's
// extents (GetRangeExtents, which Orca's flat review asks for each line) by
// asking for the place of every character in it, one request each: with a
// million characters, measuring anew each time would take minutes.
#pragma once

#include <QFont>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <optional>

namespace ui {

// Key: what the value was made from, compared with ==. Nothing is kept past
// the pass: the widget may scroll or change as soon as it paints.
template <typename Value, typename Key>
class PassCache {
public:
    // The value for key, made by make(std::optional<Value>&), which emplaces
    // it, unless this pass already made it.
    template <typename Make>
    const Value& get(Key key, Make make) const
    {
        if (!value_ || !(key_ == key)) {
            value_.reset();
            make(value_);
            key_ = std::move(key);
            if (!clearing_) {
                clearing_ = true;
                QTimer::singleShot(0, &guard_, [this] {
                    value_.reset();
                    key_ = Key();
                    clearing_ = false;
                });
            }
        }
        return *value_;
    }

private:
    mutable std::optional<Value> value_;
    mutable Key key_{};
    mutable bool clearing_ = false;
    mutable QObject guard_;  // the clearing dies with the cache
};

// What a widget's line of text was laid out from, as a key: the text (held,
// so that any edit or new text is a new string, and no characters need
// comparing), the font, the pixel ratio and the widget's size and, in a
// field, the caret. (Not the caret's rectangle, which would show the
// field's scroll: Qt takes milliseconds to give it for a long text, and the
// bridge asks once a character.)
struct LineShape {
    QString text;
    QFont font;
    qreal scale = 0;
    QSize size;
    int caret = -1;

    bool operator==(const LineShape& other) const
    {
        return text.isSharedWith(other.text) && text.size() == other.text.size() && font == other.font &&
               scale == other.scale && size == other.size && caret == other.caret;
    }
};

}  // namespace ui
