// The wiring route drag in the palette.
#include "tarvo/wiring/wiring_route_drag.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/standin/owners.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_drag_menu.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_patterns.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

namespace ids = tarvo::wiring::view_ids;
namespace ctl = tarvo::duct::controls;
using tarvo::wiring::WiringDrag;

constexpr wchar_t kWiringDragPrompt[] = L"配線経路配置";

int Handle(dragdata& drag, CWiringView& palette, int accepted)
{
    const tarvo::wiring::WiringDragCallback callback = WiringDrag().active;
    return callback != nullptr ? callback(drag, palette.m_ids, palette, accepted) : 1;
}

void ShowControl(const CWiringView& palette, int id, bool show)
{
    ctl::Show(palette.Item(id), show);
}

// Steps 2 to 6: the route controls shown, the lists emptied, the branch style and the
// right-angle connection as the options leave them.
void PrepareRoute(CWiringView& palette)
{
    for (const int id : {ids::kEndMarkCheck, ids::kEndPart, ids::kEqualConnect, ids::kEqualWidth})
        ShowControl(palette, id, true);
    for (const int id : {ids::kBendShape, ids::kRowAngle, ids::kAngle, ids::kOffset})
        ShowControl(palette, id, false);
    palette.m_nMode = 0;
    palette.m_ids.clear();
    palette.m_groupIds.clear();
    palette.m_madeIds.clear();
    palette.m_strBranchSymbol = L"RBM";
    if (palette.m_bHasRBranch != 0 && ctl::IsChecked(palette.Item(ids::kRBranch)))
        palette.m_strBranchSymbol = L"RBTL";
    (void)palette.TransferData(true);
    palette.m_bAngleLock = tarvo::BeginsWith(tarvo::ReadOption(L"CRANGLE"), L"ON") ? -1 : 0;
    palette.m_nPatternGroup = -1;
    palette.m_nPattern = -1;
    if (!palette.m_patternsRead) {
        palette.m_patternRows = tarvo::wiring::ReadWiringPatternRows();
        palette.m_patternsRead = true;
    }
    if (palette.m_bAngleLock == -1) {
        const auto remembered = tarvo::ReadKey(tarvo::ConfigFile(), L"ROUTE", L"WCRANGLE");
        if (remembered && *remembered != L"ON")
            palette.m_bAngleLock = 0;
    }
}

// The drag ends: a pending host command is cancelled now, or at the end of the next drag.
void SettleFollowUpCancel()
{
    int& cancel = tarvo::wiring::FollowUpCancelState();
    if (cancel == 1) {
        (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
        cancel = 0;
    } else if (cancel == 2) {
        cancel = 1;
    }
}

// The next route from the equipment the route ended at, its first point given as an answer of
// its own in the C locale's notation.
void ContinueFromEquipment(host::ObjectId equipment, const host::Point3d& point)
{
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return;
    int& cancel = tarvo::wiring::FollowUpCancelState();
    if (cancel == 1)
        cancel = 2;
    (void)ApiComn_sendCommand(L"KX_MAKE_WIRING", true, true, false);
    CDrag::InitObjID(equipment, point, 1);
    const std::wstring answer = host::Format(L"%lf,%lf", point.x, point.y);
    (void)ApiComn_sendCommand(answer.c_str(), false, true, false);
}

host::LResult OnAccept(CWiringView& palette, dragdata& drag)
{
    if (drag.status == -1) {
        FinishWiringRoute(drag, palette.m_ids, palette);
        tarvo::wiring::GroupDrawnWiring(palette, 0);
        if (tarvo::ReadOption(L"経路継続") == L"ON") {
            int& cancel = tarvo::wiring::FollowUpCancelState();
            if (cancel == 1)
                cancel = 2;
            (void)ApiComn_sendCommand(L"KX_MAKE_WIRING", false, false, false);
        }
        return 0;
    }
    const int answer = Handle(drag, palette, 1);
    if (answer == 0)
        return 1;
    if (answer == -1)
        return -1;
    if (answer < 1 || answer > 4)
        return 1;
    if (palette.m_ids.empty())
        return 0;
    const host::ObjectId last = palette.m_ids.back();
    if (!tarvo::PartNameOf(last).starts_with(L"KK")) {
        tarvo::wiring::GroupDrawnWiring(palette, 0);
        return 0;
    }
    // A route of one piece that reached equipment is spread along the equipment's side with the
    // routes already there (even connection on); the drag drew its end, so no end symbol.
    auto& state = tarvo::wiring::WiringDrag();
    state.endingAtEquipment = true;
    FinishWiringRoute(drag, palette.m_ids, palette);
    state.endingAtEquipment = false;
    tarvo::wiring::GroupDrawnWiring(palette, -1);
    const std::wstring panel = CAttributeData().GetValueAttID(last, L"SBAN");
    if (panel.empty() || !ctl::IsChecked(palette.Item(ids::kEndMarkCheck)))
        ContinueFromEquipment(last, drag.point);
    return 0;
}

// "T" shows the one-sided branch and flips its side, "H" hides it; "EC1" is taken off the
// options. Without an arc in the preview nothing happens.
host::LResult OnOption(CWiringView& palette, dragdata& drag)
{
    int index = -1;
    if (WiringDrag_FindArc(drag, &index) == nullptr || drag.drag == nullptr)
        return 1;
    const auto around = [&](bool arcShown) {
        drag.drag->SetEntEnable(index, arcShown ? 1 : 0);
        for (int i = std::max(0, index - 5); i < index; ++i)
            drag.drag->SetEntEnable(i, arcShown ? 0 : 1);
    };
    if (drag.optionKeyword == L"T") {
        around(true);
        palette.m_strBranchSymbol = palette.m_strBranchSymbol == L"RBTL" ? L"RBTR" : L"RBTL";
    } else if (drag.optionKeyword == L"H") {
        around(false);
        palette.m_strBranchSymbol = L"RBM";
    } else if (drag.optionKeyword == L"EC1") {
        drag.drag->RemoveOption(L"EC1");
    }
    return 1;
}

// Equipment and wiring parts can be picked into the route.
host::LResult OnLocate(const dragdata& drag)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(drag.locate.id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return 1;
    const std::wstring kind = host::Split(link.front(), L"|").front();
    return kind == L"0" || kind == L"3" ? 0 : 1;
}

// The cursor is back in the drawing: the palette's fields as typed, the free angle kept within
// 1 to 90 degrees and shown so.
void KeepAngleInRange(CWiringView& palette)
{
    (void)palette.TransferData(true);
    const double kept =
        std::isfinite(palette.m_dAngle) ? std::clamp(palette.m_dAngle, 1.0, 90.0) : 90.0;
    if (kept == palette.m_dAngle)
        return;
    palette.m_dAngle = kept;
    (void)palette.TransferData(false);
}

}  // namespace

