/*
 * Runs the modeless legend panel, whose buttons start operations on the current drawing or on the
 * group of target drawings. OnMessage sends each click to a handler; drawing operations go through
 * InDrawingFrame, which supplies the document lock and the active view. The two checks first pass
 * CurrentDrawingGuard, because the shared LegendState lists belong to one drawing and the user can
 * switch drawings while the panel is open. A single slot owns the dialog object, which is normally
 * hidden rather than destroyed, so its colour and text height last between uses.
 */
#include "AddIn/KXPlotImage/ui/legend_check_dialog.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/confirm_copies.h"
#include "AddIn/KXPlotImage/legend/drawing_group.h"
#include "AddIn/KXPlotImage/legend/legend_lookups.h"
#include "AddIn/KXPlotImage/legend/legend_marking.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_survey.h"
#include "AddIn/KXPlotImage/legend/legend_texts.h"
#include "AddIn/KXPlotImage/ui/group_dialog.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "hostutil/commands_core.h"

#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <algorithm>
#include <cwchar>
#include <utility>

namespace legend_ids = kxplot::legend_dialog;

host::DialogTemplate LegendCheckDialogTemplate()
{
    using namespace host::style;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    constexpr unsigned kPush = kVisible | kTabStop;
    // The OK and cancel buttons lack kVisible and share the place of the first row. They are there
    // so that Enter and Escape arrive as kIdOk and kIdCancel, which OnMessage turns into hiding
    // the window.
    host::DialogTemplate t{.id = legend_ids::kTemplate,
                           .caption = L"凡例チェック",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 203, 95}};
    // Rectangles as left, top, right, bottom; the group boxes come last, beneath their controls.
    t.items = {
        {legend_ids::kLegendCheck, button, L"凡例チェック", {7, 6, 67, 20}, kPush},
        {legend_ids::kMakeLegend, button, L"凡例化", {71, 6, 120, 20}, kPush},
        {legend_ids::kClearLegend, button, L"凡例解除", {124, 6, 173, 20}, kPush},
        {legend_ids::kExpand, button, L"↓", {178, 6, 196, 20}, kPush},
        {legend_ids::kFoldLine, label, L"", {5, 25, 199, 26}, kVisible | kLabelSunken},
        {legend_ids::kDrawCopies, button, L"実行", {14, 40, 64, 54}, kPush},
        {legend_ids::kEraseCopies, button, L"削除", {68, 40, 118, 54}, kPush},
        {-1, label, L"確認色", {136, 43, 166, 52}, kVisible},
        {legend_ids::kColour, button, L"", {169, 40, 182, 52}, kPush | kButtonOwnerDraw},
        {legend_ids::kInfoCheck, button, L"実行", {14, 73, 64, 87}, kPush},
        {legend_ids::kEraseLabels, button, L"削除", {68, 73, 118, 87}, kPush},
        {-1, label, L"文字高", {126, 76, 152, 85}, kVisible},
        {legend_ids::kTextHeight, std::wstring(host::kEditClass), L"", {153, 74, 176, 86},
         kVisible | kTabStop | kBorder | kEditAutoHScroll},
        {-1, label, L"mm", {180, 76, 196, 85}, kVisible},
        {host::kIdOk, button, L"OK", {7, 6, 57, 20}, kButtonDefaultPush},
        {host::kIdCancel, button, L"キャンセル", {71, 6, 121, 20}, 0},
        {-1, button, L"凡例確認", {6, 29, 197, 59}, kVisible | kButtonGroupBox},
        {-1, button, L"情報確認", {6, 62, 198, 92}, kVisible | kButtonGroupBox},
    };
    return t;
}

namespace {

// The one dialog, and a closed one kept until its handler has returned.
struct LegendDialogSlot {
    std::unique_ptr<CHanreiMainDlg> shown;
    std::unique_ptr<CHanreiMainDlg> closed;
};

LegendDialogSlot& DialogSlot()  // main thread only
{
    static LegendDialogSlot slot;
    return slot;
}

void ActivateDrawingView()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
}

void PostCancelCommand()
{
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
}

