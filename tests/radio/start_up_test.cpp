// Start-up as the radio does it, on a real store: the last frequency is read once, and only as
// much of it as a frequency text could be.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "memory/file_station_memory.h"
#include "memory/slot_text.h"
#include "radio/radio.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_directory.h"
#include "tuner/conversion_error.h"

namespace mirelkan {
namespace {

// Counts the opens of one file of a directory, as the kernel reports them.
class OpenCounter {
public:
    OpenCounter(const std::filesystem::path& directory, std::string name)
        : name_(std::move(name)), events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(events_, directory.c_str(), IN_OPEN);
    }
    ~OpenCounter() { close(events_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    int Count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(events_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name_ == event->name) ++count_;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    std::string name_;
    int events_;
    int count_ = 0;
};

class StartUp : public ::testing::Test {
protected:
    void WriteSlot10(const std::string& text) {
        std::filesystem::create_directories(memory.KeyDirectory());
        std::ofstream(memory.KeyDirectory() / "10") << text;
    }

    testing::TemporaryDirectory root;
    FileStationMemory memory{root.Path()};
    testing::RecordingPinPort port;
    Radio radio{port, memory};
};

TEST_F(StartUp, ReadsTheLastFrequencyOnce) {
    WriteSlot10("98200000");
    OpenCounter opens(memory.KeyDirectory(), "10");
    radio.Start();

    EXPECT_EQ(opens.Count(), 1);
    EXPECT_EQ(radio.CurrentFrequency(), 98'200'000);
}

// Three times as long as a slot text may be, all digits: no frequency, reported by its start.
TEST_F(StartUp, LastFrequencyLongerThanAnyFrequencyTextIsReportedByItsStartOnly) {
    WriteSlot10(std::string(3 * SlotTextLimit, '1'));
    OpenCounter opens(memory.KeyDirectory(), "10");
    std::string message = "no error";
    try {
        radio.Start();
    } catch (const ConversionError& error) {
        message = error.what();
    }

    const std::string cut = std::string(SlotTextLimit - CutMark.size(), '1') + std::string(CutMark);
    EXPECT_EQ(message, "'" + cut + "' is not a valid integer value");
    EXPECT_EQ(radio.RawReadout(), cut);
    EXPECT_EQ(radio.CurrentFrequency(), InitialFrequency);
    EXPECT_TRUE(testing::DecodeLm7001(port.Written()).empty());
    EXPECT_EQ(opens.Count(), 1);
}

}  // namespace
}  // namespace mirelkan
