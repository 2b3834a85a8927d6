/*
 * Streams the whole buffer in binary mode, so Windows line endings reach the caller untranslated.
 */
#include "tests/support/file_text.h"

#include <fstream>
#include <sstream>

namespace mirelkan::testing {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace mirelkan::testing
