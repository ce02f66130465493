// The duct palette's command entry and its button switch: every press of a palette button and
// every notification of a palette list arrives here. Most buttons send a duct command by name;
// some set palette or engine state the route engine reads; the larger ones have files of their
// own (linked section, fold, corner angle, riser popup, size advice).
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/annotation/auto_anno.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/duct/core/engine_presets.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_list_helpers.h"
#include "tarvo/duct/palette/route_attr_records.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/parts/duct_details_dialog.h"
#include "tarvo/duct/piece/route_attr_merge.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::duct::buttons {

// The result of the send is dropped, so callers cannot tell whether the command was accepted.
void SendPaletteCommand(const wchar_t* command, CommandFlags flags)
{
    (void)ApiComn_sendCommand(command, flags.cancelFirst, flags.activate, flags.wrapUp);
}

// Returns true after printing the refusal, which tells the caller to stop. In any other drawing it
// prints nothing and returns false.
bool RefuseInSectionDrawing()
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) !=
        CSecCtrl::kSectionDrawingRole)
        return false;
    host::Print(tarvo::LoadText(res::kNotInSectionDrawing));
    return true;
}

// Posted, so the activation is handled after the current button handler has returned. Without a
// current document nothing happens.
void ActivateDocumentWindow()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

void SetCaption(CDuctView& palette, int id, const std::wstring& caption)
{
    if (const host::WindowHandle control = palette.Item(id); !control.IsNull())
        control.SetText(caption);
}

}  // namespace tarvo::duct::buttons

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::buttons;
namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::duct::duct_view;
namespace res = tarvo::res;

// The id range HandleButton accepts. A button with an id outside it never reaches that switch,
// though HandleButtonMap has no such range.
constexpr int kFirstButton = 235;
constexpr int kLastButton = 453;
constexpr int kShapeVariantCount = 60;
constexpr int kRiserStyleCount = 60;
constexpr int kDuctPaletteKind = 2;
// The automatic annotation settings as the duct palette opens them: the duct group alone.
constexpr int kDuctSettingsMode = 3;

bool ButtonChecked(const CDuctView& palette, int id)
{
    return ctl::IsChecked(palette.Item(id));
}

// The caption of a two-state check button for its state.
void ShowCheckCaption(CDuctView& palette, int id, unsigned checkedText, unsigned uncheckedText)
{
    SetCaption(palette, id,
               tarvo::LoadText(ButtonChecked(palette, id) ? checkedText : uncheckedText));
}

// 413: a new route starts from a clean attribute state.
void PrepareRouteDrawing(CDuctView& palette)
{
    // The level change and the attribute rows of the previous route are dropped first, then the
    // attribute files, and the start rows are built last into the emptied list.
    palette.m_nLevelChange = 0;
    RouteStartAttrRows().clear();
    DuctPaletteValues& values = DuctPaletteGlobals();
    // The pane's file is normally RootAttr.dat itself, which the next call removes with care.
    if (!values.routeAttrPanePath.empty() &&
        host::CompareCaseless(values.routeAttrPanePath, DuctView_RouteAttrFilePath()) != 0)
        (void)host::RemoveFile(host::PathArg(values.routeAttrPanePath));
    (void)DuctView_DeleteRouteAttrFile();
    DuctCore_BuildRouteStartAttrs(kDuctPaletteKind, RouteStartAttrRows());
    const DuctOptionSwitches& options = DuctOptions();
    // With either option on, the attribute button is open in a plan and locked in a section
    // drawing. With both off its state is left alone.
    if (options.rvmVariant || options.ductRouteAttributes)
        ctl::Enable(palette.Item(kAttributeChangeButton), !ctl::InSectionDrawing());
}

// 412: the drawing's current line weight and linetype follow the single/double choice.
void ApplyLineStyle(CDuctView& palette)
{
    // CELWEIGHT and CELTYPE apply to objects drawn from now on; existing ones keep their look. An
    // empty weight or linetype leaves that variable unchanged.
    const bool doubleLine = palette.IsToolCheckOn() != 0;
    const std::wstring& weight =
        doubleLine ? palette.m_strDoubleLineWeight : palette.m_strSingleLineWeight;
    const std::wstring& linetype =
        doubleLine ? palette.m_strDoubleLinetype : palette.m_strSingleLinetype;
    if (!weight.empty())
        (void)host::SetVarInt(L"CELWEIGHT", host::WtoI(weight));
    if (!linetype.empty())
        (void)host::SetVarString(L"CELTYPE", linetype);
}

