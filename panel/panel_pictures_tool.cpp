// Draws the pictures the program embeds (see panel_pictures.h) into a folder, when the program
// is built:
//   mirelkan-panel-pictures ICON_SVG FOLDER

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdio>
#include <exception>
#include <vector>

#include "panel/colour_runs.h"
#include "panel/faceplate_art.h"
#include "panel/panel_face.h"
#include "panel/panel_fonts.h"
#include "panel/panel_pictures.h"
#include "panel/plate_layout.h"

namespace {

// True only when the file opens and every byte goes out, so a short write on a full disk counts as
// a failure. Opening it empties an older picture of that name first.
bool Write(const void* data, qint64 bytes, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(static_cast<const char*>(data), bytes) == bytes;
}

// Keeps only what follows the last slash: ":/pictures/faceplate-day.runs" becomes
// faceplate-day.runs in the folder, so file and resource names come from the same constants.
QString Named(const QDir& folder, const QString& resource) {
    return folder.filePath(resource.section(QLatin1Char('/'), -1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mirelkan-panel-pictures ICON_SVG FOLDER\n");
        return 2;
    }
    // Must come before the QApplication, which picks its platform while it is constructed; this
    // way the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        mirelkan::LoadPanelFonts();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirelkan-panel-pictures: %s\n", error.what());
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));

    // Drawn as the window draws it, around the readout panel that covers the plate there: a
    // clip of that shape takes other roundings at the edges of what is drawn.
    QImage plate(mirelkan::PlateSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. The clip below keeps the drawing out of the readout
    // panel's place, which therefore stays black.
    plate.fill(Qt::black);
    QPainter painter(&plate);
    const QRect whole(QPoint(0, 0), mirelkan::PlateSize);
    painter.setClipRegion(QRegion(whole) -
                          QRegion(mirelkan::RectOf(mirelkan::front::ReadoutPanelPlace)));
    mirelkan::DrawFaceplate(painter, mirelkan::PanelFace::Day);
    painter.end();
    mirelkan::ColourRunsPicture day;
    try {
        day = mirelkan::ColourRunsOf(plate);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirelkan-panel-pictures: the day face: %s\n", error.what());
        return 1;
    }
    // The sizes are elements times their width, in bytes. The first failed write skips the second.
    bool written =
        Write(day.runs.data(), static_cast<qint64>(day.runs.size() * sizeof(quint16)),
              Named(folder, mirelkan::DayFacePicture)) &&
        Write(day.palette.data(), static_cast<qint64>(day.palette.size() * sizeof(quint32)),
              Named(folder, mirelkan::DayFacePalette));

    const QIcon icon(QString::fromLocal8Bit(argv[1]));
    for (const int size : mirelkan::ProgramIconSizes) {
        // An icon that cannot be read gives a null pixmap, which the size check below turns into a
        // failure. At four bytes a pixel the rows have no padding: size 16 gives 16 * 16 * 4 =
        // 1024 bytes.
        const QImage drawn = icon.pixmap(QSize(size, size))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        written = written && drawn.size() == QSize(size, size) &&
                  Write(drawn.constBits(), static_cast<qint64>(drawn.sizeInBytes()),
                        Named(folder, mirelkan::ProgramIconPicture(size)));
    }
    if (written) return 0;
    std::fprintf(stderr, "mirelkan-panel-pictures: cannot draw or write the pictures in %s\n",
                 argv[2]);
    return 1;
}
