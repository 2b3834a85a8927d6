#include "panel/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include "panel/panel_pictures.h"

namespace mirelkan {

// Made once: the application and its window both wear it, and a copy of a QIcon shares its
// pixmaps.
QIcon ProgramIcon() {
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int size : ProgramIconSizes) {
            const QResource picture(ProgramIconPicture(size));
            // Copied once, and the pixmap takes that copy over, so the data's alignment does not
            // matter here.
            drawn.addPixmap(QPixmap::fromImage(
                QImage(picture.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied)
                    .copy()));
        }
        return drawn;
    }();
    return icon;
}

}  // namespace mirelkan
