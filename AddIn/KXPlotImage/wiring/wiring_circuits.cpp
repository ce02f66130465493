/*
 * Finds which wiring records follow one another and hands wire specs back along the finished
 * circuits. Everything works on the shared record lists: FindConnectedRecords looks for a
 * neighbour by the current ends, then by the drawn ends, and then through a part such as a riser,
 * and it moves ends and sets used marks as it goes, so the order of calls affects what later calls
 * find. FindCircuitStartRecords gives the records to begin from and changes nothing.
 * PropagateSpecifications comes last, once WiringCircuits holds the circuits as indices into the
 * pieces.
 */
#include "AddIn/KXPlotImage/wiring/wiring_circuits.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/pickup/part_checks.h"
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace kxplot {

namespace wiring_circuits_local {

// End 0 is the start and any other value the end, so callers check the number first.
host::Point3d& EndOf(WiringWalkRecord& record, int end)
{
    return end == 0 ? record.start : record.end;
}

// Moves an end of a record in plan (its height stays) and its working copy with it.
void MoveEnd(WiringWalkRecord& record, int end, const host::Point3d& to, bool withHeight = false)
{
    host::Point3d& p = EndOf(record, end);
    // The drawn ends are left alone; the searches still compare against them after an end has
    // moved.
    p = {to.x, to.y, withHeight ? to.z : p.z};
    if (end == 0) {
        record.planStartX = p.x;
        record.planStartY = p.y;
    } else {
        record.planEndX = p.x;
        record.planEndY = p.y;
    }
}

bool EndsLineUpWithDrawnEnds(const WiringWalkRecord& r)
{
    // Tells whether the ends as they now stand still line up with the ends as drawn.
    return CollinearTouch(r.start, r.end, r.drawnStart, r.drawnEnd);
}

bool OnAnyArcMiddle(const host::Point3d& p)
{
    for (const WiringWalkRecord& r : WiringRecords().pieces)
        if (r.shape == 2 && OnSegment(p, r.start, r.end))
            return true;
    return false;
}

WiringWalkRecord MetCopy(const WiringWalkRecord& met, int matchedEnd)
{
    // Carries just the fields set here, the rest keep their defaults. Changing the copy does not
    // change the list; index leads back to the real record.
    WiringWalkRecord copy;
    copy.shape = met.shape;
    copy.index = met.index;
    copy.recordClass = met.recordClass;
    copy.start = met.start;
    copy.end = met.end;
    copy.matchedEnd = matchedEnd;
    return copy;
}

// The first arc end segment of the two records after `middle` that ends at the point.
void UseArcEndAt(int middle, const host::Point3d& point)
{
    std::vector<WiringWalkRecord>& pieces = WiringRecords().pieces;
    // Relies on the list order: an arc's middle is followed directly by its end segments, so for a
    // middle at 7 the records 8 and 9 are tried. The mark keeps the segment out of later searches.
    for (int k = middle + 1; k <= middle + 2 && static_cast<std::size_t>(k) < pieces.size(); ++k) {
        WiringWalkRecord& r = pieces[static_cast<std::size_t>(k)];
        if (r.shape == 3 && (SamePlanPoint(r.start, point) || SamePlanPoint(r.end, point))) {
            r.used = 1;
            r.arcEndUsed = 1;
            return;
        }
    }
}

bool FirstSearch(int a, int end, std::vector<WiringWalkRecord>& result, int& atPart)
{
    std::vector<WiringWalkRecord>& pieces = WiringRecords().pieces;
    // The first record in list order that fits wins, and the search adds one record at most.
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        WiringWalkRecord& A = pieces[static_cast<std::size_t>(a)];
        const host::Point3d p = EndOf(A, end);
        WiringWalkRecord& J = pieces[j];
        if (static_cast<int>(j) == a || J.recordClass != 1 || J.used != 0)
            continue;
        if ((A.shape == 1 || A.shape == 2) && J.shape == 3)
            continue;  // arc ends are reached through their middle
        if (SamePlanPoint(p, J.start) || SamePlanPoint(p, J.end)) {
            // Two straights crossing an arc's middle do not meet there unless their ends line up.
            if (A.shape == 1 && J.shape == 1 && !EndsLineUpWithDrawnEnds(A) &&
                !EndsLineUpWithDrawnEnds(J) && OnAnyArcMiddle(p))
                continue;
            // The number kept is the end to leave by, not the one that was met: a record met at
            // its start gets 1.
            result.push_back(MetCopy(J, SamePlanPoint(p, J.start) ? 1 : 0));
            if (WiringEndAt(p))
                atPart = 1;
            // The end segment belongs to whichever of the two records is the arc, so the search
            // starts from J in the first case and from A in the second.
            if (A.shape == 1 && J.shape == 2)
                UseArcEndAt(static_cast<int>(j), p);
            else if (A.shape == 2 && J.shape == 1)
                UseArcEndAt(a, p);
            return true;
        }
        if (A.shape == 1 && J.shape == 2 && !EndsLineUpWithDrawnEnds(A) &&
            OnSegment(p, J.start, J.end)) {
            // A straight ending on an arc's middle segment goes on to the arc's end.
            const int matched = CollinearTouch(A.drawnStart, A.drawnEnd, A.drawnStart, J.start) ? 1
                                : CollinearTouch(A.drawnStart, A.drawnEnd, A.drawnStart, J.end) ? 0
                                                                                               : 1;
            // The arc end lying on the line of the straight as drawn is where the straight enters,
            // and the walk leaves by the other one. If neither lies on it, the arc's start is
            // taken as the entry.
            result.push_back(MetCopy(J, matched));
            // The one move that also takes over the height, so the straight's end coincides fully
            // with the arc's end.
            MoveEnd(A, end, matched == 1 ? J.start : J.end, true);
            return true;
        }
    }
    return false;
}

bool ShapesMeetByDrawnEnds(int a, int j)
{
    // Shapes are 1 straight, 2 arc middle, 3 arc end. Two records of the same shape never meet
    // here.
    return a == 1 ? (j == 2 || j == 3) : a == 2 ? (j == 1 || j == 3) : j == 1;
}

void SecondSearch(int a, int end, std::vector<WiringWalkRecord>& result)
{
    std::vector<WiringWalkRecord>& pieces = WiringRecords().pieces;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        WiringWalkRecord& A = pieces[static_cast<std::size_t>(a)];
        WiringWalkRecord& J = pieces[j];
        if (static_cast<int>(j) == a || J.recordClass != 1 || J.used != 0 ||
            !ShapesMeetByDrawnEnds(A.shape, J.shape))
            continue;
        // Compares the ends as drawn, since the current ends have already failed to meet anything
        // in the first search.
        const host::Point3d drawn = end == 0 ? A.drawnStart : A.drawnEnd;
        const bool atStart = SamePlanPoint(drawn, J.drawnStart);
        if (!atStart && !SamePlanPoint(drawn, J.drawnEnd))
            continue;
        WiringWalkRecord copy = MetCopy(J, atStart ? 1 : 0);
        // The copy is passed on as an arc middle even when the record found is a straight or an
        // arc end.
        copy.shape = 2;
        result.push_back(copy);
        if (A.shape == 1) {
            // The straight is stretched over the arc piece to its far end. If the piece's drawn
            // start was met, the straight's end goes to the piece's current end, and the piece
            // counts as used up.
            MoveEnd(A, end, atStart ? J.end : J.start);
            J.used = 1;
            J.arcEndUsed = 1;
        } else if (J.shape == 1) {
            // In the opposite case the straight is the one found: its near end is pulled back to
            // the arc's drawn end. Between two arc records nothing is moved or marked.
            MoveEnd(J, atStart ? 0 : 1, drawn);
            J.used = 1;
        }
        return;
    }
}

