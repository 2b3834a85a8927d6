/*
 * Follows the tuner board after a quiet spell and turns an exception into a line of text.
 */
#include "front/board_settling.h"

#include <exception>
#include <utility>

#include "radio/radio.h"

namespace mirelkan::front {

std::optional<std::string> BoardSettling::Settled(Radio& radio) {
    // Cleared before the attempt, so a failed one is not repeated unless the board arrives again.
    const bool sendWord = std::exchange(wantsWord_, false);
    try {
        radio.FollowBoard(sendWord);
    } catch (const std::exception& error) {
        return std::string("mirelkan: ") + error.what() + "\n";
    }
    return std::nullopt;
}

}  // namespace mirelkan::front
