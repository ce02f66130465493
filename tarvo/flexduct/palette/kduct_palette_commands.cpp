// The flexible-duct palette's command entry: every button press and list notification of the
// palette. Buttons queue the commands of their jobs by name or set the state the route engine
// reads; list changes update the palette's state and the lists that follow them.
#include "tarvo/flexduct/palette/kduct_palette_window.h"

#include "tarvo/annotation/auto_anno.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_rules.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/duct/parts/duct_details_dialog.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_making.h"

#include "hostutil/drag/drag.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <utility>

namespace {

namespace ids = tarvo::flexduct::palette_ids;
namespace ctl = tarvo::duct::controls;
using tarvo::duct::buttons::kEscapeActivate;
using tarvo::duct::buttons::kEscapeWrapUp;
using tarvo::duct::buttons::SendPaletteCommand;

constexpr int kFlexAnnotationMode = 2;

bool FlexSystemMode()
{
    return tarvo::Settings().keitouMode;
}

bool FlexInSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// The commands refused in a section drawing: the refusal or the command, then the drawing's window
// is told it is active either way.
void SendOutsideSections(const wchar_t* command)
{
    // In a section drawing RefuseInSectionDrawing answers true and the command is not queued.
    if (!tarvo::duct::buttons::RefuseInSectionDrawing())
        SendPaletteCommand(command, kEscapeWrapUp);
    tarvo::duct::buttons::ActivateDocumentWindow();
}

}  // namespace

// Brings a number into step in three places: the member, the list's entries and the text shown. A
// value missing from the list is added, so sizes outside the standard ones can be selected too.
void CKDuctPaletteWindow::SelectNumber(int controlId, std::wstring& member,
                                       const std::wstring& text)
{
    // The member is set before the list is touched and holds the whole-number form, which is also
    // the text searched for, added and displayed.
    member = tarvo::flexduct::WholeNumberText(text);
    const host::WindowHandle list = Item(controlId);
    int index = ctl::FindExact(list, member);
    if (index < 0)
        index = ctl::AddNumber(list, member, 0);
    ctl::Select(list, index);
    if (!list.IsNull())
        list.SetText(member);
}

// Order matters here: the control texts go into the members first, then the handler for the
// notification runs on them, and the record is read back last, when the handler may have changed
// lists and texts.
void CKDuctPaletteWindow::OnCommandMessage(int controlId, int notification)
{
    (void)TransferData(true);
    switch (notification) {
        case host::notify::kComboSelChange:
            OnSelectionChange(controlId);
            break;
        case host::notify::kComboKillFocus:
            OnFieldLeft(controlId);
            break;
        case host::notify::kComboEditChange:
            // The members already hold the typed texts; the side sizes count as changed.
            if (controlId == ids::kWidthList || controlId == ids::kDepthList)
                tarvo::duct::DuctEngine().sizeChangeMarker =
                    std::max(tarvo::duct::DuctEngine().sizeChangeMarker, 1);
            break;
        case host::notify::kButtonClicked:
            OnButton(controlId);
            break;
        default:
            break;
    }
    // Reached after each notification, including those without a handler, so the record also
    // follows plain typing.
    ReadRecordFromControls();
}

