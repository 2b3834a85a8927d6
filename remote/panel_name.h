#pragma once

#include <cstdint>
#include <map>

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
// for it, takes it over. Calls that come for the panel meanwhile wait here unread. A client may
// have taken the name's first owner for the panel, and call it by its own name on the bus: from
// the hand-over on, every call that comes here is passed on to the panel's name, and its answer
// back to its caller, so that a call made while the panel starts is answered once its window
// runs.
class PanelName {
public:
    PanelName();
    ~PanelName();
    PanelName(const PanelName&) = delete;
    PanelName& operator=(const PanelName&) = delete;

    PanelClaim Claim() const { return claim_; }

    // Lets the name go to the connection queued next for it (the bus hands it on at once), and
    // passes on the calls that came for it meanwhile.
    void HandOver();
    // Readable when calls or answers wait here; -1 once the name has gone.
    int Descriptor() const;
    // Passes on the calls and the answers that have come.
    void PassOn();

private:
    void Close();

    DBusConnection* bus_ = nullptr;
    PanelClaim claim_ = PanelClaim::NoBus;
    bool handedOver_ = false;
    // The calls passed on, by the serial of the copy sent.
    std::map<std::uint32_t, DBusMessage*> awaited_;
};

// Asks the running panel to show and raise its window. False, with the reason on standard error,
// when it does not answer.
bool RaiseRunningPanel();

}  // namespace mirelkan