// One drawing operation of the dialog: the current drawing locked, its window active so that the
// prompts go there, and CANCELCMD posted after.
template <class Work>
void InDrawingFrame(Work&& work)
{
    // The document is fetched at each call, since a modeless panel outlives changes of the current
    // drawing. Without one, the work is skipped and no command is posted.
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // The lock lasts until the function returns, so it covers the whole of work(), including any
    // selection the user makes there.
    host::DocumentLock lock(*doc);
    ActivateDrawingView();
    work();
    PostCancelCommand();
}

// Brings both sides of the path comparison in CurrentDrawingGuard to one form: "C:/a/b.dwg"
// becomes "C:\a\b.dwg".
std::wstring SlashesAsBackslashes(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

// The host release year: characters 10 to 13 of the main settings file's name.
int HostReleaseYear()
{
    const std::wstring& file = kxplot::AddInState().mainSettingsFile;
    const std::size_t cut = file.find_last_of(L"\\/");
    const std::wstring name = cut == std::wstring::npos ? file : file.substr(cut + 1);
    // The year is cut from index 9, four characters long, so the name needs at least 13. A shorter
    // name gives 0, as do four characters that do not start with a number, and the caller then
    // treats the host as older than 2009.
    if (name.size() < 13)
        return 0;
    return static_cast<int>(std::wcstol(name.substr(9, 4).c_str(), nullptr, 10));
}

}  // namespace

CHanreiMainDlg::CHanreiMainDlg(host::Window* parent)
    : host::Dialog(LegendCheckDialogTemplate(), parent)
{
}

CHanreiMainDlg::~CHanreiMainDlg() = default;

void CHanreiMainDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(legend_ids::kColour, m_colourButton);
    exchange.Text(legend_ids::kTextHeight, m_textHeightText);
}

bool CHanreiMainDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // Moves the panel to the top left corner of the drawing view and keeps its size; without a
    // view it stays where it was created.
    if (host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx own = Handle().ScreenRect();
        const host::RectPx drawing = view->Handle().ScreenRect();
        Handle().Place({drawing.left, drawing.top, drawing.left + own.Width(),
                        drawing.top + own.Height()});
    }
    // Must be read before the call below folds the window, as the full height could not be
    // measured afterwards. OnExpand uses it to restore the lower groups.
    m_fullHeight = Handle().ScreenRect().Height();
    kxplot::ResizeLegendCheckDialog(*this, false, true, m_fullHeight);
    m_confirmColour = {0, 255, 255};
    // The colour is held three times: as RGB, as index text for the confirmation marks, and in the
    // button. They must be changed together, here and in OnChooseColour.
    m_colourIndexText = std::to_wstring(host::NearestColorIndex(m_confirmColour));
    m_colourButton.SetColor(m_confirmColour);
    return true;
}

void CHanreiMainDlg::OnExpand()
{
    m_expanded = !m_expanded;
    (void)Item(legend_ids::kExpand).SetText(m_expanded ? L"↑" : L"↓");
    // Passes false for initialising, so folding by hand puts the bottom edge exactly on the fold
    // line.
    kxplot::ResizeLegendCheckDialog(*this, m_expanded, false, m_fullHeight);
}

void CHanreiMainDlg::OnChooseColour()
{
    const int current = host::NearestColorIndex(m_confirmColour);
    // A cancelled colour choice returns no value and leaves the three colour members alone. After
    // a choice the RGB value is derived from the index, so the button shows the colour the marks
    // will get.
    if (const auto chosen = host::PickColorIndex(current, false)) {
        m_colourIndexText = std::to_wstring(*chosen);
        m_confirmColour = host::AciToRgb(*chosen);
        m_colourButton.SetColor(m_confirmColour);
    }
    (void)Item(legend_ids::kColour).TakeFocus();
}

void CHanreiMainDlg::OnMakeLegend()
{
    InDrawingFrame([] {
        host::ObjectIdList wiring, riserParts;
        // Zero is the success result of the selection, and the wires must not be empty; riserParts
        // may be empty and is passed on as it is.
        if (kxplot::SelectWiresForLegend(wiring, riserParts) == 0 && !wiring.empty())
            kxplot::MakeWireLegends(wiring, riserParts);
    });
}

void CHanreiMainDlg::OnClearLegend()
{
    InDrawingFrame([] {
        host::ObjectIdList legends;
        if (kxplot::SelectLegendWires(0, legends) == 0 && !legends.empty())
            kxplot::ClearWireLegends(legends);
    });
}

