// The Windows "i" box's station buttons and the picker for a longer list, driven from a thread of
// the test's own as a user's clicks would drive them.
#include "win32/station_dialogs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "stations/station_file.h"
#include "tests/stations/station_samples.h"
#include "win32/information_box.h"

namespace mirelkan::win32 {
namespace {

// The dialog of this process with the caption, waited for a while.
HWND DialogNamed(const wchar_t* caption) {
    for (int tries = 0; tries < 500; ++tries) {
        if (const HWND found = FindWindowW(L"#32770", caption);
            found != nullptr && IsWindowVisible(found)) {
            DWORD process = 0;
            GetWindowThreadProcessId(found, &process);
            if (process == GetCurrentProcessId()) return found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

void Press(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

TEST(StationPicker, GivesTheStationsSelectedInTheListsOrder) {
    const StationList list = ReadStationText(testing::KRadioSample);
    ASSERT_EQ(list.stations.size(), 11u);
    std::thread user([] {
        const HWND picker = DialogNamed(L"Import stations");
        ASSERT_NE(picker, nullptr);
        const HWND stations = GetDlgItem(picker, PickerListId);
        // The first eight are selected to begin with: station 2 out, station 11 in.
        EXPECT_EQ(SendMessageW(stations, LB_GETSELCOUNT, 0, 0), 8);
        SendMessageW(stations, LB_SETSEL, FALSE, 1);
        SendMessageW(stations, LB_SETSEL, TRUE, 10);
        Press(picker, IDOK);
    });
    const std::vector<int> picks = PickStations(nullptr, list);
    user.join();
    EXPECT_EQ(picks, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 11}));
}

TEST(StationPicker, TakesNoMoreThanEightAndCancelledGivesNone) {
    const StationList list = ReadStationText(testing::KRadioSample);
    std::thread user([] {
        const HWND picker = DialogNamed(L"Import stations");
        ASSERT_NE(picker, nullptr);
        SendMessageW(GetDlgItem(picker, PickerListId), LB_SETSEL, TRUE, -1);
        // Nine or more: OK does not close it.
        SendMessageW(picker, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(IsWindowVisible(picker));
        Press(picker, IDCANCEL);
    });
    EXPECT_TRUE(PickStations(nullptr, list).empty());
    user.join();
}

TEST(InformationBox, ItsStationButtonsCloseItWithTheirChoice) {
    for (const auto& [id, choice] : {std::pair{ExportStationsId, InformationChoice::ExportStations},
                                     std::pair{ImportStationsId, InformationChoice::ImportStations},
                                     std::pair{static_cast<int>(IDOK), InformationChoice::Ok}}) {
        std::thread user([id = id] {
            const HWND box = DialogNamed(L"Mirelkan");
            ASSERT_NE(box, nullptr);
            Press(box, id);
        });
        EXPECT_EQ(ShowInformationBox(nullptr, 0, ""), choice);
        user.join();
    }
}

}  // namespace
}  // namespace mirelkan::win32
