// What each open and close of a dialog leaves behind in this process's memory.
// The dialog runs its own modal loop for real; a thread timer posts its Cancel once it shows.
//   DialogLeakBench [opt|lap|inputkey|bare|bare-modeless|labels|labels-freed|leak512|all] [cycles]
//   DialogLeakBench blocks [cycles] [lap|opt|inputkey]   lists the heap blocks that stayed
// Run under Wine, e.g.
//   tools/wine-run --prefix $PWD/build/windows/wineprefix --own-display build/windows/bin/DialogLeakBench.exe opt 2000
// The program carries Quillet's manifest, so the dialogs get the same controls as in Quillet.exe.
// Figures: the bytes in busy blocks of all the process's heaps (walked: exact), the memory
// counters of GetProcessMemoryInfo (Wine 8 reports PrivateUsage as 0; PagefileUsage stands in
// for it), and the Linux view of this process and of the wineserver (whole pages).
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "win32/kit/StaticTeardown.h"
#include "win32/dialogs/RecordEditor.h"
#include "win32/dialogs/OptionsDialog.h"
#include "win32/keys/Win32KeyStates.h"
#include "win32/dialogs/KeyCaptureDialog.h"
#include "core/settings/SettingsFile.h"
#include "tests/support/ThreadDialogs.h"

namespace {

using namespace quillet;

struct Status {
    long long vmRss = -1, rssAnon = -1, vmData = -1;  // KiB, -1 when not readable
};

struct Figures {
    long long heapBusy = 0;  // bytes in busy blocks of the process's Windows heaps
    long long privateUsage = 0, pagefileUsage = 0, workingSet = 0;  // as GetProcessMemoryInfo gives them
    Status self, server;  // the Linux view of this process and of the wineserver
};

long long HeapBusyBytes() {
    std::vector<HANDLE> heaps(64);
    DWORD n = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    if (n > heaps.size()) {
        heaps.resize(n);
        n = GetProcessHeaps(n, heaps.data());
    }
    long long busy = 0;
    for (DWORD i = 0; i < n && i < heaps.size(); ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return busy;
}

struct Block {
    const void* address;
    std::size_t size;
    HANDLE heap;
};

std::vector<Block> BusyBlocks() {
    std::vector<HANDLE> heaps(64);
    const DWORD n = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    std::vector<Block> blocks;
    blocks.reserve(20000);
    for (DWORD i = 0; i < n && i < heaps.size(); ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) blocks.push_back({entry.lpData, entry.cbData, heaps[i]});
        }
        HeapUnlock(heaps[i]);
    }
    return blocks;
}

Status ReadStatus(const std::wstring& path) {
    Status st;
    std::ifstream in(path.c_str());
    std::string line;
    while (std::getline(in, line)) {
        long long kib = 0;
        if (std::sscanf(line.c_str(), "VmRSS: %lld", &kib) == 1) st.vmRss = kib;
        if (std::sscanf(line.c_str(), "RssAnon: %lld", &kib) == 1) st.rssAnon = kib;
        if (std::sscanf(line.c_str(), "VmData: %lld", &kib) == 1) st.vmData = kib;
    }
    return st;
}

// Under Wine this process is a Linux process too, seen on the Z: drive; its Linux id is
// not the Windows one, so it is found by its command line. (Z:\proc\self is whoever
// opens the file for us: the wineserver.)
std::wstring g_selfStatus, g_serverStatus;

void FindStatusFiles() {
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring exe = module;
    exe = exe.substr(exe.find_last_of(L"\\/") + 1);
    const std::string exeName(exe.begin(), exe.end());
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW(L"Z:\\proc\\*", &found);
    int matches = 0;
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9') continue;
            const std::wstring dir = std::wstring(L"Z:\\proc\\") + found.cFileName;
            std::ifstream in((dir + L"\\cmdline").c_str());
            std::string argv0;
            std::getline(in, argv0, '\0');
            if (argv0.size() >= exeName.size() &&
                argv0.compare(argv0.size() - exeName.size(), exeName.size(), exeName) == 0) {
                g_selfStatus = dir + L"\\status";
                ++matches;
            }
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    if (matches != 1)
        std::printf("(%d Linux processes named %s: this process's own figures are unsure)\n", matches, exeName.c_str());
    std::ifstream server(L"Z:\\proc\\self\\status");
    std::string name;
    std::getline(server, name);
    if (name.find("wineserver") != std::string::npos) g_serverStatus = L"Z:\\proc\\self\\status";
}

Figures Measure() {
    Figures f;
    f.heapBusy = HeapBusyBytes();
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof pmc)) {
        f.privateUsage = static_cast<long long>(pmc.PrivateUsage);
        f.pagefileUsage = static_cast<long long>(pmc.PagefileUsage);
        f.workingSet = static_cast<long long>(pmc.WorkingSetSize);
    }
    if (!g_selfStatus.empty()) f.self = ReadStatus(g_selfStatus);
    if (!g_serverStatus.empty()) f.server = ReadStatus(g_serverStatus);
    return f;
}

