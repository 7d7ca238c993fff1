// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keys typed ahead of a busy window reach a field as one insertion.
#pragma once

class QLineEdit;

namespace ui {

// Qt's line edit lays out its whole text on every change, so each key
// costs time in proportion to the text's length; a storm of keys queued
// behind a slow paste or a loaded machine would take minutes to work off
// one by one. Here the first typed character of a run is handled as Qt
// handles it; the typed characters the window system queued behind it
// (those that arrive before the event loop turns again) are gathered and
// inserted at once, as one key carrying their text: one layout, one
// change, one undo step, as their typing one by one would be. Whatever
// else reaches the field first (any other key, a click, an input method,
// a drop, a change of focus) meets the gathered characters already
// inserted, so the order the user typed holds. A key event without the
// window system's timestamp (one a program sends) is handled at once, as
// its sender expects.
void gatherTypedAhead(QLineEdit& field);

}  // namespace ui
