#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "memory/file_station_memory.h"
#include "memory/slot_text.h"
#include "memory/station_name.h"
#include "memory/store_error.h"
#include "tests/support/file_text.h"
#include "tests/support/store_error_of.h"
#include "tests/support/temporary_directory.h"

namespace mirelkan {
namespace {

using testing::FileText;
using testing::StoreErrorOf;

namespace fs = std::filesystem;

// Names in the key directory other than the values themselves: leftovers of a save.
int StrayFiles(const fs::path& keyDirectory) {
    int stray = 0;
    for (const auto& entry : fs::directory_iterator(keyDirectory))
        if (entry.path().filename().string().starts_with(".")) ++stray;
    return stray;
}

class StationMemoryTest : public ::testing::Test {
protected:
    testing::TemporaryDirectory root;
    FileStationMemory memory{root.Path()};
    fs::path Value(const std::string& name) const { return memory.KeyDirectory() / name; }
};

TEST_F(StationMemoryTest, NeverWrittenSlotsReadEmptyAndReadingCreatesNothing) {
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 10}) EXPECT_EQ(memory.LoadSlot(slot), "") << slot;
    EXPECT_FALSE(fs::exists(root.Path() / "Software"));
}

TEST_F(StationMemoryTest, KeepsEachTextExactlyInAFileNamedByTheSlot) {
    memory.SaveSlot(10, "98200000");
    memory.SaveSlot(3, "");
    memory.SaveSlot(0, " 98200000");

    EXPECT_EQ(memory.KeyDirectory(), root.Path() / "Software" / "Mirelkan");
    EXPECT_EQ(FileText(Value("10")), "98200000");
    EXPECT_TRUE(fs::is_regular_file(Value("3")));
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_EQ(memory.LoadSlot(3), "");
    EXPECT_EQ(memory.LoadSlot(0), " 98200000");

    memory.SaveSlot(10, "115700000");
    EXPECT_EQ(memory.LoadSlot(10), "115700000");
    EXPECT_EQ(StrayFiles(memory.KeyDirectory()), 0);
}

TEST_F(StationMemoryTest, KeepsTheNightFaceInAFileNamedNightBesideTheSlots) {
    memory.SaveSlot(10, "98200000");
    memory.SaveValue("Night", "1");
    EXPECT_EQ(FileText(Value("Night")), "1");
    EXPECT_EQ(memory.LoadValue("Night"), "1");
    memory.SaveValue("Night", "0");
    EXPECT_EQ(memory.LoadValue("Night"), "0");
    EXPECT_EQ(memory.LoadSlot(10), "98200000");
    EXPECT_EQ(StrayFiles(memory.KeyDirectory()), 0);

    fs::remove(Value("Night"));
    fs::create_directory(Value("Night"));
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadValue("Night"); }), "Invalid data type for 'Night'");
    EXPECT_EQ(StoreErrorOf([&] { memory.SaveValue("Night", "1"); }),
              "Failed to set data for 'Night'");
}

TEST_F(StationMemoryTest, ReadsTextUpToItsFirstNul) {
    memory.SaveSlot(4, std::string("98200000\0garbage", 16));
    EXPECT_EQ(memory.LoadSlot(4), "98200000");
}

// A file of the given size: its start written, the rest a hole that reads as NULs.
void WriteSparse(const fs::path& path, const std::string& start, off_t size) {
    std::ofstream(path, std::ios::binary) << start;
    fs::resize_file(path, static_cast<std::uintmax_t>(size));
}

