#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "command/command_stations.h"
#include "memory/file_station_memory.h"
#include "radio/preset_keys.h"
#include "stations/station_file.h"
#include "tests/stations/quoted_path.h"
#include "tests/support/temporary_directory.h"

namespace mirelkan {
namespace {

using testing::Quoted;

namespace fs = std::filesystem;

using Word = RadioCommand::Word;

std::string RefusalOf(const fs::path& path) {
    try {
        ReadStationFile(path);
    } catch (const StationFileError& error) {
        return error.what();
    }
    return "accepted";
}

// A FIFO would block the reading until a writer came, a device might never end: neither is
// opened.
TEST(StationFileSafety, OnlyARegularFileIsOpened) {
    testing::TemporaryDirectory directory;
    const fs::path fifo = directory.Path() / "stations.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(RefusalOf(fifo), Quoted(fifo) + " is not a regular file");
    EXPECT_EQ(RefusalOf("/dev/zero"), "'/dev/zero' is not a regular file");
    EXPECT_EQ(RefusalOf(directory.Path()), Quoted(directory.Path()) + " is a directory");
    // A link to a regular file is followed: people keep lists where they like.
    std::ofstream(directory.Path() / "list.csv") << "98.2,A\n";
    fs::create_symlink(directory.Path() / "list.csv", directory.Path() / "link.csv");
    EXPECT_EQ(ReadStationFile(directory.Path() / "link.csv").stations.size(), 1u);
}

// Two files of eight stations each, imported by a child in turn until it is killed: after any
// kill, every slot and name holds one file's text or the other's, whole.
TEST(StationFileSafety, AKillAtAnyMomentOfAnImportLeavesEverySlotWhole) {
    testing::TemporaryDirectory directory;
    const FileStationMemory memory(directory.Path() / "store");
    std::array<fs::path, 2> files = {directory.Path() / "a.csv", directory.Path() / "b.csv"};
    std::set<std::string> texts = {""};
    std::set<std::string> names = {""};
    for (int file = 0; file < 2; ++file) {
        std::ofstream out(files[file]);
        out << "key,MHz,name\n";
        for (int key = 1; key <= PresetKeyCount; ++key) {
            const int station = 88'000'000 + file * 10'000'000 + key * 100'000;
            const std::string name = "File " + std::to_string(file) + " key " +
                                     std::to_string(key) + std::string(20, 'x');
            out << key << "," << station / 1e6 << "," << name << "\n";
            texts.insert(std::to_string(station + 10'700'000));
            names.insert(name);
        }
    }
    const fs::path undo = directory.Path() / "undo.radio";
    const auto import = [&](int file) {
        return RunStationsOnStore({.word = Word::Import, .text = files[file].string()}, memory,
                                  undo);
    };
    // How long one import takes here, so that the kills spread over the whole of one.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(import(1).exitStatus, 0);
    ASSERT_EQ(import(0).exitStatus, 0);
    const auto took = (std::chrono::steady_clock::now() - started) / 2;
    int mixed = 0;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Starts importing the other file at once, and says so.
            ::close(ready[0]);
            (void)!::write(ready[1], "!", 1);
            for (int at = 1;; ++at) import(at % 2);
        }
        ::close(ready[1]);
        char told = 0;
        (void)!::read(ready[0], &told, 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(took * (round % 20) / 10);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        std::set<char> from;
        for (int key = 1; key <= PresetKeyCount; ++key) {
            const int slot = SlotOfPresetKey(key);
            if (!memory.LoadName(slot).empty()) from.insert(memory.LoadName(slot)[5]);
            EXPECT_TRUE(texts.count(memory.LoadSlot(slot))) << memory.LoadSlot(slot);
            EXPECT_TRUE(names.count(memory.LoadName(slot))) << memory.LoadName(slot);
        }
        if (from.size() > 1) ++mixed;
        // The undo file, replaced whole as well, is always one that imports.
        if (fs::exists(undo)) {
            EXPECT_NO_THROW(ReadStationFile(undo));
        }
    }
    // How many kills fell inside an import, as the test's own measure of its reach.
    RecordProperty("KillsWithinAnImport", mixed);
}

}  // namespace
}  // namespace mirelkan
