// Nothing written that did not change, on a real store: a car PC keeps it on an SD card, which
// every flushed write wears. The kernel reports each file made, written, renamed or removed in
// the store's folder.
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "memory/file_station_memory.h"
#include "radio/radio.h"
#include "tests/support/lm7001_decoder.h"
#include "tests/support/recording_pin_port.h"
#include "tests/support/temporary_directory.h"

namespace mirelkan {
namespace {

using ::testing::IsEmpty;

class UnchangedTexts : public ::testing::Test {
protected:
    void SetUp() override {
        memory.SaveSlot(10, "98200000");
        memory.SaveSlot(3, "98200000");
        memory.SaveSlot(5, "99000000");
        memory.SaveName(3, "Radio Paradise");
        memory.SaveValue("Night", "0");
    }

    // The names of the files in the store's folders that the work made, wrote, renamed or
    // removed.
    std::set<std::string> Written(const std::function<void()>& work) {
        const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const auto changes = IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_MOVED_TO | IN_DELETE;
        inotify_add_watch(events, memory.KeyDirectory().c_str(), changes);
        inotify_add_watch(events, (memory.KeyDirectory() / "Names").c_str(), changes);
        work();
        std::set<std::string> written;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(events, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0) written.insert(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        close(events);
        return written;
    }

    testing::TemporaryDirectory root;
    FileStationMemory memory{root.Path()};
    testing::RecordingPinPort port;
    Radio radio{port, memory};
};

TEST_F(UnchangedTexts, AStartARecallAMuteAndACloseAtTheSameFrequencyWriteNothing) {
    EXPECT_THAT(Written([&] {
                    radio.Start();
                    radio.RecallPreset(3);
                    radio.SetMuted(true);
                    radio.SetMuted(false);
                    radio.Close();
                }),
                IsEmpty());
    // Each of them sent its word all the same: start, recall, muted twice, sound on, close.
    EXPECT_EQ(testing::DecodeLm7001(port.Written()).size(), 6u);
}

// A step, a recall of another frequency and a step back write the last frequency each time, and
// nothing else: no preset, name or setting.
TEST_F(UnchangedTexts, StepsAndRecallsWriteTheLastFrequencyAlone) {
    radio.Start();
    const std::vector<std::function<void()>> changes{
        [&] { radio.Step(100'000); }, [&] { radio.Step(-100'000); }, [&] { radio.RecallPreset(5); },
        [&] { radio.RecallPreset(3); }};
    for (const std::function<void()>& change : changes) {
        const std::set<std::string> written = Written(change);
        EXPECT_THAT(written, ::testing::Contains("10"));
        for (const std::string& name : written)
            EXPECT_TRUE(name == "10" || name.starts_with(".10.")) << name;
    }
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_EQ(memory.LoadSlot(3), "98200000");
}

}  // namespace
}  // namespace mirelkan