// 441: the route attributes merged into the route-start list and shown in the attribute pane.
void OpenRouteAttributes()
{
    // Receives the saved list the merge asks for; it is not used afterwards, and the pane is
    // opened from the merged start rows.
    host::StringList saved;
    DuctCore_MergeRouteStartAttrs(kDuctPaletteKind, RouteStartAttrRows(), saved,
                                  DuctEngine().routeAttrLists.rtInterrupt);
    DuctView_OpenRouteAttrPane(kDuctPaletteKind, RouteStartAttrRows());
}

// A command the section drawing cannot take; the document window gets the focus back.
void SendUnlessSection(const wchar_t* command)
{
    if (RefuseInSectionDrawing())
        return;
    SendPaletteCommand(command, kEscapeWrapUp);
    ActivateDocumentWindow();
}

// 414 in a section drawing with a plan: the vertical duct follows in the plan document.
bool HandOverStandToPlan(CDuctView& palette)
{
    // Returns false before changing anything when the current drawing is not a section or has no
    // plan; the caller then sends KX_DUCT_STAND to the current drawing instead.
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole ||
        !CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
        return false;
    DuctPaletteValues& values = DuctPaletteGlobals();
    // Toggles the mode, so it must run once per press and only after the checks above have passed.
    values.sectionMode = values.sectionMode != 0 ? 0 : 1;
    SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
    SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
    // Set before the menu palette is told about the plan, so the awaited document is already known
    // when the posted message is handled.
    palette.m_pAwaitedDocument = plan;
    (void)host::DocumentManager::Get().EnableActivation();
    if (CKxMenu* menu = tarvo::MenuPalette())
        (void)host::Post(menu->Handle(), kKxMenuDocument, 1,
                         reinterpret_cast<host::LParam>(plan));
    // The object and point of an earlier request are cleared before the pending flag is raised, so
    // the vertical duct does not start from old data.
    palette.m_pendingObjectId = host::ObjectId{};
    palette.m_pendingPoint = host::Point3d{};
    palette.m_bStandPending = 1;
    return true;
}

// 449: the trapezoid duct in place of the elbow.
void ApplyTrapezoidChoice(CDuctView& palette)
{
    // Caption, flag and elbow code change together: checked copies the second elbow code into use,
    // unchecked empties the code in use.
    DuctOptionSwitches& options = DuctOptions();
    if (ButtonChecked(palette, kTrapezoidCheck)) {
        SetCaption(palette, kTrapezoidCheck, tarvo::LoadText(res::kTrapezoidCaption));
        options.trapezoidInUse = true;
        options.elbowCode = options.elbowCodeSecond;
    } else {
        SetCaption(palette, kTrapezoidCheck, tarvo::LoadText(res::kElbowCaption));
        options.trapezoidInUse = false;
        options.elbowCode.clear();
    }
}

}  // namespace

// Runs every handler in a fixed order. The data transfer comes first because the handlers read the
// palette's members. HandleButton precedes HandleButtonMap because one press can go through both:
// for the route button the first prepares the state and the second sends KX_MAKE_DUCT.
host::LResult CDuctView::OnCommand(host::WParam wParam, host::LParam lParam)
{
    (void)lParam;
    (void)TransferData(true);
    (void)OnComboNotify(static_cast<unsigned>(wParam));
    HandleButton(wParam);
    (void)DuctView_ForwardToDialogBar(this, wParam);
    HandleButtonMap(wParam);
    return 0;
}

