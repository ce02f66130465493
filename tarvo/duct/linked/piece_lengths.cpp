/*
 * Measures straight route pieces and writes the result as S304, either on the piece itself or, for
 * a route drawn in section, on its plan counterpart. Both entry points start from the connection
 * points of a piece and move an end to the origin of a symbol block found there. The section pass
 * then walks the parts in route order and applies up to three corrections, where the second
 * continues from the length the first has left. Duct shape and height come from the shared engine
 * state, so that state must already describe the route when the pass runs.
 */
#include "tarvo/duct/linked/piece_lengths.h"

#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/in_doc_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/plane_link_ops.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSectionRouteKind = 2;
constexpr int kSectionSymbolClass = 2;  // "RB" parts
constexpr int kSectionEquipmentKind = 0;

// The insertion point of the first candidate (a symbol block of a duct route) connected to the
// piece at point; none when no candidate is.
std::optional<host::Point3d> BlockPointAt(const host::ObjectIdList& candidates,
                                          host::ObjectId piece, const host::Point3d& point,
                                          host::ObjectId* block = nullptr)
{
    // The result code is dropped because the list says enough: if it stays empty, the loop below
    // finds nothing and the caller gets no point.
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock7(candidates, piece, point, found, nullptr, kSectionSymbolClass,
                                    kSectionRouteKind);
    for (const host::ObjectId& candidate : found) {
        host::Point3d origin;
        // A candidate whose origin cannot be read is passed over and the next one tried. The block
        // is handed out only together with its point, so the two belong to the same symbol.
        if (RootComn_GetOriginPoint(candidate, origin) == 0) {
            if (block != nullptr)
                *block = candidate;
            return origin;
        }
    }
    return std::nullopt;
}

host::ObjectIdList GroupSymbolsAt(host::ObjectId group, host::ObjectId piece,
                                  const host::Point3d& point)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock5(group, piece, point, found, nullptr, kSectionSymbolClass,
                                    kSectionRouteKind);
    return found;
}

// The whole-degree direction from the piece's second connection point to its first.
double SectionAngle(const host::Point3d& p1, const host::Point3d& p2)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(RootComn_Get2PointAngle(p1, p2)));
}

bool IsVertical(double angle)
{
    // The exact comparison works only because SectionAngle has already brought the angle to whole
    // degrees. An unrounded 89.9999 would count as not vertical.
    return angle == 90.0 || angle == 270.0;
}

// One end of a section piece: where it is measured from and, with a symbol block there, the
// height of that block's plan counterpart.
struct PieceEnd {
    host::Point3d point;
    // Stays empty outside a section drawing or when no block was found at the end. Signing a
    // length needs this value at both ends.
    std::optional<double> height;
};

PieceEnd EndOfPiece(host::ObjectId group, host::ObjectId piece, const host::Point3d& point,
                    bool inSection)
{
    PieceEnd end{point, std::nullopt};
    // The search runs in two steps: the group yields the symbols at this point, then BlockPointAt
    // picks the first of them that has a readable origin.
    const host::ObjectIdList blocks = GroupSymbolsAt(group, piece, point);
    host::ObjectId block;
    if (const auto origin = BlockPointAt(blocks, piece, point, &block)) {
        end.point = *origin;
        if (inSection)
            end.height = host::WtoF(DuctCore_GetPlaneAttrInDoc(block, L"S401"));
    }
    return end;
}

// The kinds of the list entries the piece rules look at; entries beyond the list count as no
// equipment.
struct NeighbourKinds {
    bool firstIsEquipment = false;
    bool thirdIsEquipment = false;
    bool lastIsEquipment = false;
    bool thirdFromLastIsEquipment = false;
};

NeighbourKinds KindsOf(const host::ObjectIdList& parts)
{
    const auto isEquipment = [](host::ObjectId id) {
        return DuctCore_GetPartKind(id) == kSectionEquipmentKind;
    };
    NeighbourKinds kinds;
    const std::size_t count = parts.size();
    // The list must not be empty here, as front and back have no meaning then.
    // DuctCore_FixSectionHeights ensures this, since an empty list gives it no route group and it
    // returns before the call.
    kinds.firstIsEquipment = isEquipment(parts.front());
    kinds.lastIsEquipment = isEquipment(parts.back());
    // The positions overlap in short lists. With three entries the third is also the last, and the
    // third from last is also the first.
    if (count >= 3) {
        kinds.thirdIsEquipment = isEquipment(parts[2]);
        kinds.thirdFromLastIsEquipment = isEquipment(parts[count - 3]);
    }
    return kinds;
}

bool IsPieceBeforeFinalEquipment(std::size_t index, std::size_t count, const NeighbourKinds& kinds)
{
    if (count < 2 || index != count - 2 || !kinds.lastIsEquipment)
        return false;
    // With three entries this is the case of equipment at both ends and one piece between them,
    // which is left without the half-height change.
    if (kinds.thirdFromLastIsEquipment && count == 3)
        return false;
    // Routes that begin with equipment and have something else in third place are left to the rule
    // for the piece after first equipment. In a list of four such parts, the piece at index 2 is
    // therefore refused here.
    if (kinds.firstIsEquipment && !kinds.thirdIsEquipment && count >= 4)
        return false;
    return true;
}