namespace tarvo::wiring {

// The drawing aids' readout, with the wiring correction angle as the drag's angle step: once the
// route has a point, the cursor keeps to that step and the distance to its correction, and the
// engine corrects its snaps with the same step. An angle of 0 gives the drag no step.
void EnableWiringReadout(CDrag& drag)
{
    const tarvo::DrawingAids& aids = tarvo::DrawingAidValues();
    const host::FontSpec font = tarvo::drawing_aid::ToFontSpec(aids.font);
    drag.DistEnabled(1, aids.angles[2], aids.dispMode, aids.coordinateCorrection[0],
                     aids.distanceCorrection, 1, aids.font.faceName.empty() ? nullptr : &font, 1);
}

void MakeWiringCommand()
{
    (void)EnsureWiringPalette();
    CWiringView* palette = WiringPalette();
    if (palette == nullptr)
        return;
    WiringDrag_Begin();
    PrepareRoute(*palette);
    SetCmdMenuHook(&BuildWiringDragMenu, &OnWiringDragMenuCommand, palette);
    CDrag drag(0);
    drag.Data().drag = &drag;
    const std::wstring tag = host::Format(L"RT %s", palette->m_strSpecCsv);
    auto line = std::make_unique<host::Line>(host::Point3d(), host::Point3d());
    if (drag.Append(line.get(), tag.c_str(), 1) != 0)
        (void)line.release();
    EnableWiringReadout(drag);
    palette->m_pDrag = &drag;
    drag.SetLocate(1, 0, nullptr, nullptr);
    drag.EnableUndo(1);
    (void)drag.Dynamic(palette, kWiringDragPrompt, true);
    palette->m_pDrag = nullptr;
    SettleFollowUpCancel();
}

bool HandleWiringDragMessage(CWiringView& palette, host::Message& m, host::LResult& result)
{
    if (m.id == DRAGMSG_FOCUS && palette.m_nMode == 0) {
        KeepAngleInRange(palette);
        result = 0;
        return true;
    }
    if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_WINMSG || palette.m_nMode != 0)
        return false;
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    if (drag == nullptr)
        return false;
    switch (m.id) {
        case DRAGMSG_MOVE:
            drag->locateMode = 1;
            (void)Handle(*drag, palette, 0);
            result = 1;
            return true;
        case DRAGMSG_CANCEL:
            FinishWiringRoute(*drag, palette.m_ids, palette);
            GroupDrawnWiring(palette, static_cast<int>(m.wParam));
            result = 0;
            return true;
        case DRAGMSG_ACCEPT:
            result = OnAccept(palette, *drag);
            return true;
        case DRAGMSG_LOCATE:
            result = OnLocate(*drag);
            return true;
        case DRAGMSG_UNDO:
            WiringDrag_StepBack(*drag, palette);
            result = 1;
            return true;
        case DRAGMSG_FREE:
            palette.PickHeightFromDrawing();
            result = 0;
            return true;
        case DRAGMSG_OPTION:
            result = OnOption(palette, *drag);
            return true;
        default:
            return false;
    }
}

void GroupDrawnWiring(CWiringView& palette, int flag)
{
    if (flag != -1)
        (void)RootComn_MakeGroup(palette.m_ids, palette.m_groupIds);
    if (tarvo::Settings().keitouMode) {
        palette.Item(ids::kHeight).SetText(L"0");
        (void)host::Post(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kHeight),
                                          static_cast<unsigned>(host::notify::kComboKillFocus)),
                         palette.Item(ids::kHeight).AsLParam());
    }
}

}  // namespace tarvo::wiring
