// Fittings at the ends of duct pieces.
#include "tarvo/routeedit/section/duct_piece_fittings.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Finds the fittings at the ends of a duct piece, puts them in the order of its ends and supplies
// the points where the piece should stop. NearCandidates narrows a run to the parts close by, the
// connection query then decides which of them really connect, and the ordering methods match the
// results to the two ends by height. The guide line methods pick a connection point of a fitting,
// and ClipToHeights trims a line to the section's range. The drawing is only read here. Failed
// reads mostly come back as empty lists or null ids, so callers test for those.
constexpr int kEndFittingClass = 2;
constexpr int kEndsDuctRoute = 2;
constexpr double kEndsPi = 3.141592653589793;
// The grid of the near-candidate search: cells far wider than any connection tolerance.
constexpr double kNearCellSize = 100.0;

// Packs both cell numbers into one key. The detour through a 32-bit unsigned value keeps a
// negative y from spreading its sign bits over the x half; floor puts -50 into cell -1, not into
// cell 0 with 50.
std::uint64_t NearCell(double x, double y)
{
    const auto index = [](double v) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(v / kNearCellSize)));
    };
    return (static_cast<std::uint64_t>(index(x)) << 32) | index(y);
}

double EndsAttribute(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(part, id));
}

bool IsSlopeSymbol(host::ObjectId part)
{
    const int kind = DuctCore_GetPartKindDetail(part);
    return kind == 10 || kind == 11;
}

// Keeps the order of the list and adds new ids at its end, also dropping repeats within the second
// list.
void AppendFittingsOnce(host::ObjectIdList& list, const host::ObjectIdList& more)
{
    for (host::ObjectId id : more)
        if (std::find(list.begin(), list.end(), id) == list.end())
            list.push_back(id);
}