void CDuctView::HandleButton(host::WParam wParam)
{
    // The whole wParam is compared, notification code included. A click has code 0 and passes as
    // the plain id, while a code of 4 from control 300 arrives as 262444 and is turned away here.
    if (wParam < static_cast<host::WParam>(kFirstButton) ||
        wParam > static_cast<host::WParam>(kLastButton))
        return;
    const int id = static_cast<int>(wParam);
    switch (id) {
        case kRouteButton:
            PrepareRouteDrawing(*this);
            SyncElbowSide();
            return;
        // The two buttons differ only in the sign passed on, so they turn the route in opposite
        // directions.
        case 416: RaiseByRightAngle(1); return;
        case 417: RaiseByRightAngle(-1); return;
        case 418:
        case 419:
            // Both buttons read the same height text; the level change of 1 or 2 records which one
            // was pressed.
            DuctCore_GetCenterHeightText(m_strRiseHeight, this);
            m_nLevelChange = id == 418 ? 1 : 2;
            return;
        case kShapeChangeButton:
            // Both counters step together and wrap from 59 to 0. For a round duct in a section
            // drawing they are put back to 0 on every press, so the shape does not cycle there.
            m_nShapeVariant = (m_nShapeVariant + 1) % kShapeVariantCount;
            m_nBranchMode = (m_nBranchMode + 1) % kShapeVariantCount;
            if (ctl::InSectionDrawing() && m_strDivision == tarvo::LoadText(res::kRoundDuct)) {
                m_nShapeVariant = 0;
                m_nBranchMode = 0;
            }
            return;
        case ids::kSingleDoubleCheck: ApplyLineStyle(*this); return;
        case kBatchChangeButton: SendUnlessSection(L"KX_DUCT_CHANGE"); return;
        case kAutoAnnotationButton:
            (void)tarvo::auto_anno::OpenAutoAnnoDialog(kDuctSettingsMode);
            return;
        case ids::kLevelFittingButton:
            // Steps the style and the connection, each wrapping from 59 to 0. The same press goes
            // on to HandleButtonMap, which calls OnRiserPopupButton, so the popup code runs after
            // the step.
            m_nRiserStyle = m_nRiserStyle + 1 >= kRiserStyleCount ? 0 : m_nRiserStyle + 1;
            m_nRiserConnect = m_nRiserConnect + 1 >= kRiserStyleCount ? 0 : m_nRiserConnect + 1;
            return;
        case kSizeAdviceButton: OnSizeAdviceButton(); return;
        case kAttributeChangeButton: OpenRouteAttributes(); return;
        case ids::kHopperElbowCheck: {
            const bool elbow = ButtonChecked(*this, id);
            ShowCheckCaption(*this, id, res::kSectionHopperElbowLabel, res::kHopperLetter);
            DuctCore_SetCheckHo(elbow ? 1 : 0);
            return;
        }
        case ids::kElbowKindCheck: {
            const bool different = ButtonChecked(*this, id);
            ShowCheckCaption(*this, id, res::kSectionElbowKindLabel, res::kSameSizeLetter);
            DuctCore_SetElbowKind(different ? 0 : 1);
            // The stored value is the reverse of the check: checked stores 0 and unchecked stores
            // 1. The hopper check above stores 1 for checked.
            return;
        }
        case kElbowSideCheck: SyncElbowSide(); return;
        case kOutletButton: SendPaletteCommand(L"KX_DUCT_SEIKIKOUPARTS", kEscapeWrapUp); return;
        case kLinkedSectionButton: OnLinkedSectionButton(); return;
        case kPlanSectionButton: OnPlanSectionSwitch(); return;
        case kFoldButton: OnFoldLinkedSection(); return;
        case ids::kCornerButton: OnCornerAngleButton(); return;
        default: return;
    }
}

