#pragma once

class QWidget;

namespace mirelkan {

class Radio;

// Keeps the names a screen reader reads of the form's controls ("Preset 3, Radio Paradise,
// 87.5 MHz", "Frequency, FM 98.2") in step with the radio, so that each change is announced as
// the control's name changing. Only while assistive technology listens: otherwise the names would
// cost the store's reads on every change for no one.
void FollowWithAccessibleNames(QWidget& form, Radio& radio);

}  // namespace mirelkan
