// The construction-line palette's handlers.
#include "AddIn/GuideLine/ui/aux_dialog.h"

#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/ui/guide_commands.h"
#include "AddIn/GuideLine/ui/guide_palette.h"
#include "AddIn/GuideLine/ui/guide_settings.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>

namespace {

namespace ids = aux_dialog;
using guideline::Settings;

// The position in this list is the value stored in m_arrowKind, so 黒丸 is 0 and なし is 4. Reordering
// the names would change the meaning of the saved number for the code that reads it.
constexpr const wchar_t* kArrowNames[] = {L"黒丸", L"白丸", L"矢印", L"ﾃｨｯｸ", L"なし"};

// Several buttons can share one command, and then only the mode tells them apart: 均等 and ﾊﾟﾀｰﾝ
// both start KX_PLOT_AUXMLINE, which reads m_mode 2 or 3 to know which was pressed.
struct ToolButton {
    int id;
    int mode;
    const wchar_t* command;
};
constexpr ToolButton kTools[] = {
    {ids::kBase, 1, L"KX_PLOT_AUXMLINE"},     {ids::kEqual, 2, L"KX_PLOT_AUXMLINE"},
    {ids::kPattern, 3, L"KX_PLOT_AUXMLINE"},  {ids::kHorizontal, 4, L"KX_PLOT_AUXSLINE"},
    {ids::kVertical, 5, L"KX_PLOT_AUXSLINE"}, {ids::kCross, 6, L"KX_PLOT_AUXSLINE"},
    {ids::kDivide, 7, L"KX_PLOT_AUXDLINE"},   {ids::kTwoPoints, 8, L"KX_PLOT_AUX2LINE"},
};

// A number as the fields show it: as short as it stays exact to three places.
std::wstring FieldText(double value)
{
    // The fixed three places guarantee a decimal point, which stops the zero stripping: 30 becomes
    // "30.000", then "30.", then "30", while 0.5 ends as "0.5". Without the point, 100 would
    // shrink to "1".
    std::wstring text = host::Format(L"%.3f", value);
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

// The message is posted, not sent, so the handler that calls this finishes before the view reacts.
// With no document or no view window nothing happens.
void PostActivateToView()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view = doc->ViewHandle(); !view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
}

// Ends whatever the command line is running and starts the command.
void StartCommand(const wchar_t* name)
{
    (void)hostutil::SendCommandLine(name, true, true, false);
}

// Maps a field to its place in the process-wide settings, so writing through the pointer takes
// effect at once. Null means that the control is not one of the number fields, which LeaveField
// uses as its filter.
double* FieldMember(int id)
{
    switch (id) {
        case ids::kAngleStep:
            return &Settings().m_angleStep;
        case ids::kDotSize:
            return &Settings().m_dotSize;
        case ids::kGap:
            return &Settings().m_gap;
        case ids::kOutsideLength:
            return &Settings().m_outsideLength;
        default:
            return nullptr;
    }
}

}  // namespace

AUXDlg::AUXDlg(host::Window* parent) : host::Dialog(AuxDialogTemplate(), parent) {}

AUXDlg::~AUXDlg() = default;

// The line kind radios are not touched here; OnInit and OnAreaPriority set them. Nor is the
// enabled state of the angle field, which follows the lock in OnInit and in the lock's click
// handler.
void AUXDlg::ShowMembers()
{
    const auto& s = Settings();
    (void)host::Send(Item(ids::kAngleLock), host::msg::kButtonSetCheck, s.m_angleLock ? 1 : 0);
    (void)host::Send(Item(ids::kAreaPriority), host::msg::kButtonSetCheck,
                     s.m_areaPriority ? 1 : 0);
    (void)Item(ids::kAngleStep).SetText(FieldText(s.m_angleStep));
    (void)Item(ids::kDotSize).SetText(FieldText(s.m_dotSize));
    (void)Item(ids::kGap).SetText(FieldText(s.m_gap));
    (void)Item(ids::kOutsideLength).SetText(FieldText(s.m_outsideLength));
    (void)host::Send(Item(ids::kArrowKind), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(s.m_arrowKind));
}

// Reads the texts as they stand, without applying minimums; LeaveField does that. The line kind is
// not read either, because clicking a radio stores it directly.
void AUXDlg::SaveControls()
{
    auto& s = Settings();
    s.m_angleLock = host::Send(Item(ids::kAngleLock), host::msg::kButtonGetCheck) != 0 ? 1 : 0;
    s.m_areaPriority =
        host::Send(Item(ids::kAreaPriority), host::msg::kButtonGetCheck) != 0 ? 1 : 0;
    // The dereference relies on each of these ids having a case in FieldMember. An id added here
    // needs one there too.
    for (int id : {ids::kAngleStep, ids::kDotSize, ids::kGap, ids::kOutsideLength})
        *FieldMember(id) = guideline::FieldNumber(Item(id).Text());
    s.m_arrowKind = static_cast<int>(host::Send(Item(ids::kArrowKind), host::msg::kComboGetCurSel));
}

void AUXDlg::LeaveField(int id)
{
    double* member = FieldMember(id);
    if (member == nullptr)
        return;
    // Must be taken before SaveControls, which overwrites the member with the typed value. With a
    // gap of 0.5 and "-1" typed, the member becomes -1, and KeepAtLeast then puts 0.5 back.
    const double previous = *member;
    SaveControls();
    // Text that is no number reads as 0, so it restores the previous angle step but is accepted as
    // 0 in the other three fields.
    const double minimum = id == ids::kAngleStep ? 0.1 : 0.0;
    *member = guideline::KeepAtLeast(*member, previous, minimum);
    // Rewrites the fields in their short form, so "2.50" turns into "2.5". A value typed with more
    // than three places is shown rounded, and the next SaveControls reads that rounded text back.
    ShowMembers();
    PostActivateToView();
}

