#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/lm7001_decoder.h"
#include "tests/support/registry_test_keys.h"
#include "tests/win32/panel_program.h"
#include "tests/windows/stand_in_driver.h"
#include "win32/control_ids.h"

namespace mirelkan::testing {

using win32::BitBtnId;
using win32::LabelId;
using win32::SpeedButtonId;

// Shows wide texts as texts in failure messages.
inline std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

inline constexpr int InitialDivider = 115'700'000 / 50'000;

// The program on the stand-in driver with one adapter attached, and on a station memory that is
// empty at the start of each test.
class PanelTest : public ::testing::Test {
protected:
    PanelTest() { DeleteMirelkanKeys(); }
    ~PanelTest() override { DeleteMirelkanKeys(); }

    std::vector<LatchedWord> Words() const { return DecodeLm7001(driver.BytesWritten()); }
    // Waits until the tuner has latched this many words in all.
    bool WaitForWords(std::size_t count) const {
        return WaitFor([&] { return Words().size() >= count; });
    }

    StandInDriver driver;
};

}  // namespace mirelkan::testing
