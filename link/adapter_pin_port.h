#pragma once

// The adapter backend of this platform: the chip maker's driver library on Windows, libftdi1
// elsewhere.
#ifdef _WIN32
#include "link/d2xx_pin_port.h"
#else
#include "link/ftdi_pin_port.h"
#endif

namespace mirelkan {

#ifdef _WIN32
using AdapterPinPort = D2xxPinPort;
#else
using AdapterPinPort = FtdiPinPort;
#endif

}  // namespace mirelkan
