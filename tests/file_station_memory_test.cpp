/*
 * Saves and loads slot texts through FileStationMemory and checks both what comes back and what
 * lies on disk. The fixture gives each test its own directory, and helpers read raw files, count
 * leftovers and turn a StoreError into text to compare. Failures are provoked by an entry of the
 * wrong kind or a file size limit, while forked children share the parent's directory to test
 * kills and simultaneous saves. The last test changes environment variables to check where the
 * store is placed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "memory/file_station_memory.h"
#include "memory/store_error.h"
#include "tests/support/temporary_directory.h"

namespace mirelkan {
namespace {

namespace fs = std::filesystem;

// Reads the bytes straight from disk, so a test can check the stored form without relying on
// LoadSlot. A missing file gives "" just as an empty one does.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names in the key directory other than the values themselves: leftovers of a save.
int StrayFiles(const fs::path& keyDirectory) {
    // The iterator throws if the directory does not exist, so the key directory must have been
    // created first.
    int stray = 0;
    for (const auto& entry : fs::directory_iterator(keyDirectory))
        if (entry.path().filename().string().starts_with(".")) ++stray;
    return stray;
}

// Returns the message, or a text no test here expects when nothing is thrown, so one comparison
// checks both that the operation failed and how. Other exception types pass through and fail the
// test.
template <typename Operation>
std::string StoreErrorOf(Operation operation) {
    try {
        operation();
    } catch (const StoreError& error) {
        return error.what();
    }
    return "no error";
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
    // An empty text still makes a file, unlike a slot never written, though both load as "".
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

TEST_F(StationMemoryTest, ReadsTextUpToItsFirstNul) {
    // The length counts 8 digits, the NUL and 7 letters; without it the string itself would end at
    // the NUL.
    memory.SaveSlot(4, std::string("98200000\0garbage", 16));
    EXPECT_EQ(memory.LoadSlot(4), "98200000");
}

TEST_F(StationMemoryTest, ValueThatIsNotAFileHasAnInvalidDataTypeAndCannotBeReplaced) {
    memory.SaveSlot(1, "98200000");
    fs::create_directory(Value("5"));

    EXPECT_EQ(StoreErrorOf([&] { memory.LoadSlot(5); }), "Invalid data type for '5'");
    EXPECT_EQ(StoreErrorOf([&] { memory.SaveSlot(5, "1"); }), "Failed to set data for '5'");
    EXPECT_EQ(StrayFiles(memory.KeyDirectory()), 0);
    EXPECT_EQ(memory.LoadSlot(1), "98200000");
}

TEST_F(StationMemoryTest, KeyThatCannotBeCreatedFailsToSetData) {
    fs::create_directories(root.Path() / "Software");
    // A regular file stands where the key directory belongs, so no value can be created beneath
    // it. Loading from there still reads as never written.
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
    // SIGXFSZ ends the process by default; once ignored, the write past the limit fails with an
    // error that SaveSlot can report.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again without privileges. The 10,000-byte
    // text crosses it partway.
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
// or empty one, and the neighbouring slot is never touched.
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
        // The delay grows from 200 to 6050 microseconds over the 40 rounds, so the kills are
        // spread over different moments of the child's loop.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 150 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string text = memory.LoadSlot(2);
        ASSERT_TRUE(text == a || text == b) << "round " << round << ": " << text.size() << " bytes";
    }
    EXPECT_EQ(memory.LoadSlot(3), "98200000");
}

// Two programs saving different slots at once, starting from a store that does not exist yet.
TEST_F(StationMemoryTest, ConcurrentWritersOfDifferentSlotsLoseNothing) {
    auto writeSlot = [&](int slot) {
        pid_t child = fork();
        if (child == 0) {
            bool ok = true;
            // That makes 201 saves, so slot 1 ends at 1 * 1000 + 200 = 1200 and slot 6 at 6200.
            for (int i = 0; i <= 200; ++i) {
                try {
                    memory.SaveSlot(slot, std::to_string(slot * 1000 + i));
                } catch (const StoreError&) {
                    ok = false;
                }
            }
            // _exit skips destructors and the rest of the test run, which belong to the parent;
            // the exit code carries the result back.
            _exit(ok ? 0 : 1);
        }
        return child;
    };
    pid_t first = writeSlot(1), second = writeSlot(6);
    int firstStatus = -1, secondStatus = -1;
    waitpid(first, &firstStatus, 0);
    waitpid(second, &secondStatus, 0);
    EXPECT_EQ(firstStatus, 0);
    EXPECT_EQ(secondStatus, 0);
    EXPECT_EQ(memory.LoadSlot(1), "1200");
    EXPECT_EQ(memory.LoadSlot(6), "6200");
}

// Sets a variable, or unsets it when given no value, and restores the earlier state on
// destruction. It keeps the name's pointer, not a copy, so the name must outlive the object, as
// the literals here do.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied before setenv, which may invalidate getenv's pointer. With old_ left empty, the
        // destructor unsets the variable instead of setting it to "".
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

TEST(StationMemoryLocation, FollowsTheXdgConfigHome) {
    ScopedEnvironment home("HOME", "/home/listener");
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", "/tmp/elsewhere");
        EXPECT_EQ(FileStationMemory::ForCurrentUser().KeyDirectory(),
                  fs::path("/tmp/elsewhere/mirelkan/Software/Mirelkan"));
    }
    // Unset, empty and relative values each fall back to .config under HOME.
    for (std::optional<std::string> ignored : {std::optional<std::string>{}, {""}, {"relative"}}) {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(FileStationMemory::ForCurrentUser().KeyDirectory(),
                  fs::path("/home/listener/.config/mirelkan/Software/Mirelkan"));
    }
}

}  // namespace
}  // namespace mirelkan