// A failed query gives an empty list, so callers need one test for both failure and no points.
std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId probe = part;
    if (KxComn_GetConnectPoint(probe, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

std::wstring EndsProgramCode(host::ObjectId part)
{
    const auto para = hostutil::XDataStrings(part, L"KX_DUCTPARA").value_or(host::StringList{});
    std::wstring code;
    (void)DuctCore_GetParaValue(para, L"複線PG:", code);
    return code;
}

// The foot of p on the line through a in direction (dx, dy).
host::Point3d GuideFoot(const host::Point3d& p, const host::Point3d& a, double dx, double dy)
{
    const double length2 = dx * dx + dy * dy;
    // A direction of no length has no line; the foot is then a itself and the distance becomes the
    // distance to a.
    if (length2 <= 0.0)
        return a;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    return {a.x + t * dx, a.y + t * dy, 0.0};
}

double GuideDistance(const host::Point3d& p, const host::Point3d& a, double dx, double dy)
{
    return p.DistanceTo(GuideFoot(p, a, dx, dy));
}

// The connection point of the part nearest the guide line through its position; with
// sameWayOnly only points lying the way from->to points from the position count.
std::optional<host::Point3d> ConnectPointNearGuide(host::ObjectId part, double slope,
                                                   const host::Point3d& from,
                                                   const host::Point3d& to, bool sameWayOnly)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    if (points.empty())
        return std::nullopt;
    host::Point3d position = RuleComn_getInsertPos(part);
    const std::wstring code = EndsProgramCode(part);
    // For these codes the insertion point is first dropped onto the line from->to, so the guide
    // starts on the duct's line instead of beside it.
    if (code == L"LJD110" || code == L"LJD111" || code == L"LJD410" || code == L"LJD141" ||
        code == L"LJD120")
        position = GuideFoot(position, from, to.x - from.x, to.y - from.y);
    double direction = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kEndsPi;
    if (direction < 0.0)
        direction += 360.0;
    // The guide runs 100 to the right for directions up to 90 and from 270, else to the left,
    // and 100 x |slope| up, down from 180 on.
    const double gx = (direction < 90.0 || direction >= 270.0) ? 100.0 : -100.0;
    // The sign comes from the direction alone, so the slope counts by its size. From (0, 0) to
    // (-100, -50) the direction is about 207 and the slope 0.5, which gives the guide (-100, -50).
    const double gy = (direction >= 180.0 ? -100.0 : 100.0) * std::fabs(slope);
    std::optional<host::Point3d> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const host::Point3d& point : points) {
        if (sameWayOnly) {
            // The sign of this product tells the side: points behind the position are dropped,
            // those level with it stay. If all are dropped the result is empty.
            const double along = (point.x - position.x) * (to.x - from.x) +
                                 (point.y - position.y) * (to.y - from.y);
            if (along < 0.0)
                continue;
        }
        const double distance = GuideDistance(point, position, gx, gy);
        // A strict comparison, so the first of equally near points is kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

}  // namespace

namespace tarvo::section::duct {

// The pieces of the current result come first; the link stored on the part is the fallback.
host::ObjectId SectionPieceOf(host::ObjectId part, const SectionResultIndex& result)
{
    const host::ObjectId listed = result.Find(part);
    if (!listed.IsNull())
        return listed;
    const auto plane = hostutil::XDataStrings(part, L"KX_PLANE");
    host::Database* db = host::WorkingDatabase();
    if (!plane || plane->empty() || db == nullptr)
        return {};
    const host::ObjectId linked = tarvo::IdOfHandleText(*db, plane->front());
    auto object = host::OpenForRead<host::DbObject>(linked);
    // A link to the part itself, to an erased object or to one that cannot be opened counts as no
    // piece.
    return linked != part && object && !object->IsErased() ? linked : host::ObjectId();
}

// Files each candidate's index under every cell that holds one of its connection points. A
// candidate without connection points is therefore never found by Near.
NearCandidates::NearCandidates(const host::ObjectIdList& candidates) : m_candidates(candidates)
{
    for (std::size_t i = 0; i < m_candidates.size(); ++i)
        for (const host::Point3d& p : ConnectPointsOf(m_candidates[i])) {
            std::vector<std::size_t>& cell = m_cells[NearCell(p.x, p.y)];
            // Candidates are filed in rising order, so looking at the last entry is enough to keep
            // one with two points in the same cell from being listed twice.
            if (cell.empty() || cell.back() != i)
                cell.push_back(i);
        }
}

// Looks at the cell of each point and its eight neighbours, so a candidate point within 100 in x
// and y is not missed across a cell border. Farther ones come along too; this is a prefilter, not
// a connection test.
host::ObjectIdList NearCandidates::Near(host::ObjectId part) const
{
    std::vector<std::size_t> found;
    for (const host::Point3d& p : ConnectPointsOf(part))
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const auto cell = m_cells.find(
                    NearCell(p.x + dx * kNearCellSize, p.y + dy * kNearCellSize));
                if (cell != m_cells.end())
                    found.insert(found.end(), cell->second.begin(), cell->second.end());
            }
    // Sorting the indices restores the candidates' own order and lets unique drop those met
    // through several cells.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    host::ObjectIdList near;
    near.reserve(found.size());
    for (std::size_t i : found)
        near.push_back(m_candidates[i]);
    return near;
}

// Runs the real connection test on the narrowed list; a failed query counts as no fittings.
host::ObjectIdList ConnectedFittingsOfPiece(host::ObjectId piece, const NearCandidates& near)
{
    host::ObjectIdList fittings;
    if (RootComn_GetConnectBlock4(near.Near(piece), piece, fittings, kEndFittingClass,
                                  kEndsDuctRoute) != 0)
        fittings.clear();
    return fittings;
}

// Tries the cheap grid search first and widens it only when fewer than two fittings turn up. The
// wider search tests the whole group of the piece and all candidates without the grid. Fittings
// found near the piece stay at the front of the result.
host::ObjectIdList FittingsOfPiece(host::ObjectId piece, const host::ObjectIdList& candidates,
                                   const NearCandidates& near)
{
    host::ObjectIdList fittings = ConnectedFittingsOfPiece(piece, near);
    if (fittings.size() >= 2)
        return fittings;
    host::ObjectIdList wider;
    // A piece without a group is tested against the candidates alone.
    const host::ObjectId group = RuleComn_getGroupID(piece, kEndsDuctRoute);
    if (!group.IsNull())
        (void)RootComn_GetGroupMember(group, wider);
    AppendFittingsOnce(wider, candidates);
    host::ObjectIdList found;
    if (RootComn_GetConnectBlock4(wider, piece, found, kEndFittingClass, kEndsDuctRoute) == 0)
        AppendFittingsOnce(fittings, found);
    return fittings;
}

// Sets s and e from the length points l0 and l1 or from the fittings. In several cases one or both
// are left alone, so the caller must pass them in with usable values.
void PlanEndsAtFittings(const host::ObjectIdList& fittings, double slope, const host::Point3d& l0,
                        const host::Point3d& l1, host::Point3d& s, host::Point3d& e)
{
    if (fittings.empty()) {
        s = l0;
        e = l1;
        return;
    }
    if (fittings.size() == 1) {
        const host::Point3d at = RuleComn_getInsertPos(fittings.front());
        // The free end moves to its length point while the end at the fitting keeps the caller's
        // value. With l0 at 0, l1 at 1000 and the fitting at 990, s becomes l0 and e stays.
        if (at.DistanceTo(l0) < at.DistanceTo(l1))
            e = l1;
        else
            s = l0;
        return;
    }
    // A level piece, or one with a slope symbol among its first two fittings, keeps both ends as
    // passed in.
    if (slope == 0.0 || IsSlopeSymbol(fittings[0]) || IsSlopeSymbol(fittings[1]))
        return;
    const host::Point3d a = RuleComn_getInsertPos(fittings[0]);
    const host::Point3d b = RuleComn_getInsertPos(fittings[1]);
    // The fitting nearer l0 becomes the start, so s and e run the same way as l0 and l1.
    const bool aFirst = a.DistanceTo(l0) <= b.DistanceTo(l0);
    s = aFirst ? a : b;
    e = aFirst ? b : a;
}

// S401 is the height at mid-length, and the slope S402 over half the length S304 leads to either
// end. S401 3000, slope 0.01 and length 2000 give 2990 and 3010. Through the absolute value the
// second point is never the lower one, whatever the sign of the slope.
double PieceHeightAtLengthPoint(host::ObjectId piece, bool secondPoint)
{
    const double s401 = EndsAttribute(piece, L"S401");
    const double slope = EndsAttribute(piece, L"S402");
    if (slope == 0.0)
        return s401;
    const double half = std::fabs(slope * EndsAttribute(piece, L"S304") / 2.0);
    return secondPoint ? s401 + half : s401 - half;
}

// Works in two passes: the first fitting whose S401 matches the height of the end, then the
// nearest in height. With any fittings given, the second pass settles on one even if it is far
// off.
host::ObjectId FindFittingAtPoint(host::ObjectId piece, bool secondPoint,
                                  const host::ObjectIdList& fittings)
{
    const double height = PieceHeightAtLengthPoint(piece, secondPoint);
    // A level piece needs an exact match; a sloped one allows 2 for its computed end height.
    const double tolerance = EndsAttribute(piece, L"S402") != 0.0 ? 2.0 : 0.0;
    for (host::ObjectId fitting : fittings) {
        const int code = GetPartSymbolCode(fitting);
        // These symbol codes are passed over for the direct match, but the second pass still
        // considers them.
        if (code == 1 || code == 2 || code == 12 || code == 100)
            continue;
        if (std::fabs(EndsAttribute(fitting, L"S401") - height) <= tolerance)
            return fitting;
    }
    CAttributeData attributes;
    host::ObjectId nearest;
    double best = std::numeric_limits<double>::max();
    for (host::ObjectId fitting : fittings) {
        double value = EndsAttribute(fitting, L"S401");
        const int code = GetPartSymbolCode(fitting);
        // For these codes, when not round, the comparison uses the middle of the height: S401 2900
        // and H1 200 count as 3000.
        if ((code == 6 || code == 7) && attributes.GetValueAttID(fitting, L"S016") != L"MARU")
            value += EndsAttribute(fitting, L"H1") / 2.0;
        if (std::fabs(value - height) < best) {
            best = std::fabs(value - height);
            nearest = fitting;
        }
    }
    return nearest;
}

host::ObjectIdList OrderFittingsByLengthPoints(host::ObjectId piece,
                                               const host::ObjectIdList& fittings)
{
    host::ObjectIdList ordered;
    for (bool second : {false, true}) {
        const host::ObjectId found = FindFittingAtPoint(piece, second, fittings);
        // One fitting can be the best match for both ends; it is listed once, so the result may be
        // shorter than the input.
        if (!found.IsNull() && std::find(ordered.begin(), ordered.end(), found) == ordered.end())
            ordered.push_back(found);
    }
    return ordered;
}

// Drops the fractions of both end heights, so 2990.7 becomes 2990. FindKDuctFittingAtPoint
// truncates the fittings' heights likewise, which lets a level piece at 2700.2 match a fitting at
// 2700.9 with a tolerance of 0.
std::array<double, 2> GetKDuctPieceEndHeights(host::ObjectId piece)
{
    return {std::trunc(PieceHeightAtLengthPoint(piece, false)),
            std::trunc(PieceHeightAtLengthPoint(piece, true))};
}

host::ObjectId FindKDuctFittingAtPoint(host::ObjectId piece, bool secondPoint,
                                       const host::ObjectIdList& fittings)
{
    const double height = GetKDuctPieceEndHeights(piece)[secondPoint ? 1 : 0];
    const double tolerance = EndsAttribute(piece, L"S402") != 0.0 ? 2.0 : 0.0;
    for (host::ObjectId fitting : fittings) {
        const int code = GetPartSymbolCode(fitting);
        if (code == 1 || code == 2 || code == 12 || code == 100)
            continue;
        if (std::fabs(std::trunc(EndsAttribute(fitting, L"S401")) - height) <= tolerance)
            return fitting;
    }
    // Unlike FindFittingAtPoint, falls back to the first fitting in the list, not to the nearest
    // in height.
    return fittings.empty() ? host::ObjectId() : fittings.front();
}

host::ObjectIdList OrderKDuctFittingsByConnectPoints(host::ObjectId piece,
                                                     const host::ObjectIdList& fittings)
{
    host::ObjectIdList ordered;
    const std::vector<host::Point3d> points = ConnectPointsOf(piece);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first connection point stands for the first end and every later one for the second.
        // Repeats are kept here, so with fittings given the entries line up with the points.
        const host::ObjectId found = FindKDuctFittingAtPoint(piece, i > 0, fittings);
        if (!found.IsNull())
            ordered.push_back(found);
    }
    return ordered;
}

