#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mirelkan::front {

// How a toolkit measures a face's text at a pixel size.
struct NameMeasure {
    // The width of a line of text, in pixels.
    std::function<double(int pixelSize, const std::string& text)> advance;
    // The distance from one line to the next.
    std::function<int(int pixelSize)> lineSpacing;
    // The text cut to the width, with "…" where it is cut.
    std::function<std::string(int pixelSize, const std::string& text, int width)> elided;
};

// A station's name as its preset key shows it: its lines and the pixel size they are drawn at.
struct KeyNameLines {
    int pixelSize;
    std::vector<std::string> lines;
};

// The name in the band under a key's cap, wide by high pixels: whole, broken between words, at
// the largest size from largest down to least at which it fits; where it fits at none, at least,
// its last line cut with "…" after as many whole words as fit. Text is UTF-8.
KeyNameLines FitKeyName(const std::string& name, int wide, int high, int largest, int least,
                        const NameMeasure& measure);

}  // namespace mirelkan::front
