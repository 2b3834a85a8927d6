#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirelkan {

// One station of a station list: its own frequency (not the synthesiser's), on the 50 kHz
// raster and within the band, and its name as the presets keep names.
struct Station {
    // The preset key, 1 to 8, that the list puts it on; 0 when the list has no keys.
    int key = 0;
    std::int32_t hertz = 0;
    std::string name;

    bool operator==(const Station&) const = default;
};

// What a station file holds: its stations in its order, and a line for each one passed over.
struct StationList {
    std::vector<Station> stations;
    // Whether the file puts its stations on keys (the radio program's buttons, a CSV's key
    // column) rather than only listing them.
    bool keyed = false;
    // "line 4: 120.5 MHz is outside 64 to 110 MHz: skipped"
    std::vector<std::string> skipped;
};

// A station file that cannot be used; what() names the line or element and the reason.
class StationFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mirelkan