void CKDuctPaletteWindow::OnSelectionChange(int controlId)
{
    // Without a standard parts folder a list change is ignored here; OnCommandMessage still reads
    // the controls afterwards.
    if (tarvo::duct::MemoStandardPartsFolder().empty())
        return;
    const host::WindowHandle list = Item(controlId);
    // The selected entry is preferred to the window text. The text serves only when the selection
    // gives nothing, as with a value typed into the field.
    std::wstring text = ctl::SelectedText(list);
    if (text.empty() && !list.IsNull())
        text = list.Text();
    switch (controlId) {
        case ids::kKindList:
            // The controls are read now and not only at the end of OnCommandMessage, so that
            // ApplyKind works with the kind just chosen. The type and material cases follow the
            // same order.
            ReadRecordFromControls();
            ApplyKind();
            break;
        case ids::kNameList:
            ApplyName();
            break;
        case ids::kRiserList:
            m_strRiser = text;
            break;
        case ids::kShapeList:
            m_strShape = m_shapeName = text;
            // A list without a selection may report a negative index; it is stored as 0.
            m_shapeSelection = std::max(0, ctl::Selection(list));
            m_shapeIndex = -1;
            // A new shape restarts the side alignment that the shape-change button counts through.
            m_sideAlignCounter = 0;
            break;
        case ids::kDiameterList:
            SelectNumber(controlId, m_strSizeD, text);
            break;
        case ids::kFLList:
            SelectNumber(controlId, m_strFL, FlexSystemMode() ? std::wstring(L"0") : text);
            // When keitouMode is set the level is held at 0, whatever entry was chosen.
            break;
        case ids::kWidthList:
        case ids::kDepthList: {
            SelectNumber(controlId, controlId == ids::kWidthList ? m_strSizeW : m_strSizeH, text);
            int& counter = tarvo::duct::DuctEngine().sizeChangeMarker;
            // The marker is only raised: 0 becomes 1, while a higher value set elsewhere is kept.
            counter = std::max(counter, 1);
            break;
        }
        case ids::kTypeList:
            ReadRecordFromControls();
            RefreshRouteStyle();
            break;
        case ids::kReferenceList:
            // Choosing the same reference again must not convert the level a second time, so only
            // a real change gets through.
            if (text != m_strAlignment) {
                // The conversion needs the old and the new reference together with the level and
                // depth now shown, so m_strAlignment may be overwritten only after it.
                const std::wstring level = tarvo::flexduct::LevelForReference(
                    m_strAlignment, text, Item(ids::kFLList).Text(), Item(ids::kDepthList).Text());
                SelectNumber(ids::kFLList, m_strFL, level);
                m_strAlignment = text;
            }
            break;
        case ids::kMaterialList:
            ReadRecordFromControls();
            ApplyMaterial();
            break;
        case ids::kRadiusList:
            SelectNumber(controlId, m_strRadius, text);
            // The route engine keeps its own integer copy of the radius. Each path that changes
            // m_strRadius has to renew it, as OnFieldLeft does for a typed value.
            tarvo::duct::flex::KDuctEngine().bendRadius = host::WtoI(m_strRadius.c_str());
            break;
        default:
            break;
    }
}

// Handles values typed into the fields rather than picked from the lists. The switch finds the
// member behind the control, and controls without a numeric member return at once.
void CKDuctPaletteWindow::OnFieldLeft(int controlId)
{
    std::wstring* member = nullptr;
    switch (controlId) {
        case ids::kDiameterList: member = &m_strSizeD; break;
        case ids::kFLList: member = &m_strFL; break;
        case ids::kWidthList: member = &m_strSizeW; break;
        case ids::kDepthList: member = &m_strSizeH; break;
        case ids::kRadiusList: member = &m_strRadius; break;
        default: return;
    }
    const std::wstring text = tarvo::flexduct::NormalisedOnLeave(controlId, *member, Ormund());
    if (controlId == ids::kFLList) {
        // A level keeps its decimals: it is looked up and added as typed.
        *member = text;
        // These steps repeat those of SelectNumber on purpose: that method passes the text through
        // WholeNumberText, which would lose a level's decimals.
        const host::WindowHandle list = Item(controlId);
        int index = ctl::FindExact(list, text);
        if (index < 0)
            index = ctl::AddNumber(list, text, -1);
        ctl::Select(list, index);
        list.SetText(text);
        return;
    }
    // The normalised text is a separate local, so SelectNumber can overwrite the member without
    // changing its own input.
    SelectNumber(controlId, *member, text);
    if (controlId == ids::kRadiusList)
        tarvo::duct::flex::KDuctEngine().bendRadius = host::WtoI(m_strRadius.c_str());
}

