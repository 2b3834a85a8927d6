/*
 * Holds the choice of face as two stored texts and the two members that mirror them. SetOn and
 * Follow both go through Keep, which saves, then changes the members, then tells the listener;
 * Load fills the same members from the store. Dark reads the clock afresh on each call, but only
 * while a window is set.
 */
#include "front/night_face.h"

#include <ctime>
#include <string>

#include "memory/station_memory.h"

namespace mirelkan {

namespace {

const char* const NightValue = "Night";
const char* const NightAutoValue = "NightAuto";

std::optional<NightWindow> StoredWindow(const std::string& text) {
    const std::size_t space = text.find(' ');
    // The empty text Keep writes for a face chosen by hand has no space, so it comes back as no
    // window.
    if (space == std::string::npos) return std::nullopt;
    return NightWindowOf(std::string_view(text).substr(0, space),
                         std::string_view(text).substr(space + 1));
}

}  // namespace

NightFace::NightFace(const StationMemory& memory, Clock clock)
    : memory_(memory), clock_(std::move(clock)) {}

void NightFace::Load() {
    on_ = memory_.LoadValue(NightValue) == "1";
    window_ = StoredWindow(memory_.LoadValue(NightAutoValue));
    if (changed_) changed_();
}

void NightFace::SetOn(bool on) { Keep(on, std::nullopt); }

// Passes on_ through unchanged: ChosenOn still gives the last choice by hand while the window
// decides Dark.
void NightFace::Follow(NightWindow window) { Keep(on_, window); }

void NightFace::Keep(bool on, const std::optional<NightWindow>& window) {
    memory_.SaveValue(NightValue, on ? "1" : "0");
    memory_.SaveValue(NightAutoValue,
                      window ? ClockText(window->from) + " " + ClockText(window->to) : "");
    on_ = on;
    window_ = window;
    if (changed_) changed_();
}

bool NightFace::Dark() const { return window_ ? InNightWindow(*window_, clock_()) : on_; }

int LocalMinuteOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local.tm_hour * 60 + local.tm_min;
}

}  // namespace mirelkan
