// The girder measurement: width, depth, top elevation and section type of a structural member
// from the lines it explodes into with its justification set to top centre.
#include "aecutil/aec_objects_core.h"
#include "aecutil/girder_lines.h"

#include "host/db/entities/aec_member.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace aecutil {

using girder::IsLevel;
using girder::IsVertical;
using girder::kNoLength;
using girder::kTolerance;

namespace {

bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) <= kTolerance;
}

// Gives null for an entity that is not a line, so each caller tests the pointer first. The list
// keeps ownership.
const host::Line* LineAt(const EntityList& list, std::size_t i)
{
    return host::Cast<host::Line>(list[i].get());
}

std::array<host::Point3d, 2> EndsOf(const host::Line& line)
{
    return {line.Start(), line.End()};
}

bool HeightsAgree(const host::Point3d& a, const host::Point3d& b)
{
    return NearlyEqual(std::abs(a.z), std::abs(b.z));
}

// The vertical lines' counts and lengths (i, o with a, v with b).
struct VerticalSurvey {
    int count = 0;
    double longest = 0.0;
    // Lines within the tolerance of the longest one; exactly two of them make a 25-line section
    // type 4 instead of 5.
    int atLongest = 0;
    double shortest = kNoLength;
    int atShortest = 0;

    // A new extreme sets its counter to 0, and the tolerance test after it then counts the line
    // itself. Lengths 300, 20, 300 end with longest 300 seen twice and shortest 20 seen once.
    void Add(double length)
    {
        ++count;
        if (length > longest) {
            longest = length;
            atLongest = 0;
        }
        if (NearlyEqual(length, longest))
            ++atLongest;
        if (length < shortest) {
            shortest = length;
            atShortest = 0;
        }
        if (NearlyEqual(length, shortest))
            ++atShortest;
    }
};

// A level line crossing the axis in plan whose far end makes a right triangle with the axis:
// its length is a width candidate (H, kept when it is neither the body nor the axis length).
bool IsWidthLine(const host::Line& line, const GirderAxis& axis, double body)
{
    if (!IsLevel(line))
        return false;
    const auto crossing = girder::PlanCrossing(line, axis.start, axis.end);
    if (!crossing)
        return false;
    // When the line starts on the axis its other end is taken, since the start would give a half
    // width of 0.
    const host::Point3d far = line.Start().DistanceTo(*crossing) <= kTolerance ? line.End() : line.Start();
    const double halfWidth = far.DistanceTo(*crossing);  // F
    double diagonal = axis.start.DistanceTo(far);         // G
    // If the line sits at axis.start, that distance is only the half width and forms no triangle,
    // so the other axis end is used. With an axis from (0,0) to (5000,0) and a line from (0,-75)
    // to (0,75), 75 equals 75 and the diagonal is measured from (5000,0).
    if (NearlyEqual(diagonal, halfWidth))
        diagonal = axis.end.DistanceTo(far);
    const double length = line.Length();
    return IsRightTriangle(diagonal, halfWidth, axis.length, body) == 0 &&
           !NearlyEqual(length, body) && !NearlyEqual(length, axis.length);
}

// The smallest distance between same-height ends of two level lines of the width (g).
double WidthLineGap(const EntityList& list, double width)
{
    auto isWidthLine = [&](const host::Line* line) {
        return line != nullptr && NearlyEqual(line->Length(), width) && IsLevel(*line);
    };
    // Stays this large when no two width lines have ends at the same height; the caller adds it to
    // the width as it is.
    double gap = kNoLength;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const host::Line* first = LineAt(list, i);
        if (!isWidthLine(first))
            continue;
        for (std::size_t j = 0; j < list.size(); ++j) {
            const host::Line* second = LineAt(list, j);
            if (j == i || !isWidthLine(second))
                continue;
            for (const host::Point3d& a : EndsOf(*first))
                for (const host::Point3d& b : EndsOf(*second)) {
                    if (!HeightsAgree(a, b))
                        continue;
                    gap = std::min(gap, a.DistanceTo(b));
                    // Ends at exactly the same plan point count as touching, even if the tolerance
                    // let a small height difference through.
                    if (a.x == b.x && a.y == b.y)
                        gap = 0.0;
                }
        }
    }
    return gap;
}

// A section without vertical lines (type 8): the longest same-height distance between ends of
// two outline lines that makes a right triangle with their lengths (h).
double OutlineSize(const EntityList& list, const GirderAxis& axis, double body)
{
    auto isOutline = [&](const host::Line* line) {
        return line != nullptr && (NearlyEqual(line->Length(), body) ||
                                   !girder::PlanCrossing(*line, axis.start, axis.end));
    };
    double size = 0.0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const host::Line* first = LineAt(list, i);
        if (!isOutline(first))
            continue;
        for (std::size_t j = 0; j < list.size(); ++j) {
            const host::Line* second = LineAt(list, j);
            if (j == i || !isOutline(second))
                continue;
            const auto secondEnds = EndsOf(*second);
            for (const host::Point3d& x : EndsOf(*first))
                for (std::size_t k = 0; k < 2; ++k) {
                    const host::Point3d& y = secondEnds[k];
                    if (!HeightsAgree(x, y))
                        continue;
                    // The test holds when the join from x to y stands square to the second line.
                    // Two parallel lines of 5000 lying 100 apart give 100 across and a squared
                    // diagonal of 25,010,000, so 100 is a candidate; the slanting join between
                    // their opposite ends fails.
                    const double across = x.DistanceTo(y);  // L
                    const double diagonal = x.DistanceTo(secondEnds[1 - k]);
                    if (IsRightTriangle(diagonal, across, first->Length(), second->Length()) == 0 &&
                        across > size)
                        size = across;
                }
        }
    }
    return size;
}

