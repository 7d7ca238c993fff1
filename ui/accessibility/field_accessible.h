// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A coefficient field as assistive technology sees it: editable text with
// its caret and selection, read by character, word and the rest without
// Qt's looping boundary code, and edited through the field itself.
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace ui {

// Role, name, description and state as Qt's own line edit interface gives
// them, from QLineEdit's public interface alone.
QAccessibleInterface* createFieldAccessible(QLineEdit* field);

}  // namespace ui
