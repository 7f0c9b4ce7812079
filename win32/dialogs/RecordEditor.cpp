#include "win32/dialogs/RecordEditor.h"

#include <algorithm>

#include "core/dialogs/RecordEditorDesign.h"
#include "core/dialogs/RecordEditorIds.h"
#include "win32/kit/PointFont.h"
#include "win32/kit/ScreenDpi.h"
#include "win32/kit/WinText.h"
#include "core/settings/MainWindowDesign.h"
#include "core/layout/Twips.h"
#include "win32/kit/WindowStyle.h"
#include "win32/kit/WindowRect.h"

namespace quillet {
namespace {

namespace ids = RecordEditorIds;
namespace design = RecordEditorDesign;

// No control box; a sizing border so that a preview in a large clock font can be seen whole.
// No WS_CLIPCHILDREN: the dialog's background shows through the preview labels.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_MODALFRAME;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME;

// The captions' and buttons' face, the main window's, in the Japanese character set.
UniqueFont MakeFont(float points, int dpi) {
    return CreatePointFont(MainWindowDesign::kFontName, points, dpi, false, false, false, SHIFTJIS_CHARSET);
}

HWND MakeChild(HWND parent, DWORD exStyle, const wchar_t* cls, std::string_view text, DWORD style, int id, HFONT font,
               bool visible = true) {
    HWND hwnd =
        CreateWindowExW(exStyle, cls, Utf8ToWide(text).c_str(), WS_CHILD | (visible ? WS_VISIBLE : 0) | style, 0, 0, 0,
                        0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (hwnd && font) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return hwnd;
}

void Move(HWND hwnd, int left, int top, int width, int height) {
    SetWindowPos(hwnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// How far the ink of `c` reaches past its advance: an italic slants beyond it.
int InkBeyondAdvance(HDC dc, wchar_t c) {
    GLYPHMETRICS gm{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutlineW(dc, c, GGO_METRICS, &gm, 0, nullptr, &identity) == GDI_ERROR) return 0;
    return std::max(0, static_cast<int>(gm.gmptGlyphOrigin.x) + static_cast<int>(gm.gmBlackBoxX) - gm.gmCellIncX);
}

}  // namespace

RecordEditor::RecordEditor(const std::string& displayedReading, std::int32_t editedReading, const AppSettings& settings)
    : settings_(settings), displayed_(displayedReading), editedReading_(editedReading) {}

std::int32_t RecordEditor::Show(HWND owner, const std::string& displayedReading, std::int32_t editedReading,
                                const AppSettings& settings, int dpi) {
    RecordEditor editor(displayedReading, editedReading, settings);
    editor.dpi_ = OpeningDpi(owner, dpi);
    // A dialog that could not be made counts as cancelled.
    editor.ShowModal(owner, kDialogStyle, kDialogExStyle);
    return editor.editedReading_;
}

INT_PTR RecordEditor::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            if (!OnInitDialog()) {
                EndModal();
                return FALSE;
            }
            PlaceWindow(GetWindow(hwnd_, GW_OWNER));
            SetFocus(GetNextDlgTabItem(hwnd_, nullptr, FALSE));
            return FALSE;  // the focus is set
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)); return TRUE;
        case WM_HSCROLL: OnHScroll(reinterpret_cast<HWND>(lp), LOWORD(wp), HIWORD(wp)); return TRUE;
        case WM_SIZE: RecordEditorLayout(); return TRUE;
        case WM_GETMINMAXINFO:
            if (minWindow_.cx > 0) {
                auto* info = reinterpret_cast<MINMAXINFO*>(lp);
                info->ptMinTrackSize = {minWindow_.cx, minWindow_.cy};
            }
            return TRUE;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED: ApplyPreviewColours(); return TRUE;
        case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(backBrush_.get());
        case WM_CTLCOLORSTATIC: {
            const HWND control = reinterpret_cast<HWND>(lp);
            const int id = GetDlgCtrlID(control);
            const bool preview =
                (id >= ids::unitPreview && id < ids::unitPreview + kReadingUnits) ||
                (id >= ids::separatorLabel && id < ids::separatorLabel + static_cast<int>(separatorLabels_.size()));
            if (!preview) return FALSE;  // the captions keep the system's look
            const HDC dc = reinterpret_cast<HDC>(wp);
            SetTextColor(dc, textColor_);
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
        }
        default: return FALSE;
    }
}