// Splits wParam into notification code and control id and acts on clicks alone, so list
// notifications end here.
void CDuctView::HandleButtonMap(host::WParam wParam)
{
    if (host::HighWord(wParam) != static_cast<unsigned>(host::notify::kButtonClicked))
        return;
    const int id = static_cast<int>(host::LowWord(wParam));
    switch (id) {
        case kRouteButton: SendPaletteCommand(L"KX_MAKE_DUCT", kEscapeActivate); return;
        case kStandButton:
            // Both lists are locked before the choice of path, so they are locked whether the plan
            // takes over or the command is sent here.
            ctl::Enable(Item(ids::kDivisionList), false);
            ctl::Enable(Item(ids::kUseList), false);
            if (!HandOverStandToPlan(*this))
                SendPaletteCommand(L"KX_DUCT_STAND", kEscapeActivate);
            return;
        case kDirectionButton: SendPaletteCommand(L"KX_DUCT_DIRCHG", kEscapeWrapUp); return;
        case kPartsButton:
            SendPaletteCommand(DuctPaletteGlobals().busDuctMode != 0 ? L"KX_BDUCT_PARTS"
                                                                     : L"KX_DUCT_PARTS",
                               kEscapeWrapUp);
            return;
        case kHeightChangeButton: SendUnlessSection(L"KX_DUCT_HIGHT"); return;
        case kDimensionButton: SendUnlessSection(L"KX_DUCT_VEDIT"); return;
        case kDetailsButton:
            // The route engine takes the factor over at the start of each route.
            (void)tarvo::duct::AskDetailScale(tarvo::duct::DuctPaletteGlobals().detailFactor, this);
            return;
        case kHeightChoiceButton:
            // While a drag is running the press is handed to it and no command is sent.
            // EndRouteDrawing clears the pointer when the route ends.
            if (m_pDrag != nullptr)
                CDrag::GoFreeFuncEx();
            else
                SendPaletteCommand(L"KX_DUCT_HEIGHT", kEscapeWrapUp);
            return;
        case ids::kLevelFittingButton: OnRiserPopupButton(); return;
        case kTrapezoidCheck: ApplyTrapezoidChoice(*this); return;
        case kAngleLockCheck: {
            // Checked means unlocked: the caption shows F and the flag is set, while unchecked
            // shows L.
            const bool unlocked = ButtonChecked(*this, id);
            SetCaption(*this, id, unlocked ? L"F" : L"L");
            m_bAngleUnlocked = unlocked;
            return;
        }
        case ids::kEqualConnectCheck:
            // The edit is disabled for either state of the box; only the width list follows the
            // check.
            ctl::Enable(Item(kEqualConnectEdit), false);
            ctl::Enable(Item(ids::kEqualWidthList), ButtonChecked(*this, id));
            return;
        case kSectionRebuildButton: OnSectionRebuildButton(); return;
        default: return;
    }
}

// Brings the plan to the front and sends the rebuild command. If the section drawing is busy, it
// sends Escape to the command line and posts its own button press to try again.
void CDuctView::OnSectionRebuildButton()
{
    // The flag tells a press posted by this method from one made by the user. It is consumed at
    // once, so it covers a single press.
    const bool retried = m_bRebuildRetry;
    m_bRebuildRetry = false;
    // A press by the user starts a new count; a posted one carries the count on.
    if (!retried)
        m_nRebuildRetries = 0;
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole) {
        if (!current->IsQuiescent()) {
            // The press waits for the running command to end; a document that stays busy would
            // make it post itself for ever, so it gives up after a few tries.
            if (m_nRebuildRetries >= kRebuildRetryLimit) {
                // With a limit of 3, for example, the first press and two retries each send an
                // Escape, and the third retry prints the message and stops.
                host::Print(tarvo::LoadText(res::kSectionRebuildBusy));
                m_nRebuildRetries = 0;
                return;
            }
            ++m_nRebuildRetries;
            (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text),
                             host::msg::kChar, static_cast<host::WParam>(0x1b), 0);
            ActivateDocumentWindow();
            // Set before the press is posted, otherwise the next pass would take it for a user's
            // press and reset the count. The plain id has a zero high word, so HandleButtonMap
            // reads it as a click.
            m_bRebuildRetry = true;
            (void)host::Post(Handle(), host::msg::kCommand,
                             static_cast<host::WParam>(kSectionRebuildButton), 0);
            return;
        }
        // The plan is activated before the command is sent, so that the rebuild runs there.
        // Without a plan record the command goes to the current drawing.
        host::Document* plan = nullptr;
        if (CSecCtrl::GetPlanRecord(current, plan) && plan != nullptr)
            (void)host::DocumentManager::Get().Activate(*plan);
    }
    m_nRebuildRetries = 0;
    SendPaletteCommand(L"KX_DUCT_RECONST", kEscapeActivate);
}

// The choice is kept in the engine state, not in the palette, so it can be read without a palette.
// HandleButton passes 0 or 1, but no range is checked here.
void DuctCore_SetElbowKind(int kind)
{
    tarvo::duct::DuctEngine().elbowKindChoice = kind;
}

int DuctCore_GetElbowKind()
{
    return tarvo::duct::DuctEngine().elbowKindChoice;
}
