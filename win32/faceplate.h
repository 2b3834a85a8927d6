#pragma once

#include <windows.h>

#include "front/face_inks.h"

namespace mirelkan::win32 {

// Which of the faceplate's sheets a control is drawn from.
enum class Sheet {
    Up,       // every key up
    Down,     // every key pressed
    Latched,  // MUTE and MEMORY latched down, the preset keys lit
};

// The faceplate picture behind the controls, by day and by night: the Linux panel's own faceplate
// and key caps, rendered by it into the sheets embedded in the program
// (win32/faceplate_sheets.png, win32/faceplate_night_sheets.png). Throws std::runtime_error when a
// picture cannot be read.
class Faceplate {
public:
    Faceplate();
    ~Faceplate();
    Faceplate(const Faceplate&) = delete;
    Faceplate& operator=(const Faceplate&) = delete;

    // Draws the part of the plate at plateArea (in the plate's own pixels) into the rectangle
    // to, scaled to it, from the sheet of the face.
    void Draw(HDC dc, const RECT& to, const RECT& plateArea, Sheet sheet,
              front::PanelFace face) const;

private:
    struct Sheets {
        explicit Sheets(int resource);
        ~Sheets();
        Sheets(const Sheets&) = delete;
        Sheets& operator=(const Sheets&) = delete;
        HBITMAP bitmap;
        HDC memory;
        HGDIOBJ previous;
    };
    Sheets day_;
    Sheets night_;
};

}  // namespace mirelkan::win32
