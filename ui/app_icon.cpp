#include "ui/app_icon.h"

#include <initializer_list>

namespace ui {

QIcon applicationIcon()
{
    QIcon embedded;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        embedded.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(kApplicationId)).arg(size),
                         QSize(size, size));
    return QIcon::fromTheme(QLatin1String(kApplicationId), embedded);
}

}  // namespace ui
