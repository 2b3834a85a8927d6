#pragma once

#include <QFont>
#include <QString>

namespace mirelkan {

// The face a station name is drawn with: the readout face, followed, for characters it lacks
// (Chinese, Japanese, Korean, ...), by a face of the system's that has them. The panel leaves the
// system's faces unread until a name needs one; then the one found is loaded, once.
QFont NameFont(const QString& name, int pixelSize);

}  // namespace mirelkan
