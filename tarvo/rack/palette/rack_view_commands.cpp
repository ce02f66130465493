// The cable-rack palette's commands: the size panel's lists, the system mode, the buttons of the
// palette and the section panel's fold.
#include "tarvo/rack/palette/rack_view_parts.h"

#include "tarvo/annotation/auto_anno.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/rack/palette/rack_palette_reads.h"
#include "tarvo/rack/palette/rack_document_switch.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_making.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <utility>

namespace tarvo::rack::palette {
namespace {

namespace ids = view_ids;
namespace ctl = duct::controls;

constexpr double kDefaultSlopeAngle = 45.0;
constexpr int kCollapsedBelowSeparatorPx = 50;
constexpr int kExpandedBelowSeparatorPx = 85;
constexpr int kSeparatorReleaseYear = 2008;
constexpr int kRackAnnotationMode = 4;

bool IsSelectionOrFocusLoss(int notification)
{
    return notification == host::notify::kComboSelChange ||
           notification == host::notify::kComboKillFocus;
}

void PostNotification(const CCRackView& palette, int controlId, int notification)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(notification)),
                     palette.Item(controlId).AsLParam());
}

void Refresh(const CCRackView& palette)
{
    (void)host::Send(palette.Handle(), ids::kRefresh, 0, 0);
}

// The default a typed width or height that is not a positive number becomes.
const wchar_t* FallbackOf(int listId)
{
    switch (listId) {
        case ids::kWidthList:
            return L"500";
        case ids::kHeightList:
            return L"70";
        default:
            return nullptr;
    }
}

std::wstring* ValueOf(CCRackView& palette, int listId)
{
    switch (listId) {
        case ids::kWidthList:
            return &palette.widthText;
        case ids::kHeightList:
            return &palette.heightText;
        default:
            return &palette.currentHeightText;
    }
}

void SendPaletteCommand(const wchar_t* command, bool cancelFirst, bool activate, bool wrapUp)
{
    (void)ApiComn_sendCommand(command, cancelFirst, activate, wrapUp);
}

void OnSlopeButton(CCRackView& palette, int controlId)
{
    if (controlId == ids::kSlopeUpButton)
        SetRackSlopeUp(palette);
    else
        SetRackSlopeDown(palette);
    if (!IsRackSlopeMode(palette))
        BeginRackSlopeMode(palette);
}

void OnSlopeAngleLeft(CCRackView& palette)
{
    double angle = host::WtoF(palette.Item(ids::kSlopeAngle).Text());
    if (!(angle > 0.0) || !(angle < 90.0))
        angle = kDefaultSlopeAngle;
    SetRackSlopeAngleText(palette, angle);
}

// Button 237: the section panel folded or unfolded below separator 451.
void TogglePanel(CCRackView& palette)
{
    palette.panelHeight = -palette.panelHeight;
    const bool collapse = palette.panelHeight < 0;
    const host::RectPx separator = palette.Item(ids::kPanelSeparator).PlacedRect();
    int bottom = separator.bottom +
                 (collapse ? kCollapsedBelowSeparatorPx : kExpandedBelowSeparatorPx);
    if (collapse && ReleaseYearOf(Settings().settingsFile) > kSeparatorReleaseYear)
        bottom = palette.Item(ids::kLowerSeparator).PlacedRect().top;
    palette.Item(ids::kPanelButton).SetText(collapse ? L"↓" : L"↑");
    ctl::Show(palette.Item(ids::kLowerSeparator), !collapse);
    host::RectPx placed = palette.Handle().PlacedRect();
    placed.bottom = placed.top + bottom;
    (void)palette.Handle().Place(placed);
    if (CPaletteDialog* set = CPaletteDialog::HostOf(palette.Handle()))
        set->FitToDialog();
}