// Whatever the file holds, at most a bounded start of it is read. A text longer than the limit
// comes back cut and marked, so that it cannot pass for a frequency, and is its own round trip.
TEST_F(StationMemoryTest, ReadsABoundedStartOfALongText) {
    const std::string limit(SlotTextLimit, '9');
    const std::string cut = std::string(SlotTextLimit - CutMark.size(), '9') + std::string(CutMark);
    constexpr off_t FourGiB = off_t{4} << 30;
    const struct {
        const char* what;
        std::string start;
        off_t size;
        std::string text;
    } cases[] = {
        {"just at the limit", limit, SlotTextLimit, limit},
        {"one byte over", limit + "9", SlotTextLimit + 1, cut},
        {"over, NUL just after the limit", limit + "9", SlotTextLimit + 2, cut},
        {"NUL just after the limit", limit, SlotTextLimit + 1, limit},
        {"4 GiB, digits then a hole", limit + limit, FourGiB, cut},
        {"4 GiB, a short text then a hole", "98200000", FourGiB, "98200000"},
        {"4 GiB hole", "", FourGiB, ""},
    };
    fs::create_directories(memory.KeyDirectory());
    for (const auto& c : cases) {
        WriteSparse(Value("10"), c.start, c.size);
        const std::string text = memory.LoadSlot(10);
        EXPECT_EQ(text, c.text) << c.what;
        memory.SaveSlot(10, text);
        EXPECT_EQ(memory.LoadSlot(10), c.text) << c.what << ", saved again";
    }
}

TEST_F(StationMemoryTest, ValueThatIsNotAFileHasAnInvalidDataTypeAndCannotBeReplaced) {
    memory.SaveSlot(1, "98200000");
    fs::create_directory(Value("5"));

    EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(5); }), "Invalid data type for '5'");
    EXPECT_EQ(StoreErrorOf([&] { memory.SaveSlot(5, "1"); }), "Failed to set data for '5'");
    EXPECT_EQ(StrayFiles(memory.KeyDirectory()), 0);
    EXPECT_EQ(memory.LoadSlot(1), "98200000");
}

// A FIFO with no writer would block a reader for ever, and a device may never end: neither is
// read, whether in place or through a link.
TEST_F(StationMemoryTest, FifoOrDeviceInPlaceOfAValueHasAnInvalidDataType) {
    fs::create_directories(memory.KeyDirectory());
    ASSERT_EQ(mkfifo(Value("2").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Value("3"));
    fs::create_symlink(Value("2"), Value("4"));

    EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(2); }), "Invalid data type for '2'");
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(3); }), "Invalid data type for '3'");
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(4); }), "Invalid data type for '4'");
}

TEST_F(StationMemoryTest, KeyThatCannotBeCreatedFailsToSetData) {
    fs::create_directories(root.Path() / "Software");
    std::ofstream(root.Path() / "Software" / "Mirelkan") << "not a key";

    EXPECT_EQ(StoreErrorOf([&] { memory.SaveSlot(10, "98200000"); }),
              "Failed to set data for '10'");
    EXPECT_EQ(memory.LoadSlot(10), "");
}

