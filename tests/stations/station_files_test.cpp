/*
 * Checks the path of a station file from text to presets: listed MHz become hertz on the raster,
 * the text's content picks a reader, and the resulting StationList is planned onto eight keys or
 * printed. The samples come from station_samples.h, so the line numbers, counts and names expected
 * here are tied to that header and must change with it. A bad entry either is skipped with a note
 * in the list or refuses the whole file with a StationFileError, and both messages are compared as
 * text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "stations/csv_file.h"
#include "stations/preset_stations.h"
#include "stations/radio_file.h"
#include "stations/station_file.h"
#include "stations/station_raster.h"
#include "stations/xml_document.h"
#include "tests/stations/station_samples.h"

namespace mirelkan {
namespace {

using testing::GnomeradioSample;
using testing::KeyedCsvSample;
using testing::KRadioSample;
using testing::ListCsvSample;
using testing::RadioSample;

// libxml2 stops at the first entity declared; XmlLite refuses the whole DTD, where it begins.
std::string EntitiesRefused(int entityLine) {
#ifdef _WIN32
    (void)entityLine;
    // The line is fixed at 2 because the samples that use this helper open their DOCTYPE on their
    // second line.
    return "line 2: a DTD with declarations is not read";
#else
    return "line " + std::to_string(entityLine) + ": entities declared in the file are not read";
#endif
}

// Turns the outcome into a string, so that a text wrongly accepted fails the comparison with
// "accepted" beside the expected refusal. An exception of another type is not caught and fails the
// test itself.
std::string RefusalOf(const std::string& text) {
    try {
        ReadStationText(text);
    } catch (const StationFileError& error) {
        return error.what();
    }
    return "accepted";
}

// The raster prefers whole 100 kHz channels within 30 kHz and otherwise takes the nearest 50 kHz
// step. So 93.03 is 30 kHz from 93.0 and goes there, while 93.04 is 40 kHz away and lands on
// 93.05.
TEST(ListedFrequency, ReadsMegahertzToTheHertzAndRoundsOntoTheRaster) {
    struct Case {
        const char* listed;
        std::int64_t hertz;    // as listed
        std::int64_t station;  // on the raster
    };
    const Case cases[] = {
        {"89.6252", 89'625'200, 89'600'000},  // a scan a quarter channel off: the channel
        {"93.05", 93'050'000, 93'050'000},    // a 50 kHz offset stays
        {"98.20", 98'200'000, 98'200'000},
        {" 98.2 ", 98'200'000, 98'200'000},
        {"101.2749", 101'274'900, 101'300'000},
        {"93.03", 93'030'000, 93'000'000},   // the tolerance's edge: still the channel
        {"93.04", 93'040'000, 93'050'000},   // past it: the nearest 50 kHz
        {"93.075", 93'075'000, 93'100'000},  // halfway between 50 kHz steps, in the tolerance
        {"95.835", 95'835'000, 95'850'000},
        {"100", 100'000'000, 100'000'000},
        {".5", 500'000, 500'000},
        {"89.12345678", 89'123'456, 89'100'000},  // finer than a hertz: dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        // The assertion ends the test at the first misread number, since the raster check below
        // starts from the table's hertz and not from what was parsed.
        ASSERT_EQ(ListedHertz(c.listed), c.hertz);
        EXPECT_EQ(OnRaster(c.hertz), c.station);
    }
    // What is not a plain decimal number gives no value rather than 0: signs, exponents, a decimal
    // comma, a second point, a lone point, and a number as large as 1000000.
    for (const char* none : {"", " ", "abc", "-5", "+5", "1e2", "89,6", "89.6.1", "1000000", "."})
        EXPECT_EQ(ListedHertz(none), std::nullopt) << none;
}

// Trailing zeros are dropped, but one decimal stays, so 100 MHz is written "100.0".
TEST(ListedFrequency, WritesMegahertzAsListsDo) {
    EXPECT_EQ(MegahertzText(89'600'000), "89.6");
    EXPECT_EQ(MegahertzText(93'050'000), "93.05");
    EXPECT_EQ(MegahertzText(100'000'000), "100.0");
}

// Stations come out by key, and the one without a button follows with key 0. A button without a
// name keeps an empty one, and a name is split from its frequency at the first '=', so "Klassik =
// Jazz" survives whole.
TEST(StationFiles, ReadTheRadioProgramsFileOntoItsButtons) {
    const StationList list = ReadStationText(RadioSample);
    EXPECT_TRUE(list.keyed);
    const std::vector<Station> expected = {
        {1, 89'600'000, "Radio One, the city's"},
        {2, 93'050'000, "Klassik = Jazz"},
        {4, 104'300'000, ""},
        {0, 107'700'000, "Off the buttons"},
    };
    EXPECT_EQ(list.stations, expected);
    ASSERT_EQ(list.skipped.size(), 1u);
    // The sample's button 9 leaves a note, and its 99.0 MHz is not among the stations either.
    EXPECT_EQ(list.skipped[0], "line 6: '9' is not a preset key: the keys are 1 to 8: skipped");
}

TEST(StationFiles, ReadAKRadioListInItsOrderOnTheRaster) {
    const StationList list = ReadStationText(KRadioSample);
    EXPECT_FALSE(list.keyed);
    // The sample holds twelve entries, and the fifth is out of band. Later stations therefore move
    // up one: "Acht", the tenth entry, is at index 8.
    ASSERT_EQ(list.stations.size(), 11u);
    EXPECT_EQ(list.stations[0], (Station{0, 89'600'000, "Radio Eins"}));
    EXPECT_EQ(list.stations[1], (Station{0, 93'050'000, "Klassik"}));
    EXPECT_EQ(list.stations[2], (Station{0, 101'300'000, "JAZZ"}));
    EXPECT_EQ(list.stations[3], (Station{0, 87'900'000, "Nord & Süd"}));
    EXPECT_EQ(list.stations[8], (Station{0, 102'650'000, "Acht"}));
    ASSERT_EQ(list.skipped.size(), 1u);
    EXPECT_EQ(list.skipped[0],
              "<FrequencyRadioStation> 5 (line 10): 118.1 MHz is outside 64.0 to 110.0 MHz: "
              "skipped");
}

TEST(StationFiles, ReadGnomeradiosListAndBothKindsOfCsv) {
    EXPECT_EQ(ReadStationText(GnomeradioSample).stations,
              (std::vector<Station>{{0, 88'100'000, "BBC Radio 2"},
                                    {0, 100'900'000, "Classic \"FM\""},
                                    {0, 95'800'000, "Capital"}}));
    // The rows stand in the order 3, 1, 8 and are expected sorted by key. A list without keys, as
    // below, keeps the file's order.
    const StationList keyed = ReadStationText(KeyedCsvSample);
    EXPECT_TRUE(keyed.keyed);
    EXPECT_EQ(keyed.stations, (std::vector<Station>{{1, 87'500'000, "Say \"hello\""},
                                                    {3, 98'200'000, "Hits, Hits, Hits"},
                                                    {8, 107'950'000, "Late"}}));
    const StationList listed = ReadStationText(ListCsvSample);
    EXPECT_FALSE(listed.keyed);
    EXPECT_EQ(listed.stations,
              (std::vector<Station>{
                  {0, 94'500'000, "Stadtradio"}, {0, 103'700'000, ""}, {0, 88'000'000, "Campus"}}));
}

TEST(StationFiles, ReplaceWhatIsNoUtf8InNamesAndKeepNamesWithinTheirBounds) {
    // The quoted name runs over a line break, which becomes a space. The 60 letters are cut to 39
    // and an ellipsis, 40 characters in all.
    const StationList list = ReadStationText("98.2,Bad \xFF byte\n99.1,\"two\nlines\"\n100.1," +
                                             std::string(60, 'x') + "\n");
    EXPECT_EQ(list.stations[0].name, "Bad \uFFFD byte");
    EXPECT_EQ(list.stations[1].name, "two lines");
    EXPECT_EQ(list.stations[2].name, std::string(39, 'x') + "\u2026");
}

// One bad row refuses a whole CSV, where the radio program's file only skips a key past 8. For a
// repeated key the line named is that of the second use.
TEST(StationFiles, RefuseWhatIsNoStationListNamingWhereAndWhy) {
    struct Case {
        std::string text;
        std::string refusal;
    };
    // The binary sample gives its length, 12, because a string built from the bare literal would
    // end at the first zero byte.
    const Case cases[] = {
        {"<KRadioStationList><StationList><FrequencyRadioStation><name>A</name>",
         "line 1: "},  // truncated XML: the parser's reason follows
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol "
         "\"lol\">\n]>\n<lolz>&lol;</lolz>",
         EntitiesRefused(3)},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<gnomeradio><station name=\"&x;\" freq=\"98.2\"/></gnomeradio>",
         EntitiesRefused(2)},
        {"<html><body>no stations</body></html>",
         "<html>: neither a KRadio station list nor a gnomeradio one"},
        {"<gnomeradio><station name=\"A\" freq=\"fast\"/></gnomeradio>",
         "<station> 1 (line 1): 'fast' is not a number of MHz"},
        {std::string("PK\x03\x04\x14\0\0\0junk", 12), "line 1: binary data, not a station list"},
        {"key,MHz,name\n1,98.2,\"open\n2,99.1,x\n", "line 2: a quoted field does not end"},
        {"key,MHz,name\n1,98.2,a\n1,99.1,b\n", "line 3: key 1 is given twice"},
        {"key,MHz,name\n9,98.2,a\n", "line 2: '9' is not a preset key: the keys are 1 to 8"},
        {"98.2,a\nabc,b\n", "line 2: 'abc' is not a number of MHz"},
        {"key,name\n1,a\n", "line 1: the header names no 'MHz' column"},
        {"[Buttons]\n1 89600000\n", "line 2: '1 89600000' is not NAME=VALUE"},
        {"[Buttons]\n1=89.6\n", "line 2: '89.6' is not a frequency in hertz"},
        {"[Buttons]\n1=89600000\n1=93000000\n", "line 3: key 1 is given twice"},
        {"", "the file holds no station"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string refusal = RefusalOf(c.text);
        EXPECT_TRUE(refusal.starts_with(c.refusal)) << refusal;
    }
}

// Nine levels of ten references each would be a thousand million "lol"s.
TEST(StationFiles, RefuseAnEntityBombAtItsFirstDeclaration) {
    std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level < 10; ++level) {
        bomb += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy) bomb += "&lol" + std::to_string(level - 1) + ";";
        bomb += "\">\n";
    }
    bomb += "]>\n<gnomeradio><station name=\"&lol9;\" freq=\"98.2\"/></gnomeradio>\n";
    EXPECT_EQ(RefusalOf(bomb), EntitiesRefused(3));
}

// Covers what each format must protect: CSV quotes a name with a comma or quote and doubles the
// quotes inside, while the radio file writes it bare. The empty name of key 8 leaves a bare
// trailing comma in CSV and no line at all under [Stations].
TEST(StationFiles, WriteWhatTheirReadersReadBack) {
    const std::vector<Station> presets = {
        {1, 89'600'000, "Comma, \"quote\""},
        {2, 93'050'000, "北京音乐广播"},
        {5, 98'200'000, "רדיו תל אביב"},
        {8, 107'950'000, ""},
    };
    EXPECT_EQ(CsvFileText(presets),
              "key,MHz,name\r\n1,89.6,\"Comma, \"\"quote\"\"\"\r\n2,93.05,北京音乐广播\r\n"
              "5,98.2,רדיו תל אביב\r\n8,107.95,\r\n");
    EXPECT_EQ(RadioFileText(presets),
              "[Buttons]\n1=89600000\n2=93050000\n5=98200000\n8=107950000\n\n[Stations]\n"
              "89600000=Comma, \"quote\"\n93050000=北京音乐广播\n98200000=רדיו תל אביב\n");
    // The round trip compares keys, hertz and names together, so a change to a writer must be
    // matched in its reader.
    for (StationFormat format : {StationFormat::Csv, StationFormat::Radio})
        EXPECT_EQ(ReadStationText(StationFileText(format, presets)).stations, presets);
}

// The extension counts in either case, but "csv" without a dot is no extension and gets the radio
// format.
TEST(StationFiles, FormatFollowsTheNameOnlyForWriting) {
    EXPECT_EQ(FormatForName("city.csv"), StationFormat::Csv);
    EXPECT_EQ(FormatForName("CITY.CSV"), StationFormat::Csv);
    EXPECT_EQ(FormatForName("city.radio"), StationFormat::Radio);
    EXPECT_EQ(FormatForName("csv"), StationFormat::Radio);
    // Read by content: a CSV named otherwise is still one.
    EXPECT_EQ(ReadStationText(KeyedCsvSample).stations.size(), 3u);
}

TEST(PresetPlans, PutAListOnKeysOneToEightOrThePicksInTheirOrder) {
    const StationList list = ReadStationText(KRadioSample);
    // Without picks, the first eight stations fill the keys in list order, and each copy takes its
    // key's number in place of 0. Index 7 is key 8.
    const PresetPlan first = PlanPresets(list);
    ASSERT_TRUE(first.keys[7]);
    EXPECT_EQ(*first.keys[0], (Station{1, 89'600'000, "Radio Eins"}));
    EXPECT_EQ(*first.keys[7], (Station{8, 99'100'000, "Sieben"}));
    EXPECT_EQ(first.notes.back(),
              "The list has 11 stations: the first 8 go on keys 1 to 8; 'import --list' shows "
              "them all, to pick from");

    // Picks count from 1 as the printed list does, and their order sets the keys: pick 11 is index
    // 10, "Zehn", and goes on key 1.
    const PresetPlan picked = PlanPresets(list, {11, 2, 9});
    EXPECT_EQ(*picked.keys[0], (Station{1, 106'800'000, "Zehn"}));
    EXPECT_EQ(*picked.keys[1], (Station{2, 93'050'000, "Klassik"}));
    EXPECT_EQ(*picked.keys[2], (Station{3, 102'650'000, "Acht"}));
    for (std::size_t key = 3; key < 8; ++key) EXPECT_FALSE(picked.keys[key]);

    // Out of range on either side of 1 to 11, then nine picks for eight keys: a bad pick throws
    // instead of being dropped.
    EXPECT_THROW(PlanPresets(list, {12}), StationFileError);
    EXPECT_THROW(PlanPresets(list, {0}), StationFileError);
    EXPECT_THROW(PlanPresets(list, {1, 2, 3, 4, 5, 6, 7, 8, 9}), StationFileError);
}

// A keyed list is not packed together: key 3 stays empty between 2 and 4, and the station without
// a button is not used to fill a gap.
TEST(PresetPlans, PutAKeyedFileOnItsKeysAndLeaveTheOthersEmpty) {
    const PresetPlan plan = PlanPresets(ReadStationText(RadioSample));
    EXPECT_EQ(plan.keys[1]->hertz, 93'050'000);
    EXPECT_FALSE(plan.keys[2]);
    EXPECT_EQ(plan.keys[3]->hertz, 104'300'000);
    EXPECT_FALSE(plan.keys[7]);
}

// The leading number is the position in the list, not the key: 104.3 MHz is number 3 on key 4. A
// missing key or name leaves out its column.
TEST(PresetPlans, ListNumbersEveryStationAndTheSkippedAfter) {
    EXPECT_EQ(StationListText(ReadStationText(RadioSample)),
              "  1  89.6 MHz  key 1  Radio One, the city's\n"
              "  2  93.05 MHz  key 2  Klassik = Jazz\n"
              "  3  104.3 MHz  key 4\n"
              "  4  107.7 MHz  Off the buttons\n"
              "line 6: '9' is not a preset key: the keys are 1 to 8: skipped\n");
}

}  // namespace
}  // namespace mirelkan
