/*
 * Drives the modeless interference check window: its buttons fill the request fields in
 * ModeState(), start the insert run, erase the marks, and step through the locations found in
 * ModelRuns(). Interfere3dCommand creates the instance, and a callback left in ModelViews() lets
 * the run expand the window. The current position is 1-based and lives in the run state, not in
 * the dialog, which itself remembers only the highlighted ids. Each location owns one entry of
 * interferenceIds and two neighbouring entries of interferenceTexts.
 */
#include "AddIn/kx3dview/dialogs/interference_dialog.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/display_settings.h"
#include "AddIn/kx3dview/commands/model_commands.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/interfere/interference_check.h"

#include "kxcomn/data/palette_handover.h"
#include "hostutil/files_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/view.h"
#include "host/solid/solid_model.h"
#include "host/ui/button.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kx3d {

namespace {

namespace interfere_ids = interference_dialog;

// A function-local static, built on first use; it holds null until the command has made a dialog.
std::unique_ptr<CInterfereDlg>& InterfereSlot()
{
    static std::unique_ptr<CInterfereDlg> dialog;
    return dialog;
}

// The object can outlive its window, so the handle is tested as well as the slot. Code that
// dereferences the slot without a null test relies on this having answered true.
bool InterfereUp()
{
    return InterfereSlot() != nullptr && !InterfereSlot()->Handle().IsNull() &&
           !InterfereSlot()->Handle().IsBeingDestroyed();
}

// Leaves jointCheck alone, because Interfere3dCommand sets that one anew at each start.
void ClearRequest()
{
    Mode& mode = ModeState();
    mode.conversionMode = 0;
    mode.insulationRequested = 0;
    mode.secondPass = 0;
    mode.insulationPass = 0;
}

int LocationCount()
{
    return static_cast<int>(ModelRuns().interferenceIds.size());
}

}  // namespace

host::DialogTemplate InterferenceDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = interfere_ids::kResource,
                           .caption = kInterferenceCaption,
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 160, 92}};
    // OK overlaps the 戻る button between x 100 and 114; the overlap does not show because OnInit
    // hides both OK and Cancel.
    t.items.push_back({host::kIdOk, L"Button", L"OK", {100, 72, 150, 84}, kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {100, 58, 150, 70}, 0});
    t.items.push_back({interfere_ids::kConsiderInsulation, L"Button", L"保温材を考慮する", {12, 14, 120, 24},
                       kTabStop | kButtonAutoCheckBox});
    t.items.push_back({interfere_ids::kRun, L"Button", L"実行", {12, 27, 60, 40}, kTabStop});
    t.items.push_back({interfere_ids::kDelete, L"Button", L"削除", {66, 27, 114, 40}, kTabStop});
    // An empty static one unit high, between the upper frame (ending at 44) and the lower one
    // (starting at 51). Resize measures from its bottom edge, so moving it moves the place where
    // the compact dialog is cut off.
    t.items.push_back({interfere_ids::kCompactEdge, L"Static", L"", {6, 47, 154, 48}, 0});
    t.items.push_back({-1, L"Static", L"干渉箇所", {12, 60, 50, 70}, 0});
    t.items.push_back({interfere_ids::kCounter, L"Static", L"x/x", {54, 60, 100, 70}, 0});
    t.items.push_back({interfere_ids::kNext, L"Button", L"次へ", {12, 72, 60, 84}, kTabStop});
    t.items.push_back({interfere_ids::kBack, L"Button", L"戻る", {66, 72, 114, 84}, kTabStop});
    // The frames last: drawn under the controls they frame.
    t.items.push_back({-1, L"Button", kInterferenceCaption, {6, 4, 154, 44}, kButtonGroupBox});
    t.items.push_back({-1, L"Button", L"ハイライト", {6, 51, 154, 88}, kButtonGroupBox});
    return t;
}

int HostReleaseYear()
{
    const auto file = MainSettingsFile();
    if (!file)
        return 0;
    const std::wstring name = host::PathToText(host::ToPath(*file).filename());
    // The year sits at indexes 9 to 12, so 13 characters is the shortest name that holds it:
    // "abcdefghi2010.x" gives 2010.
    return name.size() < 13 ? 0 : host::WtoI(name.substr(9, 4));
}

// An unknown year arrives as 0 and counts as earlier than 2009. Expanded, the margin is 90 from
// 2009 on and 100 before; compact, (false, true, 2010) gives 5 while (false, true, 2008) gives 0.
int InterferenceDialogMargin(bool expanded, bool laterMargin, int releaseYear)
{
    const bool later = releaseYear >= 2009;
    if (expanded)
        return later ? 90 : 100;
    return later && laterMargin ? 5 : 0;
}