std::vector<host::Point3d> PartOutline(const WiringWalkRecord& part)
{
    std::vector<host::Point3d> points;
    host::Matrix3d transform;
    host::ObjectId block;
    {
        // The inner scope closes the reference before the block definition is opened. If it can't
        // be read, the outline is empty and the part has no sides to meet.
        auto ref = host::OpenForRead<host::BlockReference>(part.object);
        if (!ref)
            return points;
        transform = ref->BlockTransform();
        block = ref->BlockRecordId();
    }
    if (GetPartOutlineSegments(block, transform, points) < 0)
        points.clear();
    return points;
}

bool Listed(const std::vector<int>& indices, int index)
{
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

bool OnOutlineSegment(const std::vector<host::Point3d>& outline, std::size_t k,
                      const host::Point3d& p)
{
    // Outline points come in pairs: side 3 is points 6 and 7.
    return OnSegment(p, outline[2 * k], outline[2 * k + 1]);
}

bool IsHiddenLineLayer(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXHIDE_LAYER) || host::EqualCaseless(layer, KXSUBHIDE_LAYER);
}

void AppendSegment(std::vector<host::Point3d>& points, host::Point3d a, host::Point3d b,
                   const host::Matrix3d& transform)
{
    // Flattened in block coordinates, before the transform, so a height in the transform itself
    // still reaches the result.
    a.z = 0.0;
    b.z = 0.0;
    points.push_back(transform * a);
    points.push_back(transform * b);
}

}  // namespace wiring_circuits_local
using namespace wiring_circuits_local;