// Button 607 during a drag, by the shape-change mode the rack engine set: mode 1 flips the
// tee/cross shape, mode 2 steps the size change's offset (0, 1, 2) while its elbow is shown;
// mode 3 opens the riser-part pop-up.
void OnShapeButton(CCRackView& palette)
{
    if (palette.m_pDrag == nullptr)
        return;
    if (palette.shapeChangeMode == 1)
        palette.teeCrossToggle = !palette.teeCrossToggle;
    else if (palette.shapeChangeMode == 2 && palette.sizeChangeElbowShown)
        palette.sizeChangeOffsetMode = (palette.sizeChangeOffsetMode + 1) % 3;
    else if (palette.shapeChangeMode == 3)
        OpenRiserPartPopup(palette);
}

// 235: during a drag in a plan the drag ends first and KX_MAKE_CRACK presses the button again;
// without one the linked section is made, or a plan without one gets its section drawing.
void OnSectionButton(CCRackView& palette)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* current = manager.Current();
    const int role = CSecCtrl::GetDocumentRole(current);
    if (palette.m_pDrag != nullptr) {
        if (role == CSecCtrl::kSectionDrawingRole)
            return;
        SendPaletteCommand(L"CANCELCMD", true, true, false);
        SendPaletteCommand(L"CANCELCMD", true, true, false);
        palette.pendingCommand = L"KX_RACK_CURSEC";
        return;
    }
    (void)host::SetVarInt(L"SDI", 0);
    if (current == nullptr || role == CSecCtrl::kSectionDrawingRole)
        return;
    if (CSecCtrl::HasSections(current)) {
        SendPaletteCommand(L"KX_RACK_CONST", true, false, true);
        return;
    }
    std::wstring direction;
    (void)KxceComn_GetDirectionCode(palette.Handle(), ids::kDirectionList, direction);
    const std::wstring spacing = palette.Item(ids::kBaseLineSpacing).Text();
    Sections().directionCode = direction;
    Sections().intervalMm = host::WtoF(spacing);
    // The new drawing's set-up takes the request and sends its command (the section of the
    // route just drawn, else the plan's whole section) on to the plan.
    const std::wstring pending = std::exchange(palette.pendingCommand, {});
    if (!LinkedSectionTemplateExists()) {
        host::Print(LoadText(res::kSectionTemplateMissing));
        return;
    }
    (void)MakeLinkedSectionDrawing(*current, 4, pending.empty() ? L"KX_RACK_CONST" : pending,
                                   direction, host::WtoF(spacing), palette.Handle());
}

// 236: the route goes on in the linked drawing from the continuation target.
void OnSwitchButton(CCRackView& palette)
{
    if (palette.m_pDrag == nullptr)
        return;
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return;
    if (palette.linkedObject.IsNull()) {
        (void)host::ShowMessageBox(palette.Handle(), LoadText(res::kNoLinkHere),
                                   LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    const bool wasOn = palette.planSectionSwitch;
    palette.planSectionSwitch = !wasOn;
    if (wasOn) {
        for (const int id : {265, 403, 266, 603, 604})
            ctl::Enable(palette.Item(id), true);
    } else {
        for (const int id : {265, 605, 403, 266})
            ctl::Enable(palette.Item(id), false);
    }
    SendPaletteCommand(L"CANCELCMD", true, true, false);
    SendPaletteCommand(L"CANCELCMD", true, true, false);
    palette.documentToActivate = linked;
}

// 657: a busy section drawing gets Escape and the press again (a few times, then the palette
// says why); a quiet one hands over to its plan, which rebuilds.
void OnRebuildButton(CCRackView& palette)
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole) {
        if (!current->IsQuiescent()) {
            if (palette.rebuildRetries >= duct::buttons::kRebuildRetryLimit) {
                host::Print(LoadText(res::kSectionRebuildBusy));
                palette.rebuildRetries = 0;
                return;
            }
            ++palette.rebuildRetries;
            (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text),
                             host::msg::kChar, static_cast<host::WParam>(0x1b), 0);
            duct::buttons::ActivateDocumentWindow();
            (void)host::Post(palette.Handle(), host::msg::kCommand,
                             static_cast<host::WParam>(ids::kRebuildButton), 0);
            return;
        }
        host::Document* plan = nullptr;
        if (CSecCtrl::GetPlanRecord(current, plan) && plan != nullptr)
            (void)host::DocumentManager::Get().Activate(*plan);
    }
    palette.rebuildRetries = 0;
    SendPaletteCommand(L"KX_RACK_RECONST", true, true, false);
}

