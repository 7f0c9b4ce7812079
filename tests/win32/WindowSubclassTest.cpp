// The message hook on real windows.
#include "win32/kit/WindowSubclass.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/menu/WordPacking.h"
#include "tests/support/MenuTestWindow.h"

namespace quillet {
namespace {

using test::MenuTestWindow;

// A number from the WM_APP range is private to the application, so Windows does not send it on its
// own and the counts below see only the tests' own sends.
constexpr UINT kProbe = WM_APP + 1;

// One client call with the values as they came in. They are copied before the client changes them,
// so a later entry shows what an earlier client left behind.
struct Call {
    std::string who;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    // booReturn on entry: true when a client before this one has claimed the same message.
    bool claimedBefore;
};

// Records every call into a shared log; can claim, answer, change values or act.
class Client final : public SubclassClient {
public:
    Client(std::string name, std::vector<Call>& log) : name_(std::move(name)), log_(log) {}
    LRESULT PreviewMessage(HWND& hwnd, UINT& msg, WPARAM& wp, LPARAM& lp, bool& claimed) override {
        log_.push_back({name_, msg, wp, lp, claimed});
        if (msg == kProbe) {
            if (action) action(hwnd);
            if (newWp) wp = *newWp;
            if (claim) claimed = true;
            if (fail) throw std::runtime_error("client failed");
        }
        return result;
    }
    bool claim = false;
    bool fail = false;
    LRESULT result = 0;
    const WPARAM* newWp = nullptr;
    std::function<void(HWND)> action;

private:
    std::string name_;
    std::vector<Call>& log_;
};

// Widens the name character by character, which is correct only as long as the name is plain
// ASCII.
std::wstring PropertyNameOf(HWND hwnd) {
    const std::string name = HookPropertyName(reinterpret_cast<std::intptr_t>(hwnd));
    return std::wstring(name.begin(), name.end());
}

class Hook : public ::testing::Test {
protected:
    // The probes each client saw, in call order.
    std::vector<std::string> ProbeCallers() const {
        // The log also holds whatever else the window receives while it is hooked, so only probes
        // are picked out.
        std::vector<std::string> who;
        for (const Call& c : log_)
            if (c.msg == kProbe) who.push_back(c.who);
        return who;
    }
    // Declared first and therefore destroyed last, after the clients and after any hook that is a
    // local of a test body.
    MenuTestWindow window_;
    // Has to stand before the clients, which take a reference to it.
    std::vector<Call> log_;
    Client a_{"a", log_};
    Client b_{"b", log_};
};

TEST_F(Hook, HooksOnTheFirstClientAndUnhooksAfterTheLast) {
    const HWND w = window_.get();
    WindowSubclass hook;
    ASSERT_EQ(WindowSubclass::Find(w), nullptr);
    ASSERT_EQ(window_.CurrentProc(), window_.OriginalProc());

    ASSERT_TRUE(hook.AddClient(&a_, w, true));
    EXPECT_EQ(window_.CurrentProc(), &subclass::WindowProc);
    EXPECT_EQ(GetPropW(w, PropertyNameOf(w).c_str()), &hook);
    EXPECT_EQ(WindowSubclass::Find(w), &hook);

    // A second client: appended, not hooked a second time (that would make the hook
    // its own previous procedure).
    ASSERT_TRUE(hook.AddClient(&b_, w, true));
    EXPECT_EQ(hook.ClientCount(), 2);
    SendMessageW(w, kProbe, 0, 0);
    EXPECT_EQ(ProbeCallers(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(window_.CountOf(kProbe), 1);

    ASSERT_TRUE(hook.RemoveClient(&a_, w));
    EXPECT_EQ(window_.CurrentProc(), &subclass::WindowProc);
    log_.clear();
    SendMessageW(w, kProbe, 0, 0);
    EXPECT_EQ(ProbeCallers(), (std::vector<std::string>{"b"}));

    ASSERT_TRUE(hook.RemoveClient(&b_, w));
    EXPECT_EQ(window_.CurrentProc(), window_.OriginalProc());
    EXPECT_EQ(GetPropW(w, PropertyNameOf(w).c_str()), nullptr);
    EXPECT_EQ(WindowSubclass::Find(w), nullptr);
    EXPECT_EQ(hook.HookedWindow(), nullptr);

    // Nothing left to remove: refused, and the window stays as it is.
    EXPECT_FALSE(hook.RemoveClient(&b_, w));
    EXPECT_EQ(window_.CurrentProc(), window_.OriginalProc());
}

// Every message finds its object without asking for the property, which
// under Wine costs a trip to the server: taking it away changes nothing.
TEST_F(Hook, MessagesFindTheirObjectWithoutThePropertyLookUp) {
    const HWND w = window_.get();
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, w, true));
    ASSERT_NE(RemovePropW(w, PropertyNameOf(w).c_str()), nullptr);
    SendMessageW(w, kProbe, 0, 0);
    EXPECT_EQ(ProbeCallers(), (std::vector<std::string>{"a"}));
    SetPropW(w, PropertyNameOf(w).c_str(), &hook);  // as it was, for the unhook
    ASSERT_TRUE(hook.RemoveClient(&a_, w));
}

TEST_F(Hook, ServesOneWindowOnly) {
    MenuTestWindow other;
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), true));
    EXPECT_FALSE(hook.AddClient(&b_, other.get(), true));
    EXPECT_EQ(hook.ClientCount(), 1);
    EXPECT_EQ(other.CurrentProc(), other.OriginalProc());
    EXPECT_EQ(WindowSubclass::Find(other.get()), nullptr);
    // The same client twice is allowed, and then called twice; one delete removes both.
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), true));
    SendMessageW(window_.get(), kProbe, 0, 0);
    EXPECT_EQ(ProbeCallers(), (std::vector<std::string>{"a", "a"}));
    EXPECT_TRUE(hook.RemoveClient(&a_, window_.get()));
    EXPECT_EQ(hook.ClientCount(), 0);
}

