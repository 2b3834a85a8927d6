// libFuzzer target: reading a station file from whatever it holds. A file is either refused with
// a StationFileError or read into stations within the band, on the 50 kHz raster, with names
// kept as names are; the presets planned from it, written as CSV and read again, are the same
// presets. A difference is printed as a line starting "mismatch:" and aborts the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "memory/station_name.h"
#include "stations/preset_stations.h"
#include "stations/station_file.h"
#include "stations/station_raster.h"

namespace {

using mirelkan::Station;

[[noreturn]] void Mismatch(const std::string& what) {
    std::fprintf(stderr, "mismatch: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    mirelkan::StationList list;
    try {
        list = mirelkan::ReadStationText(text);
    } catch (const mirelkan::StationFileError&) {
        return 0;
    }
    for (const Station& station : list.stations) {
        if (station.hertz < mirelkan::LowestStation || station.hertz > mirelkan::HighestStation ||
            station.hertz % 50'000 != 0)
            Mismatch("station at " + std::to_string(station.hertz) + " Hz");
        if (station.key < 0 || station.key > 8) Mismatch("key " + std::to_string(station.key));
        if (mirelkan::StationName(station.name) != station.name)
            Mismatch("name \"" + station.name + "\" is not kept as names are");
    }
    mirelkan::PresetPlan plan;
    try {
        plan = mirelkan::PlanPresets(list);
    } catch (const mirelkan::StationFileError&) {
        return 0;
    }
    std::vector<Station> presets;
    for (const auto& station : plan.keys)
        if (station) presets.push_back(*station);
    try {
        const std::vector<Station> again =
            mirelkan::ReadStationText(mirelkan::StationFileText(mirelkan::StationFormat::Csv, presets))
                .stations;
        if (again != presets) Mismatch("presets written as CSV read back otherwise");
    } catch (const mirelkan::StationFileError& error) {
        if (!presets.empty()) Mismatch(std::string("presets written as CSV refused: ") + error.what());
    }
    return 0;
}
