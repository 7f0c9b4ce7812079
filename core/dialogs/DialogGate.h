// The modal loops that run on the clock's window, one inside another (its own
// dialogs and those of its small windows), and a close asked for meanwhile,
// which waits until the last of them has ended: the action that opened a dialog
// still runs on the window.
#pragma once

namespace quillet {

class DialogGate {
public:
    void Enter() noexcept { ++open_; }
    // True when the last loop has ended with a close waiting: it happens now.
    [[nodiscard]] bool Leave() noexcept {
        if (open_ > 0) --open_;
        if (open_ > 0 || !closeWaiting_) return false;
        closeWaiting_ = false;
        return true;
    }
    bool Open() const noexcept { return open_ > 0; }
    // A close request: true when it may happen now; otherwise it waits for Leave.
    [[nodiscard]] bool MayClose() noexcept {
        if (open_ == 0) return true;
        closeWaiting_ = true;
        return false;
    }

private:
    int open_ = 0;
    bool closeWaiting_ = false;
};

}  // namespace quillet