// The inner lists hold positions in WiringRecords().pieces, so they are valid only while that list
// keeps its order and size.
std::vector<std::vector<int>>& WiringCircuits()  // main thread only
{
    static std::vector<std::vector<int>> circuits;
    return circuits;
}

// Returns the number of records found, or -1 for a bad end or index. The result and atPart are
// reset in either case, so callers can't accumulate over several calls.
int FindConnectedRecords(int a, int end, std::vector<WiringWalkRecord>& result, int& atPart)
{
    result.clear();
    atPart = 0;
    std::vector<WiringWalkRecord>& pieces = WiringRecords().pieces;
    if ((end != 0 && end != 1) || pieces.empty() || a < 0 ||
        static_cast<std::size_t>(a) >= pieces.size())
        return -1;
    if (!FirstSearch(a, end, result, atPart))
        SecondSearch(a, end, result);
    const std::vector<WiringWalkRecord>& parts = WiringRecords().parts;
    // Runs even after a direct neighbour was found, and from the end as the searches left it. The
    // first part that connects anything is the only one used.
    for (std::size_t p = 0; p < parts.size(); ++p) {
        std::vector<int> indices, ends;
        if (ConnectThroughPart(a, end, static_cast<int>(p), indices, ends) <= 0)
            continue;
        for (std::size_t k = 0; k < indices.size(); ++k) {
            // A piece met directly may also end on the part; comparing the index keeps it from
            // being entered twice.
            const bool known = std::any_of(result.begin(), result.end(), [&](const WiringWalkRecord& r) {
                return r.index == indices[k];
            });
            if (!known)
                result.push_back(MetCopy(pieces[static_cast<std::size_t>(indices[k])], ends[k]));
        }
        // Risers and stub-outs lead on; other parts end the circuit's run there.
        atPart = parts[p].riserEnd == 1 ? 0 : 1;
        break;
    }
    return static_cast<int>(result.size());
}

