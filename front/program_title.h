#pragma once

namespace mirelkan {

// The window's caption and the error dialog's.
inline constexpr char ProgramTitle[] = "Mirelkan";

}  // namespace mirelkan
