// The route joining after an import.
#include "AddIn/KXIfc/rebuild/route_joining.h"

#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/rebuild/display_refresh.h"
#include "AddIn/KXIfc/rebuild/height_matching.h"
#include "AddIn/KXIfc/rebuild/part_kind.h"
#include "AddIn/KXIfc/rebuild/rebuild_strings.h"
#include "AddIn/KXIfc/rebuild/riser_symbol.h"
#include "AddIn/KXIfc/rebuild/route_piece_bindings.h"
#include "AddIn/KXIfc/rebuild/straight_piece_fitting.h"
#include "AddIn/KXIfc/routines/entity_geometry.h"
#include "AddIn/KXIfc/routines/entity_groups.h"
#include "AddIn/KXIfc/routines/group_list.h"
#include "AddIn/KXIfc/ui/progress_window.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/db/entities/polyline.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kxifc {

namespace {

// PartsByPoint also uses this as its cell width. Its search goes one cell to each side, which is
// enough only while a cell is at least as wide as the meeting tolerance.
constexpr double kMeetTolerance = 2.5;
constexpr int kStraightKind = 1;
constexpr int kRiserKind = 7;
// Equipment takes no part in the joining, neither as the part being processed nor as a neighbour;
// it only receives a host group of its own at the end if it has none.
constexpr int kEquipmentKind = 0;

bool IsRouteLine(int kind) { return kind == kStraightKind || kind == kRiserKind; }

bool SamePoint(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return a.DistanceTo(b) <= tolerance;
}

// Keeps the common library from regrouping route members while the joining works; the former
// option text comes back on every way out.
class NoAutoGroupScope {
public:
    // The member initializer runs before the body, so the kept text is the one from before the
    // overwrite.
    NoAutoGroupScope() : m_kept(sTarvoOptions) { sTarvoOptions = L"NotAutoGroup"; }
    ~NoAutoGroupScope() { sTarvoOptions = m_kept; }
    NoAutoGroupScope(const NoAutoGroupScope&) = delete;
    NoAutoGroupScope& operator=(const NoAutoGroupScope&) = delete;

private:
    std::wstring m_kept;
};

// A missing index yields a shared origin point, so callers can read ends 0 and 1 of a short list
// without a bounds check. The result refers into the list, so copy it before resizing that list.
const host::Point3d& PointAt(const std::vector<host::Point3d>& points, std::size_t i)
{
    static const host::Point3d kNone{};
    return i < points.size() ? points[i] : kNone;
}

// The offset of a rectangular riser beside neighbour j: half of W2 for views 3 and 4, half of
// W1 for 5 and 6, else 0.
double RiserOffset(host::ObjectId neighbour, int& view)
{
    view = GetDuctParaVsNo(neighbour);
    if (view == 3 || view == 4)
        return DuctParaNumber(neighbour, L"W2:") / 2.0;
    if (view == 5 || view == 6)
        return DuctParaNumber(neighbour, L"W1:") / 2.0;
    // Zero also tells ProcessPart to compare the imported points directly, without an offset.
    return 0.0;
}

// Builds one test point from the two ends of j: plan position from one end, height from the other
// less the offset. With j from (0,0,3000) to (1000,0,3000), view 3 and an offset of 200, the test
// point is (0,0,2800), and one end of t must lie within the tolerance of it.
bool OffsetMeet(const std::vector<host::Point3d>& t, const std::vector<host::Point3d>& j,
                int view, double offset)
{
    host::Point3d test;
    if (view == 3 || view == 4)
        test = {PointAt(j, 0).x, PointAt(j, 0).y, PointAt(j, 1).z - offset};
    else
        test = {PointAt(j, 1).x, PointAt(j, 1).y, PointAt(j, 0).z - offset};
    return SamePoint(PointAt(t, 0), test, kMeetTolerance) ||
           SamePoint(PointAt(t, 1), test, kMeetTolerance);
}

// Used for heights and slopes as well as lengths; a failed write goes unreported.
void WriteLength(host::ObjectId id, const wchar_t* attribute, double value, int decimals)
{
    (void)SetAttributeValue(id, attribute, FormatFixedNumber(value, decimals));
}

// j merged into riser t: the merged riser runs between the pair of ends farthest apart.
void MergeRisers(std::size_t t, std::size_t j, std::vector<std::vector<host::Point3d>>& points,
                 host::ObjectIdList& ids)
{
    // For a riser S401 is read as the bottom height and S304 as the length, so the top is their
    // sum. All heights are read before the first write, because the writes below change the same
    // attributes of t.
    const double tb = AttrNumber(ids[t], L"S401"), tt = tb + AttrNumber(ids[t], L"S304");
    const double jb = AttrNumber(ids[j], L"S401"), jt = jb + AttrNumber(ids[j], L"S304");
    // In order: bottom to bottom, bottom of t to top of j, top of t to bottom of j, top to top.
    const double bb = std::fabs(jb - tb), bt = std::fabs(jt - tb), tbj = std::fabs(jb - tt),
                 ttj = std::fabs(jt - tt);
    double start = 0, end = 0;
    bool fromBottom = true, toBottom = true;
    // With t from 0 to 3000 and j from 3000 to 5000 the distances are 3000, 5000, 0 and 2000. The
    // second wins, so t gets S401 0 and S304 5000.
    if (bb > bt && bb > tbj && bb > ttj) {
        start = tb, end = jb;
    } else if (bt > bb && bt > tbj && bt > ttj) {
        start = tb, end = jt, toBottom = false;
    } else if (tbj > bb && tbj > bt && tbj > ttj) {
        start = tt, end = jb, fromBottom = false;
    } else {
        start = tt, end = jt, fromBottom = false, toBottom = false;
    }
    WriteLength(ids[t], L"S401", start, 2);
    WriteLength(ids[t], L"S304", end - start, 2);
    std::vector<host::Point3d>& own = points[t];
    // Index 0 counts as the bottom end and 1 as the top. The end of t that became the start stays,
    // and the far end of j replaces the other one, so later meetings are tested against the merged
    // riser.
    const host::Point3d taken = PointAt(points[j], toBottom ? 0 : 1);
    const std::size_t at = fromBottom ? 1 : 0;
    if (own.size() <= at)
        own.resize(at + 1);
    own[at] = taken;
    (void)RuleComn_eraseAll(ids[j]);
    // The slot is nulled, not removed, so that ids and points stay aligned by index; the loops
    // skip null ids.
    ids[j] = {};
}

// Riser t cut at the bottom of j.
void CutRiser(host::ObjectId t, host::ObjectId j)
{
    const double tb = AttrNumber(t, L"S401"), tt = tb + AttrNumber(t, L"S304");
    const double jb = AttrNumber(j, L"S401");
    // The longer part of t survives, and an even split keeps the lower one. With t from 0 to 3000,
    // a j bottom at 300 leaves 300 to 3000 (S401 300, S304 2700); a j bottom at 2800 leaves 0 to
    // 2800, with S401 untouched.
    if (std::fabs(tt - jb) > std::fabs(jb - tb)) {
        WriteLength(t, L"S401", jb, 2);
        WriteLength(t, L"S304", tt - jb, 2);
    } else {
        WriteLength(t, L"S304", jb - tb, 2);
    }
}

void TakeLineStyle(host::ObjectId from, host::ObjectId to)
{
    std::wstring layer, linetype;
    int weight = 0, colour = 0;
    // A nonzero result means the style could not be read, and the target then keeps its own.
    if (RootComn_GetRootLineInfo(from, nullptr, layer, linetype, weight, colour) == 0)
        KxComn_ExChangeProperties(to, layer.c_str(), linetype.c_str(), weight, colour, 0, 0);
}

// A red rectangle around two fittings whose imported points meet but whose blocks do not.
void MarkBreak(host::ObjectId a, host::ObjectId b)
{
    host::Extents3d box;
    AddBestFitExtents(a, box);
    AddBestFitExtents(b, box);
    // AddBestFitExtents adds nothing for an entity that is no block reference or has no extents,
    // so the box can still be empty here.
    if (!box.IsValid())
        return;
    auto mark = std::make_unique<host::Polyline>();
    const host::Point3d lo = box.Min(), hi = box.Max();
    // The corners run round the box in order, since the closed polyline joins them as listed;
    // heights are dropped.
    const host::Point2d corners[] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i)
        (void)mark->AddVertexAt(i, corners[i]);
    (void)mark->SetClosed(true);
    (void)mark->SetColorIndex(1);
    (void)mark->SetConstantWidth(30.0);
    std::unique_ptr<host::Entity> entity = std::move(mark);
    host::ObjectId added;
    (void)hostutil::AddToModelSpace(entity, added);
}

