// Group-wide searches of the route edit over the touching look-ups.
#include "tarvo/duct/core/edit_searches.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kPieces = 1;
constexpr int kFittings = 2;
constexpr int kEquipment = 5;

host::ObjectIdList Touching(host::ObjectId group, host::ObjectId part, int partClass)
{
    host::ObjectIdList out;
    int count = 0;
    // A failed look-up is turned into an empty list, so callers treat it as nothing touching and
    // need no error path.
    if (RootComn_GetConnectBlock3(group, part, out, &count, partClass, 0) != 0)
        out.clear();
    return out;
}

host::ObjectIdList TouchingAt(host::ObjectId group, host::ObjectId part, const host::Point3d& at,
                              int partClass)
{
    host::ObjectIdList out;
    int count = 0;
    if (RootComn_GetConnectBlock5(group, part, at, out, &count, partClass, 0) != 0)
        out.clear();
    return out;
}

bool Lists(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Appends the ids without repeats; true when at least one was new.
bool AddNew(host::ObjectIdList& target, const host::ObjectIdList& source)
{
    const std::size_t before = target.size();
    IdArray_AppendUnique(target, source);
    return target.size() != before;
}

// The whole-degree direction of the part's connection points in [0, 360); false without two.
bool WholeDegreeAngle(host::ObjectId part, int& degrees)
{
    double angle = 0.0;
    // On failure degrees is not written; callers rely on this by presetting the value they want to
    // see then.
    if (GetPartAngleFromConnectPoints(part, angle) != 0)
        return false;
    // The remainder keeps the result within 0 to 359, which the equality tests against a direction
    // and its opposite need.
    degrees = static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(angle))) % 360;
    return true;
}

// The equipment at the point: touching it, else touching the first fitting there.
host::ObjectIdList EquipmentAtPoint(host::ObjectId group, host::ObjectId part,
                                    const host::Point3d& at)
{
    host::ObjectIdList equipment = TouchingAt(group, part, at, kEquipment);
    if (!equipment.empty())
        return equipment;
    // Only the first fitting is followed, and only one step deep. Its equipment is then looked up
    // around the whole fitting, not just at the point.
    const host::ObjectIdList fittings = TouchingAt(group, part, at, kFittings);
    if (fittings.empty())
        return {};
    return Touching(group, fittings.front(), kEquipment);
}

}  // namespace

void CollectFittingChain(host::ObjectId group, host::ObjectId part, host::ObjectIdList& chain,
                         int& count)
{
    // Equipment is a substitute start only when no fitting touches the part.
    host::ObjectIdList first = Touching(group, part, kFittings);
    if (first.empty())
        first = Touching(group, part, kEquipment);
    if (first.empty()) {
        count = static_cast<int>(chain.size());
        return;
    }
    // The part heads the walk so that it is expanded like the rest and cannot be appended again
    // when a neighbour reports it back. Ids the caller already held come last and are expanded
    // too.
    host::ObjectIdList walk{part};
    IdArray_AppendUnique(walk, first);
    IdArray_AppendUnique(walk, chain);
    // The walk grows while it is read, so it is indexed and its size is tested anew each round;
    // iterators could become invalid when the list reallocates.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const host::ObjectId member = walk[i];
        const host::ObjectIdList fittings = Touching(group, member, kFittings);
        const bool added = AddNew(walk, fittings);
        // Equipment joins only where the chain stops. The part at index 0 is exempt from the
        // second test because its fittings were put in beforehand, so added is false although the
        // chain goes on. With part P touching F1 and F1 touching F2, P adds nothing and is passed
        // over, F1 adds F2, and F2 finds only F1 again, so the equipment at F2 is appended.
        if (fittings.empty() || (i > 0 && !added))
            IdArray_AppendUnique(walk, Touching(group, member, kEquipment));
    }
    // This takes out the part placed at the front above; the order of the others stays.
    walk.erase(walk.begin());
    chain = std::move(walk);
    count = static_cast<int>(chain.size());
}

void FindParallelPiecesOnChain(host::ObjectId group, host::ObjectId part, ChainParallels& out)
{
    int along = 0;
    if (!WholeDegreeAngle(part, along))
        along = 0;
    // For a part at 270 the opposite is 450 % 360 = 90. A part whose direction cannot be read is
    // compared as 0 and 180.
    const int opposite = (along + 180) % 360;
    // The local chain starts empty, so only this part's chain is searched, while out.chain keeps
    // what earlier calls put there.
    host::ObjectIdList chain;
    int count = 0;
    CollectFittingChain(group, part, chain, count);
    IdArray_AppendUnique(out.chain, chain);
    for (const host::ObjectId member : chain) {
        for (const host::ObjectId piece : Touching(group, member, kPieces)) {
            // The preset -1 equals neither direction, so a piece without a readable one ends up
            // among the crossing pieces.
            int angle = -1;
            (void)WholeDegreeAngle(piece, angle);
            if (angle != along && angle != opposite) {
                IdArray_AddUnique(out.crossing, piece);
            } else if (out.partner.IsNull()) {
                // The first parallel piece takes the partner place; it is kept over later calls
                // with the same out, whose parallel pieces go to the lists.
                out.partner = piece;
                out.partnerMember = member;
            } else {
                // The three lists are read by common index, so they must grow together. Nothing is
                // merged here: a piece touching two members can get two entries, whereas crossing
                // holds it once.
                out.parts.push_back(part);
                out.pieces.push_back(piece);
                out.members.push_back(member);
            }
        }
    }
}

