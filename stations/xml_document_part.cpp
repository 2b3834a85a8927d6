#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "stations/station_list.h"
#include "stations/xml_document.h"
#include "stations/xml_part.h"

namespace mirelkan {

namespace {

// Where the package installs the module, relative to the program, as in the build tree. Loaded
// once, and kept for the rest of the run.
XmlPartFunction* LoadXmlPart() {
    static XmlPartFunction* const read = []() -> XmlPartFunction* {
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) throw StationFileError("the XML reader cannot be loaded: " + error.message());
        const std::filesystem::path part = program.parent_path() / MIRELKAN_XML_PART;
        void* module = dlopen(part.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto* entry = module != nullptr
                          ? reinterpret_cast<XmlPartFunction*>(dlsym(module, XmlPartEntry))
                          : nullptr;
        if (entry == nullptr)
            throw StationFileError(std::string("the XML reader cannot be loaded: ") + dlerror());
        return entry;
    }();
    return read;
}

}  // namespace

XmlElement ReadXmlDocument(std::string_view text) {
    XmlPartFunction* const read = LoadXmlPart();
    XmlElement root;
    std::string reason;
    if (!read(text, root, reason)) throw StationFileError(reason);
    return root;
}

}  // namespace mirelkan