// The parts found by their imported points: cells as wide as the meeting tolerance, so that two
// points that meet lie in the same cell or in neighbouring ones. A part whose points change keeps
// its old ones too; a part found is still checked point by point, so more found is no harm.
class PartsByPoint {
public:
    // A part with an empty point list enters no cell, so Near does not return it.
    PartsByPoint(const std::vector<std::vector<host::Point3d>>& points, std::size_t parts)
    {
        for (std::size_t i = 0; i < parts && i < points.size(); ++i)
            for (const host::Point3d& point : points[i])
                Add(i, point);
    }

    // One part may be entered many times, even in the same cell; Near removes the repeats.
    void Add(std::size_t part, const host::Point3d& point)
    {
        if (const auto cell = CellOf(point))
            m_cells[*cell].push_back(part);
        else
            m_everywhere.push_back(part);  // a point no cell holds is near every other
    }

    // The parts with a point near one of points, in ascending order, each once.
    std::vector<std::size_t> Near(const std::vector<host::Point3d>& points) const
    {
        std::vector<std::size_t> found = m_everywhere;
        for (const host::Point3d& point : points) {
            const auto cell = CellOf(point);
            // A query point without a cell cannot be narrowed down, so every indexed part becomes
            // a candidate and the remaining points could add nothing.
            if (!cell) {
                found = All();
                break;
            }
            // Meeting points can straddle a cell border: x 2.4 lies in cell 0 and x 2.6 in cell 1,
            // though they are 0.2 apart. Hence the 27 cells around the point are searched.
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy)
                    for (long long dz = -1; dz <= 1; ++dz)
                        if (const auto it =
                                m_cells.find({cell->x + dx, cell->y + dy, cell->z + dz});
                            it != m_cells.end())
                            found.insert(found.end(), it->second.begin(), it->second.end());
        }
        // The ascending order is more than tidiness: ProcessPart handles neighbours in index order
        // and runs a binary search on this list after a merge.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    struct Cell {
        long long x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const
        {
            const std::hash<long long> hash;
            // Each axis is scaled differently before the XOR; a plain XOR would give cells such as
            // (1,2,0) and (2,1,0) the same hash.
            return hash(c.x) ^ (hash(c.y) * 0x9E3779B97F4A7C15ull) ^
                   (hash(c.z) * 0xC2B2AE3D27D4EB4Full);
        }
    };

    static std::optional<Cell> CellOf(const host::Point3d& point)
    {
        constexpr double kLimit = 1e15;  // cells of coordinates far beyond a drawing's overflow
        const double at[] = {point.x / kMeetTolerance, point.y / kMeetTolerance,
                             point.z / kMeetTolerance};
        // NaN, infinity and huge values are turned away before the conversion below, as converting
        // a double outside the range of long long is undefined. The limit also leaves room for the
        // step of one cell in Near.
        for (const double v : at)
            if (!std::isfinite(v) || std::fabs(v) > kLimit)
                return std::nullopt;
        // Floor keeps the cells equally wide across zero: x -1 falls in cell -1 and x 1 in cell 0.
        return Cell{static_cast<long long>(std::floor(at[0])),
                    static_cast<long long>(std::floor(at[1])),
                    static_cast<long long>(std::floor(at[2]))};
    }

    // Unsorted and with repeats; Near puts the result in order.
    std::vector<std::size_t> All() const
    {
        std::vector<std::size_t> all = m_everywhere;
        for (const auto& [cell, parts] : m_cells)
            all.insert(all.end(), parts.begin(), parts.end());
        return all;
    }

    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> m_cells;
    std::vector<std::size_t> m_everywhere;
};