int CollectPiecesAndFittingsAround(int& found, host::ObjectId group, host::ObjectId part,
                                   host::ObjectIdList& pieces, host::ObjectIdList& fittings)
{
    // found is written at once and may already be 1 when a later locked layer ends the call with
    // -1; only pieces and fittings wait for success.
    found = 0;
    host::ObjectIdList pieceList;
    const host::ObjectIdList direct = Touching(group, part, kPieces);
    if (AnyPartLayerLocked(direct) != 0)
        return -1;
    IdArray_AppendUnique(pieceList, direct);
    if (!direct.empty())
        found = 1;

    host::ObjectIdList fittingList{part};
    const host::ObjectIdList near = Touching(group, part, kFittings);
    if (AnyPartLayerLocked(near) != 0)
        return -1;
    IdArray_AppendUnique(fittingList, near);
    // The walk has its own list, starting from the neighbours because the part's own fittings were
    // just read. Appending without repeats lets it end even when fittings touch in a ring.
    host::ObjectIdList walk = near;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const host::ObjectIdList next = Touching(group, walk[i], kFittings);
        if (AnyPartLayerLocked(next) != 0)
            return -1;
        IdArray_AppendUnique(fittingList, next);
        IdArray_AppendUnique(walk, next);
    }
    // The part heads this list, so its pieces are looked up a second time; the unique append drops
    // the repeats.
    for (const host::ObjectId fitting : fittingList) {
        const host::ObjectIdList around = Touching(group, fitting, kPieces);
        if (AnyPartLayerLocked(around) != 0)
            return -1;
        IdArray_AppendUnique(pieceList, around);
    }
    // The results are handed over only after the last lock test, which is what keeps the caller's
    // lists intact on -1.
    fittings = std::move(fittingList);
    pieces = std::move(pieceList);
    return static_cast<int>(pieces.size());
}

int GetMeetingConnectPointNo(bool fittingPoint, host::ObjectId group, host::ObjectId piece,
                             host::ObjectId fitting)
{
    // a is the part whose connection points are tried, b the one whose point number is wanted.
    // With fittingPoint set, the piece's points are tried, fittings are searched there, and the
    // number is the fitting's.
    const host::ObjectId a = fittingPoint ? piece : fitting;
    const host::ObjectId b = fittingPoint ? fitting : piece;
    const int searched = fittingPoint ? kFittings : kPieces;
    for (const host::Point3d& point : tarvo::routeedit::ConnectPointsOfPart(a)) {
        // The first point of a where b is found decides; further meeting points are not looked at.
        if (!Lists(TouchingAt(group, a, point, searched), b))
            continue;
        int pointCount = 0;
        return RootComn_GetConnectPointNo(b, point, pointCount);
    }
    return -1;
}

host::ObjectId FindEquipmentAtNearerEnd(host::ObjectId piece, const host::Point3d& pick)
{
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(piece, groups, false) || groups.empty())
        return {};
    const std::vector<host::Point3d> ends = tarvo::routeedit::ConnectPointsOfPart(piece);
    if (ends.size() < 2)
        return {};
    const double d0 = ends[0].DistanceTo(pick);
    const double d1 = ends[1].DistanceTo(pick);
    // Only the first of the piece's groups is searched.
    const host::ObjectIdList at0 = EquipmentAtPoint(groups.front(), piece, ends[0]);
    const host::ObjectIdList at1 = EquipmentAtPoint(groups.front(), piece, ends[1]);
    // Distance matters only when both ends have equipment. With d0 = 500 and d1 = 100, equipment
    // at both ends gives the second end's, but equipment at the first end alone is still returned.
    if (!at0.empty())
        return (!at1.empty() && d0 > d1) ? at1.front() : at0.front();
    if (!at1.empty())
        return at1.front();
    return {};
}

bool AnalyseEquipmentLinks(host::ObjectId equipment, host::ObjectIdList& groups, int& count,
                           double& angle)
{
    count = 0;
    // The rotation is the starting value; the pieces read below replace it in turn, so the order
    // of the groups decides the final angle.
    angle = GetBlockRotationDegrees(equipment);
    host::Point3d position;
    (void)RootComn_GetOriginPoint(equipment, position);
    bool linked = false;
    for (const host::ObjectId group : groups) {
        if (group.IsNull())
            continue;
        host::ObjectIdList pieces = Touching(group, equipment, kPieces);
        // Equipment joined through a fitting has no piece of its own, so the search steps over
        // each touching fitting, one deep.
        if (pieces.empty()) {
            for (const host::ObjectId fitting : Touching(group, equipment, kFittings))
                IdArray_AppendUnique(pieces, Touching(group, fitting, kPieces));
        }
        for (const host::ObjectId piece : pieces) {
            (void)GetPartAngleFromConnectPoints(piece, angle);
            host::Point3d nearest = position;
            (void)KxceComn_GetNearestConnectPoint(piece, position, nearest,
                                                  KXCONECT_LAYER.c_str());
            // The equipment itself stands at its own pieces' ends; the route leads to others.
            host::ObjectIdList found = EquipmentAtPoint(group, piece, nearest);
            std::erase(found, equipment);
            if (!found.empty()) {
                // The counts are summed per piece, so equipment reached over two pieces counts
                // twice.
                count += static_cast<int>(found.size());
                linked = true;
            }
        }
    }
    // Swapping with a temporary empties the caller's list and gives up its storage at the end of
    // the statement.
    host::ObjectIdList().swap(groups);
    return linked;
}
