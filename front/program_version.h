#pragma once

namespace mirelkan {

// The project's version, as CMake has it ("0.1.0").
extern const char ProgramVersion[];

// Who may do what with the program, in the words --version and the "i" box show.
inline constexpr char ProgramLicence[] =
    "Copyright (C) 2026 Mirelkan maintainers.\n"
    "Licence GPL-3.0-or-later: GNU GPL version 3 or later "
    "<https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.";

}  // namespace mirelkan
