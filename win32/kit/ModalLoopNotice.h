// Telling the clock that a question or a dialog of one of its windows is open.
#pragma once

namespace quillet {

// The clock hears when a question or a dialog of such a window opens and closes:
// the window must outlive it, so a close of the clock meanwhile waits.
class ModalLoopNotice {
public:
    virtual void ModalLoop(bool open) = 0;

protected:
    ~ModalLoopNotice() = default;
};

// While it lives, a modal loop of the window's runs.
class ModalGuard {
public:
    explicit ModalGuard(ModalLoopNotice& notice) : notice_(notice) { notice_.ModalLoop(true); }
    ~ModalGuard() { notice_.ModalLoop(false); }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

private:
    ModalLoopNotice& notice_;
};

}  // namespace quillet
