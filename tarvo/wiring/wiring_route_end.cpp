// The end symbol at the end of a wiring route.
#include "tarvo/wiring/wiring_route_end.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "tarvo/wiring/wiring_even_connect.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <optional>

namespace {

namespace ids = tarvo::wiring::view_ids;
namespace ctl = tarvo::duct::controls;

// Used for both group lookups, the one on the route's last part and the one on the new symbol, so
// taking over a group and leaving one concern the same kind of group.
constexpr int kRouteEndGroupKind = 3;
// This kind is 0, so a part's kind has to be compared with it and never tested as a truth value.
constexpr int kRouteEndEquipmentKind = 0;
constexpr wchar_t kEndSymbolItem[] = L"$PEM|1|6|0|99|0|";

// Step 2: a route of the one piece the route began from, ending on nothing or on a part that is
// no equipment, gets its end symbol only from the end-mark switch at a drag ended without a point.
// None when nothing is to be done; else whether the symbol goes to the end nearer the rubber line.
std::optional<bool> EndSymbolRule(const dragdata& drag, const host::ObjectIdList& route,
                                  const CWiringView& palette)
{
    const auto& state = tarvo::wiring::WiringDrag();
    // A route that grew beyond its starting piece, or began elsewhere, gets its symbol at the
    // second end of its last piece. The size test comes first, so front() is never called on an
    // empty list.
    if (route.size() != 1 || route.front() != state.routeStartPiece)
        return false;
    if (!state.snapPart.IsNull() &&
        tarvo::wiring::GetWiringPartKind(state.snapPart) == kRouteEndEquipmentKind)
        return false;
    // The end-mark control has to exist and be checked; a drag that ended with any other status
    // leaves the lone piece unmarked.
    const bool asked = !palette.Item(ids::kEndMark).IsNull() &&
                       ctl::IsChecked(palette.Item(ids::kEndMarkCheck)) && drag.status == -1;
    return asked ? std::optional<bool>(true) : std::nullopt;
}

// The rubber line's start; none without one.
std::optional<host::Point3d> RubberStart(dragdata& drag)
{
    // The start is handed back by value, so the caller holds no pointer into the drag's rubber
    // line.
    if (const host::Line* rubber = WiringDrag_FindRubberLine(drag))
        return rubber->Start();
    return std::nullopt;
}

// The last part's records carried over to the end symbol: its link, its route group and its
// attributes with the end-symbol item.
void TakeOverRecords(host::ObjectId symbol, host::ObjectId last)
{
    host::StringList link;
    // A last part without a link leaves the symbol without one; no empty link record is written.
    if (hostutil::ReadXDataStrings(last, L"KX_LINK", link) == hostutil::XDataRead::Found)
        (void)hostutil::WriteXDataStrings(symbol, L"KX_LINK", link);
    const host::ObjectId group = RuleComn_getGroupID(last, kRouteEndGroupKind);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, symbol, name);
    }
    host::StringList attributes;
    (void)hostutil::ReadXDataStrings(last, L"KX_ATTR", attributes);
    // The item goes behind whatever attributes were read. The list starts out empty, so a last
    // part without attributes still gives the symbol a record holding this one item.
    attributes.push_back(kEndSymbolItem);
    (void)hostutil::WriteXDataStrings(symbol, L"KX_ATTR", attributes);
    (void)KxceComn_AutoHideEntity(symbol);
}

// A route of one piece to equipment with even connection on (339): the width in 269 is the pitch
// (a negative number shows "0" afterwards but is passed on as read: equal division).
void SpreadAtEquipment(const host::ObjectIdList& route, CWiringView& palette)
{
    if (route.size() != 2 || !ctl::IsChecked(palette.Item(ids::kEqualConnect)))
        return;
    const int first = tarvo::wiring::GetWiringPartKind(route[0]);
    const int second = tarvo::wiring::GetWiringPartKind(route[1]);
    // The route may list the equipment before or after the piece. Both orders are accepted here
    // and sorted out below, because WiringEvenConnect takes the equipment first.
    const bool equipmentFirst = first == kRouteEndEquipmentKind && second == 1;
    const bool pieceFirst = first == 1 && second == kRouteEndEquipmentKind;
    if (!equipmentFirst && !pieceFirst)
        return;
    const host::WindowHandle widthField = palette.Item(ids::kEqualWidth);
    const double width = host::WtoF(widthField.Text());
    // Text that reads as infinity or not-a-number stops here, before the field is changed or
    // anything is connected.
    if (!std::isfinite(width))
        return;
    if (width < 0)
        (void)widthField.SetText(L"0");
    const host::ObjectId equipment = equipmentFirst ? route[0] : route[1];
    const host::ObjectId piece = equipmentFirst ? route[1] : route[0];
    (void)tarvo::wiring::WiringEvenConnect(equipment, piece, 0, width, false);
}

}  // namespace

