// The pipe palette's buttons that queue a pipe command or change the palette's own state: the
// parts and direction buttons, the level changes, the height pick, the R and real-size checks,
// the axis check, the annotation settings and the joint settings.
#include "tarvo/pipe/palette/pipe_view_buttons.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/windows/joint_detail_dialog.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/route_attr_records.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/engine/symbol_scale.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_linked_section.h"
#include "tarvo/pipe/palette/pipe_view_linked_switch.h"
#include "tarvo/pipe/palette/pipe_view_riser_popup.h"
#include "tarvo/pipe/palette/pipe_view_section_angle.h"
#include "tarvo/pipe/palette/pipe_view_spec_parts.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Carries out button presses and checks of the pipe palette, and its context menu. A press either
// queues a command for the drawing or changes the palette's members and controls at once, and some
// choices are also written to the configuration, where the list cascade reads them back. The
// palette's drag pointer decides whether a press acts on the running drag. The four level buttons
// are handled after the other ids because their plus/minus swap sends a second press through the
// same dispatcher.
constexpr double kLevelStep = 500.0;
constexpr int kPipeRouteKind = 1;
// The plus/minus mode of the configuration add-in in which the level buttons swap.
constexpr int kPlusMinusSwap = 1;

// Ask this before using m_pDrag, which is null while the palette has no drag.
bool Drawing(const CPipeView& palette)
{
    return palette.m_pDrag != nullptr;
}

void Queue(const wchar_t* command, bool cancelFirst, bool activate, bool wrapUp)
{
    (void)ApiComn_sendCommand(command, cancelFirst, activate, wrapUp);
}

// 366 to 369 pressed in plus/minus mode act as their opposite: the other button's press sent
// with the mode set aside for it. True when the press was handed on so.
bool SwapInPlusMinusMode(CPipeView& palette, int id)
{
    tarvo::AddInValues& values = tarvo::AddInSettings();
    if (values.plusMinusMode != kPlusMinusSwap)
        return false;
    // The pairs are 0 with 1 and 2 with 3. The last branch takes whatever id is left, so the
    // caller must already have made sure that id is one of the four.
    const int other = id == ids::kLevelButtons[0]   ? ids::kLevelButtons[1]
                      : id == ids::kLevelButtons[1] ? ids::kLevelButtons[0]
                      : id == ids::kLevelButtons[2] ? ids::kLevelButtons[3]
                                                    : ids::kLevelButtons[2];
    // Any value but kPlusMinusSwap makes the nested press take the plain path; with the mode left
    // in place the two buttons would hand the press back and forth without end. The old mode is
    // restored only after the nested press has been handled.
    values.plusMinusMode = 2;
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(other, host::notify::kButtonClicked),
                     palette.Item(other).AsLParam());
    values.plusMinusMode = kPlusMinusSwap;
    return true;
}

// 366 and 367: the height text 500 up or down, the level-change request 3 or 4.
void ChangeLevel(CPipeView& palette, bool up)
{
    // Works from the stored text, not the control: "2800" becomes 3300 going up and 2300 going
    // down.
    const double height = host::WtoF(palette.m_strHeight) + (up ? kLevelStep : -kLevelStep);
    palette.m_strHeight = host::Format(L"%.1f", height);
    TrimDecimalZeros(palette.m_strHeight, 1);
    const host::WindowHandle list = palette.Item(ids::kHeightList);
    ctl::Select(list, ctl::AddNumber(list, palette.m_strHeight, 99));
    (void)list.SetText(palette.m_strHeight);
    if (up)
        palette.SelectHeightItem();
    // The request and the new height are in place before the selection change is sent below, so
    // its handler sees both. The values 3 and 4 keep this change apart from the 45-degree one,
    // which uses 1 and 2.
    palette.m_nLevelChange = up ? 3 : 4;
    palette.SyncFloorLevel(0);
    palette.SyncMirrorHeight();
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kHeightList, host::notify::kComboSelChange),
                     list.AsLParam());
}

// 368 and 369: the 45-degree change starts from the height text.
void ChangeLevel45(CPipeView& palette, bool up)
{
    // The height is copied rather than moved by 500, and m_strHeight stays as it is; only the
    // request, 1 for up and 2 for down, tells the direction.
    palette.m_str45Height = palette.m_strHeight;
    palette.m_nLevelChange = up ? 1 : 2;
    palette.SyncMirrorHeight();
}

