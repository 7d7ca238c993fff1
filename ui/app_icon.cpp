#include "ui/app_icon.h"

#include <QStandardPaths>

#include <array>

namespace ui {
namespace {

// The sizes a window manager shows for a window (title bar, task list,
// window switcher). Each offered size is decoded when the window is shown,
// so larger ones would only cost start-up time and memory; menus read the
// installed files themselves.
constexpr std::array kWindowIconSizes{16, 24, 32, 48, 64};

// The installed hicolor icon of that size, or the built-in copy. The files
// are looked up by name directly: Qt's icon-theme engine would add half a
// megabyte and a millisecond to every start for the same files.
QString iconFile(int size)
{
    const QString name = QStringLiteral("%1-%2.png").arg(QLatin1String(kApplicationId)).arg(size);
    const QString installed = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation,
        QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(kApplicationId)));
    return installed.isEmpty() ? QStringLiteral(":/icons/") + name : installed;
}

}  // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : kWindowIconSizes)
        icon.addFile(iconFile(size), QSize(size, size));
    return icon;
}

}  // namespace ui
