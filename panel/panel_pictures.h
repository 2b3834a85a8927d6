#pragma once

#include <QString>
#include <array>

namespace mirelkan {

// The pictures drawn when the program is built (by mirelkan-panel-pictures) and embedded in it
// uncompressed, in the machine's own byte order, so that a start reads them where the program is
// mapped and decodes next to nothing.

// The day face of the faceplate at the plate's own size, as colour runs and their palette
// (colour_runs.h).
inline const QString DayFacePicture = QStringLiteral(":/pictures/faceplate-day.runs");
inline const QString DayFacePalette = QStringLiteral(":/pictures/faceplate-day.palette");

// The program's icon at the sizes window systems ask for, raw QImage::Format_ARGB32_Premultiplied
// pixels.

inline constexpr std::array<int, 5> ProgramIconSizes{16, 32, 48, 64, 128};
inline QString ProgramIconPicture(int size) {
    return QStringLiteral(":/pictures/icon-%1.argb32").arg(size);
}

}  // namespace mirelkan
