// What the level rebuilds ask of tees and reducers.
#include "tarvo/pipe/edit/tee_queries.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <cwchar>
#include <optional>
#include <vector>

namespace {

// Answers geometric questions about tees and reducers from their connection marks. The run test
// first finds the point two parts share, then works out from the angles of the three marks which
// one is the branch, and compares the point with it. The side test instead compares directions
// seen from the tee's reference position. The reducer test reads the port text alone. Nothing is
// written to the drawing, and cases that cannot be decided have their own return values in the run
// and side tests.
constexpr double kTeePointTolerance = 0.1;
constexpr int kTeeRiserKind = 7;

std::optional<host::Point3d> WithinOf(const std::vector<host::Point3d>& mine,
                                      const std::vector<host::Point3d>& theirs)
{
    // Gives the first match rather than the nearest, and returns the point from the first list, so
    // callers get a mark of their own part.
    for (const host::Point3d& p : mine)
        for (const host::Point3d& q : theirs)
            if (p.DistanceTo(q) <= kTeePointTolerance)
                return p;
    return std::nullopt;
}

bool SameTeeDirection(const host::Point3d& from, const host::Point3d& a, const host::Point3d& b)
{
    return RuleComn_isDirection(from, a, from, b, false);
}

}  // namespace

namespace tarvo::pipe {

host::Point3d GetSharedConnectPoint(host::ObjectId a, host::ObjectId b)
{
    const std::vector<host::Point3d> mine = MarksOn(a, KXCONECT_LAYER);
    if (mine.empty())
        return {};
    const std::vector<host::Point3d> theirs = MarksOn(b, KXCONECT_LAYER);
    if (const auto shared = WithinOf(mine, theirs))
        return *shared;
    // A route piece may also be met at its length points. Failing that, the marks of a that lie in
    // the piece's direction, seen from its first mark, are candidates, and the one nearest to that
    // mark wins.
    if (PipeComn_PgetPartsType(b) == 1) {
        if (const auto atLength = WithinOf(mine, MarksOn(b, KXLENGTH_LAYER)))
            return *atLength;
        if (theirs.size() >= 2) {
            std::optional<host::Point3d> nearest;
            for (const host::Point3d& p : mine)
                if (SameTeeDirection(theirs[0], theirs[1], p) &&
                    (!nearest || p.DistanceTo(theirs[0]) < nearest->DistanceTo(theirs[0])))
                    nearest = p;
            if (nearest)
                return *nearest;
        }
    }
    // Last resort when no point is shared: the reference position of a, or the origin if it has
    // none.
    return tarvo::ReferencePositionOf(a).value_or(host::Point3d{});
}

int IsRunPoint(host::ObjectId part, const host::Point3d& point)
{
    const std::vector<host::Point3d> p = MarksOn(part, KXCONECT_LAYER);
    const auto base = tarvo::ReferencePositionOf(part);
    if (p.size() != 3 || !base)
        return -1;
    std::array<int, 3> angle{};
    // Modulo 180 makes opposite directions equal: marks at 0, 180 and 90 degrees give 0, 0 and 90,
    // so the third is the branch.
    for (int i = 0; i < 3; ++i)
        angle[i] = RuleComn_getIntAngle(*base, p[i]) % 180;
    int branch = -1;
    if (angle[0] == angle[1] && angle[1] == angle[2]) {
        // With the marks in one line, the pair farthest apart is the run and the mark between them
        // the branch. Marks at 0, 100 and 40 give distances 60, 40 and 100, so the third is the
        // branch. A tie for the longest distance leaves it undecided.
        const std::array<double, 3> apart{p[1].DistanceTo(p[2]), p[0].DistanceTo(p[2]),
                                          p[0].DistanceTo(p[1])};  // the pair without i
        int far = 0;
        for (int i = 1; i < 3; ++i)
            if (apart[i] > apart[far])
                far = i;
        for (int i = 0; i < 3; ++i)
            if (i != far && apart[i] == apart[far])
                return -1;
        branch = far;
    } else if (angle[0] == angle[1]) {
        branch = 2;
    } else if (angle[0] == angle[2]) {
        branch = 1;
    } else if (angle[1] == angle[2]) {
        branch = 0;
    } else {
        return -1;
    }
    // Returns 0 at the branch and 1 for any other point, even one that lies on none of the marks.
    return point.DistanceTo(p[branch]) <= kTeePointTolerance ? 0 : 1;
}

int IsOnTeeRun(host::ObjectId tee, host::ObjectId other)
{
    return IsRunPoint(tee, GetSharedConnectPoint(tee, other));
}

int GetTeeSide(host::ObjectId tee, host::ObjectId other)
{
    const int kind = PipeComn_PgetPartsType(tee);
    const std::vector<host::Point3d> p = MarksOn(tee, KXCONECT_LAYER);
    const auto base = tarvo::ReferencePositionOf(tee);
    // 0 means that the question does not apply: another kind of part, not three marks, or no
    // reference position.
    if ((kind != 3 && kind != 6) || p.size() != 3 || !base)
        return 0;
    // For a riser the side depends on the tee alone: 1 when its first and third marks coincide.
    if (PipeComn_PgetPartsType(other) == kTeeRiserKind)
        return p[0].DistanceTo(p[2]) <= kTeePointTolerance ? 1 : 2;
    const int view = static_cast<int>(std::wcstol(CPipeRoot{}.GetLinkItem5(tee).c_str(), nullptr, 10));
    if (view == 3 || view == 4)
        return 2;
    // The first mark is the reference unless it points a way of its own, apart from both others;
    // then the second one is used.
    const host::Point3d reference =
        !SameTeeDirection(*base, p[0], p[1]) && !SameTeeDirection(*base, p[0], p[2]) ? p[1] : p[0];
    host::Point3d start, end;
    // Parts without route end points are judged by their reference position instead.
    if (RuleComn_rootPoint(other, start, end, false) != 0)
        start = tarvo::ReferencePositionOf(other).value_or(host::Point3d{});
    return SameTeeDirection(*base, start, reference) ? 1 : 2;
}

bool IsReducerOfTwoSizes(host::ObjectId part)
{
    if (PipeComn_PgetPartsType(part) != 8)
        return false;
    const std::wstring ports = PartAttribute(part, L"SSP1");
    const auto cross = ports.find(L'x');
    // Exactly one "x" is accepted, and the two sides are compared as text: "100x80" passes, while
    // "100x100" and "100x80x50" do not.
    if (cross == std::wstring::npos || ports.find(L'x', cross + 1) != std::wstring::npos)
        return false;
    return ports.substr(0, cross) != ports.substr(cross + 1);
}

}  // namespace tarvo::pipe