// The two output lists run in parallel: a piece's index, and the end by which to leave it. Returns
// their length, or -1 when the piece or part doesn't qualify. Both A and the pieces met have their
// ends drawn in to the part's insertion point.
int ConnectThroughPart(int a, int end, int partIndex, std::vector<int>& indices,
                       std::vector<int>& ends)
{
    indices.clear();
    ends.clear();
    WiringRecordLists& lists = WiringRecords();
    if (lists.pieces.empty() || a < 0 || static_cast<std::size_t>(a) >= lists.pieces.size() ||
        partIndex < 0 || static_cast<std::size_t>(partIndex) >= lists.parts.size())
        return -1;
    const WiringWalkRecord& part = lists.parts[static_cast<std::size_t>(partIndex)];
    if (part.recordClass != 2 || part.connectPointCount <= 0)
        return -1;
    WiringWalkRecord& A = lists.pieces[static_cast<std::size_t>(a)];
    // Must be a copy: A's end may move to the insertion point below, while the outline test
    // further down still needs the place where the piece met the part.
    const host::Point3d p = EndOf(A, end);
    // Assumes connectPointCount is no larger than extraPoints; it isn't checked here.
    const auto connects = std::vector<host::Point3d>(
        part.extraPoints.begin(), part.extraPoints.begin() + part.connectPointCount);

    const bool onConnectPoint = std::any_of(connects.begin(), connects.end(),
                                            [&](const host::Point3d& c) { return SamePlanPoint(p, c); });
    if (onConnectPoint) {
        MoveEnd(A, end, part.start);
        // Stored as the end number plus one: 1 for the start, 2 for the end.
        A.movedEnd = end == 0 ? 1 : 2;
        // Set but never cleared on A, so a riser mark gained earlier stays. The pieces met below
        // take the part's value whatever they had.
        if (part.riserEnd == 1)
            A.riserEnd = 1;
        // Includes the connection point A came in by, so other pieces ending there join too. A
        // piece with both ends on connection points is listed once, by its start.
        for (const host::Point3d& c : connects)
            for (WiringWalkRecord& m : lists.pieces) {
                if (m.used != 0 || m.index == a || Listed(indices, m.index))
                    continue;
                const int metEnd = SamePlanPoint(m.start, c) ? 0 : SamePlanPoint(m.end, c) ? 1 : -1;
                if (metEnd < 0)
                    continue;
                indices.push_back(m.index);
                ends.push_back(metEnd == 0 ? 1 : 0);
                MoveEnd(m, metEnd, part.start);
                m.movedEnd = metEnd == 0 ? 1 : 2;
                m.riserEnd = part.riserEnd;
            }
    }
    // Raceways need no connection point; it is enough to end on the part's outline. Only pieces of
    // the same raceway kind are taken.
    if (A.racewayKind != 0) {
        const std::vector<host::Point3d> outline = PartOutline(part);
        const std::size_t segments = outline.size() / 2;
        std::size_t entry = segments;
        for (std::size_t k = 0; k < segments && entry == segments; ++k)
            if (OnOutlineSegment(outline, k, p))
                entry = k;
        if (entry < segments) {
            MoveEnd(A, end, part.start);
            for (std::size_t k = 0; k < segments; ++k) {
                // Pieces on the side A entered by are left out. On a four-sided box entered by
                // side 0, at most one piece each comes from sides 1, 2 and 3.
                if (k == entry)
                    continue;
                for (WiringWalkRecord& m : lists.pieces) {
                    if (m.index == a || m.used != 0 || m.racewayKind != A.racewayKind ||
                        Listed(indices, m.index))
                        continue;
                    const int metEnd = OnOutlineSegment(outline, k, m.start) ? 0
                                       : OnOutlineSegment(outline, k, m.end) ? 1
                                                                             : -1;
                    if (metEnd < 0)
                        continue;
                    indices.push_back(m.index);
                    ends.push_back(metEnd == 0 ? 1 : 0);
                    MoveEnd(m, metEnd, part.start);
                    break;  // one piece per side
                }
            }
        }
    }
    return static_cast<int>(indices.size());
}

