#include "win32/full_screen_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "front/plate_places.h"
#include "win32/control_ids.h"
#include "win32/form_layout.h"

namespace mirelkan::win32 {

namespace {

using front::PlatePlace;

constexpr RECT RectOf(const PlatePlace& place) {
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

constexpr RECT PlainPlate = RectOf(front::PlainPlatePlace);
constexpr RECT PlateGlass = RectOf(front::PlateGlassPlace);

bool IsPresetKey(int id) {
    const FormControl* control = FindFormControl(id);
    return control != nullptr && control->presetKey != 0;
}

// What stands in the display window.
bool InGlass(int id) { return id >= LabelId(5) && id <= LabelId(9); }

RECT Union(std::initializer_list<PlatePlace> places) {
    RECT all = RectOf(*places.begin());
    for (const PlatePlace& place : places) {
        const RECT at = RectOf(place);
        UnionRect(&all, &all, &at);
    }
    return all;
}

// The floor of a recess in the plate: the preset keys stand on it as one even plate.
COLORREF SunkInk(bool night) { return night ? RGB(0x05, 0x05, 0x05) : RGB(0x16, 0x16, 0x16); }

// Sunk into the plate, with a light lip round its edge as the faceplate's recesses have.
void Recess(HDC dc, RECT around, int radius, bool night) {
    InflateRect(&around, 4, 4);
    const HPEN lip = CreatePen(PS_SOLID, 1, night ? RGB(0x1C, 0x1C, 0x1C) : RGB(0x6A, 0x6A, 0x6A));
    const HBRUSH sunk = CreateSolidBrush(SunkInk(night));
    const HGDIOBJ previousPen = SelectObject(dc, lip);
    const HGDIOBJ previousBrush = SelectObject(dc, sunk);
    RoundRect(dc, around.left, around.top, around.right, around.bottom, 2 * radius + 6,
              2 * radius + 6);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(sunk);
    DeleteObject(lip);
}

// The ink of a capital of the face at this height; nothing where the face tells none.
int CapitalAt(Face face, int height) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT font = PanelFonts::Create(face, height);
    const HGDIOBJ previous = SelectObject(dc, font);
    GLYPHMETRICS metrics{};
    constexpr MAT2 Identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    const DWORD got = GetGlyphOutlineW(dc, L'M', GGO_METRICS, &metrics, 0, nullptr, &Identity);
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return got == GDI_ERROR ? 0 : static_cast<int>(metrics.gmBlackBoxY);
}

// A face that tells nothing is taken to have capitals of seven tenths of its height.
int CapitalAt100(Face face) {
    static const int display = CapitalAt(Face::Display, 100);
    static const int readout = CapitalAt(Face::Readout, 100);
    const int ink = face == Face::Display ? display : readout;
    return ink > 0 ? ink : 70;
}

}  // namespace

std::vector<FullScreenControl> FullScreenControls(const front::FullScreenFace& face) {
    std::vector<FullScreenControl> controls;
    for (const front::PlacedControl& control : front::PlacedControls(face))
        controls.push_back({IdOf(control.name), RectOf(control.at.place), control.at.textHeight,
                            control.at.alignment});
    return controls;
}

double FullScreenScale(const front::FullScreenFace& face) {
    return std::max(1.0,
                    static_cast<double>(face.muteKey.place.height) / front::MuteKeyPlace.height);
}

front::ScreenShape ScreenShapeOf(const RECT& monitor, UINT dpi) {
    return {monitor.right - monitor.left, monitor.bottom - monitor.top, dpi / 25.4};
}

int FontHeightFor(Face face, int inkHeight) {
    // Hinting rounds the ink of small sizes: from the size in proportion, up until it stands high
    // enough.
    const int estimate =
        std::max(1, (inkHeight * 100 + CapitalAt100(face) - 1) / CapitalAt100(face));
    int height = estimate;
    while (height < 2 * estimate && CapitalAt(face, height) < inkHeight) ++height;
    return height;
}

RECT CapSquare(const RECT& key, int nameBand) {
    const int side = std::min(key.right - key.left, key.bottom - key.top - nameBand);
    const int left = (key.left + key.right - side) / 2;
    return {left, key.top, left + side, key.top + side};
}

void DrawFullScreenArt(HDC dc, const RECT& to, int id, const RECT& onPlate,
                       const front::FullScreenFace& face, const Faceplate& faceplate, Sheet sheet,
                       front::PanelFace lit) {
    if (IsPresetKey(id)) {
        const HBRUSH sunk = CreateSolidBrush(SunkInk(lit == front::PanelFace::Night));
        FillRect(dc, &to, sunk);
        DeleteObject(sunk);
        // The plate's key is wider than high: its ring is the square at its middle.
        const int side = std::min(onPlate.right - onPlate.left, onPlate.bottom - onPlate.top);
        const int left = (onPlate.left + onPlate.right - side) / 2;
        const int top = (onPlate.top + onPlate.bottom - side) / 2;
        // Only its round ring: the square of plate around it is the sheet's own grain, which
        // would break the recess's even floor under all the keys.
        const RECT square = CapSquare(to, face.nameBand);
        const HRGN ring =
            CreateEllipticRgn(square.left, square.top, square.right + 1, square.bottom + 1);
        const int saved = SaveDC(dc);
        ExtSelectClipRgn(dc, ring, RGN_AND);
        faceplate.Draw(dc, square, {left, top, left + side, top + side}, sheet, lit);
        RestoreDC(dc, saved);
        DeleteObject(ring);
        return;
    }
    if (InGlass(id)) {
        // The same piece of glass the plate shows under the control, glare and all.
        const std::vector<FullScreenControl> controls = FullScreenControls(face);
        const auto found = std::ranges::find(controls, id, &FullScreenControl::id);
        const RECT window = RectOf(face.displayWindow);
        const auto across = [&](LONG x) {
            return PlateGlass.left + (x - window.left) * (PlateGlass.right - PlateGlass.left) /
                                         std::max(1L, window.right - window.left);
        };
        const auto down = [&](LONG y) {
            return PlateGlass.top + (y - window.top) * (PlateGlass.bottom - PlateGlass.top) /
                                        std::max(1L, window.bottom - window.top);
        };
        const RECT& at = found->at;
        faceplate.Draw(dc, to, {across(at.left), down(at.top), across(at.right), down(at.bottom)},
                       sheet, lit);
        return;
    }
    faceplate.Draw(dc, to, onPlate, sheet, lit);
}

void DrawFullScreenPlate(HDC dc, const RECT& client, const front::FullScreenFace& face,
                         const Faceplate& faceplate, front::PanelFace lit) {
    const bool night = lit == front::PanelFace::Night;
    faceplate.Draw(dc, client, PlainPlate, Sheet::Up, lit);
    const auto& steps = face.stepKeys;
    Recess(dc, RectOf(face.readoutPanel), 3, night);
    Recess(dc, Union({steps[0].place, steps[2].place}), 5, night);
    Recess(dc, Union({steps[1].place, steps[3].place}), 5, night);
    Recess(dc, Union({face.muteKey.place, face.memoryKey.place, face.informationKey.place}), 5,
           night);
    Recess(dc, Union({face.presetKeys[0].place, face.presetKeys[7].place}), 8, night);
    const RECT glass = RectOf(face.displayWindow);
    Recess(dc, glass, 4, night);
    faceplate.Draw(dc, glass, PlateGlass, Sheet::Up, lit);
}

}  // namespace mirelkan::win32
