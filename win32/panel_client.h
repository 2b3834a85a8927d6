#pragma once

#include <optional>

#include "front/command_words.h"
#include "win32/panel_messages.h"

namespace mirelkan::win32 {

// Sends a command to the running panel and returns its answer; nothing when no panel runs. A panel
// that does not answer, or answers with something else, answers a failure.
std::optional<PanelAnswer> AskRunningPanel(const RadioCommand& command);

}  // namespace mirelkan::win32