bool OnButton(CCRackView& palette, int controlId)
{
    switch (controlId) {
        case ids::kSectionButton:
            OnSectionButton(palette);
            return true;
        case ids::kSwitchButton:
            OnSwitchButton(palette);
            return true;
        case ids::kRebuildButton:
            OnRebuildButton(palette);
            return true;
        case ids::kShapeButton:
            OnShapeButton(palette);
            return true;
        case ids::kStandButton:
            // From a section drawing the riser is placed in its plan once that is active.
            if (!HandOverStandToPlan(palette)) {
                StandDoubleLineFlag = 1;
                SendPaletteCommand(L"KX_CRACK_STAND", true, true, false);
            }
            return true;
        case ids::kAnnotationButton:
            (void)auto_anno::OpenAutoAnnoDialog(kRackAnnotationMode);
            return true;
        case ids::kDrawButton:
            ResetRackSlopeMode(palette);
            SendPaletteCommand(L"KX_MAKE_CRACK", true, true, false);
            return true;
        case ids::kGirderChangeButton:
            SendPaletteCommand(L"KX_CHGE_CRACK", true, false, true);
            return true;
        case ids::kHeightPick:
            PostActivateToDocument();
            // During a drag the drag's "F" keyword comes back as its free notification.
            if (palette.m_pDrag != nullptr)
                CDrag::GoFreeFuncEx();
            else
                SendPaletteCommand(L"KX_RACK_HEIGHT", true, false, true);
            return true;
        case ids::kSlopeUpButton:
        case ids::kSlopeDownButton:
            OnSlopeButton(palette, controlId);
            return true;
        case ids::kPanelButton:
            TogglePanel(palette);
            return true;
        default:
            return false;
    }
}

}  // namespace

void ApplySystemMode(CCRackView& palette)
{
    const bool systemMode = Settings().keitouMode;
    for (const int id : {ids::kLevelList, ids::kHeightPick, ids::kPanelButton})
        ctl::Enable(palette.Item(id), !systemMode);
    if (systemMode) {
        palette.currentHeightText = L"0";
        PostNotification(palette, ids::kLevelList, host::notify::kComboKillFocus);
    }
    (void)palette.TransferData(false);
}

void SettleSizeList(CCRackView& palette, int listId)
{
    const host::WindowHandle list = palette.Item(listId);
    std::wstring& value = *ValueOf(palette, listId);
    if (listId == ids::kLevelList && Settings().keitouMode) {
        value = L"0";
        list.SetText(value);
        return;
    }
    if (ctl::Selection(list) >= 0)
        return;
    const double number = host::WtoF(host::Trim(list.Text()));
    std::wstring text = host::Format(L"%g", number);
    if (const wchar_t* fallback = FallbackOf(listId); fallback != nullptr && !(number > 0.0))
        text = fallback;
    int index = ctl::FindExact(list, text);
    if (index < 0)
        index = ctl::AddNumber(list, text, 0);
    if (index >= 0)
        ctl::Select(list, index);
    value = text;
}

bool HandleRackCommand(CCRackView& palette, int controlId, int notification)
{
    switch (controlId) {
        case ids::kGirderStyleList:
        case ids::kDivisionList:
            if (notification == host::notify::kComboSelChange)
                Refresh(palette);
            return true;
        case ids::kCategoryList:
            if (notification == host::notify::kComboSelChange && RefillDivisions(palette))
                Refresh(palette);
            return true;
        case ids::kKindList:
            if (notification == host::notify::kComboSelChange)
                RefillMaterials(palette);
            return true;
        case ids::kWidthList:
        case ids::kHeightList:
        case ids::kLevelList:
            if (IsSelectionOrFocusLoss(notification))
                SettleSizeList(palette, controlId);
            return true;
        case ids::kSlopeAngle:
            if (notification == host::notify::kEditKillFocus)
                OnSlopeAngleLeft(palette);
            return true;
        default:
            break;
    }
    return notification == host::notify::kButtonClicked && OnButton(palette, controlId);
}

