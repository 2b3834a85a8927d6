#include "tests/windows/stand_in_driver.h"

#include <windows.h>

#include <fstream>

namespace mirelkan::testing {

// The process id keeps test programs that run side by side apart. devices_ is made from log_, for
// example mirelkan-ftd2xx-1234.devices from mirelkan-ftd2xx-1234.log, so log_ must be declared
// first in the class.
StandInDriver::StandInDriver(StandInSetUp setUp)
    : log_(std::filesystem::temp_directory_path() /
           ("mirelkan-ftd2xx-" + std::to_string(GetCurrentProcessId()) + ".log")),
      devices_(std::filesystem::path(log_).replace_extension(".devices")) {
    std::filesystem::remove(log_);
    Attach(setUp.devices);
    // The driver has a C runtime of its own: the process environment is what both see.
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_LOG", log_.string().c_str());
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_DEVICES", devices_.string().c_str());
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_OPEN_STATUS",
                            std::to_string(setUp.openStatus).c_str());
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_STATUS", std::to_string(setUp.status).c_str());
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_FAILING_WRITE",
                            std::to_string(setUp.failingWrite).c_str());
}

StandInDriver::~StandInDriver() {
    // A null value deletes the variable, which puts the driver back to its defaults.
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_LOG", nullptr);
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_DEVICES", nullptr);
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_OPEN_STATUS", nullptr);
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_STATUS", nullptr);
    SetEnvironmentVariableA("MIRELKAN_FTD2XX_FAILING_WRITE", nullptr);
    // The overloads with an error code do not throw for a file that cannot be removed, as a
    // destructor must not.
    std::error_code ignored;
    std::filesystem::remove(log_, ignored);
    std::filesystem::remove(devices_, ignored);
}

void StandInDriver::Attach(int devices) {
    // The temporary stream closes at the end of this statement, so the number is in the file
    // before the next driver call reads it.
    std::ofstream(devices_, std::ios::trunc) << devices << '\n';
}

std::vector<std::string> StandInDriver::Calls() const {
    std::vector<std::string> calls;
    // Without a driver call there is no log file; the first getline then fails and the list is
    // empty.
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
}

std::vector<std::uint8_t> StandInDriver::BytesWritten() const {
    std::vector<std::uint8_t> bytes;
    const std::string prefix = "FT_Write(H, {";
    for (const std::string& call : Calls()) {
        // A failed write moved nothing, so its bytes do not count, nor do writes on another handle
        // than H.
        if (!call.starts_with(prefix) || call.ends_with(" failed")) continue;
        std::size_t at = prefix.size();
        while (at < call.size() && call[at] != '}') {
            std::size_t used = 0;
            // For "{0x01 0x03}" stoul reads 0x01 and sets used to 4; the space is then skipped,
            // and after 0x03 the brace ends the loop.
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(call.substr(at), &used, 16)));
            at += used;
            if (call[at] == ' ') ++at;
        }
    }
    return bytes;
}

}  // namespace mirelkan::testing
