// What a screen reader would say for a control: the names given through the
// system's annotation service, recorded by a stand-in for it, and the name the
// system's own accessible object reads (oleacc, as under Wine).
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <map>
#include <string>

#include "win32/kit/SystemLibrary.h"
#include "win32/kit/WinText.h"

namespace quillet::test {

inline constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
inline constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
inline constexpr MSAAPROPID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
inline constexpr IID kAccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The annotation service of this thread while it lives: COM hands it to the program's
// code in place of the system's, and it keeps the names given to it.
class RecordedAccessibleNames final : public IAccPropServices, public IClassFactory {
public:
    RecordedAccessibleNames() {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        registered_ = SUCCEEDED(CoRegisterClassObject(kAccPropServicesClass, static_cast<IClassFactory*>(this),
                                                      CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
    }
    ~RecordedAccessibleNames() {
        if (registered_) CoRevokeClassObject(cookie_);
        CoUninitialize();
    }
    RecordedAccessibleNames(const RecordedAccessibleNames&) = delete;
    RecordedAccessibleNames& operator=(const RecordedAccessibleNames&) = delete;

    bool Registered() const { return registered_; }
    // The name given to `control`, "" when none is (or it was taken back).
    std::string NameOf(HWND control) const {
        const auto found = names_.find(control);
        return found == names_.end() ? std::string() : WideToUtf8(found->second);
    }
    bool Cleared(HWND control) const { return cleared_.count(control) != 0; }

    // IUnknown: one object that lives on the test's stack.
    HRESULT WINAPI QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
        } else if (IsEqualIID(iid, kAccPropServicesInterface)) {
            *out = static_cast<IAccPropServices*>(this);
        } else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }

    // IClassFactory
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (outer) return CLASS_E_NOAGGREGATION;
        return QueryInterface(iid, out);
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    // IAccPropServices: the two calls the program makes, the rest refused.
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID property, LPCWSTR text) override {
        if (object != static_cast<DWORD>(OBJID_CLIENT) || child != CHILDID_SELF) return E_INVALIDARG;
        if (!IsEqualGUID(property, kNameProperty) || !text) return E_INVALIDARG;
        names_[hwnd] = text;
        cleared_.erase(hwnd);
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD, DWORD, const MSAAPROPID* properties, int count) override {
        for (int k = 0; k < count; ++k) {
            if (IsEqualGUID(properties[k], kNameProperty)) {
                names_.erase(hwnd);
                cleared_[hwnd] = true;
            }
        }
        return S_OK;
    }
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }

private:
    std::map<HWND, std::wstring> names_;
    std::map<HWND, bool> cleared_;
    DWORD cookie_ = 0;
    bool registered_ = false;
};

// The name the system's accessible object of `control` says (what a screen reader
// reads), "" when it has none; nullopt-like "<none>" when the object cannot be had.
inline std::string SystemAccessibleName(HWND control) {
    using FromWindow = HRESULT WINAPI(HWND, DWORD, REFIID, void**);
    const auto fromWindow = SystemFunction<FromWindow>(L"oleacc.dll", "AccessibleObjectFromWindow");
    if (!fromWindow) return "<none>";
    void* object = nullptr;
    if (FAILED(fromWindow(control, static_cast<DWORD>(OBJID_CLIENT), kAccessibleInterface, &object)) || !object) {
        return "<none>";
    }
    auto* accessible = static_cast<IAccessible*>(object);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result;
    if (accessible->get_accName(self, &name) == S_OK && name) {
        result = WideToUtf8(name);
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

}  // namespace quillet::test