bool TakeRackHeightFromPick(CCRackView& palette)
{
    double height = 0.0;
    if (!KxceComn_PickHeight(height, nullptr))
        return false;
    const std::wstring text = Settings().keitouMode ? std::wstring(L"0") : host::Format(L"%g", height);
    if (text == palette.currentHeightText)
        return true;
    (void)WriteLevelIntoList(palette, text);
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kLevelList),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     palette.Item(ids::kLevelList).AsLParam());
    return true;
}

int WriteLevelIntoList(CCRackView& palette, const std::wstring& text)
{
    const host::WindowHandle list = palette.Item(ids::kLevelList);
    int index = ctl::FindExact(list, text);
    if (index < 0)
        index = ctl::AddNumber(list, text, 2);
    if (index >= 0)
        ctl::Select(list, index);
    else
        list.SetText(text);
    palette.currentHeightText = text;
    return index;
}

void OpenRiserPartPopup(CCRackView& palette)
{
    CMyListCtrl* parts = palette.PartList();
    const std::wstring system = SystemFolder();
    if (parts == nullptr || system.empty())
        return;
    const std::wstring folder = JoinPath(system, L"立管接続\\ケーブルラック\\") +
                                palette.Item(ids::kShapeButton).Text();
    if (FillPartImageList(*parts, palette.Handle(), folder, 0) == 0)
        return;
    // The palette set must not roll up while the pop-up is open; saved once, so that a pop-up
    // replacing a shown one keeps the state from before the first.
    if (CPaletteDialog* set = palette.savedAutoRollup < 0 ? CPaletteDialog::HostOf(palette.Handle())
                                                         : nullptr) {
        palette.savedAutoRollup = set->GetAutoRollup() ? 1 : 0;
        set->SetAutoRollup(false);
    }
    (void)parts->ShowPopup(palette.Item(ids::kShapeButton));
}

void OnRiserPartChosen(CCRackView& palette, host::WParam wParam)
{
    CMyListCtrl* parts = palette.PartList();
    if (parts == nullptr || static_cast<int>(host::HighWord(wParam)) != ids::kShapeButton)
        return;
    const int item = static_cast<int>(host::LowWord(wParam));
    if (item < 0 || item >= parts->RowCount())
        return;
    const std::wstring& name = parts->Rows()[static_cast<std::size_t>(item)];
    if (name.find(L"立上") != std::wstring::npos)
        palette.riseDropState = 0;
    else if (name.find(L"立下") != std::wstring::npos)
        palette.riseDropState = 1;
    UpdateRiserButtonCaption(palette);
}

void OnRiserPartsClosed(CCRackView& palette)
{
    if (palette.savedAutoRollup < 0)
        return;
    if (CPaletteDialog* set = CPaletteDialog::HostOf(palette.Handle()))
        if ((set->GetAutoRollup() ? 1 : 0) != palette.savedAutoRollup)
            set->SetAutoRollup(palette.savedAutoRollup != 0);
    palette.savedAutoRollup = -1;
}

void SetRackSlopeAngleText(CCRackView& palette, double angle)
{
    const bool whole = std::floor(angle) == angle;
    palette.Item(ids::kSlopeAngle)
        .SetText(whole ? host::Format(L"%d", static_cast<int>(angle)) : host::Format(L"%.1f", angle));
}

void EnableSlopeControls(CCRackView& palette, bool enable)
{
    for (const int id : {ids::kSlopeUpButton, ids::kSlopeDownButton, ids::kSlopeAngle})
        ctl::Enable(palette.Item(id), enable);
}

}  // namespace tarvo::rack::palette
