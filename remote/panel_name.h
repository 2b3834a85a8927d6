#pragma once

#include <cstdint>
#include <map>
#include <string>

struct DBusConnection;
struct DBusMessage;

namespace mirelkan {

// Whether this program may be the panel, decided on the session bus before it counts the
// adapters and sends: one panel drives the tuner, a second would fight it over the chip.
enum class PanelClaim {
    Ours,     // this program now holds the panel's name
    Running,  // another panel holds it
    NoBus,    // there is no session bus; the panel runs alone
};

// The panel's name, claimed on the session bus with libdbus alone, so that the program decides
// before its start-up word without loading Qt, and held until the window's own connection, queued
// for it, takes it over. Calls that come for the panel meanwhile wait here unread. Once the
// window's connection is there, every call that comes here is passed on to it, in the order the
// calls came, and its answer back to the caller; the name is let go only when no call has come
// for a moment, so that calls sent across the hand-over are not served out of their order. A
// client may have taken the name's first owner for the panel, and go on calling it by its own
// name on the bus: those calls are passed on for as long as the program runs.
class PanelName {
public:
    PanelName();
    ~PanelName();
    PanelName(const PanelName&) = delete;
    PanelName& operator=(const PanelName&) = delete;

    PanelClaim Claim() const { return claim_; }

    // From now on, passes the calls on to this connection (a unique name on the bus).
    void PassOnTo(const std::string& connection);
    // Readable when calls or answers wait here; -1 once there is no connection.
    int Descriptor() const;
    // Passes on the calls and the answers that have come. True when a call came.
    bool PassOn();
    // No answer awaited from the connection passed on to.
    bool Settled() const { return awaited_.empty(); }
    // Lets the name go to the connection queued next for it: the bus hands it on at once.
    void HandOver();

private:
    void Close();

    DBusConnection* bus_ = nullptr;
    PanelClaim claim_ = PanelClaim::NoBus;
    std::string passedOnTo_;
    bool handedOver_ = false;
    // The calls passed on, by the serial of the copy sent.
    std::map<std::uint32_t, DBusMessage*> awaited_;
};

// Asks the running panel to show and raise its window. False, with the reason on standard error,
// when it does not answer.
bool RaiseRunningPanel();

}  // namespace mirelkan