void ShowControl(CPipeView& palette, int id, bool show)
{
    // A palette without this control is accepted and nothing happens.
    const host::WindowHandle control = palette.Item(id);
    if (control.IsNull())
        return;
    ctl::Enable(control, show);
    ctl::Show(control, show);
}

// 351: R drawing remembered; the radius list replaces the connection shapes while it is on.
void OnRDrawingCheck(CPipeView& palette)
{
    // The check is read once and the whole function follows that value. It is stored under RPIPE,
    // which ApplyRDrawing reads when the next route table is applied, so the choice outlives a
    // change of use.
    const bool on = ctl::IsChecked(palette.Item(ids::kRDrawingCheck));
    (void)KxComn_writeConfig(L"ROUTE", L"RPIPE", host::Format(L"%d", on ? 1 : 0).c_str(),
                             nullptr);
    ShowControl(palette, ids::kRadiusList, on);
    if (on) {
        ShowControl(palette, ids::kShapeList, false);
    } else {
        // Only visibility is forced here. Whether the shapes may be used depends on more than this
        // check, so UpdateShapeEnable decides it instead of ShowControl, which would enable the
        // list regardless.
        palette.UpdateShapeEnable();
        ctl::Show(palette.Item(ids::kShapeList), true);
    }
    // A running drag has to be told at once: it gets the R snap angle, or the first drawing-aid
    // angle when R drawing is switched off. Without a drag there is nothing to update.
    if (Drawing(palette))
        palette.m_pDrag->SetSnapAngle(
            on ? palette.m_dRSnapAngle : tarvo::DrawingAidValues().angles[0], nullptr);
    palette.UpdateRealSizeCheck();
}

// 376: real-size single line draws at scale 1, the drawing scale kept for its end.
void OnRealSizeCheck(CPipeView& palette)
{
    if (ctl::IsChecked(palette.Item(ids::kRealSizeCheck))) {
        // Save first, then change: with a drawing scale of 50, the reverse order would put the new
        // scale of 1 into the saved value and the 50 would be lost.
        palette.m_dRealSizeSavedScale = palette.m_dDrawingScale;
        CPipeView_SetDrawingScale(palette, 1.0);
        ctl::Enable(palette.Item(ids::kShapeList), false);
        (void)KxComn_writeConfig(L"ROUTE", L"SDETAIL", L"ON", nullptr);
        return;
    }
    // Takes back the scale that the branch above saved when the check was switched on, then lets
    // UpdateShapeEnable settle the shape list that was disabled there.
    CPipeView_SetDrawingScale(palette, palette.m_dRealSizeSavedScale);
    palette.UpdateShapeEnable();
    (void)KxComn_writeConfig(L"ROUTE", L"SDETAIL", L"OFF", nullptr);
}

// 370: the joint settings of the material, the scale and the automatic mode.
void EditJointSettings(CPipeView& palette)
{
    // The dialog gets the addresses of these two locals, so a cancelled dialog leaves the
    // palette's scale and automatic mode as they were.
    double scale = palette.m_dDrawingScale;
    int autoMode = palette.m_nAutoMode;
    CDlgJoint dialog(palette.m_strFittingTable, palette.m_strFittingCode,
                     palette.m_strJointBoundary, palette.m_strSingleLineSize,
                     palette.m_strJointAbove, palette.m_strJointBelow, &scale, &autoMode,
                     &host::MainFrame());
    if (dialog.RunModal() != host::kIdOk)
        return;
    palette.m_strJointAbove = dialog.m_above;
    palette.m_strJointBelow = dialog.m_below;
    palette.m_strJointBoundary = host::Format(L"%d", dialog.m_boundarySize);
    palette.m_strSingleLineSize = host::Format(L"%d", dialog.m_singleLineSize);
    palette.m_dDrawingScale = scale;
    palette.m_nAutoMode = autoMode;
    // The program's scale is set before KxComn_GetGlobalScale is read, so m_dAppliedScale records
    // the scale after the change. The drag cache is dropped in between, so that nothing cached
    // under the former scale is kept.
    KxceComn_SetDrawingScale(scale, nullptr);
    PipeComn_InvalidateDragCache();
    palette.m_dAppliedScale = KxComn_GetGlobalScale();
    PipeComn_SetSymbolScale(
        palette.m_strDrawingParameters.empty() ? nullptr : palette.m_strDrawingParameters.c_str(),
        palette.m_dDrawingScale);
    if (tarvo::ReadOption(L"TSUGITE_CONFIG").starts_with(L"ON")) {
        // The key joins classification, use and material with colons, and ReadJointSettings builds
        // the same one. Change the format in both places or stored settings are no longer found.
        const std::wstring key =
            palette.m_strClassification + L":" + palette.m_strUse + L":" + palette.m_strMaterial;
        // The order is above, below, boundary. The reader accepts the entry only when splitting at
        // commas gives exactly three items, so none of the parts may contain a comma.
        const std::wstring value = palette.m_strJointAbove + L"," + palette.m_strJointBelow + L"," +
                                   palette.m_strJointBoundary;
        (void)KxComn_writeConfig(L"配管詳細", key.c_str(), value.c_str(), nullptr);
    }
}