CInterfereDlg::CInterfereDlg(host::Window* parent) : host::Dialog(InterferenceDialogTemplate(), parent) {}

// Interfere3dCommand also calls this directly to start an existing dialog again, so every step
// here has to bear being repeated.
bool CInterfereDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    for (int hidden : {host::kIdOk, host::kIdCancel, interfere_ids::kCompactEdge})
        (void)Item(hidden).Show(host::ShowCommand::Hide);
    // The compact form ends just below the dividing line, which leaves the counter and the step
    // buttons outside the window until the run expands it.
    Resize(false, true);
    (void)Item(interfere_ids::kNext).Enable(true);
    (void)Item(interfere_ids::kBack).Enable(false);
    (void)host::Send(Item(interfere_ids::kConsiderInsulation), host::msg::kButtonSetCheck,
                     ModeState().insulationPass != 0 ? host::kChecked : host::kUnchecked);
    return true;
}

void CInterfereDlg::OnAccept() {}

// Hides the window instead of ending it, so that InterfereUp stays true and the next
// Interfere3dCommand shows the same instance.
void CInterfereDlg::OnDismiss()
{
    ClearHighlight();
    if (host::DocumentManager::Get().Current() == nullptr)
        return;
    DeleteResults();
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult CInterfereDlg::OnMessage(host::Message& m)
{
    // A click arrives with the control id in the low word of wParam and the notification code in
    // the high word. Ids not handled here go on to the base dialog.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case interfere_ids::kRun:
                Run();
                return 0;
            case interfere_ids::kDelete:
                if (host::DocumentManager::Get().Current() != nullptr) {
                    Resize(false, true);
                    (void)Item(interfere_ids::kNext).Enable(true);
                    (void)Item(interfere_ids::kBack).Enable(false);
                    DeleteResults();
                }
                return 0;
            case interfere_ids::kNext:
                Next();
                return 0;
            case interfere_ids::kBack:
                Back();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CInterfereDlg::Run()
{
    const bool consider = host::Send(Item(interfere_ids::kConsiderInsulation), host::msg::kButtonGetCheck) == host::kChecked;
    // Posted rather than sent, so this handler goes on at once and the view takes the activation
    // from its queue later.
    if (host::Document* doc = host::DocumentManager::Get().Current(); doc != nullptr && !doc->ViewHandle().IsNull())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1);
    Mode& mode = ModeState();
    // Mode 2 stands for an interference check; the wait window tests the same value for its
    // caption. The whole request is written before InsertRun is called.
    mode.conversionMode = 2;
    mode.insulationRequested = consider ? 1 : 0;
    mode.secondPass = 0;
    mode.insulationPass = 0;
    Resize(false, true);
    InsertRun();
}

void CInterfereDlg::DeleteResults()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        // A modeless dialog's buttons work outside any command, so the document is locked before
        // its marks are erased. The lock and the context end with this block.
        const host::DocumentLock lock(*doc);
        C3dPartContext context(&doc->GetDatabase());
        EraseInterferenceMarks(context);
    }
    ClearRequest();
}

void CInterfereDlg::Resize(bool expanded, bool laterMargin)
{
    const host::RectPx edge = Item(interfere_ids::kCompactEdge).ScreenRect();
    host::RectPx rect = Handle().ScreenRect();
    // Only the bottom edge moves. With the line's bottom at 300 on screen, the expanded form in
    // release 2010 ends at 390.
    rect.bottom = edge.bottom + InterferenceDialogMargin(expanded, laterMargin, HostReleaseYear());
    (void)Handle().Place(rect, true);
    (void)Item(interfere_ids::kCounter).SetText(CounterText());
}

std::wstring CInterfereDlg::CounterText() const
{
    return host::Format(L"%d/%d", ModelRuns().interferencePosition, LocationCount());
}

void CInterfereDlg::ShowLocation()
{
    const int at = ModelRuns().interferencePosition;
    // Position 0 means no location has been visited yet. An id that does not open as a solid with
    // a model also leaves the view where it is.
    if (at < 1 || at > LocationCount())
        return;
    if (auto solid = host::OpenForRead<host::Solid3d>(ModelRuns().interferenceIds[static_cast<std::size_t>(at - 1)]);
        solid && solid->Model() != nullptr) {
        const host::Extents3d box = solid->Model()->GetExtents();
        const host::Point3d middle((box.Min().x + box.Max().x) / 2, (box.Min().y + box.Max().y) / 2,
                                   (box.Min().z + box.Max().z) / 2);
        // The centre has been computed into a local by now, so the solid is closed before the view
        // moves.
        solid.Close();
        (void)host::CentreCurrentViewOn(middle);
    }
}

