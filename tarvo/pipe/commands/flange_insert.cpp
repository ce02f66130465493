// The gasket and flange at a flanged part: port code, direction code, angles, heights and the
// parts made from their tables.
#include "tarvo/pipe/commands/flange_insert.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/pipe/commands/flange_tables.h"
#include "tarvo/pipe/commands/outline_port_direction.h"
#include "tarvo/pipe/commands/two_part_geometry.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// The part keeps its layer and linetype and takes the drawing's current line weight and colour
// (those a new entity would take).
void FlangeTakesCurrentLineStyle(host::ObjectId part)
{
    // The probe is a local object that is never added to the drawing; it only picks up the
    // defaults to be read from it. The empty layer and linetype texts in the call below stand for
    // "keep".
    host::Line probe;
    probe.SetDatabaseDefaults();
    KxComn_ExChangeProperties(part, L"", L"", static_cast<int>(probe.GetLineWeight()),
                              probe.ColorIndex(), 0, 0);
}

constexpr int kFlangeGroupKind = 0;
// Plan distance up to which the block's origin and the port count as one point, where no direction
// can be taken between them.
constexpr double kFlangeSamePoint = 0.1;
constexpr wchar_t kFlangeBlockPrefix[] = L"RBRD";

// Without a "|" find gives npos and substr returns the whole text, so a single-field value passes
// unchanged.
std::wstring FlangeFirstField(const std::wstring& text)
{
    return text.substr(0, text.find(L'|'));
}

// An attribute counts as unset both when it is empty and when it holds just "-".
bool FlangeHasValue(const std::wstring& value)
{
    return !value.empty() && value != L"-";
}

// The number is preset to 1 and the lookup's result is ignored, so 1 is the answer when the lookup
// sets nothing.
int FlangeNearPortNumber(host::ObjectId part, const host::Point3d& near)
{
    host::ObjectId id = part;
    host::Point3d at = near, port;
    int number = 1;
    (void)KxComn_GetNearConnectPoint(id, at, port, &number);
    return number;
}

// The part's KX_ATTR with S401 moved by shift (two decimals), written back.
void FlangeShiftHeight(host::ObjectId made, double shift)
{
    auto strings = hostutil::XDataStrings(made, kxcomn::kAttributeApp);
    if (!strings)
        return;
    for (std::wstring& item : *strings) {
        // With a shift of -1.5 the item "S401|1200.00" becomes "S401|1198.50". Fields after the
        // second are kept, and an S401 item without a value is passed over.
        if (!item.starts_with(L"S401|"))
            continue;
        host::StringList fields = host::Split(item, L"|");
        if (fields.size() < 2)
            continue;
        fields[1] = KxceComn_FormatReal(host::WtoF(fields[1]) + shift, 2);
        item = host::Join(fields, L"|");
    }
    (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, *strings, true);
}

// How the gasket and the flange sit at the port.
struct FlangePlacement {
    // "01" stands unless the port record marks an "E" port. The codes "03" and "04" set below are
    // what the insertion treats as vertical.
    std::wstring directionCode = L"01";
    std::wstring heightText;
    double gasketDeg = 0;
    double flangeDeg = 0;
    double outwardRad = 0;  // the direction the port leaves the part in
};

