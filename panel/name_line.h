#pragma once

class QLabel;
class QString;

namespace mirelkan {

// Shows a station's name on the label, in the face that has its letters at the label's size, as
// whole as the label's width allows: cut with an ellipsis rather than at a letter's edge, and
// cut afresh whenever the label's size or font changes (the full screen, a scaled window). The
// whole name is the label's tooltip.
void ShowWholeName(QLabel& label, const QString& name);

}  // namespace mirelkan
