// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Tells assistive technology that a field has the focus before the field
// selects its text.
#pragma once

class QLineEdit;

namespace ui {

// QLineEdit selects its whole text when Tab brings the focus in, before Qt
// tells assistive technology of the focus. Orca then reads the selection
// of a field it does not yet know is focused, the value before the name
// ("2", "selected", "Коэффициент c text.", "2 selected."). The field
// selects as before, as soon as Qt has told of the focus, and always
// before the first key or click that follows the Tab, however many of
// them were queued.
void selectAfterFocusIsTold(QLineEdit& field);

}  // namespace ui