void AUXDlg::StartTool(int buttonId)
{
    for (const ToolButton& tool : kTools) {
        if (tool.id != buttonId)
            continue;
        // The mode has to be stored before the command starts, since the command chooses its tool
        // from it.
        Settings().m_mode = tool.mode;
        // RunOperation ignores a start while the flag is set, so a flag left by the operation
        // being replaced would block the new tool.
        guideline::ClearBusy();
        StartCommand(tool.command);
        return;
    }
}

void AUXDlg::OnAreaPriority()
{
    // Brings the new state of the check box into the settings, from which the next call takes it.
    SaveControls();
    guideline::SetAreaPriority(Settings(), Settings().m_areaPriority != 0);
    const bool priority = Settings().m_areaPriority != 0;
    (void)Item(ids::kConstructionLines).Enable(!priority);
    // Setting a check by message raises no click and does not clear the other radio, so both are
    // set here; m_lineKind was already changed by SetAreaPriority. Switching the priority off
    // enables 構築線 again but leaves 線分 chosen.
    if (priority) {
        (void)host::Send(Item(ids::kSegments), host::msg::kButtonSetCheck, 1);
        (void)host::Send(Item(ids::kConstructionLines), host::msg::kButtonSetCheck, 0);
    }
    ShowMembers();
}

void AUXDlg::OnHideLayer()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    {
        // The optional keeps the lock conditional on a document, and the block releases it before
        // the view is activated.
        std::optional<host::DocumentLock> lock;
        if (doc != nullptr)
            lock.emplace(*doc);
        // The caption names what the next click will do, so a layer that is now off gives 表示.
        const bool off = guideline::ToggleLayerOff(KXGUIDELINE_LAYER, true);
        (void)Item(ids::kHide).SetText(off ? L"表示" : L"非表示");
        // When the palette command thaws a layer while the construction-line layer is off, it
        // skips the regeneration; that is made up for here once the layer is shown.
        if (!off && guideline::NeedsRegen())
            (void)hostutil::SendCommandLine(L"REGEN", false, false, false);
    }
    PostActivateToView();
}

bool AUXDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // The list must be filled before ShowMembers selects an entry by its index.
    for (const wchar_t* name : kArrowNames)
        (void)host::Send(Item(ids::kArrowKind), host::msg::kComboAddString, 0,
                         host::LParamFromPointer(name));
    // Resets the line kind to segments, which is why the 線分 radio is checked next.
    guideline::InitialiseSettings(Settings());
    (void)host::Send(Item(ids::kSegments), host::msg::kButtonSetCheck, 1);
    ShowMembers();
    (void)Item(ids::kAngleStep).Enable(Settings().m_angleLock != 0);
    return true;
}

// Escape and cancel only hide the palette; it stays for the next KX_PLOT_GUIDELINE.
void AUXDlg::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

// The base handler is not called, so accepting cancels the running command and leaves the palette
// open.
void AUXDlg::OnAccept()
{
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
}

host::LResult AUXDlg::OnMessage(host::Message& m)
{
    // Tells the host that the palette keeps the keyboard focus, so that typing reaches its fields.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The surrounding palette window goes together with the dialog; the base class still gets the
    // message for its own handling.
    if (m.id == host::msg::kDestroy) {
        guideline::ForgetPalette();
        return host::Dialog::OnMessage(m);
    }
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const unsigned code = host::HighWord(m.wParam);
    // Stays in force until the function returns, so it covers the handlers called below.
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    if (code == host::notify::kEditKillFocus) {
        LeaveField(id);
        return 0;
    }
    if (id == ids::kArrowKind &&
        (code == host::notify::kComboSelChange || code == host::notify::kComboKillFocus)) {
        SaveControls();
        return 0;
    }
    if (code != host::notify::kButtonClicked)
        return host::Dialog::OnMessage(m);
    switch (id) {
        case ids::kAngleLock:
            SaveControls();
            (void)Item(ids::kAngleStep).Enable(Settings().m_angleLock != 0);
            return 0;
        // The radios write the setting themselves because SaveControls does not read them.
        case ids::kSegments:
            Settings().m_lineKind = 1;
            return 0;
        case ids::kConstructionLines:
            Settings().m_lineKind = 2;
            return 0;
        case ids::kAreaPriority:
            OnAreaPriority();
            return 0;
        // The controls are saved here because CommandSpecifyArea runs with keepValues and would
        // not read them. 作図 below does the same for the text leader.
        case ids::kSpecifyArea:
            guideline::ClearBusy();
            SaveControls();
            StartCommand(L"KX_PLOT_SPECIFYAREA");
            return 0;
        case ids::kDraw:
            // Unlike the tool buttons, 作図 does not replace a running operation: a click while one
            // runs is dropped.
            if (!guideline::IsBusy()) {
                SaveControls();
                StartCommand(L"KX_PLOT_LEADERDRAW");
            }
            return 0;
        case ids::kHide:
            OnHideLayer();
            return 0;
        // Bulk delete runs directly and not as a command, so the running command is cancelled and
        // the flag cleared first; RunOperation would otherwise return without deleting.
        case ids::kDelete:
            (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
            guideline::ClearBusy();
            guideline::RunBulkDelete();
            return 0;
        default:
            break;
    }
    // Depends on the ids 212 to 219 being consecutive and each having a row in kTools.
    if (id >= ids::kHorizontal && id <= ids::kTwoPoints) {
        StartTool(id);
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
