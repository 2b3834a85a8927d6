#pragma once

#include <string>

namespace mirelkan {

// The three texts the front panel shows for the tuner; each shows a new text at once.
class Readouts {
public:
    virtual ~Readouts() = default;

    virtual void ShowFrequencyDisplay(const std::string& text) = 0;
    virtual void ShowControlWord(const std::string& word) = 0;
    // The raw frequency text, or the text a recall has just read.
    virtual void ShowRawText(const std::string& text) = 0;
};

}  // namespace mirelkan