// 239: the section drawing rebuilt; a busy section document gives up its command first and the
// press comes again.
// 240: the values edited in the route attribute pane taken into the route's attribute rows, and
// the pane shown with them for the pipe route.
void ShowRouteAttributes(CPipeView& palette)
{
    // The rows are changed in place first and the pane is then opened on the same rows, so it
    // shows the merged state.
    MergeRouteAttrFile(palette.m_routeAttrRows,
                       tarvo::duct::DuctEngine().routeAttrLists.rtInterrupt);
    DuctView_OpenRouteAttrPane(kPipeRouteKind, palette.m_routeAttrRows);
}

void RebuildSection(CPipeView& palette)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc != nullptr && CSecCtrl::GetDocumentRole(doc) == CSecCtrl::kSectionDrawingRole) {
        // A command is still running in the section drawing. The cancel, the activation and this
        // same button press are queued in that order and the function leaves, so the rebuild
        // starts over when the posted press arrives.
        if (!doc->IsQuiescent()) {
            Queue(L"", true, false, false);
            (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
            (void)host::Post(palette.Handle(), host::msg::kCommand,
                             host::MakeWParam(ids::kSectionRebuildButton,
                                              host::notify::kButtonClicked),
                             palette.Item(ids::kSectionRebuildButton).AsLParam());
            return;
        }
        host::Document* plan = nullptr;
        // Starting from a section drawing, the plan is brought to the front so that the command
        // queued below runs there. If no plan is found, the command goes to the current document.
        if (CSecCtrl::GetPlanRecord(doc, plan) && plan != nullptr)
            (void)host::DocumentManager::Get().Activate(*plan);
    }
    Queue(L"KX_PIPE_RECONST", true, true, false);
}

}  // namespace

void PipeView_OnContextMenu(CPipeView& palette, host::PointPx at)
{
    std::wstring boss;
    (void)KxComn_readEnvConfig(boss, L"ボス直付");
    // The setting only has to contain ON. Both signs of a drag are tested, the program's running
    // one and the palette's own, and either one keeps the menu away.
    if (!tarvo::Contains(boss, L"ON") || CDrag::Running() != nullptr || palette.m_pDrag != nullptr ||
        CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) !=
            CSecCtrl::kPlanWithSectionsRole)
        return;
    // These ids come back from TrackPopup, since kTrackReturnCommand asks for the choice as a
    // return value. They must stay distinct, and a result that matches none of them falls to the
    // default and does nothing.
    constexpr int kBossItem = 1;
    constexpr int kAutoPipeItem = 50;
    constexpr int kTwoPartsItem = 51;
    constexpr int kSpecPartsItem = 100;
    host::Menu menu;
    (void)menu.AddItem(kBossItem, L"チーズ発生時に口径が無い場合は直付またはボスを作成する",
                       palette.m_bBoss ? host::kMenuChecked : 0u);
    (void)menu.AddItem(kAutoPipeItem, L"自動配管");
    // The two optional entries are added only when their condition holds. Their cases below need
    // no second test, because an entry that was not added cannot be chosen.
    if (tarvo::Contains(tarvo::ReadOption(L"2011_SUMMER"), L"ON"))
        (void)menu.AddItem(kTwoPartsItem, L"２部品接続");
    if (!tarvo::CurrentSpecName().empty())
        (void)menu.AddItem(kSpecPartsItem, L"ｽﾍﾟｯｸ部品");
    switch (host::TrackPopup(menu, at, palette.Handle(),
                             host::kTrackRightButton | host::kTrackReturnCommand)) {
        case kBossItem:
            // Only the member flips; the tick is drawn from it when the menu is built the next
            // time.
            palette.m_bBoss = !palette.m_bBoss;
            break;
        case kAutoPipeItem:
            Queue(L"KX_RTSTD_CONV", true, false, true);
            break;
        case kTwoPartsItem:
            Queue(L"KX_PARTS_CONNECT", true, false, true);
            break;
        case kSpecPartsItem:
            (void)PipeView_PlaceSpecParts(palette);
            break;
        default:
            break;
    }
}

