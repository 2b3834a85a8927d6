/*
 * Turns an error's message into text for the user and shows it, in a message box or, when no
 * window exists yet, in a sheet over the screen. Both ways pass the text through ElidedBoxText
 * first.
 */
#include "win32/error_box.h"

#include <memory>

#include "front/error_text.h"
#include "front/night_face.h"
#include "front/program_title.h"
#include "memory/station_memory.h"
#include "win32/car_face_sheet.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

std::wstring ErrorBoxText(std::string_view message) { return WideText(front::ErrorText(message)); }

// wchar_t is UTF-16 on Windows.
std::wstring ElidedBoxText(std::wstring_view text) {
    const std::u16string elided = front::ElidedErrorText(std::u16string(text.begin(), text.end()));
    return std::wstring(elided.begin(), elided.end());
}

void ShowErrorBox(HWND owner, std::wstring_view text) {
    MessageBoxW(owner, ElidedBoxText(text).c_str(), WideText(ProgramTitle).c_str(),
                MB_OK | MB_ICONERROR);
}

front::PanelFace StartFace() {
    try {
        const std::unique_ptr<StationMemory> memory = StationMemoryForCurrentUser();
        NightFace night(*memory, LocalMinuteOfDay);
        night.Load();
        return night.Dark() ? front::PanelFace::Night : front::PanelFace::Day;
    } catch (...) {
        // A store that cannot be opened or read must not replace the error being shown, so any
        // failure here settles for the day face.
        return front::PanelFace::Day;
    }
}

void ShowErrorSheet(std::wstring_view text) {
    RunSheet(*SheetOverTheScreen(nullptr, StartFace(), {IDI_ERROR, ElidedBoxText(text), {}}, 0));
}

}  // namespace mirelkan::win32
