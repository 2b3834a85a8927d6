/*
 * Builds the outcome for a panel that stays silent, taking the seconds from PanelAnswerPatience,
 * now 5, so that the text follows the constant.
 */
#include "command/command_unanswered.h"

#include <string>

namespace mirelkan {

CommandOutcome UnansweredCommand() {
    return {UnansweredExitStatus, "The running panel did not answer within " +
                                      std::to_string(PanelAnswerPatience.count()) +
                                      " s; it may still carry the command out.\n"};
}

}  // namespace mirelkan
