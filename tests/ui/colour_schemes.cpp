// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "tests/ui/colour_schemes.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

std::vector<QString> filesIn(const QString& folder, const QString& pattern)
{
    std::vector<QString> files;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
        files.push_back(QDir(folder).filePath(name));
    return files;
}

// KDE writes a colour as "r,g,b", which QSettings reads as a list.
QColor kdeColour(const QSettings& scheme, const char* group, const char* key)
{
    const QStringList parts = scheme.value(QStringLiteral("Colors:%1/%2").arg(group, key)).toStringList();
    return parts.size() >= 3 ? QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QColor();
}

}  // namespace

// qt6ct keeps each colour group as a list of "#aarrggbb" in QPalette's
// role order, as its platform theme reads it back.
std::vector<std::pair<QString, QPalette>> qt6ctSchemes(const QString& folder)
{
    std::vector<std::pair<QString, QPalette>> schemes;
    for (const QString& file : filesIn(folder, QStringLiteral("*.conf"))) {
        QSettings scheme(file, QSettings::IniFormat);
        QPalette palette;
        const std::pair<const char*, QPalette::ColorGroup> groups[] = {
            {"active_colors", QPalette::Active}, {"inactive_colors", QPalette::Inactive},
            {"disabled_colors", QPalette::Disabled}};
        for (const auto& [key, group] : groups) {
            const QStringList colours = scheme.value(QStringLiteral("ColorScheme/") + key).toStringList();
            for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
                palette.setColor(group, QPalette::ColorRole(role), QColor(colours[role].trimmed()));
        }
        schemes.emplace_back(QFileInfo(file).fileName(), palette);
    }
    return schemes;
}

// KDE's scheme by colour set, as its platform integration maps the sets
// onto a QPalette: the window, the view (fields), the button, the
// selection; the frame and bevel shades Qt derives from the button.
std::vector<std::pair<QString, QPalette>> kdeSchemes(const QString& folder)
{
    std::vector<std::pair<QString, QPalette>> schemes;
    for (const QString& file : filesIn(folder, QStringLiteral("*.colors"))) {
        const QSettings scheme(file, QSettings::IniFormat);
        QPalette palette(kdeColour(scheme, "Button", "BackgroundNormal"), kdeColour(scheme, "Window", "BackgroundNormal"));
        const std::pair<QPalette::ColorRole, std::pair<const char*, const char*>> roles[] = {
            {QPalette::WindowText, {"Window", "ForegroundNormal"}},
            {QPalette::Base, {"View", "BackgroundNormal"}},
            {QPalette::AlternateBase, {"View", "BackgroundAlternate"}},
            {QPalette::Text, {"View", "ForegroundNormal"}},
            {QPalette::ButtonText, {"Button", "ForegroundNormal"}},
            {QPalette::Highlight, {"Selection", "BackgroundNormal"}},
            {QPalette::HighlightedText, {"Selection", "ForegroundNormal"}},
            {QPalette::ToolTipBase, {"Tooltip", "BackgroundNormal"}},
            {QPalette::ToolTipText, {"Tooltip", "ForegroundNormal"}},
            {QPalette::Link, {"View", "ForegroundLink"}},
        };
        for (const auto& [role, where] : roles) {
            const QColor colour = kdeColour(scheme, where.first, where.second);
            if (colour.isValid())
                palette.setColor(role, colour);
        }
        schemes.emplace_back(QFileInfo(file).fileName(), palette);
    }
    return schemes;
}
