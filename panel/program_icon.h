#pragma once

#include <QIcon>

namespace mirelkan {

// The program's icon, the very picture installed for the menu entry, drawn from it when the
// program was built at the sizes window systems ask for: starting reads no SVG.
QIcon ProgramIcon();

}  // namespace mirelkan
