// Doubled flanges at the ends of a route an in-line flanged part is inserted into.
#include "tarvo/equipment/palette/kiki_route_flanges.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_composite_split.h"
#include "tarvo/equipment/palette/kiki_values.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::equipment {
namespace {

// Takes away the flanges that would stand twice where an inserted part meets the flanged end of a
// route, and moves the part to close the gap. JoinRouteEndFlanges picks the part's two outermost
// connection points and runs RemoveDoubledFlange at each. That method first identifies the route's
// fittings and adds up their lengths, then removes the part's own flange, moves the part, and
// erases the route's fittings last, because direction and length are measured on them. The first
// located id of the drag data is taken as the route.
constexpr double kSamePoint = 0.1;
constexpr int kFlangeFittingKind = 8;  // part names beginning "RBR"

// The name kind is tested first, so FGTP is read just for parts of the flange-fitting kind.
bool IsFittingOfType(host::ObjectId part, const wchar_t* type)
{
    return PipeComn_PgetPartsType(part) == kFlangeFittingKind &&
           tarvo::pipe::PartAttribute(part, L"FGTP") == type;
}

// Whether the attribute table's FGTP is "1".
bool IsFlangeTable(const std::wstring& table)
{
    host::StringList fields;
    // An empty path or a table that cannot be read counts as no flange, so the member stays
    // untouched.
    if (table.empty() || KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return false;
    return CAttributeData().GetValueAtt(&fields, L"FGTP") == L"1";
}

std::vector<host::Point3d> PartConnectionPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

double FirstPointsDistance(const std::vector<host::Point3d>& points)
{
    // A part with fewer than two connection points adds no length; further points are ignored.
    return points.size() >= 2 ? points[0].DistanceTo(points[1]) : 0.0;
}

// The part's own flanges at point: their length times the part's X scale; each hidden and marked
// in a section document, else erased.
double RemoveOwnFlangesAt(host::ObjectId placed, const host::Point3d& point, bool inSection)
{
    auto reference = host::OpenForRead<host::BlockReference>(placed);
    if (!reference)
        return 0.0;
    const host::Matrix3d transform = reference->BlockTransform();
    const double scaleX = reference->ScaleFactors().sx;
    host::ObjectIdList members;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        members = block->EntityIds();
    // Releases the read access to the reference before its members are opened for writing;
    // transform, scale and member ids were taken above.
    reference = {};
    double length = 0.0;
    for (const host::ObjectId member : members) {
        // The first string of this data is the path of the member's attribute table; members
        // without one are passed over.
        const auto source = hostutil::XDataStrings(member, kAttributeFileApp);
        if (!source || source->empty() || !IsFlangeTable(source->front()))
            continue;
        std::vector<host::Point3d> points = PartConnectionPoints(member);
        bool atPoint = false;
        // Member points are in block coordinates and are compared in the drawing's. The loop works
        // on a copy, so points keeps the block coordinates for the length below.
        for (host::Point3d p : points)
            atPoint = atPoint || p.TransformBy(transform).DistanceTo(point) <= kSamePoint;
        if (!atPoint)
            continue;
        // Measured in block units and then scaled: a flange 12 long in a part with X scale 2 adds
        // 24.
        length += FirstPointsDistance(points) * scaleX;
        if (inSection) {
            const host::StringList mark = {L"erase"};
            (void)hostutil::WriteXDataStrings(member, kEraseMarkApp, mark);
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->SetVisible(false);
        } else if (auto entity = host::OpenForWrite<host::Entity>(member)) {
            (void)entity->Erase();
        }
    }
    return length;
}

// Erases the route part and, when the linked document holds its counterpart, that one too.
void EraseWithCounterpart(host::ObjectId part, host::Document* linked)
{
    // The counterpart is found through the part's link, so it has to be erased while the part
    // still exists.
    if (linked != nullptr) {
        const tarvo::duct::PlaneDocumentFrame frame(linked,
                                                    tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
        if (frame.IsOpen())
            if (const auto counterpart = frame.LinkTargetOf(part))
                (void)RuleComn_eraseAll(*counterpart);
    }
    (void)RuleComn_eraseAll(part);
}

}  // namespace

void RemoveDoubledFlange(const CKikiDlg& palette, const host::Point3d& point,
                         host::ObjectId placed, const dragdata& data)
{
    if (palette.m_work.inLineInsertion != 1 || data.locate.ids.empty())
        return;
    const host::ObjectId route = data.locate.ids.front();
    host::ObjectIdList found;
    (void)RuleComn_getGroupRootIDs(point, route, found, 2, 0);
    // Only the first part found decides; if it is no FGTP 1 fitting, nothing has been changed yet
    // and the part stays where it is.
    if (found.empty() || !IsFittingOfType(found.front(), L"1"))
        return;
    const host::ObjectId flange = found.front();
    host::Point3d position;
    // Kept as the starting point of the move further down, when the total length is known.
    if (auto reference = host::OpenForRead<host::BlockReference>(placed))
        position = reference->Position();
    host::Document* current = host::DocumentManager::Get().Current();
    const bool inSection = CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole;
    host::Document* linked = nullptr;
    // Without a plan record the pointer is cleared, and EraseWithCounterpart then erases in this
    // document alone.
    if (!CSecCtrl::GetPlanRecord(current, linked))
        linked = nullptr;

    const std::vector<host::Point3d> ends = PartConnectionPoints(flange);
    // Two points are needed for a length; the return comes before the first change.
    if (ends.size() < 2)
        return;
    host::Point3d farEnd;  // E
    (void)KxComn_GetFarConnectPoint(route, ends[0], farEnd);
    // In degrees, taken from the route's far end towards the flange, so the move follows the line
    // of the route.
    const double direction = AngleBetween(farEnd, ends[0]);  // a
    double length = ends[0].DistanceTo(ends[1]);            // L

    host::ObjectIdList behind;
    (void)RuleComn_getGroupRootIDs(flange, behind, 2, 0);
    // The length of the second fitting counts only when the first part behind the flange has FGTP
    // 2; otherwise none of the parts behind are erased.
    if (!behind.empty() && IsFittingOfType(behind.front(), L"2")) {
        length += FirstPointsDistance(PartConnectionPoints(behind.front()));
        for (const host::ObjectId part : behind)
            if (std::find(found.begin(), found.end(), part) == found.end() && part != placed)
                found.push_back(part);
    }
    // Has to run before the reference is opened for writing, since it opens the same reference for
    // reading.
    length += RemoveOwnFlangesAt(placed, point, inSection);

    if (auto reference = host::OpenForWrite<host::BlockReference>(placed)) {
        // Lengths 10, 12 and 8 at direction 90 move the part by 30 in y and nothing in x; z is
        // kept.
        const double rad = direction * std::numbers::pi / 180.0;
        (void)reference->SetPosition({position.x + length * std::cos(rad),
                                      position.y + length * std::sin(rad), position.z});
    }
    for (const host::ObjectId part : found)
        EraseWithCounterpart(part, linked);
}

void JoinRouteEndFlanges(const CKikiDlg& palette, host::ObjectId placed, const dragdata& data)
{
    if (palette.m_work.inLineInsertion != 1 || data.locate.ids.empty())
        return;
    const std::vector<host::Point3d> points = PartConnectionPoints(placed);
    if (points.empty())
        return;
    // Both indexes start at 0, so a single point, or points that all coincide, leave them equal
    // and the removal runs once.
    std::size_t first = 0, second = 0;
    double farthest = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (const double distance = points[i].DistanceTo(points[j]); distance > farthest) {
                farthest = distance;
                first = i;
                second = j;
            }
    RemoveDoubledFlange(palette, points[first], placed, data);
    if (second != first)
        RemoveDoubledFlange(palette, points[second], placed, data);
}

}  // namespace tarvo::equipment