// One brush until the colours change, never one per paint; system colours
// are looked up again when the system's change.
void RecordEditor::ApplyPreviewColours() {
    const ReadingPreviewLook look = ReadingPreviewLookOf(settings_);
    textColor_ = PaintedColor(look.textColor);
    if (HBRUSH brush = CreateSolidBrush(PaintedColor(look.backColor))) backBrush_.reset(brush);
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool RecordEditor::OnInitDialog() {
    const ReadingPreviewLook look = ReadingPreviewLookOf(settings_);
    ApplyPreviewColours();
    captionFont_ = MakeFont(design::kCaptionPoints, dpi_);
    milliCaptionFont_ = MakeFont(design::kMilliCaptionPoints, dpi_);
    boxFont_ = MakeFont(design::kBoxPoints, dpi_);
    buttonFont_ = MakeFont(design::kButtonPoints, dpi_);
    // The underline style is not carried over: the clock does not show it either.
    // Any face, as on the clock: asking for the Japanese set would swap a Latin face
    // such as Arial for a Japanese one, or for one without digits.
    previewFont_ = CreatePointFont(look.fontName, look.fontPoints, dpi_, look.bold, look.italic);
    if (!backBrush_ || !captionFont_ || !milliCaptionFont_ || !boxFont_ || !buttonFont_ || !previewFont_) {
        return false;
    }
    SetText(hwnd_, design::kCaption);
    if (!CreateControls()) return false;
    controlsMade_ = true;

    // The reading as the main window shows it, set unit by unit from the top row
    // (milliseconds) down; each text box then sets its bar and preview again.
    const ReadingValues values = CutReading(displayed_);
    for (int i = kReadingUnits - 1; i >= 0; --i) {
        const std::int32_t v = values[static_cast<std::size_t>(i)];
        SetScrollPos(unitScrolls_[static_cast<std::size_t>(i)], SB_CTL, v, TRUE);
        SetText(unitBoxes_[static_cast<std::size_t>(i)], UnitBoxText(v));
        SetText(unitPreviews_[static_cast<std::size_t>(i)], ReadingPreviewText(i, v));
    }
    RecordEditorLayout();
    return true;
}

bool RecordEditor::CreateControls() {
    // Creation order is the Tab order: row by row from the top, bar then box; then OK, Cancel.
    // The row's caption comes before the bar; before the box, the bar is in the way, so a
    // hidden label of the same text comes right before it: a screen reader names a box
    // by the label that precedes it, hidden or not, and the dialog looks as it did.
    for (int row = 0; row < kReadingUnits; ++row) {
        const int i = kReadingUnits - 1 - row;
        const auto u = static_cast<std::size_t>(i);
        const ReadingUnit& unit = kReadingUnit[u];
        unitCaptions_[u] =
            MakeChild(hwnd_, 0, L"STATIC", unit.caption, SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN | SS_NOPREFIX,
                      ids::unitCaption + i, i == 3 ? milliCaptionFont_.get() : captionFont_.get());
        unitScrolls_[u] = MakeChild(hwnd_, 0, L"SCROLLBAR", "", SBS_HORZ | WS_TABSTOP, ids::unitScroll + i, nullptr);
        unitBoxLabels_[u] = MakeChild(hwnd_, 0, L"STATIC", unit.caption, SS_LEFT | SS_NOPREFIX, ids::unitBoxLabel + i,
                                      i == 3 ? milliCaptionFont_.get() : captionFont_.get(), false);
        unitBoxes_[u] = MakeChild(hwnd_, WS_EX_CLIENTEDGE, L"EDIT", "0", ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP,
                                  ids::unitBox + i, boxFont_.get());
        if (!unitCaptions_[u] || !unitScrolls_[u] || !unitBoxLabels_[u] || !unitBoxes_[u]) return false;
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_POS, 0, unit.max, 0, 0, 0};
        SetScrollInfo(unitScrolls_[u], SB_CTL, &si, FALSE);
    }
    okButton_ =
        MakeChild(hwnd_, 0, L"BUTTON", design::kOkCaption, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, buttonFont_.get());
    cancelButton_ =
        MakeChild(hwnd_, 0, L"BUTTON", design::kCancelCaption, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, buttonFont_.get());
    if (!okButton_ || !cancelButton_) return false;
    // The preview line, left to right.
    for (int i = 0; i < kReadingUnits; ++i) {
        const auto u = static_cast<std::size_t>(i);
        unitPreviews_[u] = MakeChild(hwnd_, 0, L"STATIC", ReadingPreviewText(i, 0), SS_LEFT | SS_NOPREFIX,
                                     ids::unitPreview + i, previewFont_.get());
        if (!unitPreviews_[u]) return false;
        if (u < separatorLabels_.size()) {
            separatorLabels_[u] = MakeChild(hwnd_, 0, L"STATIC", kUnitSeparator[u], SS_LEFT | SS_NOPREFIX,
                                            ids::separatorLabel + i, previewFont_.get());
            if (!separatorLabels_[u]) return false;
        }
    }
    // The rows stay where they were designed; RecordEditorLayout sets their lefts and widths.
    for (int i = 0; i < kReadingUnits; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const int top = design::kRowTop + (kReadingUnits - 1 - i) * design::kRowPitch;
        Move(unitCaptions_[u], 0, FromTwips(top), FromTwips(design::kCaptionWidth), FromTwips(design::kRowHeight));
        Move(unitBoxLabels_[u], 0, FromTwips(top), FromTwips(design::kCaptionWidth), FromTwips(design::kRowHeight));
        Move(unitScrolls_[u], FromTwips(design::kCaptionWidth), FromTwips(top + design::kScrollInset), 0,
             FromTwips(design::kRowHeight - 2 * design::kScrollInset));
        Move(unitBoxes_[u], 0, FromTwips(top), FromTwips(design::kBoxWidth), FromTwips(design::kRowHeight));
    }
    Move(okButton_, 0, FromTwips(design::kOkTop), FromTwips(design::kButtonWidth), FromTwips(design::kButtonHeight));
    Move(cancelButton_, 0, FromTwips(design::kCancelTop), FromTwips(design::kButtonWidth),
         FromTwips(design::kButtonHeight));
    return true;
}

