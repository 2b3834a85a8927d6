/*
 * Gives each control of the form its own answer to accessibility queries by subclassing its
 * window. AnswerScreenReaders comes first: it attaches a Naming to every control window it finds,
 * as subclass data and as a window property. When a client then asks for a control's object, the
 * subclass procedure wraps the system's object in an AccessibleControl, which works out name,
 * description, role and state at each query and forwards the rest. That first request also sets a
 * shared flag, and from then on AnnounceChanges compares each control with what its Naming last
 * recorded and raises events for the differences. A Naming lives as long as its window.
 */
#include "win32/accessible_controls.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "front/accessible_names.h"
#include "front/keyboard_keys.h"
#include "front/plate_controls.h"
#include "win32/form_layout.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

// What the accessible object of one control reads, and what was last announced of it.
struct Naming {
    // Held by reference, so the table entry has to outlive the control's window.
    const front::PlateControl& control;
    const Radio& radio;
    // Starts empty, so the first pass of AnnounceChanges after a request announces every control
    // that has a name.
    std::wstring announcedName;
    // Starts false for the same reason: a key that is already down is announced on the first pass.
    bool announcedChecked = false;
};

// Where a control keeps its naming, for the announcements.
constexpr wchar_t NamingProperty[] = L"Mirelkan.AccessibleNaming";

// No screen reader costs the panel anything until one asks for a control.
bool asked = false;

bool IsLatchingKey(const Naming& naming) {
    return naming.control.kind == front::ControlKind::LatchingKey;
}

// Asks the button window itself, so the state reported is the one on screen and not one derived
// from the radio.
bool Checked(HWND control) { return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Gives an empty string when there is nothing to say; get_accName then falls back to the system's
// name, while AnnounceChanges treats empty as a value like any other.
std::wstring NameOf(const Naming& naming, HWND control) {
    // The notice's text is the view's, not the radio's.
    if (std::string_view(naming.control.name) == "Label8") {
        // One character more than the length leaves room for the terminator, and the resize then
        // cuts the string to what was really copied. For "Saved" the length is 5, the buffer 6 and
        // the result 5 characters.
        const int length = GetWindowTextLengthW(control);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
        // A hidden notice counts as empty even if its window still holds text, so showing or
        // hiding it changes the name and gets announced.
        return text.empty() || !IsWindowVisible(control)
                   ? std::wstring()
                   : WideText(front::AccessibleNotice(Utf8Text(text)));
    }
    return WideText(front::AccessibleName(naming.control, naming.radio));
}

// The string is a fresh allocation that passes to the caller of the accessible method, who frees
// it.
BSTR Text(const std::wstring& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// True only when the query is about the control itself; queries about any other child go to the
// system's object unchanged.
bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's object for the control, with what it says of the control replaced: everything
// else (place, parent, focus, the default action) stays the system's.
class AccessibleControl final : public IAccessible {
public:
    // Takes over the caller's reference to the system's object without adding one; the last
    // Release gives it back.
    AccessibleControl(IAccessible* standard, HWND control, const Naming& naming)
        : standard_(standard), control_(control), naming_(naming) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!Self(child)) return standard_->get_accName(child, name);
        const std::wstring text = NameOf(naming_, control_);
        if (text.empty()) return standard_->get_accName(child, name);
        *name = Text(text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const std::string text = front::KeyDescription(naming_.control.name);
        if (!Self(child) || text.empty()) return standard_->get_accDescription(child, description);
        *description = Text(WideText(text));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!Self(child)) return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        // A latching key is presented as a check button, which has a checked state to go with
        // get_accState; kinds not listed here become push buttons.
        switch (naming_.control.kind) {
            case front::ControlKind::LatchingKey:
                role->lVal = ROLE_SYSTEM_CHECKBUTTON;
                return S_OK;
            case front::ControlKind::Panel:
                role->lVal = ROLE_SYSTEM_GROUPING;
                return S_OK;
            case front::ControlKind::Readout:
            case front::ControlKind::Indicator:
                role->lVal = ROLE_SYSTEM_STATICTEXT;
                return S_OK;
            default:
                role->lVal = ROLE_SYSTEM_PUSHBUTTON;
                return S_OK;
        }
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // Starts from the system's answer so that bits such as focused or unavailable survive;
        // only a latching key's own integer state is altered below.
        const HRESULT result = standard_->get_accState(child, state);
        if (FAILED(result) || !Self(child) || !IsLatchingKey(naming_) || state->vt != VT_I4)
            return result;
        // Both bits are cleared before the checked one is set again from the button. A focused,
        // pressed key that is checked goes from 0x0C to 0x04, then to 0x14.
        state->lVal &= ~(STATE_SYSTEM_CHECKED | STATE_SYSTEM_PRESSED);
        if (Checked(control_)) state->lVal |= STATE_SYSTEM_CHECKED;
        return result;
    }

    // The rest is the system's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return standard_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Begins at one, the creator's own reference, which the window procedure drops after handing
    // the object over.
    LONG references_ = 1;
    IAccessible* standard_;
    HWND control_;
    const Naming& naming_;
};

