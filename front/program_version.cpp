/*
 * Defines ProgramVersion from the macro MIRELKAN_VERSION, which must expand to a string literal.
 */
#include "front/program_version.h"

namespace mirelkan {

const char ProgramVersion[] = MIRELKAN_VERSION;

}  // namespace mirelkan