// The sign a vertical piece's length takes in the plan: negative when the height at P2 is at
// least the one at P1 and the piece's own counterpart lies no nearer P1's height than P2's, or
// when P2 is lower and the counterpart lies nearer P1's.
double SignedVerticalLength(double length, double ownHeight, double heightAtP1, double heightAtP2)
{
    // In effect the length turns negative when the counterpart lies nearer the higher end. With
    // 2500 at P1, 3000 at P2 and an own height of 3000, m is 500 and o is 0, so 500 becomes -500;
    // with an own height of 2500 it stays 500. At equal distances the length is negative unless P2
    // is the lower end.
    const double m = std::fabs(ownHeight - heightAtP1);
    const double o = std::fabs(ownHeight - heightAtP2);
    const bool negative =
        (heightAtP2 >= heightAtP1 && m >= o) || (heightAtP2 < heightAtP1 && m < o);
    return negative ? -length : length;
}

void WritePlaneValue(host::Document* plan, host::ObjectId piece, double value,
                     const wchar_t* attributeId)
{
    // Lengths passed through here may be negative, and the sign carries the meaning of rise or
    // drop. Callers make sure that plan is not null.
    const int keepSign = 1;
    tarvo::duct::SetLinkTargetAttrIn(plan, piece, value, attributeId,
                                     tarvo::duct::RealPrecision(), &keepSign);
}

}  // namespace

void DuctCore_SetPieceLength(host::ObjectId piece, const host::ObjectIdList& candidates)
{
    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(piece);
    if (points.size() < 2)
        return;
    // Round pieces keep these two points; the block search below is for the other shapes only.
    host::Point3d first = points[0];
    host::Point3d second = points[1];
    if (DuctCore_IsRoundShape(piece) == 0) {
        host::ObjectIdList searched = candidates;
        searched.push_back(piece);
        // Each end is settled on its own. If the connection points lie at 0 and 1000 on a line and
        // only the first end has a block, with its origin at -150, the length is 1150.
        first = BlockPointAt(searched, piece, points[0]).value_or(points[0]);
        second = BlockPointAt(searched, piece, points[1]).value_or(points[1]);
    }
    (void)DuctCore_SetAttrInt(piece, first.DistanceTo(second), L"S304");
}

void DuctCore_FixSectionHeights(const host::ObjectIdList& parts)
{
    host::ObjectId group;
    // The first part that belongs to a route group supplies the group for the whole list, so
    // leading parts outside any group do no harm.
    for (const host::ObjectId& part : parts) {
        group = tarvo::duct::FirstRouteGroupOfKind(part, kSectionRouteKind);
        if (!group.IsNull())
            break;
    }
    if (group.IsNull())
        return;

    host::Document* current = host::DocumentManager::Get().Current();
    const bool inSection =
        CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole;
    // Outside a section drawing this stays null, which makes sectionRectangular false for every
    // piece and so blocks all three corrections.
    host::Document* plan = inSection ? tarvo::duct::PlaneDocumentOfCurrent() : nullptr;
    const tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const bool rectangular = engine.currentShape != 0;
    const double halfHeight = engine.currentHeight / 2.0;
    const NeighbourKinds kinds = KindsOf(parts);
    const std::size_t count = parts.size();

    for (std::size_t i = 0; i < count; ++i) {
        const host::ObjectId piece = parts[i];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Parts that are skipped still count in the index, which the position rules below
        // rely on.
        if (tarvo::duct::PartNameOf(piece).rfind(L"RT", 0) != 0)
            continue;
        const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(piece);
        if (points.size() < 2)
            continue;
        const PieceEnd end1 = EndOfPiece(group, piece, points[0], inSection);
        const PieceEnd end2 = EndOfPiece(group, piece, points[1], inSection);
        double length = end1.point.DistanceTo(end2.point);
        // The direction comes from the connection points, while the length above runs between
        // block origins. A block set off to the side can change the length but not whether the
        // piece counts as vertical.
        const double angle = SectionAngle(points[0], points[1]);
        const bool vertical = IsVertical(angle);
        const bool sectionRectangular = plan != nullptr && rectangular;

        if (sectionRectangular && vertical) {
            // If either height is missing the direction of the run is unknown, and the length is
            // written without a sign.
            if (end1.height && end2.height) {
                const double own = host::WtoF(DuctCore_GetPlaneAttrInDoc(piece, L"S401"));
                length = SignedVerticalLength(length, own, *end1.height, *end2.height);
            }
            WritePlaneValue(plan, piece, length, L"S304");
            // The length has to be written first, because the redraw works from the changed
            // records.
            tarvo::duct::RefreshPlaneCounterpart(piece, 2, 1);
        }

        if (sectionRectangular && IsPieceBeforeFinalEquipment(i, count, kinds)) {
            if (angle == 270.0 || angle == 90.0) {
                // This continues from the signed length above and overwrites its S304. With a duct
                // height of 300, a length of -500 at 90 degrees becomes -350, and one of 500 at
                // 270 degrees becomes 350.
                length += angle == 90.0 ? halfHeight : -halfHeight;
                WritePlaneValue(plan, piece, length, L"S304");
            }
        }

        const bool afterFirstEquipment =
            kinds.firstIsEquipment && !kinds.thirdIsEquipment && i == 1 && !vertical;
        if (sectionRectangular && afterFirstEquipment) {
            // Read from the section piece, not from the plan. Only the plan value is lowered, so
            // running the pass again does not lower it a second time.
            const double ownHeight = host::WtoF(tarvo::duct::AttrText(piece, L"S401"));
            const double lowered = ownHeight - halfHeight;
            WritePlaneValue(plan, piece, lowered, L"S401");
            if (tarvo::duct::ElevationDisplayOn()) {
                const double elevation = host::WtoF(tarvo::duct::AttrText(piece, L"SELV"));
                // The elevation drops by the same half height as S401. With an S401 of 3000, a
                // half height of 150 and an elevation of 8000, the plan gets 2850 and 7850.
                WritePlaneValue(plan, piece, elevation - ownHeight + lowered, L"SELV");
            }
        }
    }
}
