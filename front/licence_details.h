#pragma once

#include <span>
#include <string>

namespace mirelkan::front {

// A face the program embeds, and the file its licence comes in, with the program and installed.
struct EmbeddedFace {
    const char* name;
    const char* package;  // Debian's, which the face is taken from
    const char* licenceFile;
};

// OSP-DIN and Liberation Sans, in the order their licences are given.
std::span<const EmbeddedFace> EmbeddedFaces();

// The "i" box's details: the program's own licence, then each face's licence text, given in the
// order of EmbeddedFaces(), each under the face's name and package.
std::string LicenceDetails(std::span<const std::string> faceLicences);

}  // namespace mirelkan::front
