/*
 * Packs commands and answers into WM_COPYDATA's bytes and unpacks them at the other end.
 * CommandData pairs with CommandFrom and AnswerData with AnswerFrom, so a change to one layout has
 * to be made on both sides. The readers check kind, size and pointer before they touch the data,
 * and CommandFrom then also checks the word and its value.
 */
#include "win32/panel_messages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "radio/channel_steps.h"
#include "radio/preset_keys.h"

namespace mirelkan::win32 {

namespace {

// "MRLK" and "MRLA": data of any other kind is another program's and is not read.
constexpr ULONG_PTR CommandKind = 0x4D524C4B;
constexpr ULONG_PTR AnswerKind = 0x4D524C41;

// Fields of fixed width keep this at 8 bytes in 32-bit and 64-bit programs alike, as CommandFrom
// wants exactly this size.
struct CommandBytes {
    std::uint32_t word;
    std::int32_t value;
};

using Word = RadioCommand::Word;

bool InRange(Word word, std::int32_t value) {
    switch (word) {
        case Word::Tune:
            return true;
        case Word::Step:
            return IsWholeChannelSteps(value);
        case Word::Preset:
        case Word::Store:
            return IsPresetKey(value);
        case Word::Mute:
        case Word::Unmute:
        case Word::Status:
            return value == 0;
        // This panel has no night face; the night words are never sent to it.
        case Word::NightOn:
        case Word::NightOff:
        case Word::NightAuto:
        // Nor does it show names; the Windows command line refuses the word.
        case Word::Name:
        // The station files are read and written where the command is given.
        case Word::Export:
        case Word::Import:
        case Word::ListStations:
            return false;
    }
    return false;
}

}  // namespace

// The result points into bytes, so this object must outlive its use and stay unchanged meanwhile.
// The cast is there because lpData is not const; nothing is written through it.
COPYDATASTRUCT MessageData::Message() const {
    return {kind, static_cast<DWORD>(bytes.size()),
            const_cast<void*>(static_cast<const void*>(bytes.data()))};
}

MessageData CommandData(const RadioCommand& command) {
    const CommandBytes data{static_cast<std::uint32_t>(command.word), command.value};
    MessageData message{CommandKind, std::vector<char>(sizeof data)};
    std::memcpy(message.bytes.data(), &data, sizeof data);
    return message;
}

std::optional<RadioCommand> CommandFrom(const COPYDATASTRUCT& data) {
    if (data.dwData != CommandKind || data.cbData != sizeof(CommandBytes) || data.lpData == nullptr)
        return std::nullopt;
    CommandBytes command;
    // Copied rather than read in place, so the data needs no particular alignment.
    std::memcpy(&command, data.lpData, sizeof command);
    // The number is compared before it becomes a Word.
    if (command.word > static_cast<std::uint32_t>(Word::Status)) return std::nullopt;
    const auto word = static_cast<Word>(command.word);
    if (!InRange(word, command.value)) return std::nullopt;
    return RadioCommand{word, command.value};
}

MessageData AnswerData(const PanelAnswer& answer) {
    // Cut to what AnswerFrom accepts: of 70000 bytes of text 65536 are sent, which with the status
    // makes a cbData of 65540.
    const std::size_t length = std::min(answer.text.size(), LongestAnswer);
    MessageData message{AnswerKind, std::vector<char>(sizeof(std::int32_t) + length)};
    const std::int32_t status = answer.exitStatus;
    std::memcpy(message.bytes.data(), &status, sizeof status);
    std::memcpy(message.bytes.data() + sizeof status, answer.text.data(), length);
    return message;
}

std::optional<PanelAnswer> AnswerFrom(const COPYDATASTRUCT& data) {
    if (data.dwData != AnswerKind || data.cbData < sizeof(std::int32_t) ||
        data.cbData > sizeof(std::int32_t) + LongestAnswer || data.lpData == nullptr)
        return std::nullopt;
    std::int32_t status;
    std::memcpy(&status, data.lpData, sizeof status);
    const char* text = static_cast<const char*>(data.lpData) + sizeof status;
    // The text has no terminating zero; its length is what follows the status. A cbData of 10
    // gives 6 characters, one of 4 an empty text.
    return PanelAnswer{status, std::string(text, data.cbData - sizeof status)};
}

}  // namespace mirelkan::win32