bool IsRiseBridgedByFitting(const host::ObjectIdList& fittings, double u, double t)
{
    if (fittings.size() < 2)
        return true;
    // Expects the fittings in end order: the first belongs to height u, the second to t. On equal
    // heights the first is taken.
    const host::ObjectId higher = u >= t ? fittings[0] : fittings[1];
    const auto para = hostutil::XDataStrings(higher, L"KX_DUCTPARA").value_or(host::StringList{});
    std::wstring z2;
    if (DuctCore_GetParaValue(para, L"Z2:", z2) != 0 || z2.empty())
        return true;
    // The rise runs down from the higher fitting: its Z2 bridges it when it is that drop.
    const double rise = host::WtoF(z2);
    return !(std::fabs(std::fabs(rise) - std::fabs(u - t)) < 1e-6 && rise < 0.0);
}

std::optional<host::Point3d> SnapToFittingConnectPoint(host::ObjectId part, double slope,
                                                       const host::Point3d& from,
                                                       const host::Point3d& to)
{
    return ConnectPointNearGuide(part, slope, from, to, false);
}

std::optional<host::Point3d> FindConnectPointOnLine(host::ObjectId part, const host::Point3d& from,
                                                    const host::Point3d& to)
{
    // A vertical line has no finite slope, so 1e9 stands in and makes the guide practically
    // vertical. When both points coincide the slope is 0 and no connection point is dropped for
    // its side.
    const double run = std::hypot(to.x - from.x, to.y - from.y);
    const double slope = std::fabs(to.x - from.x) > 1e-9 ? (to.y - from.y) / (to.x - from.x)
                                                          : (run > 0.0 ? 1e9 : 0.0);
    return ConnectPointNearGuide(part, slope, from, to, true);
}

