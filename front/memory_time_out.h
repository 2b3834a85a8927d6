#pragma once

namespace mirelkan::front {

enum class TimerChange { Keep, Start, Stop };

// What becomes of the timer that disarms MEMORY, after any change of the radio or the window.
// Full screen, in a car, an armed MEMORY is seen by nobody: left armed, it would turn a recall
// much later into a store over that preset. It comes up when no preset key follows in time;
// windowed, it stays down until clicked again or used. A preset key pressed while MEMORY is
// armed stops the timer first, so that the time counts afresh should MEMORY stay armed.
constexpr TimerChange MemoryTimeOut(bool armed, bool fullScreen, bool running) {
    if (!armed || !fullScreen) return TimerChange::Stop;
    return running ? TimerChange::Keep : TimerChange::Start;
}

}  // namespace mirelkan::front
