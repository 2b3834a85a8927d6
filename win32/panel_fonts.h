#pragma once

#include <windows.h>

#include <vector>

namespace mirelkan::win32 {

enum class Face {
    Display,  // OSP-DIN: the narrow, square face of the keys and the frequency display, bold
    Readout,  // Liberation Sans: the window's small face and the word and raw readouts
};

// The faces embedded in the program, made available to it alone for as long as this lives: never
// installed into the system. Throws std::runtime_error when a face cannot be loaded.
class PanelFonts {
public:
    PanelFonts();
    ~PanelFonts();
    PanelFonts(const PanelFonts&) = delete;
    PanelFonts& operator=(const PanelFonts&) = delete;

    // A font of the face at a height in pixels; the caller deletes it.
    static HFONT Create(Face face, int pixelHeight);

private:
    std::vector<HANDLE> loaded_;
};

}  // namespace mirelkan::win32
