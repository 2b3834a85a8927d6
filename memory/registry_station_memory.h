#pragma once

#include <windows.h>

#include "memory/station_memory.h"

namespace mirelkan {

// Station memory in the Windows registry: string values named by the slot in decimal, in the
// key "Software\Mirelkan" below a user root and a machine root. Slots are written below the user
// root only; a slot the user's key lacks is looked for below the machine root, where presets of
// earlier, machine-wide installations are kept.
class RegistryStationMemory final : public StationMemory {
public:
    // The roots are open keys owned by the caller, such as HKEY_CURRENT_USER.
    RegistryStationMemory(HKEY userRoot, HKEY machineRoot);

    // HKEY_CURRENT_USER, with HKEY_LOCAL_MACHINE to fall back on: a standard user cannot write
    // below HKEY_LOCAL_MACHINE.
    static RegistryStationMemory ForCurrentUser();

    // Opens the user's key for full access, creating it, and writes a REG_SZ value.
    void SaveSlot(int slot, std::string_view text) const override;

    // REG_SZ and REG_EXPAND_SZ values are read up to their first NUL, an expandable text
    // unexpanded; empty data of any type reads as the empty text. Throws "Invalid data type for
    // '<slot>'" for other data, "Failed to get data for '<slot>'" when the value grows between
    // the query of its size and the read.
    std::string LoadSlot(int slot) const override;

    // A value of that name beside the slots, looked for below the user root and then the machine
    // root as a slot is.
    void SaveValue(std::string_view name, std::string_view text) const override;
    std::string LoadValue(std::string_view name) const override;
    // String values in the user's key "Software\Mirelkan\Names", kept in UTF-16 so that any
    // name survives whatever the system's code page is. Names came after machine-wide
    // installations, so none is looked for below the machine root.
    void SaveName(int slot, std::string_view name) const override;
    std::string LoadName(int slot) const override;

private:
    HKEY userRoot_;
    HKEY machineRoot_;
};

}  // namespace mirelkan
