#pragma once

namespace mirelkan::front {

// Tells a tap on a key from a hold, as a car radio's keys do. The view starts a timer of the hold
// time when the key goes down and stops it when the key comes up. Held down for the whole time,
// the key is held at once, with the finger still on it, and its release is no tap; released
// sooner, or pressed from the keyboard, it is tapped as ever.
class TapOrHold {
public:
    void Pressed() { held_ = false; }
    // The hold time has run out since the press: a hold when the key is still down (a finger that
    // slid off it leaves it up without a release).
    bool TimeUp(bool stillDown) {
        held_ = stillDown;
        return held_;
    }
    // The key was clicked: a tap, unless this press was a hold.
    bool Tapped() const { return !held_; }

private:
    bool held_ = false;
};

}  // namespace mirelkan::front
