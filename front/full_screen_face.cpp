#include "front/full_screen_face.h"

#include <algorithm>
#include <cmath>

#include "front/plate_controls.h"
#include "radio/preset_keys.h"

namespace mirelkan::front {

namespace {

// The longest texts of the display face, in heights of its capitals: room is made for them.
constexpr double StepCaptionWidth = 4.7;  // "0,5 MHz >>"
constexpr double DisplayLineWidth = 3.8;  // "NO TUNER", wider than "MEMORY"
constexpr double FrequencyWidth = 3.7;    // "FM 105.0"
// A line of the display face is this many heights of its capitals; of the names' face, this
// many heights of its capitals and digits.
constexpr double LineHeight = 4.0 / 3;
constexpr double NameLineHeight = 1.5;
constexpr double WindowLineHeight = 1.2;

int Ceil(double length) { return static_cast<int>(std::ceil(length)); }

// A share of the screen, never below the millimetres a driver needs.
int AtLeast(double share, double mm, double pixelsPerMm) {
    return Ceil(std::max(share, mm * pixelsPerMm));
}

// The n-th of count places along length from start, gap between each two; the remainders
// spread, so that all the places end flush.
PlatePlace Nth(int n, int count, int start, int length, int gap, bool across, int top, int high) {
    const auto edge = [&](int i) { return start + (i * (length + gap)) / count; };
    const int from = edge(n);
    const int size = edge(n + 1) - from - gap;
    return across ? PlatePlace{from, top, size, high} : PlatePlace{top, from, high, size};
}

PlatePlace Inset(const PlatePlace& place, int by) {
    return {place.left + by, place.top + by, place.width - 2 * by, place.height - 2 * by};
}

}  // namespace

FullScreenFace FullScreenFaceOf(const ScreenShape& screen, bool named) {
    const int wide = screen.width;
    const int high = screen.height;
    const double perMm = screen.pixelsPerMm;
    const int gap = std::max(4, high * 3 / 200);
    // Of the height, or of the width on a bar screen, so that a driver reads it on either.
    const int text = AtLeast(std::max(high * 0.045, wide * 0.022), LeastTextMm, perMm);
    // The display window's words are capitals, with no descenders to make room for.
    const int line = Ceil(text * WindowLineHeight);
    // A flat key's target is its cap as drawn, inside its place.
    const int target = Ceil(LeastTargetMm * perMm) + 2 * FlatCapMargin;
    // Around the readout panel and the display window, and inside them round their texts.
    const int clearance = Ceil(FrameClearanceMm * perMm);
    const int frameGap = std::max(gap, clearance);

    // The top band holds two step keys one over the other, each a target. A bar screen, whose
    // preset keys go in one row, gives the band more of its little height. The clearance under
    // the readout panel comes out of the band, not out of the preset keys.
    const bool bar = wide * 2 > high * 5;
    const int band = std::max((high - 3 * gap) * (bar ? 10 : 9) / 25 - (bar ? 0 : frameGap - gap),
                              2 * target + gap);
    const int stepWidth = Ceil(text * (StepCaptionWidth + 1));
    const int rightWidth = Ceil(text * (DisplayLineWidth + 1));
    const int rightLeft = wide - gap - rightWidth;

    FullScreenFace face{};
    const int upLeft = rightLeft - frameGap - stepWidth;
    const int stepHigh = (band - gap) / 2;
    for (const bool up : {false, true}) {
        const int left = up ? upLeft : gap;
        face.stepKeys[up ? 1 : 0] = {{left, gap, stepWidth, stepHigh}, text};
        face.stepKeys[up ? 3 : 2] = {{left, gap + stepHigh + gap, stepWidth, band - stepHigh - gap},
                                     text};
    }

    const int readoutLeft = gap + stepWidth + frameGap;
    face.readoutPanel = {readoutLeft, gap, upLeft - frameGap - readoutLeft, band};
    const PlatePlace& readout = face.readoutPanel;
    const int small = std::max(7, high / 48);
    const int smallLine = Ceil(small * 1.6);
    // The small readouts are the panel's own: as near its frame as on the plate.
    const int edge = 6;
    const int bottom = band - smallLine - 3;
    const int top = 3 + smallLine;  // under the adapter count
    // The station's name as large as the preset keys' least, so that it is read as theirs.
    const int nameText =
        std::min(text, AtLeast(std::max(high * 0.044, wide * 0.017), LeastTextMm, perMm));
    const int nameLine = Ceil(nameText * NameLineHeight);
    const int frequency =
        std::max(Ceil(LeastFrequencyMm * perMm),
                 std::min({AtLeast(band * 0.5, LeastFrequencyMm, perMm),
                           Ceil(readout.width * 0.9 / FrequencyWidth),
                           static_cast<int>((bottom - top - nameLine) / LineHeight)}));
    const int frequencyLine = Ceil(frequency * LineHeight);
    // In the readout panel, as on the plate: the frequency and the name under it centred
    // between the adapter count and the small readouts.
    const int frequencyTop = top + std::max(0, (bottom - top - frequencyLine - nameLine) / 2);
    face.frequency = {{2, frequencyTop, readout.width - 4, frequencyLine}, frequency};
    face.stationName = {{6, frequencyTop + frequencyLine, readout.width - 12, nameLine}, nameText};
    const int half = (readout.width - 2 * edge) / 2;
    face.wordReadout = {{edge, bottom, half + half / 3, smallLine}, small};
    // The raw frequency and the adapter count end flush at the panel's right, as the word starts
    // at its left.
    face.rawReadout = {{readout.width - edge - half / 2, bottom, half / 2, smallLine},
                       small,
                       TextAlignment::TopRight};
    face.adapterCount = {{readout.width - edge - small * 3, 3, small * 3, smallLine},
                         small,
                         TextAlignment::TopRight};

    // At the right, MUTE, MEMORY and "i" as high as a step key, under a display window as tall as
    // the rest.
    FacePlace* const right[] = {&face.muteKey, &face.memoryKey, &face.informationKey};
    for (int key = 0; key < 3; ++key)
        *right[key] = {{rightLeft, high - (3 - key) * (stepHigh + gap), rightWidth, stepHigh},
                       text};
    face.displayWindow = {rightLeft, gap, rightWidth, face.muteKey.place.top - gap - frameGap};
    // The glass as far inside the window as the ink of its first line stays clear of the frame.
    const PlatePlace glass =
        Inset(face.displayWindow, std::max({3, gap / 2, clearance - (line - text) / 2}));
    face.muteIndicator = {{glass.left, glass.top, glass.width, line}, text};
    face.memoryIndicator = {{glass.left, glass.top + line, glass.width, line}, text};
    const PlatePlace lit{glass.left, glass.top + 2 * line, glass.width, glass.height - 2 * line};
    face.presetIndicator = {lit, std::min(Ceil(text * 1.6), Ceil(lit.height / LineHeight))};
    face.boardMissingIndicator = {lit, text};
    // A notice is what the driver has to see: larger, as far as "STORED" fits across the glass.
    face.notice = {Inset(face.displayWindow, 1),
                   std::max(text, std::min(Ceil(text * 1.5), glass.width * 10 / 32))};

    const int bodyTop = gap + band + frameGap;
    const int body = high - gap - bodyTop;
    face.nameHeight = text;
    face.leastNameHeight = nameText;
    // Two lines at the least size: "Radio Paradise" whole on a key a quarter of 800 px wide.
    face.nameBand = std::max(Ceil(text * 1.8), Ceil(face.leastNameHeight * 3.4));
    const int presetsWidth = rightLeft - gap - frameGap;
    // Two rows of four, as on the plate; on a bar screen, where those keys would be far wider
    // than high, one row of eight.
    const int rows = presetsWidth / 4 > 1.6 * (body / 2) ? 1 : 2;
    const int columns = 8 / rows;
    for (int key = 0; key < 8; ++key) {
        const PlatePlace row = Nth(key / columns, rows, bodyTop, body, gap, false, 0, 0);
        face.presetKeys[key] = {
            Nth(key % columns, columns, gap, presetsWidth, gap, true, row.top, row.height), 0};
    }
    // A key higher than wide leaves its cap round at the top and the rest to the name, on more
    // lines.
    const PlatePlace& first = face.presetKeys[0].place;
    face.nameBand = named ? std::max(face.nameBand, first.height - first.width) : 0;
    for (FacePlace& key : face.presetKeys)
        key.textHeight = Ceil(std::min(key.place.width, key.place.height - face.nameBand) * 0.45);
    return face;
}

std::vector<PlacedControl> PlacedControls(const FullScreenFace& face) {
    std::vector<PlacedControl> placed{
        {"Panel1", {face.readoutPanel, 0}},
        {"Label2", face.frequency},
        {"Label1", face.wordReadout},
        {"Label4", face.rawReadout},
        {"Label3", face.adapterCount},
        {"Label10", face.stationName},
        {"Label5", face.muteIndicator},
        {"Label6", face.memoryIndicator},
        {"Label7", face.presetIndicator},
        {"Label9", face.boardMissingIndicator},
        {"Label8", face.notice},
        {"SpeedButton2", face.muteKey},
        {"SpeedButton1", face.memoryKey},
        {"BitBtn13", face.informationKey},
        // Down 1 MHz, up 1 MHz, down 0,1 MHz, up 0,1 MHz.
        {"BitBtn5", face.stepKeys[0]},
        {"BitBtn4", face.stepKeys[1]},
        {"BitBtn2", face.stepKeys[2]},
        {"BitBtn3", face.stepKeys[3]},
    };
    for (int key = 1; key <= PresetKeyCount; ++key)
        placed.push_back({PresetKeyControl(key).name, face.presetKeys[key - 1]});
    return placed;
}

}  // namespace mirelkan::front
