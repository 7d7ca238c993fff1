// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The title bar the window draws itself where neither the compositor nor
// a fitting decoration of Qt's draws one (title_bar.h): the whole caption,
// centred, and one close button, above the content, with a thin border
// round the whole window. A drag on the bar moves the window. It is
// decoration, as a compositor's bar is: it never takes the focus, and a
// screen reader is not shown it (the window's interface leaves it out).
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace ui {

class DrawnTitleBar : public QWidget {
    Q_OBJECT

public:
    // Makes the window, its content laid out and not yet shown, frameless,
    // and grows it by the bar and the border: its content moves down and
    // right by them, keeping its own layout.
    explicit DrawnTitleBar(QWidget& window);

    // The caption as drawn: the window's title, whole where it fits beside
    // the close button.
    QString shownCaption() const;
    QRect captionRect() const;
    QRect closeButtonRect() const;

    // The border's width round the whole window.
    static constexpr int kBorder = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintBorder(QWidget& window) const;
    void setHovered(bool hovered);

    bool closePressed_ = false;  // pressed on the close button, not yet released
    bool closeHovered_ = false;
};

}  // namespace ui