void CKDuctPaletteWindow::OnButton(int controlId)
{
    using namespace tarvo;
    switch (controlId) {
        case ids::kDraw:
            // Clears a slope chosen with the 45-degree buttons, so a newly started route begins
            // level. Those buttons set 1 for up and 2 for down while the route is being drawn.
            m_slopeMode = 0;
            SendPaletteCommand(L"KX_MAKE_KATOU", kEscapeActivate);
            break;
        case ids::kPlacePart:
            SendPaletteCommand(L"KX_DUCT_PARTS", kEscapeWrapUp);
            break;
        case ids::kRiser:
            PlaceRiser();
            break;
        case ids::kDirection:
            SendPaletteCommand(L"KX_DUCT_DIRCHG", kEscapeWrapUp);
            break;
        case ids::kUp90:
        case ids::kDown90:
            // Moves the level by one 90-degree bend of the current radius, with 1 for up and -1
            // for down, and shows the result in the FL list like a level picked by hand.
            SelectNumber(ids::kFLList, m_strFL,
                         flexduct::LevelAfterBend(m_strFL, m_strRadius,
                                                  controlId == ids::kUp90 ? 1 : -1));
            break;
        case ids::kUp45:
        case ids::kDown45:
            // The centre height is recorded at the moment of the press, as the slope starts from
            // there.
            m_strSlopeHeight = KDuctCore_GetCenterHeightText(*this);
            m_slopeMode = controlId == ids::kUp45 ? 1 : 2;
            break;
        case ids::kShapeChange:
            // In a section drawing a round duct has its alignment set back to 0. Otherwise the
            // counter runs from 0 to 59 and starts again: 58 becomes 59, and 59 becomes 0 because
            // 59 + 1 reaches 60.
            if (FlexInSectionDrawing() && m_strKind == L"丸ダクト")
                m_sideAlignCounter = 0;
            else
                m_sideAlignCounter = m_sideAlignCounter + 1 >= 60 ? 0 : m_sideAlignCounter + 1;
            break;
        case ids::kRectHeight:
            SendOutsideSections(L"KX_DUCT_HIGHT");
            break;
        case ids::kPartSize:
            SendOutsideSections(L"KX_DUCT_VEDIT");
            break;
        case ids::kReplace:
            SendOutsideSections(L"KX_KDUCT_CHANGE");
            break;
        case ids::kHeightPick:
            // While a route is being dragged the running drag is asked for the height, so the
            // route is not broken off; a queued command is used only when no drag runs.
            if (m_pDrag != nullptr)
                CDrag::GoFreeFuncEx();
            else
                SendPaletteCommand(L"KX_KDUCT_HEIGHT", kEscapeWrapUp);
            break;
        case ids::kRiserConnect:
            // Both members take the same next mode and have to stay equal; the popup is opened
            // after they are set.
            m_branchVariantCounter = m_heightMode = flexduct::NextRiserConnectMode(m_heightMode);
            OpenRiserConnectPopup();
            break;
        case ids::kAnnotation:
            (void)auto_anno::OpenAutoAnnoDialog(kFlexAnnotationMode);
            break;
        case ids::kExpand:
            // The sign carries the state: positive means unfolded, negative folded, and each press
            // reverses it.
            m_collapseDelta = -m_collapseDelta;
            Fold(m_collapseDelta > 0);
            break;
        case ids::kDetail:
            OpenDetailSettings();
            break;
        case ids::kPlanSection:
            SwitchPlanSection();
            break;
        case ids::kLinkedSection:
            MakeLinkedSection();
            break;
        case ids::kSectionRebuild:
            RebuildSection();
            break;
        case ids::kLineToggle: {
            const bool doubleLine = ctl::IsChecked(Item(ids::kLineToggle));
            // The button's checked state chooses between the double-line and single-line settings
            // of the palette. An empty weight or linetype leaves the drawing's current one
            // unchanged.
            const std::wstring& weight = doubleLine ? m_strDoubleLineweight : m_strSingleLineweight;
            const std::wstring& linetype = doubleLine ? m_strDoubleLinetype : m_strSingleLinetype;
            if (!weight.empty())
                KxComn_SetCurLineWeight(weight.c_str(), 0);
            if (!linetype.empty())
                KxComn_SetCurCeltype(linetype.c_str(), 0);
            break;
        }
        default:
            break;
    }
}

void CKDuctPaletteWindow::Fold(bool expand)
{
    // The second etched line marks the folded height, so without it the palette cannot be folded
    // and nothing is changed.
    const host::WindowHandle second = Item(ids::kSecondEtchedLine);
    if (second.IsNull())
        return;
    ctl::Show(second, expand);
    Item(ids::kExpand).SetText(expand ? L"↑" : L"↓");
    // Folded, the palette ends above the second etched line; unfolded it shows the section row.
    host::RectPx frame = Handle().PlacedRect();
    // The line's top is used as a distance from the palette's top: with the frame at 100 and the
    // line at 400, the folded bottom is 500. Unfolded, the stored full height is added instead.
    frame.bottom = frame.top + (expand ? m_fullHeight : second.PlacedRect().top);
    (void)Handle().Place(frame);
    if (CPaletteDialog* set = CPaletteDialog::HostOf(Handle()))
        set->FitToDialog();
}

