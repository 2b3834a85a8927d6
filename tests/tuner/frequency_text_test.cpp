/*
 * Pins down which texts FrequencyFromText accepts and what it says about the others. One table
 * pairs accepted texts with their values, the other lists texts that must throw a ConversionError
 * quoting the input unchanged. Many rejected texts are close neighbours of accepted ones, so the
 * two tables together mark the edges of the syntax.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "tuner/conversion_error.h"
#include "tuner/frequency.h"

namespace mirelkan {
namespace {

class AcceptedText : public ::testing::TestWithParam<std::pair<std::string, Frequency>> {};

TEST_P(AcceptedText, GivesItsValue) {
    const auto& [text, value] = GetParam();
    EXPECT_EQ(FrequencyFromText(text), value) << "text: '" << text << "'";
}

// Decimal texts must fit the signed range, whereas hexadecimal ones may fill all 32 bits and are
// taken as a bit pattern: $FFFFFFFF is -1 and 0X80000000 is INT32_MIN. The prefixes $, x and 0x
// work in either letter case, and spaces may come before the number.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedText,
    ::testing::Values(std::pair<std::string, Frequency>{"98200000", 98'200'000},
                      std::pair<std::string, Frequency>{" 98200000", 98'200'000},
                      std::pair<std::string, Frequency>{"   -5", -5},
                      std::pair<std::string, Frequency>{"+7", 7},
                      std::pair<std::string, Frequency>{"-0", 0},
                      std::pair<std::string, Frequency>{"000000000000012", 12},
                      std::pair<std::string, Frequency>{"2147483647", INT32_MAX},
                      std::pair<std::string, Frequency>{"-2147483648", INT32_MIN},
                      std::pair<std::string, Frequency>{"$FFFFFFFF", -1},
                      std::pair<std::string, Frequency>{"  $a", 10},
                      std::pair<std::string, Frequency>{"x10", 16},
                      std::pair<std::string, Frequency>{"X1f", 31},
                      std::pair<std::string, Frequency>{"0x7FFFFFFF", INT32_MAX},
                      std::pair<std::string, Frequency>{"0X80000000", INT32_MIN},
                      std::pair<std::string, Frequency>{"0x0", 0},
                      // Leading zeros are not significant digits.
                      std::pair<std::string, Frequency>{"$00000000DEADBEEF",
                                                        static_cast<Frequency>(0xDEADBEEFu)}));

class RejectedText : public ::testing::TestWithParam<std::string> {};

TEST_P(RejectedText, FailsNamingTheText) {
    const std::string& text = GetParam();
    // Caught by hand rather than with EXPECT_THROW because the message is checked too. An
    // exception of another type escapes the handler and fails the test.
    try {
        FrequencyFromText(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
        // Blanks stay inside the quotes: "5 " must be reported as '5 ' is not a valid integer
        // value.
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

// Spaces may not follow the number or split it from its sign or prefix, and a tab does not count
// as a space. A sign goes with decimal digits only. $123456789 has nine significant digits, one
// more than 32 bits hold, and 2147483648 is one past INT32_MAX.
INSTANTIATE_TEST_SUITE_P(Forms, RejectedText,
                         ::testing::Values("", "   ", "- 5", "+ 5", "5 ", "98200000 ", "--5", "-",
                                           "-$10", "+0x10", "-x1", "$123456789", "$", "0x", "x",
                                           "2147483648", "-2147483649", "99999999999999999999",
                                           "12a", "abc", "1.5", "1,5", "\t5", "0x1g", "$ 1"));

}  // namespace
}  // namespace mirelkan
