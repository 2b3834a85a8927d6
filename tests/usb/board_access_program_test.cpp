// The real mirelkan on an emulated board whose device node it may not open, as on a machine
// without the udev rule: the board is said to be there and closed, never taken for no board, and
// libusb's reason comes with it.
#include <signal.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/private_session_bus.h"
#include "tests/usb/program_fixture.h"
#include "tests/usb/program_run.h"

namespace mirelkan::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* Closed =
    "board: present, no access (is the udev rule installed?)\n"
    "reason: libusb_open() failed: Access denied (insufficient permissions)\n";

class ClosedBoard : public ProgramTest {
protected:
    void SetUp() override {
        memory.SaveSlot(10, "98200000");
        bus.ShutOut(chip);
    }
    void TearDown() override {
        if (panel && panel->Running()) panel->Signal(SIGKILL);
    }

    // The node's mode keeps a user out, and root too once it has given up its override of file
    // modes, as setpriv does before it starts the program.
    static std::pair<std::string, ChildStart> AsAUser(ChildStart start) {
        if (geteuid() != 0) return {MIRELKAN_EXECUTABLE, std::move(start)};
        start.arguments.insert(
            start.arguments.begin(),
            {"--bounding-set", "-dac_override,-dac_read_search", "--", MIRELKAN_EXECUTABLE});
        return {"/usr/bin/setpriv", std::move(start)};
    }
    Finished Mirelkan(std::vector<std::string> arguments) const {
        ChildStart start = Start();
        start.variables["DBUS_SESSION_BUS_ADDRESS"] = sessionBus.Address();
        start.arguments = std::move(arguments);
        const auto [path, asAUser] = AsAUser(std::move(start));
        return RunToEnd(path, asAUser);
    }

    PrivateSessionBus sessionBus;
    std::optional<ChildProgram> panel;
};

TEST_F(ClosedBoard, WithoutAPanelStatusTellsItFromNoBoardAndACommandSaysWhyNothingWasSent) {
    const Finished status = Mirelkan({"status"});
    EXPECT_EQ(status.exitStatus, 0) << status.errors;
    EXPECT_EQ(status.output,
              std::string("display: FM 87.5\nfrequency: 98200000\nadapters: 1\n") + Closed);

    const Finished tune = Mirelkan({"tune", "87.6"});
    EXPECT_EQ(tune.exitStatus, 1);
    EXPECT_THAT(tune.output + tune.errors,
                HasSubstr("The tuner board is attached but may not be opened (is the udev rule "
                          "installed?): FM 87.6 was not sent (libusb_open() failed: Access "
                          "denied (insufficient permissions))\n"));
    EXPECT_EQ(memory.LoadSlot(10), "98300000");
    EXPECT_THAT(chip.Events(), IsEmpty());

    bus.Unplug(chip);
    EXPECT_EQ(Mirelkan({"status"}).output,
              "display: FM 87.6\nfrequency: 98300000\nadapters: 0\nboard: missing\n");
}

// Its serial number cannot be read while it is closed, so the board a description names by it
// cannot be told from another chip of its ids: either may be the board, and the count is 0.
TEST_F(ClosedBoard, NamedByItsSerialNumberItIsStillToldApartFromNoBoard) {
    const std::vector<std::string> named = {"--device", "s:0x0403:0x6001:" + chip.SerialNumber(),
                                            "status"};
    const Finished status = Mirelkan(named);
    EXPECT_EQ(status.exitStatus, 0) << status.errors;
    EXPECT_EQ(status.output,
              std::string("display: FM 87.5\nfrequency: 98200000\nadapters: 0\n") + Closed);

    bus.Unplug(chip);
    EXPECT_EQ(Mirelkan(named).output,
              "display: FM 87.5\nfrequency: 98200000\nadapters: 0\nboard: missing\n");
}

TEST_F(ClosedBoard, ThePanelsStatusTellsItWithTheReasonOfItsFirstWord) {
    ChildStart start = Start();
    start.variables["DBUS_SESSION_BUS_ADDRESS"] = sessionBus.Address();
    const auto [path, asAUser] = AsAUser(std::move(start));
    panel.emplace(path, asAUser);
    ASSERT_TRUE(panel->Started());
    const std::string expected =
        std::string("display: FM 87.5\nfrequency: 98200000\nsound: on\nadapters: 1\n") + Closed;
    std::string status;
    EXPECT_TRUE(WaitFor([&] { return (status = Mirelkan({"status"}).output) == expected; }))
        << status;
    EXPECT_THAT(chip.Events(), IsEmpty());
    EXPECT_TRUE(panel->Running());
}

}  // namespace
}  // namespace mirelkan::testing
