#pragma once

#include <optional>
#include <string>

namespace mirelkan {

// The three texts the front panel shows for the tuner. The sequences write them as they go;
// whoever shows them reads them once the command has ended.
class Readouts {
public:
    virtual ~Readouts() = default;

    virtual void ShowFrequencyDisplay(const std::string& text) = 0;
    virtual void ShowControlWord(const std::string& word) = 0;
    // The raw frequency text, or the text a recall has just read.
    virtual void ShowRawText(const std::string& text) = 0;
};

// Readouts that only keep their latest texts, empty until first written.
struct KeptReadouts final : Readouts {
    std::optional<std::string> display, word, raw;

    void ShowFrequencyDisplay(const std::string& text) override { display = text; }
    void ShowControlWord(const std::string& text) override { word = text; }
    void ShowRawText(const std::string& text) override { raw = text; }
};

}  // namespace mirelkan
