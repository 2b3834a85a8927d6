/*
 * Lays out and draws the key names with GDI, while front::FitKeyName decides where lines break and
 * how large they are. NameFonts stands between the two: it makes one font for each ink height and
 * lends itself to the fitting as a NameMeasure of callbacks. A caller first gets the common height
 * from SharedNameHeight, then passes it to DrawKeyName for each band. Both take NameMargin off
 * each side of the band, so a name measured to fit also fits when drawn.
 */
#include "win32/key_names.h"

#include <algorithm>
#include <map>
#include <memory>

#include "front/key_name_lines.h"
#include "win32/full_screen_layout.h"
#include "win32/panel_fonts.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

// A name keeps this far from its key's sides.
constexpr int NameMargin = 4;

// The names' fonts by ink height, made as they are asked for and deleted together.
class NameFonts {
public:
    explicit NameFonts(HDC dc) : dc_(dc) {}
    ~NameFonts() {
        for (const auto& [height, font] : fonts_) DeleteObject(font);
    }
    NameFonts(const NameFonts&) = delete;
    NameFonts& operator=(const NameFonts&) = delete;

    // The first use of a height makes its font and later ones return the same handle. The map owns
    // it: callers must not delete it, nor leave it selected when this object ends.
    HFONT At(int inkHeight) {
        auto found = fonts_.find(inkHeight);
        if (found == fonts_.end())
            found =
                fonts_
                    .emplace(inkHeight, PanelFonts::Create(Face::Readout,
                                                           FontHeightFor(Face::Readout, inkHeight)))
                    .first;
        return found->second;
    }

    SIZE Extent(int inkHeight, const std::wstring& text) {
        const HGDIOBJ previous = SelectObject(dc_, At(inkHeight));
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc_, previous);
        return size;
    }

    // The callbacks hold this object's address, so the measure must not be used after it is gone.
    front::NameMeasure Measure() {
        return {.advance = [this](int height, const std::string& text) -> double {
                    return Extent(height, WideText(text)).cx;
                },
                .lineSpacing =
                    [this](int height) {
                        const HGDIOBJ previous = SelectObject(dc_, At(height));
                        TEXTMETRICW metrics{};
                        GetTextMetricsW(dc_, &metrics);
                        SelectObject(dc_, previous);
                        return static_cast<int>(metrics.tmHeight);
                    },
                .elided =
                    [this](int height, const std::string& text, int width) {
                        std::wstring cut = WideText(text);
                        // Characters go from the end until the rest fits with its ellipsis; when
                        // nothing fits, the ellipsis alone is returned, however narrow the width.
                        while (!cut.empty() && Extent(height, cut + L"\u2026").cx > width)
                            cut.pop_back();
                        return Utf8Text(cut + L"\u2026");
                    }};
    }

private:
    HDC dc_;
    std::map<int, HFONT> fonts_;
};

}  // namespace

int SharedNameHeight(HDC dc, const std::vector<std::string>& names, SIZE band, int largest,
                     int least) {
    NameFonts fonts(dc);
    const front::NameMeasure measure = fonts.Measure();
    // Starts at the top and is only ever lowered: names that fit at 30, 24 and 27 give 24. Empty
    // names and names of spaces have no say, so a list of nothing else gives largest.
    int height = largest;
    for (const std::string& name : names)
        if (name.find_first_not_of(' ') != std::string::npos)
            height = std::min(height, front::FitKeyName(name, band.cx - 2 * NameMargin, band.cy,
                                                        largest, least, measure)
                                          .pixelSize);
    return height;
}

void DrawKeyName(HDC dc, const RECT& band, const std::string& name, int inkHeight) {
    NameFonts fonts(dc);
    // The same height as largest and least leaves the fitting only the line breaks to choose.
    const front::KeyNameLines lines =
        front::FitKeyName(name, band.right - band.left - 2 * NameMargin, band.bottom - band.top,
                          inkHeight, inkHeight, fonts.Measure());
    const HGDIOBJ previous = SelectObject(dc, fonts.At(inkHeight));
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    LONG top = band.top;
    for (const std::string& line : lines.lines) {
        const std::wstring text = WideText(line);
        // Each line takes the band's whole width, for DT_CENTER to centre in: with a top of 100
        // and a tmHeight of 20 the lines start at 100, 120 and so on.
        RECT at{band.left, top, band.right, top + metrics.tmHeight};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &at,
                  DT_CENTER | DT_NOPREFIX | DT_SINGLELINE);
        top += metrics.tmHeight;
    }
    // The font must leave the device context before fonts deletes it on return.
    SelectObject(dc, previous);
}

}  // namespace mirelkan::win32