// Takes one of two ways: in a plan the riser command is queued directly, while from a section
// drawing the request is only recorded and the plan handed to the menu palette for activation. The
// kind and name lists are disabled in both cases.
void CKDuctPaletteWindow::PlaceRiser()
{
    ctl::Enable(Item(ids::kKindList), false);
    ctl::Enable(Item(ids::kNameList), false);
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    // Both the returned flag and the pointer are tested, because the plan is used as an activation
    // target; if either fails, the command is queued for the current drawing.
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole &&
        CSecCtrl::GetPlanRecord(current, plan) && plan != nullptr) {
        // From a section drawing the riser is placed in its plan once that is active.
        tarvo::duct::DuctPaletteValues& values = tarvo::duct::DuctPaletteGlobals();
        values.sectionMode = values.sectionMode != 0 ? 0 : 1;
        SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
        SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
        m_pPendingDocument = plan;
        (void)host::DocumentManager::Get().EnableActivation();
        if (CKxMenu* menu = tarvo::MenuPalette())
            (void)host::Post(menu->Handle(), kKxMenuDocument, 1,
                             reinterpret_cast<host::LParam>(plan));
        // The remembered plan end belongs to the route so far and is dropped, so the riser does
        // not continue from it. m_standPending records that the riser is still to be placed, since
        // KX_KDUCT_STAND is not queued on this path.
        m_planEndId = host::ObjectId{};
        m_planEndPoint = host::Point3d{};
        m_standPending = true;
        return;
    }
    SendPaletteCommand(L"KX_KDUCT_STAND", kEscapeActivate);
}

void CKDuctPaletteWindow::OpenDetailSettings()
{
    // A multiplier of 0 would make the display factor 0 as well, so it becomes 1 before the dialog
    // opens and stays 1 even if the dialog is cancelled.
    if (m_detailMultiplier == 0.0)
        m_detailMultiplier = 1.0;
    if (!tarvo::duct::AskDetailScale(m_detailMultiplier, this))
        return;
    // The engine's symbols follow the multiplier from the next preview on.
    tarvo::duct::flex::KDuctEngineState& engine = tarvo::duct::flex::KDuctEngine();
    // With a scale factor of 50 and a multiplier of 1.5 the display factor is 75. Setting the last
    // factor to 0 makes it differ from any nonzero result.
    engine.displayFactor = engine.scaleFactor * m_detailMultiplier;
    engine.lastDisplayFactor = 0.0;
}

// Lets a running route change between the plan and its section. The checks come before any state
// is altered, so a refused switch leaves the section mode and the drag as they were.
void CKDuctPaletteWindow::SwitchPlanSection()
{
    if (m_pDrag == nullptr)
        return;
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return;
    // A route can go on in the linked drawing only from a known plan end; without one the user is
    // told and the drag continues.
    if (m_planEndId.IsNull()) {
        (void)host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kNoLinkHere),
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    tarvo::duct::DuctPaletteValues& values = tarvo::duct::DuctPaletteGlobals();
    const bool wasOn = values.sectionMode != 0;
    // The mode is reversed before the cancels are queued, and ApplyDrawingState is given the
    // opposite of the new value: switching on passes 0, switching off passes 1.
    values.sectionMode = wasOn ? 0 : 1;
    ApplyDrawingState(2, wasOn ? 1 : 0);
    SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
    SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
    // The route goes on in the linked drawing once it is active (message 0x4400).
    m_pPendingDocument = linked;
}