// Works in two halves: the port record nearest b gives direction code and height, then the block's
// origin and a give the angles. Anything that cannot be read leaves a default in place: the
// palette's height, code "01", or rotation 0.
FlangePlacement FlangePlaceAt(CPipeView& palette, host::ObjectId part, const host::Point3d& a,
                              const host::Point3d& b)
{
    FlangePlacement placement;
    placement.heightText = palette.m_strHeight;
    const double h = host::WtoF(tarvo::pipe::PartAttribute(part, L"S401"));
    std::wstring record =
        CPipeView_GetPortRecord(part, host::Format(L"SPP%d", FlangeNearPortNumber(part, b)));
    std::wstring opposite;
    const std::wstring view = CPipeRoot().GetLinkItem5(part);
    if (view == L"03" || view == L"04") {
        if ((record.empty() || record == L"-") &&
            FlangeHasValue(tarvo::pipe::PartAttribute(part, L"FGTP")))
            record = L"P,,,,,0,E";
        // A part seen in view "03" gets its fittings in "04" and the other way round. This takes
        // precedence over the sign of the offset below.
        opposite = view == L"03" ? L"04" : L"03";
    }
    const host::StringList fields = host::Split(record, L",");
    if (fields.size() >= 7 && fields[6].starts_with(L"E")) {
        const double w = host::WtoF(fields[5]);
        // The offset counts only when SNZ1 has no value. With S401 at 1200 and an offset of -50
        // the height becomes 1150.00 and, with no opposite view set, the code "03"; with SNZ1
        // filled the height stays 1200.00.
        const double height =
            FlangeHasValue(tarvo::pipe::PartAttribute(part, L"SNZ1")) ? h : h + w;
        placement.directionCode = !opposite.empty() ? opposite : (w >= 0 ? L"04" : L"03");
        placement.heightText = KxceComn_FormatReal(height, 2);
    }
    double k = 0;
    host::Point3d origin;
    {
        const auto reference = host::OpenForRead<host::BlockReference>(part);
        k = reference ? reference->RotationRad() : 0.0;
        // Falling back to a makes the distance below zero, so an unreadable reference keeps
        // rotation 0 and skips the outline lookup.
        origin = reference ? reference->Position() : a;
    }
    placement.outwardRad = k;
    if (std::hypot(origin.x - a.x, origin.y - a.y) > kFlangeSamePoint) {
        // Preset to the direction from the block's origin to the port, which remains in force if
        // the outline lookup leaves k as it is.
        k = std::atan2(a.y - origin.y, a.x - origin.x);
        (void)CPipeView_GetOutlinePortDirection(&palette, part, a, k);
        // The outline's direction may point into the part: outward is away from its origin.
        const bool inward =
            std::cos(k) * (a.x - origin.x) + std::sin(k) * (a.y - origin.y) < 0;
        // A negative dot product means k points back towards the origin, and half a turn is added.
        // Only the layout direction is turned; the two block angles below are taken from k as
        // found.
        placement.outwardRad = inward ? k + std::numbers::pi : k;
    }
    double degrees = std::fmod(k * 180.0 / std::numbers::pi, 360.0);
    // fmod keeps the sign of its operand, so negative angles are lifted by a full turn. For k at
    // -90 degrees this gives 270, hence a gasket angle of 90 and a flange angle of 450; the flange
    // angle is not folded back below 360.
    if (degrees < 0)
        degrees += 360.0;
    placement.gasketDeg = degrees >= 180.0 ? degrees - 180.0 : degrees;
    placement.flangeDeg = degrees + 180.0;
    return placement;
}

// The parts at a horizontal port laid one after the other along the port's axis, outward from the
// port: each starts where the one before it ends (the first at the port) and takes up as much of
// the axis as its connection points span. A part with one connection point takes up no length.
void FlangeLayOutAlongPort(const host::ObjectIdList& made, const host::Point3d& port,
                           double outwardRad)
{
    const host::Vector3d along(std::cos(outwardRad), std::sin(outwardRad), 0.0);
    // Starts at height 0, as the layout works in plan only; the z of each move is cleared further
    // down so the parts keep their own heights.
    host::Point3d next(port.x, port.y, 0.0);
    for (host::ObjectId id : made) {
        std::vector<host::Point3d> points;
        host::ObjectId read = id;
        // A part whose connection points cannot be read stays where it is and does not advance
        // next, so the following part takes its place on the axis.
        if (KxComn_GetConnectPoint(read, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
            points.empty())
            continue;
        const auto projection = [&](const host::Point3d& p) {
            return p.x * along.x + p.y * along.y;
        };
        // Ordered by distance along the outward direction, not by x or y. With the port facing 180
        // degrees, the nearest point is the one with the largest x.
        const auto [nearest, farthest] = std::minmax_element(
            points.begin(), points.end(), [&](const host::Point3d& l, const host::Point3d& r) {
                return projection(l) < projection(r);
            });
        const double length = projection(*farthest) - projection(*nearest);
        // Brings the innermost connection point onto next, which also corrects any sideways offset
        // from the axis. For a port at (100,0) facing 0 degrees, a gasket spanning 3 runs from 100
        // to 103 and a flange spanning 50 from 103 to 153.
        host::Vector3d move = next - *nearest;
        move.z = 0.0;
        if (move.Length() > 0.0)
            if (auto reference = host::OpenForWrite<host::BlockReference>(id))
                (void)reference->SetPosition(reference->Position() + move);
        next = next + along * length;
    }
}

}  // namespace