// A file size limit makes the write fail part-way, as a full disk would.
TEST_F(StationMemoryTest, FailedWriteLeavesTheOldTextAndNoPartialFile) {
    memory.SaveSlot(7, "98200000");

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = StoreErrorOf([&] { memory.SaveSlot(7, std::string(10'000, '9')); });
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error, "Failed to set data for '7'");
    EXPECT_EQ(memory.LoadSlot(7), "98200000");
    EXPECT_EQ(StrayFiles(memory.KeyDirectory()), 0);
}

// A writer killed at arbitrary instants: the slot always holds one whole text, never a torn
// or empty one, and the neighbouring slot is never touched. What the killed writer left behind
// goes with the next save of that slot.
TEST_F(StationMemoryTest, KillAtAnyInstantLeavesTheOldOrTheNewText) {
    const std::string a(3000, 'a'), b(3000, 'b');
    memory.SaveSlot(2, a);
    memory.SaveSlot(3, "98200000");
    for (int round = 0; round < 40; ++round) {
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0;; ++i) memory.SaveSlot(2, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 150 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string text = memory.LoadSlot(2);
        ASSERT_TRUE(text == a || text == b) << "round " << round << ": " << text.size() << " bytes";
        memory.SaveSlot(2, text);
        ASSERT_EQ(StrayFiles(memory.KeyDirectory()), 0) << "round " << round;
    }
    EXPECT_EQ(memory.LoadSlot(3), "98200000");
}

// Temporary files as writers leave them: a save removes those of its own slot whose writer is
// gone, and nothing else.
TEST_F(StationMemoryTest, SaveRemovesOnlyItsOwnSlotsLeftoversWhoseWriterIsGone) {
    fs::create_directories(memory.KeyDirectory());
    auto leave = [&](const std::string& name) { std::ofstream(Value(name)) << "1"; };
    leave(".2.Ab3dEf");   // slot 2, writer gone
    leave(".2.k9Lm0p");   // slot 2, writer gone
    leave(".3.Ab3dEf");   // another slot's
    leave(".20.Ab3dEf");  // another slot's, of the same start
    leave(".2.Ab3dEf~");  // not a name a writer makes
    leave(".2.Writer");   // slot 2, writer at work: its file is locked
    const int writer = open(Value(".2.Writer").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    ASSERT_EQ(mkfifo(Value(".2.FiFo00").c_str(), 0600), 0);
    fs::create_symlink(Value("2"), Value(".2.LiNk00"));

    memory.SaveSlot(2, "98200000");
    close(writer);

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(memory.KeyDirectory()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"2", ".3.Ab3dEf", ".20.Ab3dEf", ".2.Ab3dEf~",
                                           ".2.Writer", ".2.FiFo00", ".2.LiNk00"}));
    EXPECT_EQ(memory.LoadSlot(2), "98200000");
}

// Saving the text a value holds already writes nothing, neither the file nor its folder: a car
// PC's SD card wears with every flushed write. Any other text, or a link in place of the file,
// is written as ever.
TEST_F(StationMemoryTest, SavingTheTextAlreadyThereLeavesItsFileUntouched) {
    const auto fileOf = [&](const std::string& name) {
        struct stat status {};
        EXPECT_EQ(lstat(Value(name).c_str(), &status), 0) << name;
        return std::make_pair(status.st_ino,
                              status.st_mtim.tv_nsec + status.st_mtim.tv_sec * 1'000'000'000LL);
    };
    memory.SaveSlot(10, "98200000");
    memory.SaveValue("Night", "1");
    memory.SaveName(3, "Radio Paradise");
    const auto slot = fileOf("10"), night = fileOf("Night"), name = fileOf("Names/3");

    memory.SaveSlot(10, "98200000");
    memory.SaveValue("Night", "1");
    memory.SaveName(3, "Radio Paradise");
    EXPECT_EQ(fileOf("10"), slot);
    EXPECT_EQ(fileOf("Night"), night);
    EXPECT_EQ(fileOf("Names/3"), name);

    // The new file is made while the old one is still there: another file.
    memory.SaveSlot(10, "98300000");
    EXPECT_NE(fileOf("10").first, slot.first);
    for (const std::string text : {"9820000", "982000000", ""}) {
        memory.SaveSlot(10, text);
        EXPECT_EQ(memory.LoadSlot(10), text);
    }

    fs::create_directories(root.Path() / "elsewhere");
    std::ofstream(root.Path() / "elsewhere" / "text") << "98200000";
    fs::create_symlink(root.Path() / "elsewhere" / "text", Value("4"));
    memory.SaveSlot(4, "98200000");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Value("4"))));
    EXPECT_EQ(memory.LoadSlot(4), "98200000");
}

