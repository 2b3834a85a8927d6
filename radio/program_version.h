#pragma once

namespace mirelkan {

// The project's version, as CMake has it ("0.1.0").
extern const char ProgramVersion[];

}  // namespace mirelkan
