#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

namespace mirelkan::testing {

// One request the host put on the wire to a chip, in the order received.
struct WireEvent {
    enum class Kind { ClaimInterface, ReleaseInterface, Control, BulkOut };

    Kind kind;
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    std::vector<std::uint8_t> data = {};  // a bulk-OUT transfer's bytes

    bool operator==(const WireEvent&) const = default;
};

// libftdi's vendor request to interface A, the FT245's only one.
WireEvent VendorOut(std::uint8_t request, std::uint16_t value);
WireEvent BulkOut(std::uint8_t byte);
WireEvent ReleaseInterface();

std::ostream& operator<<(std::ostream& out, const WireEvent& event);

// An FT245 as the kernel's usbdevfs presents it to libusb. It answers the ioctls that libusb
// sends on the chip's device node, records every transfer, answers requests for its string
// descriptors (maker, product, serial number), and drives its eight pins from the bulk-OUT
// bytes while set-bitmode has put it in asynchronous bit-bang mode.
// Requests arrive on umockdev's worker thread; everything here may be read from the test's.
class EmulatedFt245 {
public:
    EmulatedFt245(int address, std::string serialNumber)
        : address_(address), serialNumber_(std::move(serialNumber)) {}
    ~EmulatedFt245();
    EmulatedFt245(const EmulatedFt245&) = delete;
    EmulatedFt245& operator=(const EmulatedFt245&) = delete;

    // The device address on bus 1, as libusb reports it.
    int Address() const { return address_; }
    const std::string& SerialNumber() const { return serialNumber_; }

    std::vector<WireEvent> Events() const;
    // Transfers the host submitted that the chip refused, having dropped off the wire.
    std::size_t RefusedTransfers() const;
    // One entry per bulk-OUT byte received in bit-bang mode: the pins it set.
    std::vector<std::uint8_t> PinStates() const;
    // When the last bulk-OUT byte arrived, on the steady clock; none since the last Clear.
    std::optional<std::chrono::steady_clock::time_point> LastByteTime() const;
    void Clear();
    // Runs the action at the next request, on umockdev's worker thread, before that request is
    // answered: the program that made it waits meanwhile, as it stood at its first USB request.
    void WhenNextRequested(std::function<void()> action);

    // The chip takes this many more bulk-OUT bytes and then drops off the wire: from then on
    // every request fails with ENODEV, as the kernel answers for a chip pulled from its socket.
    void FailAfterBytes(std::size_t bytes);
    // Pulled out now, or plugged back in with no failure pending.
    void Disconnect();
    void Reconnect();

    // Called by the bus on umockdev's worker thread for every ioctl on the chip's node.
    void HandleIoctl(UMockdevIoctlClient* client);

private:
    struct Reply {
        long result = 0;
        int error = 0;
    };
    Reply Answer(unsigned long request, UMockdevIoctlData* argument);
    Reply SubmitUrb(UMockdevIoctlData* argument);
    Reply ReapUrb(UMockdevIoctlData* argument);
    void Receive(const std::uint8_t* setup);
    std::vector<std::uint8_t> StringDescriptor(std::uint8_t index) const;
    void Receive(const std::uint8_t* bytes, std::size_t length);

    const int address_;
    const std::string serialNumber_;
    mutable std::mutex mutex_;
    std::vector<WireEvent> events_;
    std::vector<std::uint8_t> pinStates_;
    std::optional<std::chrono::steady_clock::time_point> lastByte_;
    std::deque<UMockdevIoctlData*> reapable_;
    std::uint8_t bitMask_ = 0;
    std::uint8_t bitMode_ = 0;
    bool connected_ = true;
    std::size_t refusedTransfers_ = 0;
    std::optional<std::size_t> bytesBeforeFailure_;
    std::function<void()> nextRequested_;
};

}  // namespace mirelkan::testing