// One press can pass through here twice. During a drag in a plan with sections it only stores the
// command and cancels; MakeFlexRouteCommand then posts the button again, and the second pass finds
// the stored command and carries it out.
void CKDuctPaletteWindow::MakeLinkedSection()
{
    using namespace tarvo;
    auto& manager = host::DocumentManager::Get();
    host::Document* current = manager.Current();
    const int role = CSecCtrl::GetDocumentRole(current);
    if (m_pDrag != nullptr && role == CSecCtrl::kPlanWithSectionsRole) {
        // The drag ends first; the route command presses the button again once it has, and the
        // section of the route drawn so far is made then.
        SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
        SendPaletteCommand(L"CANCELCMD", kEscapeActivate);
        // The text serves both as the mark that a section was asked for and as the command to run,
        // so it has to be set before the drag has ended.
        m_strPendingCommand = L"KX_KDUCT_CURSEC";
        return;
    }
    (void)host::SetVarInt(L"SDI", 0);
    // A section drawing has no linked section made from it; the request starts from its plan.
    if (current == nullptr || role == CSecCtrl::kSectionDrawingRole)
        return;
    if (CSecCtrl::HasSections(current)) {
        if (!m_strPendingCommand.empty()) {
            // The stored command is emptied as it is taken, so it runs once and the next press
            // gets the whole-plan command KX_KDUCT_CONST again.
            const std::wstring pending = std::exchange(m_strPendingCommand, std::wstring());
            SendPaletteCommand(pending.c_str(), kEscapeWrapUp);
        } else {
            SendPaletteCommand(L"KX_KDUCT_CONST", kEscapeWrapUp);
        }
        return;
    }
    // A plan without a section drawing gets one, made from the section template.
    std::wstring direction;
    (void)KxceComn_GetDirectionCode(Handle(), ids::kSectionDirection, direction);
    const std::wstring spacing = Item(ids::kSectionSpacing).Text();
    // The direction and spacing are put into the shared section state as well as passed to
    // MakeLinkedSectionDrawing below, so the two have to come from the same control values.
    Sections().directionCode = direction;
    Sections().intervalMm = host::WtoF(spacing);
    // The new drawing's set-up takes the request and sends its command (the section of the
    // route just drawn, else the plan's whole section) on to the plan.
    const std::wstring pending = std::exchange(m_strPendingCommand, std::wstring());
    // The pending command has already been taken at this point, so a missing template drops the
    // request instead of leaving it for a later press.
    if (!LinkedSectionTemplateExists()) {
        host::Print(LoadText(res::kSectionTemplateMissing));
        return;
    }
    (void)MakeLinkedSectionDrawing(*current, 2, pending.empty() ? L"KX_KDUCT_CONST" : pending,
                                   direction, host::WtoF(spacing), Handle());
}

// Sends the rebuild from the plan. If the current drawing is a section that is still busy, the
// method ends its command with Escape and posts its own button press again, so the work goes on in
// a later message; the retry counter limits this.
void CKDuctPaletteWindow::RebuildSection()
{
    using namespace tarvo;
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole) {
        if (!current->IsQuiescent()) {
            // A section drawing that stays busy would have the press reposted for ever: after a
            // few tries the palette gives up and says why.
            if (m_rebuildRetries >= duct::buttons::kRebuildRetryLimit) {
                // Setting the counter back to 0 gives the next press by the user the full number
                // of tries again.
                host::Print(LoadText(res::kSectionRebuildBusy));
                m_rebuildRetries = 0;
                return;
            }
            // Counted before the press is posted again: with a limit of 3, the first three busy
            // presses are reposted and the fourth prints the message.
            ++m_rebuildRetries;
            (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text),
                             host::msg::kChar, static_cast<host::WParam>(0x1b), 0);
            duct::buttons::ActivateDocumentWindow();
            (void)host::Post(Handle(), host::msg::kCommand,
                             static_cast<host::WParam>(ids::kSectionRebuild), 0);
            // Returning lets the message queue deliver the Escape and the reposted press; waiting
            // here would keep the drawing from finishing its command.
            return;
        }
        host::Document* plan = nullptr;
        // The plan is activated before the command is queued below, because the rebuild is meant
        // to run there and not in the section drawing.
        if (CSecCtrl::GetPlanRecord(current, plan) && plan != nullptr)
            (void)host::DocumentManager::Get().Activate(*plan);
    }
    // Reached only when no retry is needed, so tries counted for an earlier busy section do not
    // carry over.
    m_rebuildRetries = 0;
    SendPaletteCommand(L"KX_KDUCT_RECONST", kEscapeActivate);
}