// Works on local copies of the part id and the point for the library call, and gives no value for
// a part without connection points.
std::optional<host::Point3d> NearestConnectPoint(host::ObjectId part, const host::Point3d& point)
{
    host::ObjectId probe = part;
    host::Point3d reference = point;
    host::Point3d found;
    int number = 0;
    if (ConnectPointsOf(part).empty() ||
        KxComn_GetNearConnectPoint(probe, reference, found, &number) != 0)
        return std::nullopt;
    return found;
}

// Cuts the segment to the band from low to high, which must be in that order. A segment that just
// touches a limit is kept; one wholly outside returns false with both ends unchanged.
bool ClipToHeights(host::Point3d& a, host::Point3d& b, double low, double high)
{
    if (std::max(a.y, b.y) < low || std::min(a.y, b.y) > high)
        return false;
    const auto cut = [&](host::Point3d& end, const host::Point3d& other, double level) {
        // Guards the division below against a level segment.
        if (other.y == end.y)
            return;
        const double t = (level - end.y) / (other.y - end.y);
        end = host::Point3d(end.x + (other.x - end.x) * t, level, 0.0);
    };
    for (host::Point3d* end : {&a, &b}) {
        // The second end is cut against the first as already cut, which still lies on the same
        // line. From (0, 0) to (100, 100) with limits 20 and 60, a becomes (20, 20), then t is 0.5
        // and b becomes (60, 60).
        host::Point3d& other = end == &a ? b : a;
        if (end->y < low)
            cut(*end, other, low);
        else if (end->y > high)
            cut(*end, other, high);
    }
    return true;
}

}  // namespace tarvo::section::duct
