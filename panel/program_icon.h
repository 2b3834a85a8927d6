#pragma once

#include <QIcon>

namespace mirelkan {

// The program's icon, the very picture installed for the menu entry, embedded in the program.
// Qt draws it through its SVG icon engine (package libqt6svg6).
inline QIcon ProgramIcon() { return QIcon(QStringLiteral(":/icons/mirelkan.svg")); }

}  // namespace mirelkan
