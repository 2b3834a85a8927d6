// What Narrator and NVDA read of mirelkan.exe: each control's accessible object, asked for from
// another process as a screen reader asks for it, while the window texts stay the captions.
#include <oleacc.h>

#include <gmock/gmock.h>

#include "tests/win32/panel_fixture.h"

namespace mirelkan::testing {
namespace {

// Reads a control's accessible object from outside the program's process and checks what it
// answers. Each question fetches the object for the window's client area, asks once and releases
// it, so nothing is cached and a later question sees the control as it is then. Text answers go
// through one path and numeric ones through another, and both turn failure into a marker value the
// expectations would not match. The test fills the station slots before starting the program, then
// works its keys and asks again.
class ScreenReader {
public:
    // COM must be up on this thread before an object is asked for, and the destructor balances it.
    // No object outlives the reader, as Ask and Number release theirs before they return.
    ScreenReader() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ScreenReader() { CoUninitialize(); }

    std::wstring Name(HWND control) {
        return Ask(control, [](IAccessible& object, VARIANT self, BSTR* text) {
            return object.get_accName(self, text);
        });
    }
    std::wstring Description(HWND control) {
        return Ask(control, [](IAccessible& object, VARIANT self, BSTR* text) {
            return object.get_accDescription(self, text);
        });
    }
    LONG Role(HWND control) { return Number(control, &IAccessible::get_accRole); }
    LONG State(HWND control) { return Number(control, &IAccessible::get_accState); }

private:
    // CHILDID_SELF asks about the object itself, not one of its children.
    static VARIANT Self() {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }
    template <typename Question>
    std::wstring Ask(HWND control, Question question) {
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&object))))
            return L"(no accessible object)";
        BSTR text = nullptr;
        const HRESULT result = question(*object, Self(), &text);
        object->Release();
        // An object without the property may answer S_FALSE, which FAILED lets through, so the
        // null text is checked as well.
        if (FAILED(result) || text == nullptr) return L"(no answer)";
        // The string belongs to the caller, so it outlives the object's release; it is copied
        // before being freed.
        std::wstring answer(text, SysStringLen(text));
        SysFreeString(text);
        return answer;
    }
    LONG Number(HWND control,
                HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, VARIANT*)) {
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&object))))
            return -1;
        VARIANT answer{};
        const HRESULT result = (object->*question)(Self(), &answer);
        object->Release();
        // A role may also come back as a string, so an answer of another type than VT_I4 counts as
        // none.
        return SUCCEEDED(result) && answer.vt == VT_I4 ? answer.lVal : -1;
    }
};

TEST_F(PanelTest, ScreenReadersHearWhatEachControlIsInTheRadiosWords) {
    // Slots hold a value 10.7 MHz above the station: 98.2 - 10.7 = 87.5 MHz. Slot 10 is the
    // frequency tuned at the start; as slot 3 holds the same, the display window reads P3.
    WriteSlot(10, "98200000");
    WriteSlot(3, "98200000");
    ASSERT_EQ(RunCommand({L"name", L"3", L"Radio Paradise"}).exitStatus, 0u);
    PanelProgram program;
    ASSERT_NE(program.Window(), nullptr);
    ASSERT_TRUE(WaitForWords(1));
    ScreenReader reader;

    const std::pair<int, const wchar_t*> names[] = {
        {BitBtnId(7), L"Preset 3, Radio Paradise, 87.5 MHz"},
        {BitBtnId(9), L"Preset 5, empty"},
        {BitBtnId(2), L"Down 0.1 MHz"},
        {BitBtnId(3), L"Up 0.1 MHz"},
        {BitBtnId(5), L"Down 1 MHz"},
        {BitBtnId(4), L"Up 1 MHz"},
        {SpeedButtonId(2), L"Mute"},
        {SpeedButtonId(1), L"Memory"},
        {BitBtnId(13), L"Information"},
        {LabelId(2), L"Frequency, FM 87.5"},
        {LabelId(10), L"Station, Radio Paradise"},
        {LabelId(4), L"Synthesiser frequency, 98200000 Hz"},
        {LabelId(3), L"Boards attached, 1"},
        {LabelId(7), L"Display window, P3"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(reader.Name(program.Control(id)), name) << id;
    // The window texts, which other programs read, stay the captions.
    EXPECT_EQ(program.Text(BitBtnId(7)), L"3");
    EXPECT_EQ(program.Text(LabelId(2)), L"FM 87.5");
    EXPECT_EQ(reader.Description(program.Control(BitBtnId(7))),
              L"Tune to preset 3, or store the station there after MEMORY: 3 or F3");
    EXPECT_EQ(reader.Role(program.Control(BitBtnId(7))), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(reader.Role(program.Control(LabelId(2))), ROLE_SYSTEM_STATICTEXT);

    // MUTE says whether it is down.
    const HWND mute = program.Control(SpeedButtonId(2));
    EXPECT_EQ(reader.Role(mute), ROLE_SYSTEM_CHECKBUTTON);
    // The state is a set of flags, so the checked bit is masked out.
    EXPECT_EQ(reader.State(mute) & STATE_SYSTEM_CHECKED, 0);
    program.Click(SpeedButtonId(2));
    EXPECT_EQ(reader.State(mute) & STATE_SYSTEM_CHECKED, STATE_SYSTEM_CHECKED);
    EXPECT_EQ(reader.Name(program.Control(LabelId(5))), L"Display window, MUTE");
    program.Click(SpeedButtonId(2));

    // A preset key's name follows a name given and a station stored.
    ASSERT_EQ(RunCommand({L"name", L"3", L"Radio Paradies"}).exitStatus, 0u);
    // The running panel may take up the new name a little after the command ends, so it is polled.
    EXPECT_TRUE(WaitFor([&] {
        return reader.Name(program.Control(BitBtnId(7))) == L"Preset 3, Radio Paradies, 87.5 MHz";
    }));
    program.Click(BitBtnId(4));
    // MEMORY has to come between tuning and the preset key: it makes that key store 87.5 + 1 =
    // 88.5 MHz in empty preset 5.
    program.Click(SpeedButtonId(1));
    program.Click(BitBtnId(9));
    EXPECT_EQ(reader.Name(program.Control(BitBtnId(9))), L"Preset 5, 88.5 MHz");
    EXPECT_EQ(reader.Name(program.Control(LabelId(2))), L"Frequency, FM 88.5");
}

}  // namespace
}  // namespace mirelkan::testing
