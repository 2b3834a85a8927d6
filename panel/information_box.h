#pragma once

#include <QString>
#include <cstdint>
#include <string>

class QWidget;

namespace mirelkan {

// The adapter driven when the command line names none.
inline constexpr char FirstFtdiAdapter[] = "the first FTDI adapter";

// How this run of the program is set up, as the "i" key's box tells it.
struct ProgramSetting {
    // The --device description, or FirstFtdiAdapter.
    std::string adapter;
    // Where the station memory is kept: a folder, or on Windows a registry key.
    std::string stationMemory;
};

// The box's text: the program's version, the FTDI adapters attached now, the adapter driven, what
// failed on the board (front::BoardFailureText), the station memory, the program's licence and the
// faces embedded in it. Texts from outside (the description, the folder) are kept short, as the
// error dialog keeps them.
QString InformationText(std::uint32_t adaptersAttachedNow, const ProgramSetting& setting,
                        const std::string& boardFailure = {});

// The program's licence notice, then the licence texts of the embedded faces, as installed
// beside the program's documentation.
QString Licences();

// What the box was closed with: OK, or in a window one of its buttons for the station files.
enum class InformationChoice { Ok, ExportStations, ImportStations };

// The "i" key's box: modal, with the information icon, the text above as plain text and the
// licences as its details. In a window it stays wholly on the screen with its details open, and
// offers "Export stations..." and "Import stations..." beside OK; over a panel that fills the
// screen it is a sheet of the car face (DressForTheCarFace), read at arm's length.
InformationChoice ShowInformationBox(QWidget& parent, std::uint32_t adaptersAttachedNow,
                                     const ProgramSetting& setting,
                                     const std::string& boardFailure);

}  // namespace mirelkan