// Cancel, as the button sends it; once per dialog. The key capture dialog is given
// a key instead, and closes on its own a moment later: the path that stores.
HWND g_cancelled = nullptr;
void CALLBACK CancelTick(HWND, UINT, UINT_PTR, DWORD) {
    if (HWND capture = FindWindowW(KeyCaptureDialogIds::kWindowClass, nullptr); capture && IsWindowVisible(capture)) {
        if (capture == g_cancelled) return;
        g_cancelled = capture;
        PostMessageW(GetFocus() ? GetFocus() : capture, WM_KEYDOWN, VK_F2, 1);
        return;
    }
    const HWND dialog = quillet::test::VisibleDialog();
    if (!dialog || dialog == g_cancelled) return;
    g_cancelled = dialog;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
}

// The same empty in-memory template as the record editor, with a dialog procedure
// that does nothing: what the system's own dialog code costs.
std::vector<WORD> EmptyTemplate(DWORD style, DWORD exStyle) {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    DLGTEMPLATE head{};
    head.style = style;
    head.dwExtendedStyle = exStyle;
    std::memcpy(words.data(), &head, sizeof head);
    return words;
}

INT_PTR CALLBACK BareProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) {
        EndDialog(hwnd, IDCANCEL);
        return TRUE;
    }
    return msg == WM_INITDIALOG;
}

void BareModal(HWND owner) {
    static const std::vector<WORD> tmpl =
        EmptyTemplate(WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE, WS_EX_DLGMODALFRAME);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(tmpl.data()), owner,
                            &BareProc, 0);
}

// The bare dialog with four labels that are given a font, as the dialogs' labels are;
// "labels-freed" closes them as the dialogs now do.
bool g_freeLabelFonts = false;
INT_PTR CALLBACK LabelsProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            for (int i = 0; i < 4; ++i) {
                HWND label =
                    CreateWindowExW(0, L"STATIC", L"label", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 20 * i, 80, 20, hwnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)), nullptr, nullptr);
                SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
            }
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wp) == IDCANCEL) EndDialog(hwnd, IDCANCEL);
            return TRUE;
        case WM_DESTROY:
            if (g_freeLabelFonts) LetStaticsFreeTheirFonts(hwnd);
            return FALSE;
        default: return FALSE;
    }
}

void LabelsModal(HWND owner) {
    static const std::vector<WORD> tmpl =
        EmptyTemplate(WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE, WS_EX_DLGMODALFRAME);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(tmpl.data()), owner,
                            &LabelsProc, 0);
}

// As the options dialog runs: modeless, with a loop of its own.
bool g_bareDone = false;
INT_PTR CALLBACK BareModelessProc(HWND, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) {
        g_bareDone = true;
        return TRUE;
    }
    return msg == WM_INITDIALOG;
}

void BareModeless(HWND owner) {
    static const std::vector<WORD> tmpl = EmptyTemplate(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0);
    HWND dialog = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(tmpl.data()), owner, &BareModelessProc, 0);
    if (!dialog) return;
    EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    g_bareDone = false;
    MSG msg;
    while (!g_bareDone && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
    DestroyWindow(dialog);
}

AppSettings BenchLook() {
    AppSettings s;
    s.FontName = "ＭＳ Ｐゴシック";
    s.FontSize = "12";
    s.FontColor = "65280";
    s.BackColor = "0";
    s.StopwatchOn = "0";
    return s;
}

void Run(const char* name, int cycles, const std::function<void()>& openAndClose) {
    // The first opens fill caches that stay for the process's life (classes, fonts, themes).
    constexpr int kWarmUp = 20;
    for (int i = 0; i < kWarmUp; ++i) openAndClose();
    const Figures base = Measure();
    std::printf(
        "%s, after %d warm-up cycles: heaps %lld B, private %lld B, pagefile %lld B, working set %lld B;\n"
        "  Linux: own VmRSS %lld KiB, RssAnon %lld KiB, VmData %lld KiB; wineserver VmRSS %lld KiB, VmData %lld KiB\n",
        name, kWarmUp, base.heapBusy, base.privateUsage, base.pagefileUsage, base.workingSet, base.self.vmRss,
        base.self.rssAnon, base.self.vmData, base.server.vmRss, base.server.vmData);
    std::printf("  growth per cycle since then, in bytes (heaps: exact; the others: whole pages)\n");
    std::printf("  %7s %10s %10s %10s %10s %10s %10s %10s\n", "cycles", "heaps", "pagefile", "workset", "own RSS",
                "own anon", "own data", "server");
    const int checkpoints[] = {200, 500, 1000, 2000, 5000, 10000, 20000};
    int done = 0;
    for (int at : checkpoints) {
        if (at > cycles) at = cycles;
        for (; done < at; ++done) openAndClose();
        const Figures f = Measure();
        const double n = static_cast<double>(done);
        const auto perKiB = [n](long long now, long long then) { return (now - then) * 1024.0 / n; };
        std::printf("  %7d %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\n", done, (f.heapBusy - base.heapBusy) / n,
                    (f.pagefileUsage - base.pagefileUsage) / n, (f.workingSet - base.workingSet) / n,
                    perKiB(f.self.vmRss, base.self.vmRss), perKiB(f.self.rssAnon, base.self.rssAnon),
                    perKiB(f.self.vmData, base.self.vmData), perKiB(f.server.vmData, base.server.vmData));
        std::fflush(stdout);
        if (done >= cycles) break;
    }
}

