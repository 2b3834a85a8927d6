#pragma once

#include <QString>
#include <array>

namespace mirelkan {

// The pictures drawn when the program is built (by mirelkan-panel-pictures) and embedded in it
// uncompressed as raw pixels in the machine's own order, so that a start decodes nothing.

// The day face of the faceplate at the plate's own size, QImage::Format_RGB32.
inline const QString DayFacePicture = QStringLiteral(":/pictures/faceplate-day.rgb32");

// The program's icon at the sizes window systems ask for, QImage::Format_ARGB32_Premultiplied.
inline constexpr std::array<int, 5> ProgramIconSizes{16, 32, 48, 64, 128};
inline QString ProgramIconPicture(int size) {
    return QStringLiteral(":/pictures/icon-%1.argb32").arg(size);
}

}  // namespace mirelkan