// Programs saving at once, starting from a store that does not exist yet: two on the same slot,
// each removing the other's leftovers as it saves, and one on another slot. No save fails, each
// slot ends with a last text written to it, and nothing is left behind.
TEST_F(StationMemoryTest, ConcurrentWritersLoseNothing) {
    constexpr int Saves = 200;
    auto writer = [&](int slot, int base) {
        pid_t child = fork();
        if (child == 0) {
            bool ok = true;
            for (int i = 0; i <= Saves; ++i) {
                try {
                    memory.SaveSlot(slot, std::to_string(base + i));
                } catch (const StoreError&) {
                    ok = false;
                }
            }
            _exit(ok ? 0 : 1);
        }
        return child;
    };
    const pid_t writers[] = {writer(1, 1000), writer(1, 5000), writer(6, 6000)};
    for (pid_t child : writers) {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    const std::string last = memory.LoadSlot(1);
    EXPECT_TRUE(last == "1200" || last == "5200") << last;
    EXPECT_EQ(memory.LoadSlot(6), "6200");
    EXPECT_EQ(StrayFiles(memory.KeyDirectory()), 0);
}

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Names: files named by the slot in a folder "Names" beside the slots' files.
TEST_F(StationMemoryTest, NamesLiveInTheirOwnFolderAndLeaveTheSlotsAlone) {
    memory.SaveSlot(3, "98200000");
    memory.SaveName(3, "Radio Paradise");
    memory.SaveName(0, "\u6771\u4eac FM");

    EXPECT_EQ(FileText(Value("Names") / "3"), "Radio Paradise");
    EXPECT_EQ(FileText(Value("Names") / "0"), "\u6771\u4eac FM");
    EXPECT_EQ(FileText(Value("3")), "98200000");
    EXPECT_EQ(memory.LoadName(3), "Radio Paradise");
    EXPECT_EQ(memory.LoadName(0), "\u6771\u4eac FM");
    EXPECT_EQ(memory.LoadName(1), "");
    EXPECT_EQ(StrayFiles(Value("Names")), 0);

    memory.SaveSlot(3, "100000000");
    EXPECT_EQ(memory.LoadName(3), "Radio Paradise");
}

TEST_F(StationMemoryTest, ClearedNameRemovesItsFile) {
    memory.SaveName(5, "Radio Paradise");
    memory.SaveName(5, "");
    EXPECT_FALSE(fs::exists(Value("Names") / "5"));
    EXPECT_EQ(memory.LoadName(5), "");
    memory.SaveName(6, " \n ");
    EXPECT_FALSE(fs::exists(Value("Names") / "6"));
    // Clearing a name never given creates nothing.
    memory.SaveName(7, "");
    EXPECT_EQ(memory.LoadName(7), "");
}

// A name is outside text: whatever a file holds is read bounded and made plain.
TEST_F(StationMemoryTest, NameFilesAreReadBoundedAndPlain) {
    fs::create_directories(Value("Names"));
    std::ofstream(Value("Names") / "1") << std::string("Radio\nParadise\0junk", 19);
    WriteSparse(Value("Names") / "2", std::string(SlotTextLimit * 2, 'x'), off_t{4} << 30);
    fs::create_directory(Value("Names") / "4");

    EXPECT_EQ(memory.LoadName(1), "Radio Paradise");
    EXPECT_EQ(memory.LoadName(2), std::string(StationNameLimit - 1, 'x') + std::string(CutMark));
    EXPECT_EQ(StoreErrorOf([&] { memory.LoadName(4); }), "Invalid data type for 'Names/4'");
    EXPECT_EQ(StoreErrorOf([&] { memory.SaveName(4, "x"); }), "Failed to set data for 'Names/4'");
}

TEST(StationMemoryLocation, FollowsTheXdgConfigHome) {
    ScopedEnvironment home("HOME", "/home/listener");
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", "/tmp/elsewhere");
        EXPECT_EQ(FileStationMemory::ForCurrentUser().KeyDirectory(),
                  fs::path("/tmp/elsewhere/mirelkan/Software/Mirelkan"));
    }
    for (std::optional<std::string> ignored : {std::optional<std::string>{}, {""}, {"relative"}}) {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(FileStationMemory::ForCurrentUser().KeyDirectory(),
                  fs::path("/home/listener/.config/mirelkan/Software/Mirelkan"));
    }
}

}  // namespace
}  // namespace mirelkan
