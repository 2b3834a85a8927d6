#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "command/command_transport.h"
#include "command/command_words.h"

namespace mirelkan::win32 {

// A command goes to the running panel as WM_COPYDATA, the sender's window in wParam; the panel
// answers it with WM_COPYDATA to that window before it returns. Both come from outside the
// receiving program and are read with their sizes checked.

// What the panel answers: the command line's outcome, its exit status and what it prints (the
// status, or the error box's text).
using PanelAnswer = CommandOutcome;

// The longest answer taken: a status, or an error that repeats a slot text of 4 KiB.
inline constexpr std::size_t LongestAnswer = 64 * 1024;

// A message's data, laid out for COPYDATASTRUCT.
struct MessageData {
    ULONG_PTR kind;
    std::vector<char> bytes;
    COPYDATASTRUCT Message() const;
};

MessageData CommandData(const RadioCommand& command);
// Nothing when the data is not a command the panel takes: of another kind or size, or with a
// value outside the command's range.
std::optional<RadioCommand> CommandFrom(const COPYDATASTRUCT& data);

MessageData AnswerData(const PanelAnswer& answer);
std::optional<PanelAnswer> AnswerFrom(const COPYDATASTRUCT& data);

}  // namespace mirelkan::win32
