#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirelkan::testing {

// How the stand-in FTD2XX.DLL behaves.
struct StandInSetUp {
    int devices = 1;
    unsigned long openStatus = 0;    // what FT_Open returns while an adapter is attached
    unsigned long status = 0;        // what every other call returns
    unsigned long failingWrite = 0;  // the write after each open that fails, counting from 1
};

// Sets up the stand-in FTD2XX.DLL beside the test program for one test, with a fresh log of the
// calls it gets.
class StandInDriver {
public:
    explicit StandInDriver(StandInSetUp setUp = {});
    ~StandInDriver();
    StandInDriver(const StandInDriver&) = delete;
    StandInDriver& operator=(const StandInDriver&) = delete;

    // Plugs or pulls adapters: the driver has this many attached from its next call on.
    void Attach(int devices);

    // Every call so far, as "FT_Open(0, ptr)"; the open adapter's handle is "H".
    std::vector<std::string> Calls() const;
    // The bytes of every FT_Write so far that did not fail, in order.
    std::vector<std::uint8_t> BytesWritten() const;

private:
    std::filesystem::path log_;
    std::filesystem::path devices_;
};

}  // namespace mirelkan::testing
