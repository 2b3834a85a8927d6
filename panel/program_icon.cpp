#include "panel/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include "panel/panel_pictures.h"

namespace mirelkan {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : ProgramIconSizes) {
        const QResource drawn(ProgramIconPicture(size));
        // Copied at once into the pixmap, so the data's alignment does not matter here.
        icon.addPixmap(QPixmap::fromImage(
            QImage(drawn.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied)
                .copy()));
    }
    return icon;
}

}  // namespace mirelkan
