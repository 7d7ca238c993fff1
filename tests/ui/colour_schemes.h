// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Palettes as desktops store them: qt6ct's colour schemes and KDE's, read
// from the files Debian installs, the way their platform themes hand them
// to a Qt program.
#pragma once

#include <QPalette>
#include <QString>

#include <utility>
#include <vector>

// Each scheme in the folder (qt6ct's *.conf, KDE's *.colors) by file name,
// with its palette.
std::vector<std::pair<QString, QPalette>> qt6ctSchemes(const QString& folder);
std::vector<std::pair<QString, QPalette>> kdeSchemes(const QString& folder);
