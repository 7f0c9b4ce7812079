// Driving the modal dialogs of this thread from inside their own loops.
#pragma once

#include <windows.h>

#include <cwchar>
#include <functional>
#include <utility>
#include <vector>

namespace quillet::test {

// The dialog of this thread that is showing, if any.
inline HWND VisibleDialog() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lp) -> BOOL {
            wchar_t cls[16] = {};
            GetClassNameW(hwnd, cls, 16);
            if (std::wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(hwnd)) return TRUE;
            *reinterpret_cast<HWND*>(lp) = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Steps run one after another from a thread timer, which fires inside every modal
// loop of this thread; after 15 s the watchdog runs instead, on every tick, to close
// whatever is open, so that no test can hang. One script at a time.
class ModalScript {
public:
    using Step = std::function<bool()>;  // true when done, false to be asked again

    ModalScript(std::vector<Step> steps, std::function<void()> watchdog)
        : steps_(std::move(steps)), watchdog_(std::move(watchdog)) {
        current_ = this;
        start_ = GetTickCount();
        timer_ = SetTimer(nullptr, 0, 30, &ModalScript::Tick);
    }
    ~ModalScript() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    bool Finished() const { return next_ == steps_.size(); }
    bool TimedOut() const { return timedOut_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalScript* self = current_;
        if (!self || self->busy_) return;
        self->busy_ = true;
        if (GetTickCount() - self->start_ > 15000) {
            self->timedOut_ = true;
            if (self->watchdog_) self->watchdog_();
        } else if (self->next_ < self->steps_.size() && self->steps_[self->next_]()) {
            ++self->next_;
        }
        self->busy_ = false;
    }

    static inline ModalScript* current_ = nullptr;
    std::vector<Step> steps_;
    std::function<void()> watchdog_;
    std::size_t next_ = 0;
    UINT_PTR timer_ = 0;
    DWORD start_ = 0;
    bool busy_ = false;
    bool timedOut_ = false;
};

}  // namespace quillet::test