// Joins part t to the parts it meets. Group membership and riser changes are settled neighbour by
// neighbour, while the fitting of a straight t waits until the loop has gathered all its
// neighbours. The caller runs this for each part in turn, so a pair can come up from both sides.
void ProcessPart(std::size_t t, std::vector<std::vector<host::Point3d>>& points,
                 host::ObjectIdList& ids, GroupList& sets, bool breakMarks, PartsByPoint& near)
{
    const host::ObjectId tid = ids[t];
    const int k = RouteKind(tid);
    const int u = PipePartKind(tid);
    const bool rectangularRiser =
        k == 2 && u == kRiserKind && AttrText(tid, L"S016") == L"KAKU";
    host::ObjectIdList straightNeighbours;
    // Set by an offset meeting or by a cut; either one keeps the riser from being rebuilt at the
    // end.
    bool trimmed = false;
    // Only a rectangular riser meets parts away from its points: any other part is compared
    // with the parts near its points alone, in the order of all of them.
    std::vector<std::size_t> candidates;
    const auto findCandidates = [&] {
        if (rectangularRiser) {
            candidates.resize(ids.size());
            std::iota(candidates.begin(), candidates.end(), std::size_t{0});
        } else {
            candidates = near.Near(points[t]);
        }
    };
    findCandidates();
    // The index moves on as the entry is read, so each continue below is free to skip, and the
    // merge branch can set it back to 0 for a new list.
    for (std::size_t c = 0; c < candidates.size();) {
        const std::size_t j = candidates[c++];
        // Null ids belong to risers already merged into another one.
        if (j >= ids.size() || j == t || ids[j].IsNull() || ids[t].IsNull())
            continue;
        const host::ObjectId jid = ids[j];
        int view = 0;
        const double offset = rectangularRiser ? RiserOffset(jid, view) : 0.0;
        bool meet = false;
        if (offset == 0.0) {
            meet = PointListsMeet(points[t], points[j]);
        } else {
            meet = OffsetMeet(points[t], points[j], view, offset);
            // This comes before the kind checks, so a neighbour that is then passed over still
            // counts.
            if (meet)
                trimmed = true;
        }
        if (!meet)
            continue;
        const int ju = PipePartKind(jid);
        // Routes hold one route kind only. A fitting that meets a straight piece or riser is
        // passed over here, because the pair is handled when the line itself is t.
        if (ju == kEquipmentKind || RouteKind(jid) != k || (!IsRouteLine(u) && IsRouteLine(ju)))
            continue;
        // Looked up again for each neighbour, since an earlier one may have put t into a group or
        // merged its group. A negative index means no group; two parts already in the same group
        // need nothing.
        const int ts = sets.GroupOf(tid), js = sets.GroupOf(jid);
        if (ts < 0 && js < 0) {
            const int made = sets.NewGroup();
            sets.AddToGroup(made, tid);
            sets.AddToGroup(made, jid);
        } else if (js < 0) {
            sets.AddToGroup(ts, jid);
        } else if (ts < 0) {
            sets.AddToGroup(js, tid);
        } else if (ts != js) {
            sets.MergeGroups(js, ts);
        }
        // After the filter above, t is a route line whenever either part is one, so the else
        // branch sees pairs of fittings only.
        if (IsRouteLine(u) || IsRouteLine(ju)) {
            if (k == 1)
                TakeLineStyle(tid, jid);
            if (u == kStraightKind)
                straightNeighbours.push_back(jid);
            // A KAKU riser has its heights matched to the neighbour and is neither merged nor cut,
            // even when the neighbour is a riser too.
            if (u == kRiserKind && AttrText(tid, L"S016") == L"KAKU") {
                (void)MatchRectDuctHeights(tid, jid);
            } else if (u == kRiserKind && ju == kRiserKind) {
                MergeRisers(t, j, points, ids);
                // the merged riser has a new end: the parts near it are found again, those
                // after this one still to come
                for (const host::Point3d& point : points[t])
                    near.Add(t, point);
                findCandidates();
                // Drops the parts up to j, which this pass has already gone by. After a merge with
                // j = 7, a new list of 2, 7, 9, 12 becomes 9, 12. The binary search relies on the
                // ascending order that findCandidates gives.
                candidates.erase(candidates.begin(),
                                 std::upper_bound(candidates.begin(), candidates.end(), j));
                c = 0;
            } else if (u == kRiserKind) {
                CutRiser(tid, jid);
                trimmed = true;
            }
        } else if (breakMarks && !ShareConnectPoint(tid, jid)) {
            MarkBreak(tid, jid);
        }
    }
    // A merged riser still comes here, as merging does not set the flag, so it is rebuilt at its
    // new length. A pipe riser is left alone when the plug-in offers no maker for it.
    if (u == kRiserKind && !trimmed) {
        if (k == 1 && VerticalPipeMakerBound()) {
            (void)MakeVerticalPipe(tid);
        } else if (k == 2) {
            (void)RebuildRiserSymbol(tid);
            (void)RuleComn_blockRefresh(tid);
            RefreshDisplay();
        }
    }
    if (u == kStraightKind && !straightNeighbours.empty()) {
        (void)FitStraightPieceToNeighbours(tid, straightNeighbours);
        // Has to follow the fitting: the slope is worked out from the length points of the rebuilt
        // block, and its S304 replaces the one the fitting wrote.
        if (AttrNumber(tid, L"S402") != 0.0)
            RecomputeSlope(tid, straightNeighbours);
    }
}

}  // namespace

