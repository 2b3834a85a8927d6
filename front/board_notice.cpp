/*
 * Words the trouble with a tuner board, as a brief notice when access is first denied and as a
 * longer text on request.
 */
#include "front/board_notice.h"

#include "radio/radio.h"

namespace mirelkan::front {

std::string BoardNotice::After(const Radio& radio) {
    // Compared before denied_ is updated, so a lasting denial gives one notice and a denial after
    // regained access another.
    const bool newlyDenied = radio.BoardDenied() && !denied_;
    denied_ = radio.BoardDenied();
    return newlyDenied ? "NO\nACCESS" : "";
}

std::string BoardFailureText(const Radio& radio) {
    std::string text;
    if (radio.BoardDenied()) text = "Board: present, no access (is the udev rule installed?)";
    const std::string reason = radio.FailureReason();
    if (reason.empty()) return text;
    // Appended, not concatenated: GCC 12 warns wrongly of an overlap in "..." + text.
    if (!text.empty()) text += '\n';
    text += "Last failure: ";
    text += reason;
    return text;
}

}  // namespace mirelkan::front