// Centred on the owner, kept on the owner's screen.
void RecordEditor::PlaceWindow(HWND owner) {
    RECT rc{0, 0, FromTwips(design::kClientWidth), FromTwips(design::kClientHeight)};
    AdjustWindowRectForDpi(rc, kDialogStyle, kDialogExStyle, dpi_);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    minWindow_ = {width, height};

    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &around);
    int x = (around.left + around.right - width) / 2;
    int y = (around.top + around.bottom - height) / 2;
    x = std::max<int>(work.left, std::min<int>(x, work.right - width));
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
    SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void RecordEditor::RecordEditorLayout() {
    if (!controlsMade_) return;  // WM_SIZE while the controls are being made
    RECT client{};
    GetClientRect(hwnd_, &client);

    const std::array<HWND, 7> line = {unitPreviews_[0], separatorLabels_[0], unitPreviews_[1], separatorLabels_[1],
                                      unitPreviews_[2], separatorLabels_[2], unitPreviews_[3]};
    // The preview labels are sized to their text; a label's window also holds the ink
    // an italic last character puts past its advance, over the start of the next one.
    std::array<SIZE, 7> advance{};
    std::array<int, 7> ink{};
    {
        const WindowDC dc(hwnd_);
        const SelectedObject font(dc.get(), previewFont_.get());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        for (std::size_t k = 0; k < line.size(); ++k) {
            const std::wstring text = Utf8ToWide(GetText(line[k]));
            GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &advance[k]);
            ink[k] = (text.empty() ? 0 : InkBeyondAdvance(dc.get(), text.back())) + metrics.tmOverhang;
        }
    }
    RecordEditorSizes sizes;
    sizes.clientWidth = client.right;
    for (std::size_t k = 0; k < line.size(); ++k) sizes.lineWidths[k] = advance[k].cx;
    sizes.okWidth = WindowWidth(okButton_);
    sizes.boxWidth = WindowWidth(unitBoxes_[0]);
    sizes.captionWidth = WindowWidth(unitCaptions_[0]);
    const UnitPlaces places = quillet::RecordEditorLayout(sizes);

    const auto keepTop = [this](HWND control, int left, int width) {
        RECT rc{};
        GetWindowRect(control, &rc);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rc), 2);
        Move(control, left, rc.top, width, rc.bottom - rc.top);
    };
    const int previewTop = FromTwips(design::kPreviewTop);
    for (std::size_t k = 0; k < line.size(); ++k) {
        Move(line[k], places.lineLefts[k], previewTop, advance[k].cx + ink[k], advance[k].cy);
    }
    keepTop(okButton_, places.okLeft, sizes.okWidth);
    keepTop(cancelButton_, places.cancelLeft, WindowWidth(cancelButton_));
    for (std::size_t u = 0; u < kReadingUnits; ++u) {
        keepTop(unitBoxes_[u], places.boxLeft, sizes.boxWidth);
        keepTop(unitScrolls_[u], sizes.captionWidth, places.scrollWidth);
    }
    // Once everything has moved, all of it is painted again, background first:
    // transparent labels do not wipe their old text, and a box moved after a
    // repaint would leave the background's colour where it now stands.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void RecordEditor::SelectAllOfUnit(int unit) {
    SendMessageW(unitBoxes_[static_cast<std::size_t>(unit)], EM_SETSEL, 0, -1);
}

