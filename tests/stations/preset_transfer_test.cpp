/*
 * Runs the import, export and list commands against a temporary preset store and checks the
 * outcome they return, the files they write and the slots they leave behind. A fixture owns the
 * store and a scratch directory, and each test fills the slots, runs a command through
 * RunStationsOnStore and compares snapshots of the presets taken before and after. Slots hold a
 * frequency 10.7 MHz above the station's own, so expected slot texts and the MHz values in files
 * differ by that amount. An import also writes an undo file, whose path the fixture hands to each
 * command.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "command/command_stations.h"
#include "memory/station_memory.h"
#include "radio/preset_keys.h"
#include "stations/station_file.h"
#include "tests/stations/quoted_path.h"
#include "tests/stations/station_samples.h"
#include "tests/support/file_text.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/temporary_station_memory.h"

namespace mirelkan {
namespace {

using testing::FileText;
using testing::Quoted;

namespace fs = std::filesystem;

using Word = RadioCommand::Word;

// Every preset slot's text and name, key 1 first.
struct Presets {
    std::array<std::string, 8> texts;
    std::array<std::string, 8> names;
    bool operator==(const Presets&) const = default;
};

// Takes a copy, so a snapshot from before a command stays as it was while the store changes. The
// arrays hold eight entries, so PresetKeyCount must not exceed eight; key 1 lands at index 0.
Presets PresetsIn(const StationMemory& memory) {
    Presets presets;
    for (int key = 1; key <= PresetKeyCount; ++key) {
        presets.texts[key - 1] = memory.LoadSlot(SlotOfPresetKey(key));
        presets.names[key - 1] = memory.LoadName(SlotOfPresetKey(key));
    }
    return presets;
}

// Binary mode keeps line ends as given on every system, which the byte-for-byte comparisons rely
// on. The temporary stream closes at the end of the statement, so the file is complete when this
// returns.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PresetTransfer : public ::testing::Test {
protected:
    // Members are initialized in the order declared: store must come before memory, which refers
    // into it, and files before undo, which is built from its path.
    testing::TemporaryStationMemory store;
    testing::TemporaryDirectory files;
    const StationMemory& memory = store.Memory();
    fs::path undo = files.Path() / "config" / "presets-before-import.radio";

    // Without picks the file's own order or keys decide; with them, the numbers choose stations
    // from the file's list.
    CommandOutcome Run(Word word, const fs::path& file, std::vector<int> picks = {}) {
        return RunStationsOnStore({.word = word, .text = Utf8Name(file), .picks = std::move(picks)},
                                  memory, undo);
    }
    fs::path Sample(const std::string& name, const std::string& text) {
        WriteFile(files.Path() / name, text);
        return files.Path() / name;
    }

    // Eight presets with names as people write them, one key with a frequency but no name.
    void StoreEightPresets() {
        // Commas, quotes and a tab put the CSV quoting to the test, and the other scripts the
        // UTF-8 handling. The empty name belongs to key 5. There must be at least PresetKeyCount
        // entries.
        const char* const names[] = {
            "Comma, Radio", "Say \"hello\"",      "北京音乐广播", "רדיו תל אביב", "",
            "Ünï çødé",     "Tab\tand, \"both\"", "Late Night"};
        for (int key = 1; key <= PresetKeyCount; ++key) {
            const int station = 87'500'000 + key * 2'050'000;  // 89.55 ... 103.9 MHz
            // Key 1 is 89.55 MHz, so its slot gets 100250000, and key 8 at 103.9 MHz gets
            // 114600000.
            memory.SaveSlot(SlotOfPresetKey(key), std::to_string(station + 10'700'000));
            memory.SaveName(SlotOfPresetKey(key), names[key - 1]);
        }
    }
    // An empty text marks a slot without a preset.
    void ClearPresets() {
        for (int key = 1; key <= PresetKeyCount; ++key) {
            memory.SaveSlot(SlotOfPresetKey(key), "");
            memory.SaveName(SlotOfPresetKey(key), "");
        }
    }
};

TEST_F(PresetTransfer, RoundTripGivesTheSameSlotsAndNamesInBothFormats) {
    StoreEightPresets();
    const Presets before = PresetsIn(memory);
    for (const char* name : {"presets.radio", "presets.csv"}) {
        SCOPED_TRACE(name);
        const fs::path file = files.Path() / name;
        EXPECT_EQ(Run(Word::Export, file),
                  (CommandOutcome{0, "8 presets written to " + Utf8Name(file) + "\n"}));
        // Emptied before the import, so that presets still there from before cannot make the
        // comparison pass.
        ClearPresets();
        ASSERT_NE(PresetsIn(memory), before);
        const CommandOutcome imported = Run(Word::Import, file);
        EXPECT_EQ(imported.exitStatus, 0) << imported.text;
        EXPECT_EQ(PresetsIn(memory), before);
    }
    // The CSV shows the station's frequency, not the slot's: 100250000 comes out as 89.55. Its
    // lines end in CRLF on every system.
    EXPECT_TRUE(FileText(files.Path() / "presets.csv").starts_with("key,MHz,name\r\n1,89.55,"));
}

// Both systems write the same bytes, so a file from either imports on the other and comes back
// unchanged.
TEST_F(PresetTransfer, AFileWrittenOnOneSystemImportsOnTheOtherAndBack) {
    StoreEightPresets();
    const Presets stored = PresetsIn(memory);
    // These samples hold the presets of StoreEightPresets, so a change to its names or frequencies
    // needs the same change in both samples.
    for (const auto& [name, text] : {std::pair{"moved.radio", testing::ExportedRadio},
                                     std::pair{"moved.csv", testing::ExportedCsv}}) {
        SCOPED_TRACE(name);
        ClearPresets();
        const CommandOutcome imported = Run(Word::Import, Sample(name, text));
        EXPECT_EQ(imported.exitStatus, 0) << imported.text;
        EXPECT_EQ(PresetsIn(memory), stored);
        // The extension is kept because the export takes its format from it.
        const fs::path back =
            files.Path() / (std::string("back") + fs::path(name).extension().string());
        EXPECT_EQ(Run(Word::Export, back).exitStatus, 0);
        EXPECT_EQ(FileText(back), text);
    }
}

TEST_F(PresetTransfer, ExportToStandardOutputLeavesEmptyKeysOut) {
    memory.SaveSlot(SlotOfPresetKey(8), "118650000");
    memory.SaveName(SlotOfPresetKey(8), "Eight");
    // A text that is no number counts as an empty key: key 2 is left out and the export still
    // succeeds.
    memory.SaveSlot(SlotOfPresetKey(2), "not a frequency");
    // With "-" the outcome's text is the exported file itself instead of a message. 118650000 less
    // 10700000 gives the 107950000 on both lines.
    EXPECT_EQ(RunStationsOnStore({.word = Word::Export, .text = "-"}, memory, undo),
              (CommandOutcome{0, "[Buttons]\n8=107950000\n\n[Stations]\n107950000=Eight\n"}));
}

TEST_F(PresetTransfer, EachFormatImportsOntoItsKeys) {
    struct Case {
        const char* name;
        const char* text;
        // Slot texts, thus 10.7 MHz above the station: 108900000 stands for 98.2 MHz.
        std::array<const char*, 8> texts;  // key 1 first
    };
    const Case cases[] = {
        {"radio",
         testing::RadioSample,
         {"100300000", "103750000", "", "115000000", "", "", "", ""}},
        {"city.krp",
         testing::KRadioSample,
         {"100300000", "103750000", "112000000", "98600000", "106550000", "107100000", "108000000",
          "109800000"}},
        {"gnomeradio.xml",
         testing::GnomeradioSample,
         {"98800000", "111600000", "106500000", "", "", "", "", ""}},
        {"keyed.csv",
         testing::KeyedCsvSample,
         {"98200000", "", "108900000", "", "", "", "", "118650000"}},
        {"list",
         testing::ListCsvSample,
         {"105200000", "114400000", "98700000", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All eight keys are filled first, so the empty texts expected below show that an import
        // clears the keys its file does not set.
        StoreEightPresets();
        const CommandOutcome imported = Run(Word::Import, Sample(c.name, c.text));
        EXPECT_EQ(imported.exitStatus, 0) << imported.text;
        const Presets after = PresetsIn(memory);
        for (std::size_t key = 0; key < 8; ++key) EXPECT_EQ(after.texts[key], c.texts[key]) << key;
    }
    // Looks at what the last case left in the store, so a case added after "list" would change the
    // expected name.
    EXPECT_EQ(PresetsIn(memory).names[0], "Stadtradio");
}

TEST_F(PresetTransfer, ListAndPicksFromALongerList) {
    const fs::path city = Sample("city.krp", testing::KRadioSample);
    const CommandOutcome listed = Run(Word::ListStations, city);
    EXPECT_EQ(listed.exitStatus, 0);
    EXPECT_NE(listed.text.find(" 11  106.8 MHz  Zehn\n"), std::string::npos) << listed.text;
    // A station out of range is reported and passed over, while the command still succeeds.
    EXPECT_NE(listed.text.find("118.1 MHz is outside 64.0 to 110.0 MHz: skipped"),
              std::string::npos);

    // The picks are numbers from the listing, and their order decides the keys: 11 goes to key 1
    // and 2 to key 2. Number 11 at 106.8 MHz is therefore stored as 117500000.
    const CommandOutcome picked = Run(Word::Import, city, {11, 2});
    EXPECT_EQ(picked.exitStatus, 0) << picked.text;
    const Presets after = PresetsIn(memory);
    EXPECT_EQ(after.texts[0], "117500000");
    EXPECT_EQ(after.names[0], "Zehn");
    EXPECT_EQ(after.texts[1], "103750000");
    EXPECT_EQ(after.names[1], "Klassik");
    EXPECT_EQ(after.texts[2], "");
    EXPECT_NE(picked.text.find("Set keys 1 and 2 from "), std::string::npos) << picked.text;

    EXPECT_EQ(Run(Word::Import, city, {12}).exitStatus, 1);
}

TEST_F(PresetTransfer, TheUndoFileRestoresWhatWasThere) {
    StoreEightPresets();
    // The sample fills all eight keys, so restoring must also empty key 6 again, not just put
    // seven presets back.
    memory.SaveSlot(SlotOfPresetKey(6), "");
    memory.SaveName(SlotOfPresetKey(6), "");
    const Presets before = PresetsIn(memory);
    const CommandOutcome imported = Run(Word::Import, Sample("city.krp", testing::KRadioSample));
    ASSERT_EQ(imported.exitStatus, 0) << imported.text;
    EXPECT_NE(imported.text.find("'import " + Utf8Name(undo) + "' puts them back"),
              std::string::npos)
        << imported.text;
    ASSERT_NE(PresetsIn(memory), before);

    const fs::path kept = files.Path() / "kept.radio";
    // The second import is given the same undo path to write to, so a copy keeps the file it reads
    // apart from the one it writes.
    fs::copy_file(undo, kept);
    EXPECT_EQ(Run(Word::Import, kept).exitStatus, 0);
    EXPECT_EQ(PresetsIn(memory), before);
}

TEST_F(PresetTransfer, ARefusedFileChangesNothingAndSaysWhy) {
    StoreEightPresets();
    const Presets before = PresetsIn(memory);
    std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE b [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    for (int level = 1; level < 10; ++level)
        bomb += "<!ENTITY a" + std::to_string(level) + " \"&a;&a;&a;&a;&a;&a;&a;&a;\">\n";
    bomb += "]>\n<gnomeradio><station name=\"&a9;\" freq=\"98.2\"/></gnomeradio>\n";
    std::string junk;
    for (int at = 0; at < 4096; ++at) junk += static_cast<char>((at * 7919) % 256);
    fs::create_directory(files.Path() / "folder");
    {
        // The inner block closes the stream, so the whole file is on disk before the import looks
        // at it. Each row is 32 bytes, which makes 3276800 rows for 100 MiB.
        std::ofstream huge(files.Path() / "huge.csv", std::ios::binary);
        const std::string row = "98.2,A station of the huge file\n";
        for (std::size_t size = 0; size < (100u << 20); size += row.size()) huge << row;
    }
    struct Case {
        fs::path file;
        std::string says;
    };
    const Case cases[] = {
        {Sample("cut.krp", std::string(testing::KRadioSample).substr(0, 300)), ", line 7: "},
        {Sample("bomb.xml", bomb), " not read."},
        {files.Path() / "huge.csv", "is larger than 1 MiB: a station list is kilobytes."},
        {Sample("junk.csv", junk), "line 1: binary data, not a station list."},
        {files.Path() / "folder", "is a directory."},
        {files.Path() / "missing.radio", ": No such file or directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8Name(c.file));
        const CommandOutcome refused = Run(Word::Import, c.file);
        EXPECT_EQ(refused.exitStatus, 1);
        EXPECT_TRUE(refused.text.starts_with(Quoted(c.file))) << refused.text;
        EXPECT_NE(refused.text.find(c.says), std::string::npos) << refused.text;
        EXPECT_EQ(PresetsIn(memory), before);
        // The undo file is not written for a refused import, so a refusal cannot replace an
        // earlier one. No case here succeeds, so the check holds for each in turn.
        EXPECT_FALSE(fs::exists(undo));
    }
}

}  // namespace
}  // namespace mirelkan
