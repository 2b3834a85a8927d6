// libFuzzer target: loading slot 10 from whatever its file holds. The text loaded is the file's
// up to its first NUL, cut and marked past SlotTextLimit; saving it gives it back unchanged; and
// nothing but the value is left in the key directory. A difference is printed as a line starting
// "mismatch:" and aborts the run. The seed corpus holds a file longer than SlotTextLimit, so that
// libFuzzer tries inputs of that length.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "memory/file_station_memory.h"
#include "memory/slot_text.h"
#include "memory/store_error.h"

namespace {

namespace fs = std::filesystem;

fs::path NewDirectory() {
    std::string pattern = (fs::temp_directory_path() / "mirelkan-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

// The store, made once for the run below $TMPDIR and removed at its end.
class Store {
public:
    Store() { fs::create_directories(memory_.KeyDirectory()); }
    ~Store() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const mirelkan::FileStationMemory& Memory() const { return memory_; }

private:
    const fs::path root_ = NewDirectory();
    const mirelkan::FileStationMemory memory_{root_};
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text.substr(0, 40)) + (text.size() > 40 ? "...\"" : "\"") + " (" +
           std::to_string(text.size()) + " bytes)";
}

[[noreturn]] void Mismatch(const std::string& what) {
    std::fprintf(stderr, "mismatch: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Store store;
    const mirelkan::FileStationMemory& memory = store.Memory();
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    std::ofstream(memory.KeyDirectory() / "10", std::ios::binary | std::ios::trunc) << contents;

    std::string_view expected = contents.substr(0, contents.find('\0'));
    std::string cut;
    if (expected.size() > mirelkan::SlotTextLimit) {
        cut = std::string(expected.substr(0, mirelkan::SlotTextLimit - 3)) + "\xe2\x80\xa6";
        expected = cut;
    }
    try {
        const std::string text = memory.LoadSlot(10);
        if (text != expected) Mismatch("loaded " + Quoted(text) + ", expected " + Quoted(expected));
        memory.SaveSlot(10, text);
        const std::string again = memory.LoadSlot(10);
        if (again != text) Mismatch("saved " + Quoted(text) + ", loaded " + Quoted(again));
    } catch (const mirelkan::StoreError& error) {
        Mismatch(std::string("store error ") + error.what());
    }
    for (const auto& entry : fs::directory_iterator(memory.KeyDirectory()))
        if (entry.path().filename() != "10")
            Mismatch("stray file " + entry.path().filename().string());
    return 0;
}
