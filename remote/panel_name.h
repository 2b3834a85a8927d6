#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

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
// window's connection is there, a thread of this passes every call that comes here on to it, in
// the order the calls came, and its answers and signals back, whatever the window is busy with;
// the name is let go once no call has come for a moment and every answer has been given, so that
// calls sent across the hand-over are not served out of their order. A client may have taken the
// name's first owner for the panel and go on calling it by its own name on the bus: those calls
// are passed on for as long as the program runs.
class PanelName {
public:
    PanelName();
    ~PanelName();
    PanelName(const PanelName&) = delete;
    PanelName& operator=(const PanelName&) = delete;

    PanelClaim Claim() const { return claim_; }

    // From now on, passes the calls on to this connection (a unique name on the bus).
    void PassOnTo(const std::string& connection);

    // This program's own connection (its unique name on the bus), to which the window says it has
    // ended.
    std::string Connection() const;

private:
    // Passes on the calls, answers and signals that have come; true when a call came.
    bool PassOn();
    void PassOnUntilStopped();
    void HandOver();
    void Close();

    DBusConnection* bus_ = nullptr;
    PanelClaim claim_ = PanelClaim::NoBus;
    std::string passedOnTo_;
    bool handedOver_ = false;
    bool windowEnded_ = false;
    // The calls passed on, by the serial of the copy sent.
    std::map<std::uint32_t, DBusMessage*> awaited_;
    std::atomic<bool> stopped_{false};
    std::thread passing_;
};

// Asks the running panel to show and raise its window. False, with the reason on standard error,
// when it does not answer.
bool RaiseRunningPanel();

}  // namespace mirelkan
