#pragma once

// Station files as the other programs write them, for the readers' tests.
namespace mirelkan::testing {

// The console radio program's ~/.radio: buttons on keys, names by frequency, a button past the
// eighth key, a station on no button, a comment.
inline constexpr char RadioSample[] =
    "# radio(1) presets\n"
    "[Buttons]\n"
    "1=89600000\n"
    "2=93050000\n"
    "4=104300000\n"
    "9=99000000\n"
    "\n"
    "[Stations]\n"
    "89600000=Radio One, the city's\n"
    "93050000=Klassik = Jazz\n"
    "107700000=Off the buttons\n";

// A city list from KRadio: eleven stations, scanned values beside 50 kHz offsets, one past the
// band, one named only by its short name.
inline constexpr char KRadioSample[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE KRadioStationList>\n"
    "<KRadioStationList>\n"
    " <general><version>1.0</version></general>\n"
    " <StationList>\n"
    "  <FrequencyRadioStation><name>Radio Eins</name><shortname>R1</shortname>"
    "<frequency>89.6252</frequency></FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Klassik</name><frequency>93.05</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name></name><shortname>JAZZ</shortname>"
    "<frequency>101.2749</frequency></FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Nord &amp; Süd</name><frequency>87.9</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Flughafen</name><frequency>118.1</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Vier</name><frequency>95.85</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Fünf</name><frequency>96.4</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Sechs</name><frequency>97.3</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Sieben</name><frequency>99.1</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Acht</name><frequency>102.65</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Neun</name><frequency>105.5</frequency>"
    "</FrequencyRadioStation>\n"
    "  <FrequencyRadioStation><name>Zehn</name><frequency>106.8</frequency>"
    "</FrequencyRadioStation>\n"
    " </StationList>\n"
    "</KRadioStationList>\n";

// gnomeradio's list.
inline constexpr char GnomeradioSample[] =
    "<?xml version=\"1.0\"?>\n"
    "<gnomeradio>\n"
    "  <station name=\"BBC Radio 2\" freq=\"88.10\"/>\n"
    "  <station name=\"Classic &quot;FM&quot;\" freq=\"100.90\"/>\n"
    "  <station name=\"Capital\" freq=\"95.80\"/>\n"
    "</gnomeradio>\n";

// A spreadsheet's CSV, with keys, CRLF and a byte-order mark.
inline constexpr char KeyedCsvSample[] =
    "\xEF\xBB\xBF"
    "Key,MHz,Name\r\n"
    "3,98.2,\"Hits, Hits, Hits\"\r\n"
    "1,87.5,\"Say \"\"hello\"\"\"\r\n"
    "8,107.95,Late\r\n";

// A CSV without keys or a header.
inline constexpr char ListCsvSample[] =
    "94.5,Stadtradio\n"
    "103.7,\n"
    "88.0,Campus\n";

// Eight presets as either system exports them, byte for byte: what a file moved from one to the
// other holds.
inline constexpr char ExportedRadio[] =
    "[Buttons]\n1=89550000\n2=91600000\n3=93650000\n4=95700000\n5=97750000\n6=99800000\n"
    "7=101850000\n8=103900000\n\n[Stations]\n89550000=Comma, Radio\n91600000=Say \"hello\"\n"
    "93650000=北京音乐广播\n95700000=רדיו תל אביב\n99800000=Ünï çødé\n"
    "101850000=Tab and, \"both\"\n103900000=Late Night\n";
inline constexpr char ExportedCsv[] =
    "key,MHz,name\r\n1,89.55,\"Comma, Radio\"\r\n2,91.6,\"Say \"\"hello\"\"\"\r\n"
    "3,93.65,北京音乐广播\r\n4,95.7,רדיו תל אביב\r\n5,97.75,\r\n6,99.8,Ünï çødé\r\n"
    "7,101.85,\"Tab and, \"\"both\"\"\"\r\n8,103.9,Late Night\r\n";

}  // namespace mirelkan::testing