void CInterfereDlg::Next()
{
    ModelRunState& runs = ModelRuns();
    if (runs.interferencePosition >= LocationCount())
        return;
    // The position moves first, because the view, the counter and the highlight are all derived
    // from it. With 3 locations the clicks lead from 0 to 1, 2 and 3, where the button is
    // disabled.
    ++runs.interferencePosition;
    ShowLocation();
    (void)Item(interfere_ids::kNext).Enable(runs.interferencePosition < LocationCount());
    (void)Item(interfere_ids::kBack).Enable(LocationCount() >= 2);
    (void)Item(interfere_ids::kCounter).SetText(CounterText());
    HighlightPair();
}

void CInterfereDlg::Back()
{
    ModelRunState& runs = ModelRuns();
    // Stepping back ends at 1, never at 0; a position beyond the current list is refused too.
    if (runs.interferencePosition < 2 || runs.interferencePosition > LocationCount())
        return;
    --runs.interferencePosition;
    ShowLocation();
    (void)Item(interfere_ids::kBack).Enable(runs.interferencePosition >= 2);
    (void)Item(interfere_ids::kNext).Enable(true);
    (void)Item(interfere_ids::kCounter).SetText(CounterText());
    HighlightPair();
}

void CInterfereDlg::ClearHighlight()
{
    // Parts that no longer open are passed over, and the list is emptied regardless, so a second
    // call does nothing.
    for (const host::ObjectId& id : m_highlighted)
        if (host::OpenForRead<host::Entity>(id))
            (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
    m_highlighted.clear();
}

void CInterfereDlg::HighlightPair()
{
    ClearHighlight();
    const ModelRunState& runs = ModelRuns();
    // Location n has its handles at 2n - 2 and 2n - 1, so location 3 uses entries 4 and 5. For
    // position 0 this unsigned value wraps around, which is why the test below checks the position
    // before the index.
    const std::size_t second = static_cast<std::size_t>(runs.interferencePosition) * 2 - 1;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || runs.interferencePosition < 1 || second >= runs.interferenceTexts.size())
        return;
    host::ObjectIdList pair;
    // Both handles are resolved before either part is highlighted. If one is malformed, unknown or
    // does not open, nothing is highlighted rather than half a pair.
    for (const std::wstring& text : {runs.interferenceTexts[second - 1], runs.interferenceTexts[second]}) {
        const auto handle = host::Handle::FromText(text);
        const auto id = handle ? doc->GetDatabase().IdFromHandle(*handle)
                               : host::Result<host::ObjectId>(host::Status::KeyNotFound);
        if (!id || !host::OpenForRead<host::Entity>(*id))
            return;
        pair.push_back(*id);
    }
    for (const host::ObjectId& id : pair)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
    m_highlighted = pair;
    // Pushes the highlight to the screen now instead of leaving it to the next redraw.
    doc->QueueGraphicsFlush();
    doc->FlushGraphics();
    host::UpdateDisplay();
}

void Interfere3dCommand()
{
    Mode& mode = ModeState();
    mode.conversionMode = 2;
    mode.insulationRequested = 0;
    mode.insulationPass = 0;
    mode.jointCheck = 0;
    // The joint check stays off unless the option reads ON in any case; a missing file or option
    // leaves it at 0.
    if (const auto file = MainSettingsFile()) {
        const auto joint = hostutil::ReadEnvText(*file, L"ｵﾌﾟｼｮﾝ", L"INTERFERE3D_TSUGITE");
        if (joint && host::EqualCaseless(*joint, L"ON"))
            mode.jointCheck = 1;
    }
    ReadInsulationTransparency();
    if (!InterfereUp()) {
        InterfereSlot() = std::make_unique<CInterfereDlg>(&host::MainFrame());
        if (!InterfereSlot()->CreateModeless()) {
            // Emptying the slot lets the next command try again from the start.
            InterfereSlot().reset();
            return;
        }
        // The insert run shows its results here: the expanded form, the counter at 0.
        ModelViews().showFirstInterference = [] {
            // The callback captures nothing and looks the dialog up when it runs, so it cannot
            // keep a pointer to a closed one.
            if (InterfereUp())
                InterfereSlot()->Resize(true, false);
        };
    } else {
        (void)InterfereSlot()->OnInit();
    }
    KxComn_SetCurrentWindow(InterfereSlot()->Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
    (void)InterfereSlot()->Handle().Show(host::ShowCommand::Show);
}

CInterfereDlg* InterferenceDialog()
{
    return InterfereUp() ? InterfereSlot().get() : nullptr;
}

void CloseInterferenceDialog()
{
    // A window already gone is not ended a second time. The object is released either way, and the
    // callback is then withdrawn from ModelViews().
    if (InterfereUp())
        InterfereSlot()->End(host::kIdCancel);
    InterfereSlot().reset();
    ModelViews().showFirstInterference = nullptr;
}

}  // namespace kx3d