TEST_F(Hook, AClaimedMessageStillReachesLaterClientsButNotTheWindow) {
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), true));
    ASSERT_TRUE(hook.AddClient(&b_, window_.get(), true));
    a_.claim = true;
    a_.result = 11;
    b_.result = 22;
    EXPECT_EQ(SendMessageW(window_.get(), kProbe, 1, 2), 22);  // the last client's result
    ASSERT_EQ(ProbeCallers(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(log_[0].claimedBefore);
    EXPECT_TRUE(log_[1].claimedBefore);
    EXPECT_EQ(window_.CountOf(kProbe), 0);
    hook.RemoveClient(&a_, window_.get());
    hook.RemoveClient(&b_, window_.get());
}

TEST_F(Hook, AnUnclaimedMessageReachesTheWindowWithTheValuesTheClientsLeft) {
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), true));
    ASSERT_TRUE(hook.AddClient(&b_, window_.get(), true));
    const WPARAM changed = 99;
    a_.newWp = &changed;
    a_.result = 5;
    SendMessageW(window_.get(), kProbe, 7, 8);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[0].wp, 7u);
    EXPECT_EQ(log_[1].wp, 99u);  // values go by reference
    const auto reached = window_.Received(kProbe, kProbe);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].wp, 99u);
    EXPECT_EQ(reached[0].lp, 8);
    // The window's own result comes back, not a client's.
    EXPECT_EQ(SendMessageW(window_.get(), MenuTestWindow::kAnswer, 0, 0), MenuTestWindow::kAnswerResult);
    hook.RemoveClient(&a_, window_.get());
    hook.RemoveClient(&b_, window_.get());
}

