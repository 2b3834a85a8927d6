#pragma once

#include <windows.h>

#include <vector>

#include "front/plate_controls.h"

namespace mirelkan::win32 {

using Face = front::PlateFace;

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
