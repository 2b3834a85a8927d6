#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirelkan::testing {

// Sets up the stand-in FTD2XX.DLL beside the test program for one test: how many adapters it
// reports, the status a failing FT_Open returns (0: opens), and a fresh log of the calls it gets.
class StandInDriver {
public:
    explicit StandInDriver(int devices = 1, unsigned long openStatus = 0);
    ~StandInDriver();
    StandInDriver(const StandInDriver&) = delete;
    StandInDriver& operator=(const StandInDriver&) = delete;

    // Every call so far, as "FT_Open(0, ptr)"; the open adapter's handle is "H".
    std::vector<std::string> Calls() const;
    // The bytes of every FT_Write so far, in order.
    std::vector<std::uint8_t> BytesWritten() const;

private:
    std::filesystem::path log_;
};

}  // namespace mirelkan::testing