bool PipeView_OnButton(CPipeView& palette, int id)
{
    switch (id) {
        case ids::kPartsButton:
            // Stored in the shared record before either command is queued, so that the command
            // finds the present state of the check.
            tarvo::ChosenPart().ChosenDoubleLine =
                ctl::IsChecked(palette.Item(ids::kSingleDoubleCheck));
            if (palette.m_strKind == ids::kConduitKind) {
                Queue(L"KX_PIPE_WPARTS", true, false, true);
            } else {
                // Emptied before the command is queued, so that a file name left from an earlier
                // placement does not carry over.
                palette.m_strPlacementPartsFile.clear();
                Queue(L"KX_PIPE_PARTS", true, false, true);
            }
            return true;
        case ids::kDirectionButton:
            Queue(L"KX_PIPE_DIRCHG", true, false, true);
            return true;
        case ids::kReplaceButton:
            Queue(L"KX_PIPE_CHANGE", true, false, true);
            return true;
        case ids::kRConnectButton:
            Queue(L"KX_RCONNECT", true, false, true);
            return true;
        case ids::kPartitionButton:
            Queue(L"KX_PIPE_PARTITION", true, false, true);
            return true;
        case ids::kHeightPickButton:
            // During a drag the pick is handled inside that drag; the command is queued only when
            // none is running.
            if (Drawing(palette))
                CDrag::GoFreeFuncEx();
            else
                Queue(L"KX_PIPE_HEIGHT", true, false, true);
            return true;
        case ids::kRDrawingCheck:
            OnRDrawingCheck(palette);
            return true;
        case ids::kRealSizeCheck:
            OnRealSizeCheck(palette);
            return true;
        case ids::kDetailButton:
            EditJointSettings(palette);
            return true;
        case ids::kSectionRebuildButton:
            RebuildSection(palette);
            return true;
        case ids::kRiserPositionButton:
            PipeView_OpenRiserPopup(palette);
            return true;
        case ids::kLinkedSectionButton:
            PipeView_MakeLinkedSection(palette);
            return true;
        case ids::kInsulationButton:
            palette.ChooseInsulation();
            return true;
        case ids::kAttributeButton:
            ShowRouteAttributes(palette);
            return true;
        case ids::kSpecPartsButton:
            (void)PipeView_PlaceSpecParts(palette);
            return true;
        case ids::kSectionAngleButton:
            PipeView_PickSectionAngle(palette);
            return true;
        case ids::kPlanSectionButton:
            PipeView_SwitchPlanSection(palette);
            return true;
        case ids::kAnnotationButton:
            (void)tarvo::auto_anno::OpenAutoAnnoDialog(2);
            return true;
        case ids::kAxisCheck:
            // The check's state is not read here. The press only has the current drawing's view
            // activated, if there is one.
            if (host::Document* doc = host::DocumentManager::Get().Current())
                (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
            return true;
        default:
            break;
    }
    // The position in kLevelButtons fixes the meaning: 0 and 1 move the height up and down, 2 and
    // 3 do the same for the 45-degree change. In swap mode a press of 0 returns here as 1 and so
    // ends in ChangeLevel with up false.
    for (int i = 0; i < 4; ++i) {
        if (id != ids::kLevelButtons[i])
            continue;
        if (SwapInPlusMinusMode(palette, id))
            return true;
        if (i < 2)
            ChangeLevel(palette, i == 0);
        else
            ChangeLevel45(palette, i == 2);
        return true;
    }
    // Tells the caller that the id belongs to none of these buttons and is still unhandled.
    return false;
}
