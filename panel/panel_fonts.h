#pragma once

#include <QFont>

namespace mirelkan {

// Registers the faces embedded in the program as the only faces it draws with, the readout face
// being the standard face of dialogs and tooltips. Call once the application object exists and
// before any text is measured or drawn; throws std::runtime_error when a face cannot be read.
void LoadPanelFonts();

// The narrow, square face of the keys and the frequency display, bold.
QFont DisplayFont(int pixelSize);

// The small face of the window and of the word and raw readouts.
QFont ReadoutFont(int pixelSize);

}  // namespace mirelkan
