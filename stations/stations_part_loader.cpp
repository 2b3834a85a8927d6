/*
 * Gives the program the station functions by forwarding: each passes its arguments on through the
 * table that Part() returns. The first call to one of them loads the module, and later calls reuse
 * the table. A failed load comes out of whichever function was called, as a StationFileError.
 */
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "stations/stations_part.h"

namespace mirelkan {

namespace {

// Where the package installs the module, relative to the program, as in the build tree. Loaded
// once, and kept for the rest of the run.
const StationsPart& Part() {
    // The initialiser runs once even when threads arrive together. If it throws, the static stays
    // unset and the next call tries the load again.
    static const StationsPart* const part = [] {
        std::error_code error;
        // The link leads to the running program's own path, so the working directory has no say in
        // where the module is sought.
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            throw StationFileError("the station files' code cannot be loaded: " + error.message());
        const std::filesystem::path path = program.parent_path() / MIRELKAN_STATIONS_PART;
        // RTLD_NOW makes a missing function fail here rather than at a later call; RTLD_LOCAL
        // keeps the module's symbols out of the lookups of libraries loaded later. The handle is
        // not closed, as the table's pointers lead into the module.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto* entry =
            module != nullptr
                ? reinterpret_cast<StationsPartFunction*>(dlsym(module, StationsPartEntry))
                : nullptr;
        // Either step may have failed; dlsym is not tried after a failed dlopen, so dlerror tells
        // of the one that did.
        if (entry == nullptr)
            throw StationFileError(std::string("the station files' code cannot be loaded: ") +
                                   dlerror());
        return entry();
    }();
    return *part;
}

}  // namespace

std::string CsvFileText(const std::vector<Station>& presets) { return Part().csvFileText(presets); }

StationFormat FormatForName(std::string_view name) { return Part().formatForName(name); }

std::optional<std::string> ImportStations(Radio& radio, const std::filesystem::path& file,
                                          const std::string& chosenName,
                                          const StationPicker& pick) {
    return Part().importStations(radio, file, chosenName, pick);
}

std::optional<std::int64_t> ListedHertz(std::string_view megahertz) {
    return Part().listedHertz(megahertz);
}

// Even plain arithmetic such as this loads the module on first use, and so may throw.
std::string MegahertzText(std::int64_t hertz) { return Part().megahertzText(hertz); }

std::int64_t OnRaster(std::int64_t hertz) { return Part().onRaster(hertz); }

std::filesystem::path PathFromUtf8(std::string_view name) { return Part().pathFromUtf8(name); }

PresetPlan PlanPresets(const StationList& list, const std::vector<int>& picks) {
    return Part().planPresets(list, picks);
}

std::vector<Station> PresetStations(const StationMemory& memory) {
    return Part().presetStations(memory);
}

std::string RadioFileText(const std::vector<Station>& presets) {
    return Part().radioFileText(presets);
}

StationList ReadCsvFile(std::string_view text) { return Part().readCsvFile(text); }

StationList ReadStationFile(const std::filesystem::path& path) {
    return Part().readStationFile(path);
}

StationList ReadStationText(std::string_view data) { return Part().readStationText(data); }

void ReplacePresets(const StationMemory& memory, const PresetPlan& plan,
                    const std::filesystem::path& undoFile) {
    Part().replacePresets(memory, plan, undoFile);
}

std::string StationFileText(StationFormat format, const std::vector<Station>& presets) {
    return Part().stationFileText(format, presets);
}

std::string StationListText(const StationList& list) { return Part().stationListText(list); }

std::filesystem::path UndoFileForCurrentUser() { return Part().undoFileForCurrentUser(); }

std::string Utf8Name(const std::filesystem::path& path) { return Part().utf8Name(path); }

void WriteStationFile(const std::filesystem::path& path, std::string_view text) {
    Part().writeStationFile(path, text);
}

}  // namespace mirelkan
