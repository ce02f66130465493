// Neighbours of duct elements and the geometry tests of the duct conversion.
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"

#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"

#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>

namespace nf_neighbours_detail {

using kxrvmnf::ExportData;
using kxrvmnf::kSamePointTolerance;

// Does no range check: the index must have passed IsExportElement or come from a loop over the
// elements or from the grid. Link below has the same condition.
NfDuctElement& Element(int index)
{
    return ExportData().elements[static_cast<std::size_t>(index)];
}

NfDuctLink& Link(int index)
{
    return ExportData().links[static_cast<std::size_t>(index)];
}

bool TakesNoEndNeighbours(const NfDuctElement& element)
{
    return element.shapeProgram == L"LJD140" || element.shapeProgram == L"LJD150";
}

host::Point3d WithHeight(host::Point3d p, bool hasHeights)
{
    if (!hasHeights)
        p.z = 0.0;
    return p;
}

// The test of one candidate j against end point p of element e; appends j when it touches.
void TestEndCandidate(int e, const host::Point3d& p, int j, bool in3d, NfNeighbourList& out)
{
    const NfDuctLink& link = Link(e);
    const NfDuctElement& other = Element(j);
    const NfDuctLink& otherLink = Link(j);
    // Leaving out used elements keeps a trace from turning back into its own line. It also means
    // that the same call finds fewer neighbours as tracing goes on.
    if (other.attached != 0 || otherLink.used != 0)
        return;
    // Two straight ducts never join directly, nor do two vertical ducts.
    if ((link.kind == 4 && otherLink.kind == 4) || (link.kind == 5 && otherLink.kind == 5))
        return;
    const bool heights = otherLink.hasHeights != 0;
    const host::Point3d s = WithHeight(other.start, heights);
    const host::Point3d t = WithHeight(other.end, heights);
    // Heights are compared only when the caller asks for it and both elements have them. Otherwise
    // a match in plan is enough, so a duct at 2700 can meet an element without heights.
    const bool threeD = in3d && link.hasHeights != 0 && heights;
    const auto same = [&](const host::Point3d& q) {
        return threeD ? NfGeo_SamePoint3d(q, p, kSamePointTolerance)
                      : NfGeo_SamePlanPoint(q, p, kSamePointTolerance);
    };
    // The start is tried first and wins when both ends touch, as happens with a vertical duct
    // compared in plan.
    const bool atStart = same(s);
    // LJD140 and LJD150 are joined at their start only.
    const bool atEnd = !atStart && same(t) && !TakesNoEndNeighbours(other);
    if (!atStart && !atEnd)
        return;
    NfDuctLink entry;
    entry.index = j;
    entry.kind = otherLink.kind;
    // Marks only the entry in the result list; the element's own link stays unused until the trace
    // takes it.
    entry.used = 1;
    entry.matchedAtStart = atStart ? 1 : 0;
    out.push_back(entry);
}

// The end point element e's search starts from; false when it takes no neighbours there.
bool EndPoint(int e, int end, host::Point3d& p)
{
    const NfDuctElement& element = Element(e);
    if (TakesNoEndNeighbours(element) && end == 1)
        return false;
    p = WithHeight(end == 0 ? element.start : element.end, Link(e).hasHeights != 0);
    return true;
}

// Unlike the end search this one compares in plan only and asks for neither the used nor the
// attached mark, so members of finished lines are found as well.
void AppendMidCandidate(const host::Point3d& middle, int a, int i, NfNeighbourList& out)
{
    if (i == a)
        return;
    const NfDuctElement& other = Element(i);
    if (!NfGeo_SamePlanPoint(other.start, middle, kSamePointTolerance) &&
        !NfGeo_SamePlanPoint(other.end, middle, kSamePointTolerance))
        return;
    NfDuctLink entry;
    entry.index = i;
    entry.kind = Link(i).kind;
    entry.used = 1;
    out.push_back(entry);
}

host::Vector3d Between(const host::Point3d& from, const host::Point3d& to)
{
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

}  // namespace nf_neighbours_detail

namespace kxrvmnf {

// Puts every element to the same test as NfDuct_FindEndNeighbours, in index order and without the
// grid. A change in TestEndCandidate therefore reaches both, while a change in how candidates are
// picked reaches only the other.
int FindEndNeighboursByScan(int index, int end, NfNeighbourList& neighbours, bool in3d)
{
    using namespace nf_neighbours_detail;
    neighbours.clear();
    host::Point3d p;
    if (!kxrvmnf::IsExportElement(index) || !EndPoint(index, end, p))
        return 0;
    const int count = static_cast<int>(ExportData().elements.size());
    for (int j = 0; j < count; ++j)
        if (j != index)
            TestEndCandidate(index, p, j, in3d, neighbours);
    return static_cast<int>(neighbours.size());
}

int FindMidNeighboursByScan(int index, NfNeighbourList& neighbours)
{
    using namespace nf_neighbours_detail;
    neighbours.clear();
    if (!kxrvmnf::IsExportElement(index))
        return 0;
    const host::Point3d middle = Element(index).middle;
    const int count = static_cast<int>(ExportData().elements.size());
    for (int i = 0; i < count; ++i)
        AppendMidCandidate(middle, index, i, neighbours);
    return static_cast<int>(neighbours.size());
}

}  // namespace kxrvmnf

int NfDuct_FindEndNeighbours(int index, int end, NfNeighbourList& neighbours, bool in3d)
{
    using namespace nf_neighbours_detail;
    neighbours.clear();
    host::Point3d p;
    // The result is 0 for an invalid index and also for the end point of an LJD140 or LJD150, so
    // callers cannot tell either from an end that is simply free.
    if (!kxrvmnf::IsExportElement(index) || !EndPoint(index, end, p))
        return 0;
    // Only the elements with an end in the cells around p can touch it in plan (and so in 3D).
    std::vector<int> candidates;
    // The grid only narrows the choice, and TestEndCandidate still decides, heights included. The
    // group skipped for this kind may hold only elements that test would refuse anyway, such as
    // straight ducts for a straight duct; otherwise neighbours would be lost.
    kxrvmnf::DuctEndGrid().Candidates(p, kSamePointTolerance, candidates,
                                      kxrvmnf::DuctEndSkippedGroup(Link(index).kind));
    for (int j : candidates)
        if (j != index)
            TestEndCandidate(index, p, j, in3d, neighbours);
    return static_cast<int>(neighbours.size());
}

bool NfDuct_HasEndNeighbour(int index, int end, bool in3d)
{
    using namespace nf_neighbours_detail;
    host::Point3d p;
    if (!kxrvmnf::IsExportElement(index) || !EndPoint(index, end, p))
        return false;
    // Any neighbour will do, so the candidates need no order.
    NfNeighbourList found;
    // The search can stop as soon as the first neighbour is in the list, which makes this cheaper
    // than counting them all.
    return kxrvmnf::DuctEndGrid().AnyCandidate(
        p, kSamePointTolerance, kxrvmnf::DuctEndSkippedGroup(Link(index).kind), [&](int j) {
            if (j != index)
                TestEndCandidate(index, p, j, in3d, found);
            return !found.empty();
        });
}

int NfDuct_FindMidNeighbours(int index, NfNeighbourList& neighbours)
{
    using namespace nf_neighbours_detail;
    neighbours.clear();
    if (!kxrvmnf::IsExportElement(index))
        return 0;
    const host::Point3d middle = Element(index).middle;
    std::vector<int> candidates;
    // No group is skipped here, because the middle search accepts elements of every kind.
    kxrvmnf::DuctEndGrid().Candidates(middle, kSamePointTolerance, candidates);
    for (int i : candidates)
        AppendMidCandidate(middle, index, i, neighbours);
    return static_cast<int>(neighbours.size());
}

// Fills flags 0 to 3 for b against c and 4 to 7 for b against d, in the order start to start,
// start to end, end to start, end to end. If b ends where c starts, flags[2] is set. The return
// value is true in every case, so only the flags tell anything; an invalid element leaves its four
// false.
bool NfDuct_EndMatches(int mode, int b, int c, int d, std::array<bool, 8>& flags)
{
    using namespace nf_neighbours_detail;
    flags.fill(false);
    if (!kxrvmnf::IsExportElement(b))
        return true;
    // The coordinates the mode does not compare count as 0.
    const auto compared = [mode](host::Point3d p) {
        // Zeroing both sides makes the ignored coordinates equal: in mode 0, points at heights
        // 2700 and 3000 match if their x and y do. Mode 2 keeps all three.
        if (mode != 0 && mode != 2)
            p.x = p.y = 0.0;
        if (mode != 1 && mode != 2)
            p.z = 0.0;
        return p;
    };
    const host::Point3d bs = compared(Element(b).start), be = compared(Element(b).end);
    const auto pairUp = [&](int other, std::size_t first) {
        if (!kxrvmnf::IsExportElement(other))
            return;
        const host::Point3d os = compared(Element(other).start);
        const host::Point3d oe = compared(Element(other).end);
        flags[first + 0] = NfGeo_SamePoint(bs, os, mode) == 1;
        flags[first + 1] = NfGeo_SamePoint(bs, oe, mode) == 1;
        flags[first + 2] = NfGeo_SamePoint(be, os, mode) == 1;
        flags[first + 3] = NfGeo_SamePoint(be, oe, mode) == 1;
    };
    pairUp(c, 0);
    if (d != -1)
        pairUp(d, 4);
    return true;
}

void NfDuct_SwapEnds(int index, int mode)
{
    using namespace nf_neighbours_detail;
    if (!kxrvmnf::IsExportElement(index))
        return;
    NfDuctElement& element = Element(index);
    if (mode == 0 || mode == 2) {
        NfGeo_Swap(element.start.x, element.end.x);
        NfGeo_Swap(element.start.y, element.end.y);
    }
    if (mode == 1 || mode == 2)
        NfGeo_Swap(element.start.z, element.end.z);
    // Set rather than toggled, so an element turned once in plan and once in height still counts
    // as swapped. NfLine_FinishNames chooses its value changes by this mark.
    element.endsSwapped = 1;
}

// Gives 0 when the sizes were exchanged, 1 when nothing applied and -1 for a negative index, which
// is tested first and so wins over a missing previous element.
int NfDuct_SwapCrossedElbowSizes(int previous, int index)
{
    using namespace nf_neighbours_detail;
    if (index < 0)
        return -1;
    if (previous < 0 || !kxrvmnf::IsExportElement(previous) || !kxrvmnf::IsExportElement(index))
        return 1;
    const NfDuctElement& p = Element(previous);
    NfDuctElement& a = Element(index);
    if (p.shape != 1 || a.shape != 1 || a.nfKind != L"ELBW")
        return 1;
    const int partKind = NfQry_PartKind(p.entity);
    if (partKind != 1 && partKind != 3)
        return 1;
    // The sizes must match crosswise within 0.001. After a 400 by 300 piece an elbow of 300 by 400
    // becomes 400 by 300. Equal sides pass as well and give 0, though the exchange then changes
    // nothing.
    if (std::fabs(p.values[0] - a.values[1]) >= 0.001 ||
        std::fabs(p.values[1] - a.values[0]) >= 0.001)
        return 1;
    NfGeo_Swap(a.values[0], a.values[1]);
    return 0;
}

// p3 is the corner between p1 and p2. Modes 1 and 2 judge the turn in plan, modes from 3 up judge
// it by height, and any lower mode gives 0.
int NfGeo_TurnCode(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                   int mode)
{
    constexpr double kPi = std::numbers::pi;
    if (mode == 1 || mode == 2) {
        const double a1 = NfGeo_WrapAngle(NfGeo_PlanAngle(p1, p3));
        const double a2 = NfGeo_WrapAngle(NfGeo_PlanAngle(p3, p2));
        // The difference of two wrapped angles can jump by a full circle, hence the tests against
        // pi. From 10 to 350 degrees b is 340, which is really a turn of 20 the other way and
        // gives 2; from 350 to 10 it is -340 and gives 1.
        const double b = a2 - a1;
        if (b > kPi)
            return 2;
        if (b > 0.0 && b < kPi)
            return 1;
        if (b < -kPi)
            return 1;
        if (b < 0.0 && b > -kPi)
            return 2;
        // Reached when the direction does not change or is exactly reversed: neither has a side.
        return 0;
    }
    if (mode >= 3) {
        // Code 5 means that the height changes more before the corner than after it. With heights
        // p1 0, p3 500 and p2 500 the result is 5; with p1 0, p3 0 and p2 500 it is 3. Equal
        // heights at p1 and p2 count as 4 when the first test fails.
        if (std::fabs(p3.z - p1.z) > std::fabs(p2.z - p3.z))
            return 5;
        return p2.z > p1.z ? 3 : 4;
    }
    return 0;
}

bool NfGeo_TurnVector(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                      int mode, host::Vector3d& vector, int& code)
{
    code = NfGeo_TurnCode(p1, p2, p3, mode);
    switch (code) {
        case 1:
            vector = {0.0, 1.0, 0.0};
            break;
        case 2:
            vector = {0.0, -1.0, 0.0};
            break;
        case 3:
            vector = {0.0, 0.0, 1.0};
            break;
        case 4:
            vector = {0.0, 0.0, -1.0};
            break;
        default:
            // Codes 0 and 5 both give a zero vector, and only the return value separates them:
            // false for 0, true for 5. A caller must not normalise the vector without checking the
            // code.
            vector = {0.0, 0.0, 0.0};
            break;
    }
    return code >= 1 && code <= 5;
}

void NfDuct_SideVector(host::Vector3d& out, int which, int index)
{
    using namespace nf_neighbours_detail;
    // Cleared first, so an invalid index leaves a zero vector in out.
    out = {};
    if (!kxrvmnf::IsExportElement(index))
        return;
    const NfDuctElement& element = Element(index);
    const host::Point3d p = which == 1 ? element.middle : element.start;
    host::Vector3d axis = element.placement3d.zDirection;
    const int next = element.placement3d.next;
    // When the element leads on to one that is not placed in 3D, the side is taken in plan, about
    // the vertical, instead of about the element's own axis.
    if (next != -1 && kxrvmnf::IsExportElement(next) && !Element(next).placement3d.present)
        axis = {0.0, 0.0, 1.0};
    host::Vector3d direction = Between(p, element.end);
    // Without an axis the direction stays as it is: there is nothing to turn about.
    if (!axis.IsZeroLength())
        direction.RotateBy(std::numbers::pi / 2.0, axis);
    // A direction along x with a vertical axis comes out as (0, 1, 0): a quarter turn, brought to
    // unit length.
    out = direction.Normal();
}

// Turns v2, not v1, about the normal of their plane, so a positive angle moves it further from v1.
// With v1 along x, v2 along y and 90 degrees the result points along -x. The length of v2 is kept.
void NfGeo_RotateInPlane(host::Vector3d& out, const host::Vector3d& v1, const host::Vector3d& v2,
                         double angleDeg)
{
    const host::Vector3d axis = v1.CrossProduct(v2);
    out = v2;
    // Parallel vectors span no plane: the direction is given back unturned.
    if (!axis.IsZeroLength())
        out.RotateBy(angleDeg * std::numbers::pi / 180.0, axis);
}

int NfLine_PrevMember(int index, int line, const kxrvmnf::NfLineTable& lines)
{
    using namespace nf_neighbours_detail;
    const std::vector<int>& members = lines.Line(line);
    int position = -1;
    // Searched from the back, so the last place counts if the element stands in the line more than
    // once.
    for (int i = static_cast<int>(members.size()) - 1; i >= 0; --i) {
        if (members[static_cast<std::size_t>(i)] == index) {
            position = i;
            break;
        }
    }
    for (int i = position - 1; i >= 0; --i) {
        const int member = members[static_cast<std::size_t>(i)];
        if (kxrvmnf::IsExportElement(member) && Element(member).attached == 0)
            return member;
    }
    return -1;
}