// An empty list on either side gives false.
bool PointListsMeet(const std::vector<host::Point3d>& a, const std::vector<host::Point3d>& b)
{
    for (const host::Point3d& p : a)
        for (const host::Point3d& q : b)
            if (SamePoint(p, q, kMeetTolerance))
                return true;
    return false;
}

void RecomputeSlope(host::ObjectId piece, const host::ObjectIdList& neighbours)
{
    std::vector<host::Point3d> lengthPoints;
    (void)KxComn_GetConnectPoint(piece, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
    if (lengthPoints.size() < 2 || neighbours.empty())
        return;
    const host::Point3d p0 = lengthPoints[0], p1 = lengthPoints[1];
    double h0 = 0.0, h1 = 0.0;
    // Without both end heights nothing is written, and the piece keeps its former slope, length
    // and height.
    if (!SlopeHeightAt(piece, p0, h0) || !SlopeHeightAt(piece, p1, h1))
        return;
    double start = 0, end = 0, length = 0;
    // The end nearer the single neighbour takes that neighbour's S401, the other keeps its own
    // slope height. With p0 at x 0, p1 at x 1000, a neighbour at x -50 of height 2600 and h1 2590,
    // the length is 1050, S402 is -0.00952 and S401 is 2595.
    if (neighbours.size() == 1) {
        const host::Point3d at = InsertionPointOf(neighbours[0]);
        const double hn = AttrNumber(neighbours[0], L"S401");
        if (at.DistanceTo(p0) < at.DistanceTo(p1)) {
            start = hn, end = h1, length = at.DistanceTo(p1);
        } else {
            start = h0, end = hn, length = at.DistanceTo(p0);
        }
    } else {
        host::ObjectId first = neighbours[0], second = neighbours[1];
        // The neighbour nearer p0 goes first, so the sign of the slope runs from p0 to p1 whatever
        // order the neighbours were found in. Neighbours beyond the second are ignored.
        if (InsertionPointOf(first).DistanceTo(p0) > InsertionPointOf(second).DistanceTo(p0))
            std::swap(first, second);
        start = AttrNumber(first, L"S401");
        end = AttrNumber(second, L"S401");
        length = InsertionPointOf(first).DistanceTo(InsertionPointOf(second));
    }
    // Coinciding points would make the slope a division by zero.
    if (length <= 0.0)
        return;
    WriteLength(piece, L"S304", length, 2);
    WriteLength(piece, L"S402", (end - start) / length, 5);
    // On a straight piece S401 is the height halfway along, unlike on a riser, where it is the
    // bottom.
    WriteLength(piece, L"S401", (start + end) / 2.0, 2);
}

void JoinRebuiltParts(std::vector<std::vector<host::Point3d>>& pointLists, host::ObjectIdList& ids,
                      CProgressWnd* progress)
{
    // Must stay a named local: it has to live until the groups at the end of the function are
    // made.
    const NoAutoGroupScope noAutoGroup;
    // ProcessPart indexes the lists by part number unchecked, so parts without a list get an empty
    // one.
    if (pointLists.size() < ids.size())
        pointLists.resize(ids.size());
    if (progress) {
        (void)progress->SetPos(0);
        progress->SetRange(0, static_cast<int>(ids.size()) - 1, 1);
        progress->SetText(rebuild_text::kAdjustingRoutes);
    }
    const bool breakMarks = ImportOption(L"IFCCONNECT") == L"BREAK";
    // The index copies the part numbers into cells and does not follow later changes to the lists;
    // whoever moves a point must call Add, as the riser merge does.
    PartsByPoint near(pointLists, ids.size());
    GroupList sets;
    for (std::size_t o = 0; o < ids.size(); ++o) {
        if (progress) {
            (void)progress->StepIt();
            progress->PeekAndPump();
        }
        if (ids[o].IsNull() || PipePartKind(ids[o]) == kEquipmentKind)
            continue;
        ProcessPart(o, pointLists, ids, sets, breakMarks, near);
    }
    sets.MakeGroups();
    // Runs after MakeGroups, so that joined parts can already be found in their route group and
    // only those left over, equipment among them, get a group of their own.
    for (const host::ObjectId id : ids)
        if (!id.IsNull() && FindOwningGroup(id).IsNull())
            (void)NewGroupWithEntity(id);
}

}  // namespace kxifc
