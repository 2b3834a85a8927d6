#pragma once

// What the benchmarks of the running panel share: their figures, and a panel that fails aloud.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

#include "panel/error_dialog.h"
#include "panel/panel_fonts.h"
#include "tests/usb/umockdev_preload.h"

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

// A benchmark's main: under umockdev's preload, offscreen unless told otherwise, the panel's faces
// loaded; what measure throws ends it with a failure. The number on the command line is the
// rounds, given when it is missing.
inline int RunPanelBench(int argc, char** argv, const char* name, int rounds,
                         const std::function<void(int rounds)>& measure) {
    testing::RestartUnderUmockdevPreload(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
    QApplication application(argc, argv);
    LoadPanelFonts();
    try {
        measure(rounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace mirelkan::bench
