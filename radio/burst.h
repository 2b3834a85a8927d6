#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "radio/radio.h"

namespace mirelkan {

// How a burst of remote commands is served: in turns of bounded length, and with what they
// leave held delivered at the latest by these deadlines.
struct BurstBounds {
    // Through a flood that never lets the queue drain the board still follows: the word held
    // longest goes out this long after it was held. A tenth of a second keeps the board in step
    // with the display as far as a listener can tell, and the wire and slot 10 to ten deliveries
    // a second.
    std::chrono::milliseconds word{100};
    // The other texts only matter once the flood is over; through one that never ends they are
    // written this long after the first was held, so that a crash loses no more than that, and
    // the store sees at most one write of each a second.
    std::chrono::milliseconds write{1000};
    // A delivery that takes long (a slow link, a busy store) stretches its deadline to this many
    // times its own length, so that delivering never takes more than a quarter of the panel's
    // time while the flood lasts.
    int slowDeliveryFactor = 3;
    // How long one turn of serving calls may run before the window has its turn: short beside
    // the half second within which a key press must show.
    std::chrono::milliseconds turn{20};
};

using BurstClock = std::function<std::chrono::steady_clock::time_point()>;

// The rules of a burst of remote commands, apart from the bus that brings them. Each command
// changes the radio when served, but the word it leaves and every save it makes (the last
// frequency, a store, a name, a setting) wait for the burst to be served, or for their deadline:
// a flood ends in one word on the wire and one write of each text. A call's answer waits for
// what it left, or what a later call left in its place, to be delivered, and carries how that
// went: a call answered success has its value, or a later one, on the wire and in the store,
// and a failed delivery fails every call it stood for and no other. Each client is answered in
// the order it sent its calls.
class Burst final {
public:
    // A call's number, one of its own among those not yet answered.
    using Call = std::uint64_t;
    // Told each answer once it may be sent: the call, and what made it fail if it did.
    using Answered = std::function<void(Call call, std::exception_ptr failure)>;

    Burst(Radio& radio, BurstBounds bounds, BurstClock now, Answered answered);
    Burst(const Burst&) = delete;
    Burst& operator=(const Burst&) = delete;

    // Serves calls for one turn: serveNext serves the next waiting call, through Command or
    // Question, and says false when none was waiting. True when the turn ran out with calls maybe
    // still waiting; otherwise the burst was served and what it left delivered. Once the radio
    // has closed, no call is served: closing comes first.
    bool Turn(const std::function<bool()>& serveNext);
    // A command from client: its steps run with the radio's delivery held, and it is answered
    // with what they threw, or once what they left has been delivered.
    void Command(Call call, const std::string& client, const std::function<void()>& steps);
    // A question from client, its answer taken as it is served: answered in its turn.
    void Question(Call call, const std::string& client);
    // Delivers everything held and answers every call served.
    void DeliverAll();

private:
    struct Served {
        Call call;
        // What of its own, or of what replaced it, is still to be delivered.
        HeldParts parts;
        bool answered = false;
        std::exception_ptr failure;
    };
    enum class Texts { Held, Written };

    void Add(const std::string& client, Served served);
    bool Due(std::optional<std::chrono::steady_clock::time_point> heldSince,
             std::chrono::milliseconds bound, std::chrono::steady_clock::duration lastTook) const;
    // Sends the held word, and when asked writes the held texts, then answers what may be.
    void Deliver(Texts texts);
    // Gives out the client's answers that come next in its order.
    void Release(std::deque<Served>& calls);

    Radio& radio_;
    BurstBounds bounds_;
    BurstClock now_;
    Answered answered_;
    // Calls served and not yet answered, by client, in the order sent.
    std::map<std::string, std::deque<Served>> unanswered_;
    // Since the oldest word, and the oldest text, still held.
    std::optional<std::chrono::steady_clock::time_point> wordHeldSince_;
    std::optional<std::chrono::steady_clock::time_point> textHeldSince_;
    std::chrono::steady_clock::duration lastDelivery_{};
    std::chrono::steady_clock::duration lastWriting_{};
};

}  // namespace mirelkan
