#pragma once

namespace mirelkan::win32 {

// The window's controls by the number in their name: BitBtn1 to BitBtn13, SpeedButton1 and 2,
// Label1 to Label10, Panel1. Label5 to Label9 are the display window above MUTE, Label10 the
// station's name.
constexpr int BitBtnId(int number) { return 100 + number; }
constexpr int SpeedButtonId(int number) { return 200 + number; }
constexpr int LabelId(int number) { return 300 + number; }
inline constexpr int Panel1Id = 401;

}  // namespace mirelkan::win32