// The text fields are read before the drawing gets the focus. Marks of an earlier run are erased
// before the selection, so this happens even if nothing is selected afterwards.
void CHanreiMainDlg::OnDrawCopies()
{
    (void)TransferData(true);
    InDrawingFrame([this] {
        kxplot::EraseConfirmMarks(false);
        host::ObjectIdList legends;
        // Mode 2 is tried only when mode 1 reports a nonzero result; a successful mode 1 with an
        // empty list ends without new marks.
        if (kxplot::SelectLegendWires(1, legends) != 0)
            (void)kxplot::SelectLegendWires(2, legends);
        if (!legends.empty())
            kxplot::DrawLegendConfirmMarks(legends, m_colourIndexText);
    });
}

void CHanreiMainDlg::OnEraseLabels()
{
    (void)TransferData(true);
    InDrawingFrame([] { kxplot::EraseCheckTexts(true); });
}

// Callers must return at once on false, because the window may be gone by then. With no current
// drawing it returns false without a message and leaves the panel open.
bool CHanreiMainDlg::CurrentDrawingGuard()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return false;
    const kxplot::WireLegendState& state = kxplot::LegendState();
    // DWGTITLED is 0 for a drawing that has never been named; it has no file path to compare with
    // the list.
    bool fails = host::GetVarInt(L"DWGTITLED") == 0;
    if (!fails && !state.legendTargetDrawings.empty()) {
        // The first target stands for the current drawing. For folder "C:\w" and first target
        // "a.dwg" the current file must be "C:\w\a.dwg", in any case and with either kind of
        // slash. An empty target list skips this test.
        const std::wstring listed =
            SlashesAsBackslashes(state.drawingFolder + L"\\" + state.legendTargetDrawings.front());
        fails = !host::EqualCaseless(SlashesAsBackslashes(doc->FileName()), listed);
    }
    if (!fails)
        return true;
    {
        // The inner block releases the lock before the panel is closed and the cancel command is
        // posted.
        host::DocumentLock lock(*doc);
        (void)host::ShowMessageBox(Handle(), L"凡例チェックダイアログを再度立ち上げて下さい。  ", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
    }
    kxplot::CloseLegendCheckDialog();
    PostCancelCommand();
    return false;
}

void CHanreiMainDlg::OnLegendCheck()
{
    if (!CurrentDrawingGuard())
        return;
    GroupDlg group;
    (void)group.RunModal();
}

// Surveys all target drawings afresh, reduces the entries found to one element per legend, and
// then starts the command that does the check. The results travel through LegendState and the text
// height through CheckTextHeight, so both must be complete before the command is typed.
void CHanreiMainDlg::OnInfoCheck()
{
    (void)TransferData(true);
    if (!CurrentDrawingGuard())
        return;
    kxplot::WireLegendState& state = kxplot::LegendState();
    {
        // Not null here, since CurrentDrawingGuard has just returned false for a missing document.
        host::Document* doc = host::DocumentManager::Get().Current();
        host::DocumentLock lock(*doc);
        ActivateDrawingView();
        kxplot::ReleaseSurveyedDrawings();
        // Results of the last run are dropped first, so that drawings since removed from the group
        // no longer count. The loop then passes each drawing's index in the target list along with
        // its path.
        state.wireKinds.clear();
        state.legendEntries.clear();
        state.legendTexts.clear();
        for (std::size_t i = 0; i < state.legendTargetDrawings.size(); ++i)
            (void)kxplot::CollectLegendData(
                static_cast<int>(i),
                kxplot::GroupDrawingPath(state.drawingFolder, state.legendTargetDrawings[i]));
        // No entry in any target ends the run here: legendElements keeps its earlier content and
        // the check command is not typed.
        if (state.legendEntries.empty()) {
            (void)host::ShowMessageBox(Handle(), L"凡例要素が定義されていません。　", L"",
                                       host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Warning);
            PostCancelCommand();
            return;
        }
        (void)kxplot::ReadLegendTexts();
        PostCancelCommand();
    }
    state.legendElements.clear();
    for (const kxplot::LegendEntry& entry : state.legendEntries) {
        // Entries marked as duplicates are left out: of three entries with duplicate values 0, 1
        // and 0, the first and third become elements, in that order.
        if (entry.duplicate != 0)
            continue;
        kxplot::LegendElement element;
        element.kindText = entry.kindText;
        element.wireName = entry.wireName;
        element.legendName = entry.legendName;
        element.rawLegendText = entry.rawLegendText;
        state.legendElements.push_back(std::move(element));
    }
    kxplot::FillLegendInfoFromElements();  // the walk of the information check reads it
    // wcstod reads the leading number, so "2.5" gives 2.5 whatever non-numeric text follows it.
    m_checkTextHeight = std::wcstod(m_textHeightText.c_str(), nullptr);
    kxplot::TypeCommand(L"KX_CONFWIREINFO\n");
}

