#include "tests/usb/usb_library_inits.h"

#include <dlfcn.h>
#include <libusb.h>

#include <atomic>

namespace {

std::atomic<int> inits{0};

}  // namespace

// Found before libusb's own: the test program defines it, and libftdi asks for it by name.
extern "C" int libusb_init(libusb_context** context) {
    using Init = int (*)(libusb_context**);
    static const auto libusbInit = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "libusb_init"));
    ++inits;
    return libusbInit(context);
}

namespace mirelkan::testing {

int UsbLibraryInits() { return inits; }

}  // namespace mirelkan::testing