// Runs in a fixed order: refusals, spec entries and placement, gasket, flange, layout along the
// axis, 3D update, and last the route. The gasket comes first because the flange depends on its id
// as neighbour and on its thickness for the height. The route is changed only once at least one
// part was made.
bool CPipeView_InsertFlangeAndGasket(CPipeView& palette, host::ObjectIdList& route,
                                     host::ObjectId part, const host::Point3d& a,
                                     const host::Point3d& b, bool singleLine)
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole)
        return false;
    if (!PipeComn_IsFlangedConnType(FlangeFirstField(tarvo::pipe::PartAttribute(part, L"CTYP"))))
        return false;
    if (tarvo::pipe::PartAttribute(part, L"FGTP") == L"1" && FlangeNearPortNumber(part, a) == 1)
        return false;
    const tarvo::pipe::SpecPartEntries spec =
        tarvo::pipe::ReadSpecPartEntries(tarvo::CurrentSpecBaseName(), host::WtoF(palette.m_strSize));
    const FlangePlacement placement = FlangePlaceAt(palette, part, a, b);
    // Taken from the route before anything is appended. An empty route gives a null group, and the
    // new parts then join none.
    const host::ObjectId group =
        route.empty() ? host::ObjectId{} : RuleComn_getGroupID(route.back(), kFlangeGroupKind);
    const std::wstring weight =
        singleLine ? palette.m_strSingleLineWeight : palette.m_strDoubleLineWeight;
    // One "|" record shared by both parts: the direction code sits in the sixth field and the
    // tenth is "1" for single-line drawing.
    const host::StringList link{host::Format(
        L"1|||||%s|%s|%s|%s|%s|", placement.directionCode.c_str(), weight.c_str(),
        palette.m_strDoubleLineType.c_str(), palette.m_strDoubleLineWeight.c_str(),
        singleLine ? L"1" : L"0")};
    // Both ends have the same size, so a palette size of "50" gives "50x50".
    const std::wstring sizes =
        host::Format(L"%sx%s", palette.m_strSize.c_str(), palette.m_strSize.c_str());
    // A flat list of names and values in turn; an entry added here must keep the pairing.
    const host::StringList attributes{L"S401", placement.heightText, L"SSP1", sizes,
                                      L"S330", palette.m_strFittingCode, L"S501",
                                      palette.m_strPipeCode};
    // The spec-adjusted copies live in a folder of this call only.
    tarvo::pipe::SpecCopyFolder copies;
    const bool vertical = placement.directionCode == L"03" || placement.directionCode == L"04";
    host::ObjectIdList made;
    // The part itself at first, then the gasket once one is made, so the flange is requested next
    // to whichever precedes it.
    host::ObjectId neighbour = part;
    double shift = 0;
    // Reads neighbour by reference at the time of the call, which is why updating it between the
    // two calls is enough. Returns a null id when no block was made; line style and group are then
    // skipped.
    const auto insert = [&](const std::wstring& table, double degrees) {
        PipePartRequest request;
        request.table = table;
        request.doubleLine = !singleLine;
        request.viewCode = placement.directionCode;
        request.sizeSuffix = sizes;
        request.link = &link;
        request.attributePairs = &attributes;
        request.neighbour = neighbour;
        request.position = b;
        request.rotationDeg = degrees;
        request.blockName = kFlangeBlockPrefix;
        host::ObjectId id;
        (void)KxceComn_MakePipePartBlock(id, request);
        if (!id.IsNull())
            FlangeTakesCurrentLineStyle(id);
        if (!id.IsNull() && !group.IsNull()) {
            std::wstring name;
            (void)RootComn_AddGroupMember(group, id, name);
        }
        return id;
    };
    std::wstring table;
    // The table found may be a file in the copies folder, so that object has to live until both
    // inserts are done. Finding no gasket is no failure: shift stays 0 and the flange is still
    // tried.
    if (PipeComn_FindGasketTable(part, spec, table, nullptr, &copies)) {
        const host::ObjectId gasket = insert(table, placement.gasketDeg);
        if (!gasket.IsNull()) {
            made.push_back(gasket);
            neighbour = gasket;
            if (vertical) {
                // Half the thickness, downward for "03" and upward for "04": a GSKT of 3 gives
                // -1.5 or +1.5. The flange is moved by the same amount below. Horizontal parts get
                // no shift, as the layout along the axis separates them.
                shift = host::WtoF(tarvo::pipe::PartAttribute(gasket, L"GSKT")) * 0.5 *
                        (placement.directionCode == L"03" ? -1.0 : 1.0);
                if (shift != 0)
                    FlangeShiftHeight(gasket, shift);
                (void)KxceComn_AutoHideEntity(gasket);
            }
        }
    }
    if (PipeComn_FindFlangeTable(part, spec, table, nullptr, &copies)) {
        const host::ObjectId flange = insert(table, placement.flangeDeg);
        if (!flange.IsNull()) {
            made.push_back(flange);
            if (vertical) {
                if (shift != 0)
                    FlangeShiftHeight(flange, shift);
                (void)KxceComn_AutoHideEntity(flange);
            }
        }
    }
    if (made.empty())
        return false;
    if (!vertical) {
        // The port the fittings are joined at: the part's connection point nearest B.
        host::ObjectId read = part;
        // The port is preset to b, so b itself is used when the lookup yields nothing.
        host::Point3d near = b, port = b;
        (void)KxComn_GetNearConnectPoint(read, near, port, nullptr);
        FlangeLayOutAlongPort(made, port, placement.outwardRad);
    }
    // Comes after the height shifts and the layout, so the 3D calls see the parts in their final
    // places.
    for (const host::ObjectId id : made)
        KxceComn_Draw3D(id, 0, 0);
    KxceComn_Refresh3DView();
    // Gasket before flange, which leaves the outermost part as the route's last when both were
    // made.
    route.insert(route.end(), made.begin(), made.end());
    return true;
}