TEST_F(Hook, MessagesSentDuringADispatchBypassTheClients) {
    constexpr UINT kNested = WM_APP + 2;
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), true));
    ASSERT_TRUE(hook.AddClient(&b_, window_.get(), true));
    a_.action = [](HWND w) { SendMessageW(w, kNested, 3, 0); };
    SendMessageW(window_.get(), kProbe, 0, 0);
    auto nestedSeenByClients = [&] {
        int n = 0;
        for (const Call& c : log_) n += c.msg == kNested;
        return n;
    };
    EXPECT_EQ(nestedSeenByClients(), 0);
    EXPECT_EQ(window_.CountOf(kNested), 1);  // straight to the window's procedure
    EXPECT_EQ(ProbeCallers(), (std::vector<std::string>{"a", "b"}));

    // Once the dispatch is over, the same message goes through the clients again.
    SendMessageW(window_.get(), kNested, 3, 0);
    EXPECT_EQ(nestedSeenByClients(), 2);
    hook.RemoveClient(&a_, window_.get());
    hook.RemoveClient(&b_, window_.get());
}

TEST_F(Hook, MessagesTheWindowsOwnProcedureSendsReachTheClients) {
    constexpr UINT kFollowUp = WM_APP + 3;
    window_.OnMessage(kProbe, [](HWND w) { SendMessageW(w, kFollowUp, 0, 0); });
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), true));
    SendMessageW(window_.get(), kProbe, 0, 0);
    int followUps = 0;
    for (const Call& c : log_) followUps += c.msg == kFollowUp;
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(window_.CountOf(kFollowUp), 1);
    hook.RemoveClient(&a_, window_.get());
}

TEST_F(Hook, DisabledEntriesAreCountedButNeverCalled) {
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), false));
    ASSERT_TRUE(hook.AddClient(&b_, window_.get(), true));
    EXPECT_EQ(hook.ClientCount(), 2);
    EXPECT_EQ(window_.CurrentProc(), &subclass::WindowProc);  // hooked by the disabled first entry
    SendMessageW(window_.get(), kProbe, 0, 0);
    EXPECT_EQ(ProbeCallers(), (std::vector<std::string>{"b"}));
    hook.RemoveClient(&a_, window_.get());
    hook.RemoveClient(&b_, window_.get());
}

TEST_F(Hook, AFailingClientDoesNotStopTheDispatch) {
    WindowSubclass hook;
    ASSERT_TRUE(hook.AddClient(&a_, window_.get(), true));
    ASSERT_TRUE(hook.AddClient(&b_, window_.get(), true));
    a_.claim = true;
    a_.fail = true;
    b_.result = 33;
    EXPECT_EQ(SendMessageW(window_.get(), kProbe, 0, 0), 33);
    EXPECT_EQ(ProbeCallers(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(window_.CountOf(kProbe), 0);  // the claim made before the failure stands
    hook.RemoveClient(&a_, window_.get());
    hook.RemoveClient(&b_, window_.get());
}

TEST_F(Hook, ASharedHookGoesWithItsLastClient) {
    const HWND w = window_.get();
    WindowSubclass* shared = WindowSubclass::SharedFor(w);
    ASSERT_TRUE(shared->AddClient(&a_, w, true));
    EXPECT_EQ(WindowSubclass::SharedFor(w), shared);  // found again through the window
    ASSERT_TRUE(shared->AddClient(&b_, w, true));
    // The last client leaves from inside a dispatch: the hook must outlive that dispatch.
    b_.action = [this, shared](HWND hwnd) {
        shared->RemoveClient(&a_, hwnd);
        shared->RemoveClient(&b_, hwnd);
    };
    SendMessageW(w, kProbe, 0, 0);
    EXPECT_EQ(window_.CurrentProc(), window_.OriginalProc());
    EXPECT_EQ(WindowSubclass::Find(w), nullptr);
    EXPECT_EQ(window_.CountOf(kProbe), 1);
}

TEST_F(Hook, ADestroyedWindowLeavesNoPropertyBehind) {
    auto doomed = std::make_unique<MenuTestWindow>();
    const HWND w = doomed->get();
    WindowSubclass* shared = WindowSubclass::SharedFor(w);
    ASSERT_TRUE(shared->AddClient(&a_, w, true));
    doomed.reset();
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(WindowSubclass::Find(w), nullptr);
}

}  // namespace
}  // namespace quillet