namespace tarvo::wiring {

int WantedEndSymbol(const CWiringView& palette)
{
    if (!ctl::IsChecked(palette.Item(ids::kEndMarkCheck)))
        return 0;
    // The row is raised by one so that 0 can mean "no symbol": the first row gives 1, no selection
    // gives 0. FinishWiringRoute takes the one off again when it indexes m_endPartFiles.
    const int row = ctl::Selection(palette.Item(ids::kEndPart));
    return row >= 0 ? row + 1 : 0;
}

std::wstring EndPartDrawing(const std::wstring& listed)
{
    // A path that exists wins, whatever its ending. The ending is compared case-sensitively, so a
    // missing "lamp.DXF" is returned unchanged while a missing "lamp.dxf" becomes "lamp-01.dxf".
    if (host::PathExists(listed) || !listed.ends_with(L".dxf"))
        return listed;
    return listed.substr(0, listed.size() - 4) + L"-01.dxf";
}

EndSymbolPose EndSymbolPoseFor(const host::Point3d& from, const host::Point3d& to)
{
    // The whole-degree angle only decides whether the symbol is turned over; the rotation itself
    // comes from the exact angle, so a slanting piece loses no fraction of a degree.
    const int degrees = RuleComn_getIntAngle(from, to);
    double angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    if (angle < 0)
        angle += 360.0;
    const bool mirrored = degrees >= 91 && degrees <= 270;
    if (mirrored) {
        // The half turn and the negative x scale cancel along the symbol's x axis, which keeps
        // pointing along the piece, while its y axis is flipped. A piece from (0,0) to (-10,-10)
        // runs at 225 degrees: 225 + 180 = 405, taken down to 45, mirrored.
        angle += 180.0;
        if (angle >= 360.0)
            angle -= 360.0;
    }
    return {angle, mirrored};
}

void GiveEndSymbolRecords(host::ObjectId symbol, host::ObjectId last)
{
    if (tarvo::BeginsWith(tarvo::ReadOption(L"QMTOOL123"), L"ON")) {
        TakeOverRecords(symbol, last);
        return;
    }
    // With the option off the group is looked up on the symbol itself, not on the last part: only
    // a group the symbol already belongs to is left.
    const host::ObjectId group = RuleComn_getGroupID(symbol, kRouteEndGroupKind);
    if (group.IsNull())
        return;
    std::wstring name;
    int remaining = 0;
    (void)RootComn_DelGroupMember(group, symbol, name, remaining);
}

}  // namespace tarvo::wiring

void FinishWiringRoute(dragdata& drag, host::ObjectIdList& route, CWiringView& palette)
{
    // back() below needs at least one part.
    if (route.empty())
        return;
    const std::optional<bool> nearerEnd = EndSymbolRule(drag, route, palette);
    // This tests whether there is an answer, not its value: false still places a symbol, at the
    // second end.
    if (!nearerEnd)
        return;
    // Runs before the equipment test below, so the even connection is made even when the route
    // goes on from equipment and gets no symbol yet.
    SpreadAtEquipment(route, palette);
    if (tarvo::wiring::WiringDrag().endingAtEquipment)
        return;
    const host::ObjectId last = route.back();
    host::Point3d first, second;
    if (RuleComn_rootPoint(last, first, second, false) != 0)
        return;
    const int wanted = tarvo::wiring::WantedEndSymbol(palette);
    const auto row = static_cast<std::size_t>(wanted);
    // wanted counts from 1, so it may equal the number of files but not exceed it; this keeps row
    // - 1 a valid index if the list shows more rows than there are files.
    if (wanted <= 0 || row > palette.m_endPartFiles.size())
        return;
    host::Point3d at = second, from = first;
    // With ends (0,0) and (100,0) and a rubber line starting at (10,0), 10 is less than 90, so the
    // symbol goes to (0,0) and is turned as if coming from (100,0). Equal distances or no rubber
    // line keep the second end.
    if (*nearerEnd) {
        const auto start = RubberStart(drag);
        if (start && start->DistanceTo(first) < start->DistanceTo(second))
            std::swap(at, from);
    }
    host::Entity* made = nullptr;
    const std::wstring drawing = tarvo::wiring::EndPartDrawing(palette.m_endPartFiles[row - 1]);
    if (KxComn_makeDxfEntity(&made, drawing.c_str(), L"RB", at, false, 0) != 0 || made == nullptr)
        return;
    // From here each early return deletes the new entity; symbol is only a borrowed view of it.
    std::unique_ptr<host::Entity> owned(made);
    auto* symbol = host::Cast<host::BlockReference>(owned.get());
    if (symbol == nullptr)
        return;
    const tarvo::wiring::EndSymbolPose pose = tarvo::wiring::EndSymbolPoseFor(from, at);
    // The display factor scales all three axes alike; mirroring changes only the sign of x.
    const double f = tarvo::wiring::WiringDrag().displayFactor;
    (void)symbol->SetPosition(at);
    (void)symbol->SetRotationRad(pose.rotationDeg * std::numbers::pi / 180.0);
    (void)symbol->SetScaleFactors(host::Scale3d(pose.mirrored ? -f : f, f, f));
    host::ObjectId id;
    // After a failed add the entity is still owned here and is deleted on return. After a
    // successful one it must be released, or it would be deleted while in use by the drawing.
    if (RuleComn_addEntity(symbol, &id) != 0)
        return;
    (void)owned.release();
    tarvo::wiring::GiveEndSymbolRecords(id, last);
    // The list is changed only here, so every early return leaves the route as it was passed in.
    route.push_back(id);
}
