#include "win32/kit/AccessibleName.h"

#include <ole2.h>
#include <oleacc.h>

#include <string>

#include "win32/kit/SystemLibrary.h"
#include "win32/kit/WinText.h"

namespace quillet {
namespace {

// Spelt out here, so that nothing links oleacc: COM finds it by its class.
constexpr CLSID kAccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kNameProperty = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// COM on this thread for as long as it lives; undone only when this call did it.
// ole32 is loaded the first time, as the common dialogs are.
class ComApartment {
public:
    ComApartment() noexcept {
        const auto init = SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const HRESULT hr = init ? init(nullptr, COINIT_APARTMENTTHREADED) : E_FAIL;
        // A thread already in another kind of apartment may use COM all the same.
        usable_ = SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
        mustUninitialize_ = SUCCEEDED(hr);
    }
    ~ComApartment() {
        if (!mustUninitialize_) return;
        if (const auto uninit = SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize")) uninit();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    bool Usable() const noexcept { return usable_; }

private:
    bool usable_ = false;
    bool mustUninitialize_ = false;
};

// The system's annotation service, released with this owner, before the apartment goes.
class AnnotationService {
public:
    AnnotationService() noexcept {
        if (!apartment_.Usable()) return;
        const auto create = SystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        if (!create) return;
        void* service = nullptr;
        if (SUCCEEDED(
                create(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, kAccPropServicesInterface, &service))) {
            service_ = static_cast<IAccPropServices*>(service);
        }
    }
    ~AnnotationService() {
        if (service_) service_->Release();
    }
    AnnotationService(const AnnotationService&) = delete;
    AnnotationService& operator=(const AnnotationService&) = delete;

    bool Name(HWND control, std::string_view name) noexcept {
        if (!service_ || !control) return false;
        std::wstring text = Utf8ToWide(name);
        return SUCCEEDED(service_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                  kNameProperty, text.data()));
    }
    void Clear(HWND control) noexcept {
        if (!service_ || !control) return;
        MSAAPROPID property = kNameProperty;
        service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    }

private:
    ComApartment apartment_;
    IAccPropServices* service_ = nullptr;
};

}  // namespace

bool SetAccessibleNames(std::span<const AccessibleName> names) noexcept {
    try {
        AnnotationService service;
        bool all = true;
        for (const AccessibleName& n : names) all = service.Name(n.control, n.name) && all;
        return all;
    } catch (...) {
        return false;  // no memory for a name's text: the control keeps its own
    }
}

bool SetAccessibleName(HWND control, std::string_view name) noexcept {
    const AccessibleName one[] = {{control, name}};
    return SetAccessibleNames(one);
}

void ClearAccessibleNames(std::span<const HWND> controls) noexcept {
    AnnotationService service;
    for (HWND control : controls) service.Clear(control);
}

}  // namespace quillet
