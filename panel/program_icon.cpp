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
            // Read where the program is mapped, not copied to the heap, when its pixels are
            // aligned as a QImage's must be; the pixmap shares them and copies them only to draw
            // on them, which nothing does.
            const QImage pixels(picture.data(), size, size, size * 4,
                                QImage::Format_ARGB32_Premultiplied);
            const bool aligned = reinterpret_cast<quintptr>(picture.data()) % alignof(quint32) == 0;
            drawn.addPixmap(QPixmap::fromImage(aligned ? pixels : pixels.copy()));
        }
        return drawn;
    }();
    return icon;
}

}  // namespace mirelkan
