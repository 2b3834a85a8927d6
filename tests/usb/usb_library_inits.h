#pragma once

namespace mirelkan::testing {

// How many times this process has set the USB library up (libusb_init, which libftdi calls for
// every context it makes) since it started. The call is counted here on its way to libusb.
int UsbLibraryInits();

}  // namespace mirelkan::testing