void RecordEditor::OnUnitScroll(int unit, std::int32_t value) {
    const auto u = static_cast<std::size_t>(unit);
    SetScrollPos(unitScrolls_[u], SB_CTL, value, TRUE);
    SetText(unitBoxes_[u], UnitBoxText(value));
    SetText(unitPreviews_[u], ReadingPreviewText(unit, value));
    RecordEditorLayout();
}

// Also runs when the program sets the text; a replaced text runs it once more.
void RecordEditor::OnUnitBoxChange(int unit) {
    const auto u = static_cast<std::size_t>(unit);
    const UnitEntry entry = ReadUnitEntry(unit, GetText(unitBoxes_[u]));
    if (entry.replaceText) {
        SetText(unitBoxes_[u], *entry.replaceText);
        // Typing goes on after the replaced text, not before it.
        const auto end = static_cast<LPARAM>(Utf8ToWide(*entry.replaceText).size());
        SendMessageW(unitBoxes_[u], EM_SETSEL, static_cast<WPARAM>(end), end);
        return;
    }
    SetScrollPos(unitScrolls_[u], SB_CTL, entry.value, TRUE);
    SetText(unitPreviews_[u], ReadingPreviewText(unit, entry.value));
    RecordEditorLayout();
}

// `thumb` is the position a drag of the thumb reports; the ranges fit its 16 bits.
void RecordEditor::OnHScroll(HWND bar, int code, int thumb) {
    int unit = -1;
    for (int i = 0; i < kReadingUnits; ++i) {
        if (unitScrolls_[static_cast<std::size_t>(i)] == bar) unit = i;
    }
    if (unit < 0) return;
    const ReadingUnit& info = kReadingUnit[static_cast<std::size_t>(unit)];
    const std::int32_t current = GetScrollPos(bar, SB_CTL);
    std::int32_t value = current;
    switch (code) {
        case SB_LINELEFT: value -= 1; break;
        case SB_LINERIGHT: value += 1; break;
        case SB_PAGELEFT: value -= info.largeChange; break;
        case SB_PAGERIGHT: value += info.largeChange; break;
        case SB_LEFT: value = 0; break;
        case SB_RIGHT: value = info.max; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: value = thumb; break;
        default: return;
    }
    value = ClampUnitValue(unit, value);
    if (value != current) OnUnitScroll(unit, value);
}

int RecordEditor::UnitOfBox(HWND control) const noexcept {
    for (int i = 0; i < kReadingUnits; ++i) {
        if (unitBoxes_[static_cast<std::size_t>(i)] == control) return i;
    }
    return -1;
}

void RecordEditor::OnCommand(int id, int code, HWND control) {
    if (id == IDOK) {
        OnOk();
        return;
    }
    if (id == IDCANCEL) {
        // Cancel, Escape and every other way of closing: editedReading stays.
        EndModal();
        return;
    }
    if (!controlsMade_) return;
    const int unit = UnitOfBox(control);
    if (unit < 0) return;
    if (code == EN_CHANGE) OnUnitBoxChange(unit);
    if (code == EN_SETFOCUS) SelectAllOfUnit(unit);
}

void RecordEditor::OnOk() {
    ReadingValues values{};
    for (int i = 0; i < kReadingUnits; ++i) {
        const auto u = static_cast<std::size_t>(i);
        values[u] = ClampUnitValue(i, GetScrollPos(unitScrolls_[u], SB_CTL));
    }
    editedReading_ = EditedReadingOf(values);
    EndModal();
}

int RecordEditor::FromTwips(int twips) const noexcept { return TwipsToPixels(twips, dpi_); }

}  // namespace quillet
