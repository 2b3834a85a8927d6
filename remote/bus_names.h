#pragma once

namespace mirelkan {

// The panel's name on the session bus: whoever holds it is the one panel driving the tuner.
inline constexpr char PanelBusName[] = "org.mpris.MediaPlayer2.mirelkan";
inline constexpr char MprisPath[] = "/org/mpris/MediaPlayer2";

// The panel's own interface, beside MPRIS: the command line's typed calls.
inline constexpr char RadioPath[] = "/org/mirelkan/Radio";
inline constexpr char RadioInterface[] = "org.mirelkan.Radio";
// The error a call returns when the radio fails; its message is the error dialog's text.
inline constexpr char RadioFailedError[] = "org.mirelkan.Radio.Error.Failed";
// Sent by the window's connection to the program's own, after its last answers, as it ends.
inline constexpr char WindowEndedSignal[] = "WindowEnded";

}  // namespace mirelkan