host::LResult CHanreiMainDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        // Each case returns straight after its handler, without touching the window again, because
        // the check handlers may have destroyed it through the guard.
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case legend_ids::kExpand: OnExpand(); return 0;
            case legend_ids::kColour: OnChooseColour(); return 0;
            case legend_ids::kLegendCheck: OnLegendCheck(); return 0;
            case legend_ids::kMakeLegend: OnMakeLegend(); return 0;
            case legend_ids::kClearLegend: OnClearLegend(); return 0;
            case legend_ids::kDrawCopies: OnDrawCopies(); return 0;
            case legend_ids::kEraseCopies: kxplot::EraseConfirmMarks(true); return 0;
            case legend_ids::kInfoCheck: OnInfoCheck(); return 0;
            case legend_ids::kEraseLabels: OnEraseLabels(); return 0;
            // Enter, Escape and the close box hide the window; the object and its values stay.
            case host::kIdOk:
            case host::kIdCancel: (void)Handle().Show(host::ShowCommand::Hide); return 0;
            default: break;
        }
    }
    // Handled here instead of in the base class, so the close box leaves the window in being for
    // the next show.
    if (m.id == host::msg::kClose) {
        (void)Handle().Show(host::ShowCommand::Hide);
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

namespace kxplot {

CHanreiMainDlg* LegendCheckDialog()
{
    return DialogSlot().shown.get();
}

void ShowLegendCheckDialog()
{
    LegendDialogSlot& slot = DialogSlot();
    // Frees the object of a closed panel. This must not run inside one of that panel's own
    // handlers, which would still be using the object.
    slot.closed.reset();
    if (!slot.shown) {
        auto dialog = std::make_unique<CHanreiMainDlg>(&host::MainFrame());
        // The slot takes the dialog only after its window exists, so a failed creation leaves the
        // slot empty and the next call tries again.
        if (!dialog->CreateModeless(&host::MainFrame()))
            return;
        slot.shown = std::move(dialog);
    }
    (void)slot.shown->Handle().Show(host::ShowCommand::Show);
}

void CloseLegendCheckDialog()
{
    LegendDialogSlot& slot = DialogSlot();
    if (!slot.shown)
        return;
    slot.shown->Handle().Destroy();
    // The object is moved, not deleted, because CurrentDrawingGuard calls this from a method of
    // that same object. From here LegendCheckDialog returns null.
    slot.closed = std::move(slot.shown);
}

// Deletes the objects immediately, so unlike CloseLegendCheckDialog it must not be called from the
// panel's own handlers.
void DestroyLegendCheckDialog()
{
    LegendDialogSlot& slot = DialogSlot();
    slot.shown.reset();
    slot.closed.reset();
}

void ResizeLegendCheckDialog(host::Window& dialog, bool expanded, bool initialising,
                             int fullHeight)
{
    const host::WindowHandle line = dialog.Handle().Child(legend_ids::kFoldLine);
    if (!line.Exists())
        return;
    host::RectPx rect = dialog.Handle().ScreenRect();
    int bottom = line.ScreenRect().bottom;
    // With the window top at 200, the line's bottom at 260 and a full height of 190, expanding
    // gives max(260 + 115, 200 + 190) = 390. Collapsed, the bottom is 260, or 265 when the initial
    // margin applies.
    if (expanded)
        bottom = std::max(bottom + 115, rect.top + fullHeight);
    else if (initialising && HostReleaseYear() >= 2009)
        bottom += 5;
    rect.bottom = bottom;
    dialog.Handle().Place(rect);
}

}  // namespace kxplot