// The heap blocks made during `cycles` opens that are still there, by size, and the
// first bytes of some: a leaked record often shows what it belongs to.
void ListKeptBlocks(int cycles, const std::function<void()>& openAndClose) {
    for (int i = 0; i < 20; ++i) openAndClose();
    std::vector<const void*> old;
    for (const Block& b : BusyBlocks()) old.push_back(b.address);
    std::sort(old.begin(), old.end());
    for (int i = 0; i < cycles; ++i) openAndClose();
    std::vector<Block> kept = BusyBlocks();
    // The lists' own buffers are no part of it.
    std::erase_if(kept, [&](const Block& b) {
        return std::binary_search(old.begin(), old.end(), b.address) || b.address == kept.data() ||
               b.address == old.data();
    });
    std::map<std::size_t, int> bySize;
    long long total = 0;
    for (const Block& b : kept) {
        ++bySize[b.size];
        total += static_cast<long long>(b.size);
    }
    std::printf("%lld bytes in %zu blocks made during %d cycles are still in use; by size:\n", total, kept.size(),
                cycles);
    for (const auto& [size, count] : bySize) std::printf("  %zu B x %d\n", size, count);
    for (std::size_t i = 0; i < kept.size() && i < 8; ++i) {
        const Block& b = kept[i];
        std::printf("block %p, %zu B:", b.address, b.size);
        const auto* bytes = static_cast<const unsigned char*>(b.address);
        for (std::size_t k = 0; k < b.size && k < 64; ++k) std::printf("%s%02x", k % 16 ? " " : "\n   ", bytes[k]);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "all";
    const int cycles = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;

    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 120, nullptr,
                                 nullptr, nullptr, nullptr);
    if (!owner) return 1;
    FindStatusFiles();
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &CancelTick);

    const AppSettings editorLook = BenchLook();
    AppSettings optionsSettings = BenchLook();
    ShortcutArrays keys;
    const OpenKeyCapture noCapture;
    const bool all = which == "all";
    if (all || which == "bare") Run("bare modal dialog", cycles, [&] { BareModal(owner); });
    // A known leak of 512 bytes a cycle, to show what the figures look like for one.
    if (which == "leak512") {
        Run("bare modal dialog + 512 bytes kept", cycles, [&] {
            BareModal(owner);
            static std::vector<char*> kept;
            kept.push_back(new char[512]);
        });
    }
    if (which == "blocks") {
        const std::string dialog = argc > 3 ? argv[3] : "lap";
        AppSettings captureSettings = BenchLook();
        ShortcutArrays captureKeys;
        Win32KeyStates keyStates;
        ListKeptBlocks(cycles, [&] {
            if (dialog == "lap") {
                RecordEditor::Show(owner, "01:02:03.456", 3723456, editorLook);
            } else if (dialog == "inputkey") {
                KeyCaptureDialog::Show(owner, 0, "キー入力画面 機能変更", captureSettings, captureKeys, keyStates);
            } else {
                OptionsDialog::Show(owner, optionsSettings, keys, noCapture, "12:34:56");
            }
        });
    }
    if (all || which == "labels" || which == "labels-freed") {
        g_freeLabelFonts = which == "labels-freed";
        Run(g_freeLabelFonts ? "bare modal dialog + 4 labels with a font, freed on close"
                             : "bare modal dialog + 4 labels with a font",
            cycles, [&] { LabelsModal(owner); });
    }
    if (all || which == "bare-modeless") Run("bare modeless dialog", cycles, [&] { BareModeless(owner); });
    if (all || which == "lap") {
        Run("record editor", cycles, [&] { RecordEditor::Show(owner, "01:02:03.456", 3723456, editorLook); });
    }
    if (all || which == "opt") {
        Run("options dialog", cycles,
            [&] { OptionsDialog::Show(owner, optionsSettings, keys, noCapture, "12:34:56"); });
    }
    if (which == "inputkey") {  // about 0.3 s a cycle: it waits a moment after the key
        AppSettings captureSettings = BenchLook();
        ShortcutArrays captureKeys;
        Win32KeyStates keyStates;
        Run("key capture dialog", cycles, [&] {
            KeyCaptureDialog::Show(owner, 0, "キー入力画面 機能変更", captureSettings, captureKeys, keyStates);
        });
    }
    KillTimer(nullptr, timer);
    DestroyWindow(owner);
    return 0;
}
