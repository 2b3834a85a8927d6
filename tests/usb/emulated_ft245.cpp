/*
 * Plays an FTDI chip at the level of usbdevfs ioctls, which umockdev passes to HandleIoctl. Answer
 * picks the reply for each request: SubmitUrb carries out a transfer at once and queues its URB,
 * and ReapUrb later hands the queued URBs back in the order they were submitted. Both forms of
 * Receive record what arrived, as wire events and, in bit-bang mode, as pin states. Tests read
 * that record and steer failures from outside, so the public methods take the mutex, while the
 * helpers from Answer down rely on HandleIoctl holding it.
 */
#include "tests/usb/emulated_ft245.h"

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>  // before linux/usbdevice_fs.h, which needs its _IOR and friends
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <utility>

namespace mirelkan::testing {

namespace {

constexpr std::uint8_t VendorOutRequestType = 0x40;
constexpr std::uint8_t DeviceToHost = 0x80;
constexpr std::uint16_t InterfaceA = 1;
constexpr std::uint8_t SetBitModeRequest = 0x0B;
constexpr std::uint8_t GetDescriptorRequest = 0x06;
constexpr std::uint8_t StringDescriptorType = 0x03;
constexpr std::uint8_t ManufacturerString = 1;  // the indices the device descriptor gives
constexpr std::uint8_t ProductString = 2;
constexpr std::uint8_t SerialNumberString = 3;
constexpr std::uint8_t AsyncBitBang = 0x01;
// A control URB's buffer starts with these bytes: request type, request, then value, index and
// data length as two little-endian bytes each. The data follows them.
constexpr std::size_t SetupPacketLength = 8;

// Owns one reference that umockdev_ioctl_data_resolve and friends hand out.
class DataRef {
public:
    explicit DataRef(UMockdevIoctlData* data) : data_(data) {}
    ~DataRef() {
        if (data_ != nullptr) g_object_unref(data_);
    }
    DataRef(const DataRef&) = delete;
    DataRef& operator=(const DataRef&) = delete;