// Returns how many records a circuit can start with from the point, 0 when there are none. As
// above, ends holds the end to leave by.
int FindCircuitStartRecords(const host::Point3d& point, std::vector<int>& indices,
                            std::vector<int>& ends)
{
    indices.clear();
    ends.clear();
    const WiringRecordLists& lists = WiringRecords();
    if (lists.pieces.empty())
        return 0;
    for (const WiringWalkRecord& r : lists.pieces) {
        if (r.used != 0)
            continue;
        if (SamePlanPoint(r.start, point) || SamePlanPoint(r.end, point)) {
            indices.push_back(r.index);
            ends.push_back(SamePlanPoint(r.start, point) ? 1 : 0);
            // An arc middle closes the list: records found before it stay, later ones, including
            // its own end segments, are not looked at.
            if (r.shape == 2)
                break;
        }
    }
    // Parts are considered only when no unused piece ends on the point itself.
    if (!indices.empty())
        return static_cast<int>(indices.size());
    for (const WiringWalkRecord& part : lists.parts) {
        const std::vector<host::Point3d> outline = PartOutline(part);
        const std::size_t segments = outline.size() / 2;
        std::size_t entry = segments;
        for (std::size_t k = 0; k < segments && entry == segments; ++k)
            if (OnOutlineSegment(outline, k, point))
                entry = k;
        // The first part whose outline carries the point decides the result, even if no piece is
        // found on its other sides.
        if (entry < segments) {
            bool first = true;
            for (std::size_t k = 0; k < segments; ++k) {
                if (k == entry)
                    continue;
                for (const WiringWalkRecord& r : lists.pieces) {
                    if (r.used != 0 || Listed(indices, r.index))
                        continue;
                    // The first side handled also takes pieces ending on the insertion point.
                    const auto lies = [&](const host::Point3d& q) {
                        return OnOutlineSegment(outline, k, q) ||
                               (first && SamePlanPoint(q, part.start));
                    };
                    // Already the end to leave by, not the end met: a piece whose start lies on
                    // the side gets 1.
                    const int metEnd = lies(r.start) ? 1 : lies(r.end) ? 0 : -1;
                    if (metEnd < 0)
                        continue;
                    indices.push_back(r.index);
                    ends.push_back(metEnd);
                    break;
                }
                // Cleared after the first side handled, whether or not it gave a piece. With the
                // point on side 0 that is side 1; with the point on any other side it is side 0.
                first = false;
            }
            break;
        }
        // A point on a part's insertion point ends the search as well, so parts later in the list
        // are not tried.
        if (SamePlanPoint(point, part.start))
            break;
    }
    return static_cast<int>(indices.size());
}

// Gives two points per side and returns the number of points, not of sides: a closed rectangle
// gives 8. An unreadable definition gives -1; one without usable entities gives 0.
int GetPartOutlineSegments(host::ObjectId blockDefinition, const host::Matrix3d& transform,
                           std::vector<host::Point3d>& points)
{
    points.clear();
    auto definition = host::OpenForRead<host::BlockRecord>(blockDefinition);
    if (!definition)
        return -1;
    for (host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || IsHiddenLineLayer(entity->Layer()))
            continue;
        // Opened generally just to read the layer, and closed before the same entity is opened
        // again by its class.
        entity.Close();
        if (auto line = host::OpenForRead<host::Line>(id)) {
            AppendSegment(points, line->Start(), line->End(), transform);
        } else if (auto polyline = host::OpenForRead<host::Polyline>(id)) {
            const int count = polyline->NumVerts();
            // Four vertices give four sides when closed, the last joining vertex 3 to (3 + 1) % 4
            // = 0, and three when open. One vertex left open gives none.
            const int segments = polyline->Closed() ? count : count - 1;
            for (int i = 0; i < segments; ++i) {
                const auto a = polyline->PointAt(i);
                const auto b = polyline->PointAt((i + 1) % count);
                if (a && b)
                    AppendSegment(points, *a, *b, transform);
            }
        } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
            const host::Point3d c = circle->Center();
            const double r = circle->Radius();
            // A circle becomes a four-sided outline through its quarter points: centre (0, 0) with
            // radius 10 gives sides between (10, 0), (0, 10), (-10, 0) and (0, -10).
            const host::Point3d quarter[] = {{c.x + r, c.y, 0}, {c.x, c.y + r, 0},
                                             {c.x - r, c.y, 0}, {c.x, c.y - r, 0}};
            for (int i = 0; i < 4; ++i)
                AppendSegment(points, quarter[i], quarter[(i + 1) % 4], transform);
        }
    }
    return static_cast<int>(points.size());
}