LRESULT CALLBACK AccessibleControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR data) {
    auto* naming = reinterpret_cast<Naming*>(data);
    // Only the low 32 bits are compared: OBJID_CLIENT is -4, and the cast yields that whether the
    // upper half of a 64-bit lParam is zeros or ones.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        IAccessible* standard = nullptr;
        // If the system's object cannot be made, the message falls through to the default handling
        // below.
        if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&standard)))) {
            asked = true;
            auto* accessible = new AccessibleControl(standard, control, *naming);
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, accessible);
            // The client's access rests on the reference taken by LresultFromObject. If that call
            // failed, this release destroys the wrapper and frees the system's object with it.
            accessible->Release();
            return result;
        }
    }
    // The last message a window gets, so the Naming is freed here, after the subclass and the
    // property that point to it are removed. The default call below no longer needs it.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &AccessibleControlProc, 0);
        RemovePropW(control, NamingProperty);
        delete naming;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// GetDlgItem searches direct children only, hence the second search inside each panel. Null means
// the control has no window, and both callers skip it.
HWND ControlWindow(HWND form, const FormControl& control) {
    if (const HWND child = GetDlgItem(form, control.id)) return child;
    // A readout lies in the panel.
    for (const FormControl& panel : FormControls())
        if (panel.kind == front::ControlKind::Panel)
            if (const HWND child = GetDlgItem(GetDlgItem(form, panel.id), control.id)) return child;
    return nullptr;
}

}  // namespace

// Call it once per form, after the controls exist: windows not yet created are passed over, and a
// second call would replace both pointers and leave the first Naming without an owner.
void AnswerScreenReaders(HWND form, const Radio& radio) {
    // The form's controls are the table's, in its order.
    const auto plate = front::PlateControls();
    const auto controls = FormControls();
    for (std::size_t index = 0; index < controls.size(); ++index)
        if (const HWND control = ControlWindow(form, controls[index])) {
            auto* naming = new Naming{plate[index], radio, {}, false};
            // The property lets AnnounceChanges find the same Naming that the subclass procedure
            // receives as its data.
            SetPropW(control, NamingProperty, naming);
            SetWindowSubclass(control, &AccessibleControlProc, 0,
                              reinterpret_cast<DWORD_PTR>(naming));
        }
}

void AnnounceChanges(HWND form) {
    if (!asked) return;
    for (const FormControl& formControl : FormControls()) {
        const HWND control = ControlWindow(form, formControl);
        auto* kept =
            control != nullptr ? static_cast<Naming*>(GetPropW(control, NamingProperty)) : nullptr;
        if (kept == nullptr) continue;
        Naming& naming = *kept;
        // The new name is stored as it is announced, so a change from "FM 98.2" to "FM 98.3"
        // raises one event and later passes stay silent until the next change.
        if (std::wstring name = NameOf(naming, control); name != naming.announcedName) {
            naming.announcedName = std::move(name);
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
        }
        if (IsLatchingKey(naming) && Checked(control) != naming.announcedChecked) {
            // The two values differ here, so flipping the recorded one makes it equal to the
            // button's state without asking again.
            naming.announcedChecked = !naming.announcedChecked;
            NotifyWinEvent(EVENT_OBJECT_STATECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
        }
    }
}

}  // namespace mirelkan::win32