    UMockdevIoctlData* get() const { return data_; }
    // Gives the reference away without dropping it: whoever takes the pointer must unref it.
    UMockdevIoctlData* release() { return std::exchange(data_, nullptr); }
    std::uint8_t* bytes() const { return data_->data; }

private:
    UMockdevIoctlData* data_;
};

// The client's memory at argument + offset, copied here and written back when the request
// completes. Null for a null pointer or a zero length.
UMockdevIoctlData* Resolve(UMockdevIoctlData* argument, std::size_t offset, std::size_t length) {
    GError* error = nullptr;
    UMockdevIoctlData* data = umockdev_ioctl_data_resolve(argument, offset, length, &error);
    // A failed resolve ends in the same null as a null pointer or zero length, so callers that
    // need the memory answer EFAULT for all of these.
    if (error != nullptr) {
        g_error_free(error);
        return nullptr;
    }
    return data;
}

// The low byte comes first: FF 01 reads as 0x01FF.
std::uint16_t Little16(const std::uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

}  // namespace

WireEvent VendorOut(std::uint8_t request, std::uint16_t value) {
    return {WireEvent::Kind::Control, VendorOutRequestType, request, value, InterfaceA, {}};
}

WireEvent BulkOut(std::uint8_t byte) { return {WireEvent::Kind::BulkOut, 0, 0, 0, 0, {byte}}; }

WireEvent ReleaseInterface() { return {WireEvent::Kind::ReleaseInterface}; }

std::ostream& operator<<(std::ostream& out, const WireEvent& event) {
    // std::hex stays set on a stream, so the caller's flags are put back at the end. The int{}
    // casts below keep bytes from being printed as characters, and setw is repeated because it
    // holds for one value only.
    const auto flags = out.flags();
    out << std::hex << std::setfill('0');
    switch (event.kind) {
        case WireEvent::Kind::ClaimInterface:
            out << "claim-interface";
            break;
        case WireEvent::Kind::ReleaseInterface:
            out << "release-interface";
            break;
        case WireEvent::Kind::Control:
            out << "control " << std::setw(2) << int{event.requestType} << ' ' << std::setw(2)
                << int{event.request} << " value " << std::setw(4) << event.value << " index "
                << std::setw(4) << event.index;
            break;
        case WireEvent::Kind::BulkOut:
            out << "bulk-out";
            for (std::uint8_t byte : event.data) out << ' ' << std::setw(2) << int{byte};
            break;
    }
    out.flags(flags);
    return out;
}

EmulatedFt245::~EmulatedFt245() {
    // URBs that were submitted but never reaped still hold the reference SubmitUrb put in the
    // queue.
    for (UMockdevIoctlData* urb : reapable_) g_object_unref(urb);
}

// Returns a copy made under the lock, so a test can walk it while further requests arrive.
std::vector<WireEvent> EmulatedFt245::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::size_t EmulatedFt245::RefusedTransfers() const {
    std::lock_guard lock(mutex_);
    return refusedTransfers_;
}

std::vector<std::uint8_t> EmulatedFt245::PinStates() const {
    std::lock_guard lock(mutex_);
    return pinStates_;
}

std::optional<std::chrono::steady_clock::time_point> EmulatedFt245::LastByteTime() const {
    std::lock_guard lock(mutex_);
    return lastByte_;
}

// Forgets the record only: the connection, the bit mode, a pending failure and the URBs waiting to
// be reaped stay as they are.
void EmulatedFt245::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
    pinStates_.clear();
    lastByte_.reset();
    refusedTransfers_ = 0;
}

void EmulatedFt245::FailAfterBytes(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    bytesBeforeFailure_ = bytes;
}

void EmulatedFt245::Disconnect() {
    std::lock_guard lock(mutex_);
    connected_ = false;
}

// The chip comes back with its bit mode at zero, so bytes written to it count as pin states only
// after the client has set the mode again. A failure still pending is dropped too.
void EmulatedFt245::Reconnect() {
    std::lock_guard lock(mutex_);
    connected_ = true;
    bytesBeforeFailure_.reset();
    bitMask_ = 0;
    bitMode_ = 0;
}

// Holds one action, run once; setting another before the next request replaces it.
void EmulatedFt245::WhenNextRequested(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    nextRequested_ = std::move(action);
}

void EmulatedFt245::HandleIoctl(UMockdevIoctlClient* client) {
    // The action is taken out under the lock but run without it, because it may call methods such
    // as Disconnect that lock the same mutex. It runs before the answer is worked out, so a
    // disconnect made there already applies to this request.
    std::function<void()> requested;
    {
        std::lock_guard lock(mutex_);
        requested = std::exchange(nextRequested_, nullptr);
    }
    if (requested) requested();
    const Reply reply = [&] {
        std::lock_guard lock(mutex_);
        return Answer(umockdev_ioctl_client_get_request(client),
                      umockdev_ioctl_client_get_arg(client));
    }();
    umockdev_ioctl_client_complete(client, reply.result, reply.error);
}

EmulatedFt245::Reply EmulatedFt245::Answer(unsigned long request, UMockdevIoctlData* argument) {
    // A disconnected chip still hands back what completed before, as usbdevfs does for a
    // client that announced it can reap after a disconnect.
    if (request == USBDEVFS_REAPURB || request == USBDEVFS_REAPURBNDELAY) return ReapUrb(argument);
    if (!connected_) {
        // Only submitted transfers count as refused, not other requests such as releasing the
        // interface.
        if (request == USBDEVFS_SUBMITURB) ++refusedTransfers_;
        return {-1, ENODEV};
    }
    switch (request) {
        case USBDEVFS_GET_CAPABILITIES: {
            DataRef capabilities(Resolve(argument, 0, sizeof(std::uint32_t)));
            if (capabilities.get() == nullptr) return {-1, EFAULT};
            // Reaping after a disconnect is announced here because Answer serves it before it
            // looks at the connection.
            const std::uint32_t mask =
                USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM |
                USBDEVFS_CAP_REAP_AFTER_DISCONNECT | USBDEVFS_CAP_ZERO_PACKET;
            std::memcpy(capabilities.bytes(), &mask, sizeof mask);
            return {};
        }
        case USBDEVFS_CLAIMINTERFACE:
            events_.push_back({WireEvent::Kind::ClaimInterface});
            return {};
        case USBDEVFS_RELEASEINTERFACE:
            events_.push_back(ReleaseInterface());
            return {};
        case USBDEVFS_GETDRIVER:
        case USBDEVFS_IOCTL:  // libusb detaching a kernel driver: none is bound here
            return {-1, ENODATA};
        case USBDEVFS_SUBMITURB:
            return SubmitUrb(argument);
        default:
            return {-1, ENOTTY};
    }
}

// Every URB completes at once and waits to be reaped.
EmulatedFt245::Reply EmulatedFt245::SubmitUrb(UMockdevIoctlData* argument) {
    DataRef urbData(Resolve(argument, 0, sizeof(usbdevfs_urb)));
    if (urbData.get() == nullptr) return {-1, EFAULT};
    auto* urb = reinterpret_cast<usbdevfs_urb*>(urbData.bytes());
    const auto length = static_cast<std::size_t>(urb->buffer_length);
    // The URB holds a pointer into the client's memory, so the buffer takes a second resolve, at
    // that field's offset within the URB.
    DataRef buffer(Resolve(urbData.get(), offsetof(usbdevfs_urb, buffer), length));
    std::uint8_t* bytes = buffer.get() != nullptr ? buffer.bytes() : nullptr;

    if (urb->type == USBDEVFS_URB_TYPE_CONTROL) {
        // Keeps the reads of the setup bytes below within the buffer.
        if (length < SetupPacketLength) return {-1, EINVAL};
        // The smaller of what the setup asks for and what the buffer has room for: 255 asked with
        // a buffer of 72 gives 64.
        const std::size_t dataLength =
            std::min<std::size_t>(Little16(bytes + 6), length - SetupPacketLength);
        std::size_t answered = dataLength;
        if (bytes[0] & DeviceToHost) {
            // Reads other than string descriptors are answered with zeros, at full length.
            std::memset(bytes + SetupPacketLength, 0, dataLength);
            const std::uint16_t value = Little16(bytes + 2);
            if (bytes[1] == GetDescriptorRequest && value >> 8 == StringDescriptorType) {
                const std::vector<std::uint8_t> descriptor = StringDescriptor(value & 0xFF);
                // A descriptor may be shorter than the room asked for, and the client learns its
                // real length from actual_length; an unknown string index gives 0 bytes.
                answered = std::min(dataLength, descriptor.size());
                std::memcpy(bytes + SetupPacketLength, descriptor.data(), answered);
            }
        }
        Receive(bytes);
        urb->actual_length = static_cast<int>(answered);
    } else if (urb->type == USBDEVFS_URB_TYPE_BULK && !(urb->endpoint & DeviceToHost)) {
        if (bytesBeforeFailure_) {
            // A transfer larger than what is left is refused whole, and the chip drops off the
            // bus. With 48 bytes left and one byte per transfer, 48 go through and the 49th fails.
            if (*bytesBeforeFailure_ < length) {
                connected_ = false;
                ++refusedTransfers_;
                return {-1, ENODEV};
            }
            *bytesBeforeFailure_ -= length;
        }
        Receive(bytes, length);
        urb->actual_length = static_cast<int>(length);
    } else {
        // Other transfers, such as bulk reads, complete without data.
        urb->actual_length = 0;
    }
    urb->status = 0;
    // The queue takes over the reference, which ReapUrb or the destructor drops.
    reapable_.push_back(urbData.release());
    return {};
}

EmulatedFt245::Reply EmulatedFt245::ReapUrb(UMockdevIoctlData* argument) {
    if (reapable_.empty()) return {-1, connected_ ? EAGAIN : ENODEV};
    DataRef pointer(Resolve(argument, 0, sizeof(void*)));
    // Checked before the queue is touched, so a bad pointer does not lose the URB.
    if (pointer.get() == nullptr) return {-1, EFAULT};
    DataRef urb(reapable_.front());
    reapable_.pop_front();
    // Hands the client its own URB back; the fields set at submit are written back with it.
    umockdev_ioctl_data_set_ptr(pointer.get(), 0, urb.get());
    return {};
}

void EmulatedFt245::Receive(const std::uint8_t* setup) {
    const WireEvent event{WireEvent::Kind::Control, setup[0], setup[1], Little16(setup + 2),
                          Little16(setup + 4)};
    if (event.requestType == VendorOutRequestType && event.request == SetBitModeRequest) {
        // The value carries the mask in its low byte and the mode in its high byte: 0x01FF means
        // mask 0xFF and mode 0x01, which is AsyncBitBang.
        bitMask_ = event.value & 0xFF;
        bitMode_ = event.value >> 8;
    }
    events_.push_back(event);
}

// String 0 lists the languages (US English only); the others are UTF-16LE texts.
std::vector<std::uint8_t> EmulatedFt245::StringDescriptor(std::uint8_t index) const {
    if (index == 0) return {4, StringDescriptorType, 0x09, 0x04};
    std::string text;
    switch (index) {
        case ManufacturerString:
            text = "FTDI";
            break;
        case ProductString:
            text = "FT245R USB FIFO";
            break;
        case SerialNumberString:
            text = serialNumber_;
            break;
        default:
            return {};
    }
    // The first byte is the whole length: two header bytes and two for each letter, so "FTDI"
    // gives 10. The zero high byte makes valid UTF-16 of ASCII letters.
    std::vector<std::uint8_t> descriptor = {static_cast<std::uint8_t>(2 + 2 * text.size()),
                                            StringDescriptorType};
    for (char letter : text) descriptor.insert(descriptor.end(), {std::uint8_t(letter), 0});
    return descriptor;
}

void EmulatedFt245::Receive(const std::uint8_t* bytes, std::size_t length) {
    events_.push_back({WireEvent::Kind::BulkOut, 0, 0, 0, 0, {bytes, bytes + length}});
    lastByte_ = std::chrono::steady_clock::now();
    // In other modes the bytes are still recorded as an event and timed, but move no pins.
    if (bitMode_ != AsyncBitBang) return;
    // One state per byte, with the pins outside the mask read as 0: 0xFF under mask 0x0F gives
    // 0x0F.
    for (std::size_t i = 0; i < length; ++i) pinStates_.push_back(bytes[i] & bitMask_);
}

}  // namespace mirelkan::testing
