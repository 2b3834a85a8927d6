#pragma once

// What the benchmarks of the running panel share: their figures, and a panel that fails aloud.

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "panel/error_dialog.h"

namespace mirelkan::bench {

inline double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The middle of a run's figures: a round or two slowed by a shared machine moves it little.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A panel under measure that reports an error ends the run with it: figures taken past a failure
// would measure something else.
class PrintedErrors final : public ErrorReporter {
public:
    void ShowError(const QString& text) override {
        throw std::runtime_error("the panel reported: " + text.toStdString());
    }
};

}  // namespace mirelkan::bench
