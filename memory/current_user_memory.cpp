/*
 * Chooses the current user's station memory when compiled, RegistryStationMemory on Windows and
 * FileStationMemory elsewhere, so callers see only the StationMemory interface.
 */
#include "memory/station_memory.h"

#ifdef _WIN32
#include "memory/registry_station_memory.h"
#else
#include "memory/file_station_memory.h"
#endif

namespace mirelkan {

std::unique_ptr<StationMemory> StationMemoryForCurrentUser() {
#ifdef _WIN32
    return std::make_unique<RegistryStationMemory>(RegistryStationMemory::ForCurrentUser());
#else
    return std::make_unique<FileStationMemory>(FileStationMemory::ForCurrentUser());
#endif
}

}  // namespace mirelkan
