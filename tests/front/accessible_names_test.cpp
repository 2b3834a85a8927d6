// What a screen reader is told of the faceplate's controls, for the radio as it is.
#include "front/accessible_names.h"

#include <gtest/gtest.h>

#include <string>

#include "front/plate_controls.h"
#include "memory/station_memory.h"
#include "radio/radio.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan::front {
namespace {

// The radio is built from the port and the memory, so it is declared after them: members are
// constructed in order of declaration and destroyed in reverse.
class AccessibleNames : public ::testing::Test {
protected:
    void SetUp() override {
        // Frequencies are saved before Start, so the radio begins at 98200000 Hz, which is 87.5
        // MHz and also what key 3 holds. Slot 0 belongs to key 8: 103750000 Hz is read out there
        // as 93.05 MHz.
        memory.SaveSlot(LastFrequencySlot, "98200000");
        memory.SaveSlot(3, "98200000");
        memory.SaveSlot(0, "103750000");
        radio.Start();
        radio.NamePreset(3, "Radio Paradise");
    }
    std::string Name(const char* control) const {
        // The control must be one in the plate's table, as the pointer found is dereferenced
        // directly.
        return AccessibleName(*FindPlateControl(control), radio);
    }

    testing::TemporaryStationMemory store;
    const StationMemory& memory = store.Memory();
    testing::RecordingPinPort port;
    Radio radio{port, memory};
};

TEST_F(AccessibleNames, EveryControlSaysWhatItIsInTheRadiosWords) {
    const std::pair<const char*, const char*> names[] = {
        {"BitBtn7", "Preset 3, Radio Paradise, 87.5 MHz"},
        {"BitBtn12", "Preset 8, 93.05 MHz"},
        {"BitBtn9", "Preset 5, empty"},
        {"BitBtn2", "Down 0.1 MHz"},
        {"BitBtn3", "Up 0.1 MHz"},
        {"BitBtn5", "Down 1 MHz"},
        {"BitBtn4", "Up 1 MHz"},
        {"SpeedButton2", "Mute"},
        {"SpeedButton1", "Memory"},
        {"BitBtn13", "Information"},
        {"Label2", "Frequency, FM 87.5"},
        {"Label10", "Station, Radio Paradise"},
        {"Label1", "Control word, 001101011110000010000011"},
        {"Label4", "Synthesiser frequency, 98200000 Hz"},
        {"Label3", "Boards attached, 1"},
        {"Label7", "Display window, P3"},
        {"Label5", ""},
        {"Label6", ""},
    };
    for (const auto& [control, name] : names) EXPECT_EQ(Name(control), name) << control;
    // Every key of the table has a name of its own.
    for (const PlateControl& control : PlateControls()) {
        // Controls without a click may have an empty name, as Label5 does while the radio is not
        // muted.
        if (control.click == nullptr) continue;
        EXPECT_NE(Name(control.name), "") << control.name;
    }
}

// A name follows the radio: what a key holds, and what the readouts show.
TEST_F(AccessibleNames, FollowTheRadio) {
    // The steps build on each other. Memory is armed first, so pressing key 5 stores 87.5 MHz
    // there, without the name key 3 has. The step to 87.6 MHz then leaves both keys' frequency,
    // which clears the station name and the preset indicator.
    radio.SetMuted(true);
    radio.SetMemoryArmed(true);
    EXPECT_EQ(Name("Label5"), "Display window, MUTE");
    EXPECT_EQ(Name("Label6"), "Display window, MEMORY");
    radio.PressPreset(5);
    EXPECT_EQ(Name("BitBtn9"), "Preset 5, 87.5 MHz");
    radio.Step(100'000);
    EXPECT_EQ(Name("Label2"), "Frequency, FM 87.6");
    EXPECT_EQ(Name("Label10"), "Station");
    EXPECT_EQ(Name("Label7"), "");
    // The port must report no boards before FollowBoard runs, since that call brings the change
    // into the names.
    port.devices = 0;
    radio.FollowBoard(false);
    EXPECT_EQ(Name("Label9"), "Display window, NO TUNER");
    EXPECT_EQ(Name("Label3"), "Boards attached, 0");
}

TEST(AccessibleNotice, IsOnePhrase) {
    // The line break that splits the notice on the display is spoken as a space.
    EXPECT_EQ(AccessibleNotice("P3\nSTORED"), "Display window, P3 STORED");
}

// One decimal is kept even when it is zero, and up to six are shown. INT32_MIN less 10'700'000 is
// -2'158'183'648, which wraps by 2^32 to 2'136'783'648.
TEST(StationMegahertz, HasNoMoreDecimalsThanItNeeds) {
    const std::pair<Frequency, const char*> cases[] = {
        {98'200'000, "87.5 MHz"},
        {103'750'000, "93.05 MHz"},
        {115'700'000, "105.0 MHz"},
        {108'900'001, "98.200001 MHz"},
        {10'700'000, "0.0 MHz"},
        {10'600'000, "-0.1 MHz"},
        // The station of a frequency that wraps, told as it wraps.
        {INT32_MIN, "2136.783648 MHz"},
    };
    for (const auto& [frequency, text] : cases) EXPECT_EQ(StationMegahertz(frequency), text);
}

}  // namespace
}  // namespace mirelkan::front
