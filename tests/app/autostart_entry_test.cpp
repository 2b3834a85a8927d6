#include "app/autostart_entry.h"

#include <gtest/gtest.h>

#include "command/command_line.h"
#include "tests/support/desktop_entry_reader.h"

namespace mirelkan::testing {
namespace {

// The Exec line, read as a desktop reads it, gives the program back its own path and the
// options it was given, whatever characters the path and the serial number hold.
TEST(AutostartEntry, ExecLineStartsTheProgramWithItsOptions) {
    const AutostartPanel panels[] = {
        {"/usr/bin/mirelkan", true, "s:0x0403:0x6001:A50285BI"},
        {"/usr/bin/mirelkan", false, std::nullopt},
        {"/usr/bin/mirelkan", true, std::nullopt},
        {"/home/pi/car radio/mirelkan", false, "d:1/7"},
        {"/opt/$HOME/100%/mirelkan", false, "i:0x0403:0x6001:1"},
        {"/usr/bin/mirelkan", true, R"(s:0x0403:0x6001:A5 "02`8$5\B'I)"},
        {"/usr/bin/mirelkan", false, "s:0x0403:0x6001:100%% %u;#~<>|&*?()"},
        {"/usr/bin/mirelkan", false, "s:0x0403:0x6001:\\\\s"},
    };
    for (const AutostartPanel& panel : panels) {
        SCOPED_TRACE(panel.program.string() + " " + panel.device.value_or("(no device)"));
        const std::string entry = AutostartEntryText(panel);
        const std::optional<std::string> exec = DesktopEntryValue(entry, "Exec");
        ASSERT_TRUE(exec) << entry;
        const std::vector<std::string> arguments = DesktopExecArguments(*exec);
        ASSERT_FALSE(arguments.empty()) << *exec;
        EXPECT_EQ(arguments.front(), panel.program.string());

        const CommandLine commandLine = ReadCommandLine(arguments);
        ASSERT_FALSE(commandLine.ending) << commandLine.ending->text;
        EXPECT_FALSE(commandLine.command);
        EXPECT_FALSE(commandLine.autostart);
        EXPECT_EQ(commandLine.fullscreen, panel.fullscreen);
        EXPECT_EQ(commandLine.device ? std::optional(commandLine.device->text) : std::nullopt,
                  panel.device);
    }
}

// A line break would end the Exec line and start a line of the description's choosing.
TEST(AutostartEntry, ControlCharactersAreRefused) {
    const AutostartPanel panels[] = {
        {"/usr/bin/mirelkan", false, "s:0x0403:0x6001:A5\nExec=/bin/false"},
        {"/usr/bin/mirelkan", false, std::string("s:0x0403:0x6001:A5\tBI")},
        {"/usr/bin/mirelkan", false, std::string("s:0x0403:0x6001:A5\x1b[2JBI")},
        {"/usr/bin/mirel\rkan", false, std::nullopt},
    };
    for (const AutostartPanel& panel : panels) {
        SCOPED_TRACE(panel.device.value_or(panel.program.string()));
        EXPECT_THROW(AutostartEntryText(panel), AutostartEntryError);
    }
}

}  // namespace
}  // namespace mirelkan::testing
