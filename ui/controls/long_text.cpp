// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/long_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// Sets the application-wide cursor flash time from the focus and the focused field's length. A
// focus change anywhere, or a text change in one of the fields, runs update(), which works the
// value out afresh, so no record of the previous state is kept. The field pointers are compared
// with the focus widget, and update() dereferences only the one that matches.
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
    // The setting belongs to the application, so a 0 left here would outlast the owner.
    ~CursorFlash() override { QGuiApplication::styleHints()->setCursorFlashTime(platformFlashTime_); }

private:
    void update()
    {
        const auto focused = std::find(fields_.begin(), fields_.end(), QApplication::focusWidget());
        // Exactly 10,000 characters still blink; 10,001 do not.
        const bool longText = focused != fields_.end() && (*focused)->text().size() > kBlinkingTextLimit;
        const int flashTime = longText ? 0 : platformFlashTime_;
        if (QGuiApplication::styleHints()->cursorFlashTime() != flashTime)
            QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    }

    std::vector<QLineEdit*> fields_;
    int platformFlashTime_;
};

}  // namespace

void steadyCursorForLongTexts(std::span<QLineEdit* const> fields, QObject* owner)
{
    // Owned by its QObject parent, which deletes it.
    new CursorFlash(fields, owner);
}

}  // namespace ui