// Returns -1 without circuits, 1 when every record in them is settled, and 0 when some are still
// open after the last pass. Here used means settled; the searches use the same field to skip
// pieces, so it must be back at 0 for records that are to be filled.
int PropagateSpecifications()
{
    const std::vector<std::vector<int>>& circuits = WiringCircuits();
    if (circuits.empty())
        return -1;
    std::vector<WiringWalkRecord>& pieces = WiringRecords().pieces;
    const auto record = [&](int n) -> WiringWalkRecord& {
        return pieces[static_cast<std::size_t>(n)];
    };
    const auto takeSpecs = [&](WiringWalkRecord& to, const std::vector<int>& from) {
        // Collected apart so that the sources are fully read before the target is cleared.
        // Successors with A from circuit 2 and B, C from circuit 3 give A, B, C with 2, 3, 3. The
        // limit also keeps the copy below within the target, whose arrays must hold kMaxWireSpecs
        // entries.
        std::vector<std::wstring> specs;
        std::vector<int> circuitsOf;
        for (int n : from) {
            const WiringWalkRecord& s = record(n);
            for (int k = 0; k < s.wireSpecCount && specs.size() < kMaxWireSpecs; ++k) {
                specs.push_back(s.wireSpecs[static_cast<std::size_t>(k)]);
                circuitsOf.push_back(s.wireSpecCircuits[static_cast<std::size_t>(k)]);
            }
        }
        std::fill(to.wireSpecs.begin(), to.wireSpecs.end(), std::wstring());
        std::fill(to.wireSpecCircuits.begin(), to.wireSpecCircuits.end(), -1);
        std::copy(specs.begin(), specs.end(), to.wireSpecs.begin());
        std::copy(circuitsOf.begin(), circuitsOf.end(), to.wireSpecCircuits.begin());
        to.wireSpecCount = static_cast<int>(specs.size());
        to.used = 1;
    };
    const bool wireCountTexts = LegendState().wireCountTextsWanted;
    // Circuits can wait for each other. If circuit 0 needs 1 and 1 needs 2, the first pass settles
    // 2, the second 1 and the third 0.
    for (int pass = 0; pass < 4; ++pass) {
        for (const std::vector<int>& circuit : circuits) {
            // From the back, so a record settled now can feed the ones before it in the same pass.
            for (auto it = circuit.rbegin(); it != circuit.rend(); ++it) {
                WiringWalkRecord& r = record(*it);
                if (r.used != 0)
                    continue;
                if (r.junctionRole == 1) {
                    if (r.racewayKind != 0 || r.successorCount < 2)
                        continue;
                    // More than three successors are cut to the first three.
                    const int count = r.successorCount >= 3 ? 3 : 2;
                    const std::vector<int> from(r.successors.begin(), r.successors.begin() + count);
                    const bool ready = std::all_of(from.begin(), from.end(),
                                                   [&](int n) { return record(n).used != 0; });
                    // With three successors not yet ready, the circuit is not held up: the records
                    // before the junction are still tried in this pass.
                    if (ready)
                        takeSpecs(r, from);
                    else if (count == 2)
                        break;  // this circuit waits for the next pass
                    continue;
                }
                // A record with its own wire count text and a junction role keeps the specs it has
                // and is settled without looking at its successors.
                if (!r.wireCountText.empty() && r.junctionRole != 0) {
                    r.used = 1;
                    continue;
                }
                if (r.successorCount == 1) {
                    const WiringWalkRecord& next = record(r.successors[0]);
                    // When wire count texts are wanted, a marked junction that is not a riser
                    // passes nothing back; the record before it keeps its own specs.
                    if (wireCountTexts && next.junctionMark != 0 && next.riserEnd == 0) {
                        r.used = 1;
                    } else if (next.used != 0) {
                        takeSpecs(r, {r.successors[0]});
                    } else {
                        break;
                    }
                }
            }
        }
        // Checked after each pass, so finished circuits return early. Records that no rule above
        // settles keep the result at 0.
        bool all = true;
        for (const std::vector<int>& circuit : circuits)
            for (int n : circuit)
                all = all && record(n).used != 0;
        if (all)
            return 1;
    }
    return 0;
}

}  // namespace kxplot