// Sets the member's justification back when the measurement ends, on every path.
class JustificationRestorer {
public:
    JustificationRestorer(host::ObjectId member, int justification)
        : m_member(member), m_justification(justification)
    {
    }
    // Reopens the member by id, so the measurement must have closed it by now. A null id marks a
    // run that changed nothing; if the open fails, the justification stays as it is.
    ~JustificationRestorer()
    {
        if (m_member.IsNull())
            return;
        if (auto member = host::OpenForWrite<host::AecStructuralMember>(m_member))
            (void)member->SetJustification(m_justification);
    }
    JustificationRestorer(const JustificationRestorer&) = delete;
    JustificationRestorer& operator=(const JustificationRestorer&) = delete;

private:
    host::ObjectId m_member;
    int m_justification;
};

}  // namespace

// Only level lines are compared. With exactly one at the reference length the result is the
// longest of the others, or 0 if there are none; otherwise the reference itself comes back.
double BodyLength(const EntityList& list, double reference)
{
    int atReference = 0;
    double longestOther = 0.0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const host::Line* line = LineAt(list, i);
        if (line == nullptr || !IsLevel(*line))
            continue;
        if (NearlyEqual(line->Length(), reference))
            ++atReference;
        else
            longestOther = std::max(longestOther, line->Length());
    }
    return atReference == 1 ? longestOther : reference;
}

// One pass gathers the vertical lines and the largest width; the type then follows from the number
// of entities in the list, where an entity that is not a line counts too. The body length comes
// first because IsWidthLine needs it.
GirderInfo MeasureSection(const EntityList& list, const GirderAxis& axis)
{
    const double body = BodyLength(list, axis.length);
    VerticalSurvey vertical;
    double width = 0.0;  // t
    for (std::size_t i = 0; i < list.size(); ++i) {
        const host::Line* line = LineAt(list, i);
        if (line == nullptr)
            continue;
        if (IsVertical(*line))
            vertical.Add(line->Length());
        else if (IsWidthLine(*line, axis, body))
            width = std::max(width, line->Length());
    }
    GirderInfo info;
    // An empty list ends here too, with width and depth 0, as OutlineSize finds no pair.
    if (vertical.count == 0) {
        info.type = 8;
        info.width = info.depth = OutlineSize(list, axis, body);
        return info;
    }
    const double o = vertical.longest;
    const double v = vertical.shortest;
    info.width = width;
    info.depth = o;
    switch (list.size()) {
    case 13: info.type = 1; break;
    case 19: info.type = 2; break;
    case 27: info.type = 3; break;
    case 25:
        info.type = vertical.atLongest == 2 ? 4 : 5;
        if (info.type == 5)
            info.depth = v + o;
        break;
    case 37:
        if (vertical.atShortest == 7 || vertical.atShortest == 8) {
            info.type = 6;
            // The shortest length counts twice: 20 and 300 give a depth of 340, where type 5 gives
            // 320.
            info.depth = 2 * v + o;
        } else {
            info.type = 7;
            info.width = 2 * width + WidthLineGap(list, width);
        }
        break;
    default:
        // Replaces the width and depth set before the switch, so an unlisted count reports no
        // sizes.
        info = GirderInfo{0.0, 0.0, 0.0, 99};
    }
    return info;
}

// With the axis at 2700 and a depth of 600, codes 1 to 3 give 2700, codes 0 and 4 to 6 give 3000,
// and codes 7 to 9 give 3300. Any other code gives 0.
double TopElevation(int justification, double axisElevation, double depth)
{
    if (justification == 0 || (justification >= 4 && justification <= 6))
        return axisElevation + depth / 2.0;
    if (justification >= 1 && justification <= 3)
        return axisElevation;
    if (justification >= 7 && justification <= 9)
        return axisElevation + depth;
    return 0.0;
}

// Returns -1 only when an opened member refuses the new justification, and info is then untouched.
// An object that is no member, cannot be opened or does not explode still returns 0, measured from
// whatever lines the list holds.
int MeasureGirder(host::ObjectId id, GirderInfo& info)
{
    GirderAxis axis;
    double axisElevation = 0.0;
    int justification = 0;  // an object that is not a member measures as justification 0
    bool changed = false;
    {
        // The scope closes the object before it is exploded by id and before the restorer opens it
        // again.
        auto object = host::OpenForWrite<host::DbObject>(id);
        if (auto* member = object ? host::Cast<host::AecStructuralMember>(object.get()) : nullptr) {
            axis = {member->Length(), member->Start(), member->End()};
            axisElevation = axis.start.z == axis.end.z ? axis.start.z
                                                       : (axis.start.z + axis.end.z) / 2.0;
            justification = member->Justification();
            if (member->SetJustification(host::AecMember::kTopCentre) != host::Status::Ok)
                return -1;
            changed = true;
        }
    }
    // Declared before the explosion, so each exit from here on restores the justification read
    // above.
    const JustificationRestorer restorer(changed ? id : host::ObjectId{}, justification);
    EntityList list;
    (void)ExplodeObject(id, list);
    GirderInfo measured = MeasureSection(list, axis);
    measured.topElevation = TopElevation(justification, axisElevation, measured.depth);
    info = measured;
    return 0;
}

}  // namespace aecutil
