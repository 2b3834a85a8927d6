/*
 * Restarts itself under umockdev's preload before GoogleTest reads the arguments and runs the
 * tests.
 */
#include <gmock/gmock.h>

#include "tests/usb/umockdev_preload.h"

int main(int argc, char** argv) {
    mirelkan::testing::RestartUnderUmockdevPreload(argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
