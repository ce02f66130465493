// LJD110: the rectangular reducer. A straight collar with its flange at each end and a tapered
// body between, the second end's axis offset sideways and vertically. Plan and elevation are one
// construction on the sizes across the view; section shows both ends face-on.
#include "ductform/gen/detail/end_pair.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>

namespace {
namespace hopper {

using ductform::gen::EndPairSection;
using ductform::gen::EndsOf;

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinMade;
using ductform::gen::JoinPresent;
using ductform::gen::NewAxis;
using ductform::gen::NewXY;

// Field order is record order: LJD110 fills this struct by position, so a field inserted or moved
// here shifts every value after it.
struct Reducer {
    double w1, h1, w2, h2, s2, l2, sl1, sl2, z2, f1, f2, orMark;
};

// Plan (types 1, 2) and elevation (5, 6).
KXGroup* Side(const Reducer& r, std::uint32_t type)
{
    // The early returns below free nothing themselves; on failure the clean-up rests on these two
    // pools.
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    // A marked point ends a run of the outline and the next plain point starts another, so N7 can
    // leave gaps across both ends.
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    const bool plan = type <= 2;
    // Half sizes across the view: everything below is built from a1, a2 and e, so one construction
    // serves plan (widths, S2) and elevation (heights, Z2).
    const double a1 = (plan ? r.w1 : r.h1) / 2.0;
    const double a2 = (plan ? r.w2 : r.h2) / 2.0;
    const double e = plan ? r.s2 : r.z2;
    // The length is centred on x = 0, with end 1's axis on y = 0: L2 = 300 puts the ends at -150
    // and 150.
    const double x1 = -r.l2 / 2.0;
    const double x2 = r.l2 / 2.0;

    KXSetDrawStyle(L"R", L"M");
    // F1 counts twice: here as the flange's overhang past each wall (W1 = 400, F1 = 30 gives a
    // line from 230 to -230), and in N1001 as the connection line's distance from the end.
    KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", p(x1, a1 + r.f1), p(x1, -(a1 + r.f1)), nullptr));
    KXGroup* n2 =
        groups.Keep(KXMakeOutline(L"N2", p(x2, e + a2 + r.f2), p(x2, e - (a2 + r.f2)), nullptr));
    // The collar walls run inward from each end, so end 2 subtracts its length. Under the customer
    // flag both lengths are 0 and the taper starts at the ends themselves.
    KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", p(x1, a1), p(x1 + r.sl1, a1), nullptr));
    KXGroup* n4 = groups.Keep(KXMakeOutline(L"N4", p(x1, -a1), p(x1 + r.sl1, -a1), nullptr));
    KXGroup* n5 = groups.Keep(KXMakeOutline(L"N5", p(x2, e + a2), p(x2 - r.sl2, e + a2), nullptr));
    KXGroup* n6 = groups.Keep(KXMakeOutline(L"N6", p(x2, e - a2), p(x2 - r.sl2, e - a2), nullptr));
    // The taper as three runs: the short piece from the collar to the connection line at end 1,
    // the lower side on to end 2's connection line, and the upper side back to end 1.
    KXGroup* n7 =
        plan ? KXMakeOutline(L"N7", p(x1 + r.sl1, a1), mark(x1 + r.f1, a1), p(x1 + r.sl1, -a1),
                             p(x2 - r.sl2, e - a2), mark(x2 - r.f2, e - a2), p(x2 - r.sl2, e + a2),
                             p(x1 + r.sl1, a1), nullptr)
             : KXMakeOutline(L"N7", p(x1 + r.sl1, a1), mark(x1 + r.f1, a1), p(x1 + r.f1, -a1),
                             p(x1 + r.sl1, -a1), p(x2 - r.sl2, e - a2), mark(x2 - r.f2, e - a2),
                             p(x2 - r.f2, e + a2), p(x2 - r.sl2, e + a2), p(x1 + r.sl1, a1),
                             nullptr);
    groups.Keep(n7);
    // Nodes take the style current when they are made, so the connection lines need this switch,
    // and the centre and its mark need the switch back.
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* c1 =
        groups.Keep(KXMakeOutline(L"N1001", p(x1 + r.f1, a1), p(x1 + r.f1, -a1), nullptr));
    KXGroup* c2 =
        groups.Keep(KXMakeOutline(L"N1002", p(x2 - r.f2, e - a2), p(x2 - r.f2, e + a2), nullptr));
    KXSetDrawStyle(L"R", L"M");
    // Where the line from end 1's centre to end 2's crosses the middle of the length.
    KXGroup* centre = groups.Keep(KXNewGroup(p(0.0, e / 2.0)));
    KXGroup* centreMark = nullptr;
    if (plan && r.orMark != 0.0) {
        // The mark's size follows the project factor, not the duct: each stroke is 100 times the
        // factor long.
        const double half = 50.0 * ductform::ProjectFactor();
        KXGroup* stroke = groups.Keep(KXMakeOutline(L"Na1", p(0.0, half), p(0.0, -half), nullptr));
        KXGroup* turnedUp = stroke != nullptr ? groups.Keep(KXCopyGroup(stroke)) : nullptr;
        KXGroup* turnedDown = stroke != nullptr ? groups.Keep(KXCopyGroup(stroke)) : nullptr;
        const KXEntity* origin = p(0.0, 0.0);
        if (turnedUp != nullptr && turnedDown != nullptr && origin != nullptr) {
            // Turning the vertical stroke by 60 degrees either way gives three strokes 60 degrees
            // apart. They are built around the origin so that one turning point serves both
            // copies; the move to the centre comes last.
            KXRotateGroup(1, turnedUp, origin, 60.0);
            KXRotateGroup(1, turnedDown, origin, -60.0);
            centreMark = groups.Keep(JoinPresent(groups, {stroke, turnedUp, turnedDown}));
            KXMoveGroup(1, centreMark, 0.0, e / 2.0);
        }
        // From here a null mark means that none was asked for; one that was asked for and could
        // not be made fails the whole view.
        if (centreMark == nullptr)
            return nullptr;
    }
    // Only centreMark may be null in the join below, so every other part is checked first.
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr || n4 == nullptr || n5 == nullptr ||
        n6 == nullptr || n7 == nullptr || c1 == nullptr || c2 == nullptr || centre == nullptr)
        return nullptr;
    KXGroup* body =
        JoinMade(groups, {n1, n2, n3, n4, n5, n6, n7, c1, c2, centre, centreMark}, kMeanOutline);

    KXSetDrawStyle(L"R", plan ? L"IN" : L"M");
    // The same point opens and closes the outline. It follows the walls and leaves out the
    // flanges' overhang.
    KXEntity* start = p(x1, a1);
    KXGroup* hiding =
        JoinMade(groups,
                 {KXMakeOutline(L"N10", start, p(x1, -a1), p(x1 + r.sl1, -a1),
                                p(x2 - r.sl2, e - a2), p(x2, e - a2), p(x2, e + a2),
                                p(x2 - r.sl2, e + a2), p(x1 + r.sl1, a1), start, nullptr)},
                 kMeanHiding);
    // Type 2 turns y to -y and type 6 turns x to -x. Both lists are mirrored here, before the
    // connections exist.
    if (type == 2 || type == 6) {
        const KXEntity* axis = NewAxis(items, type == 2);
        if (axis == nullptr)
            return nullptr;
        if (body != nullptr)
            KXMirrorGroup(body, axis);
        if (hiding != nullptr)
            KXMirrorGroup(hiding, axis);
    }
    // The connections are placed directly at their mirrored positions, so these coordinates must
    // agree with the mirroring above. With S2 = 50, end 2 lies at y = 50 in type 1 and at -50 in
    // type 2; in type 6 end 1 moves to x2.
    KXGroup* connections = type == 6   ? JoinedConnections(groups, items, x2, 0.0, x1, e)
                           : type == 2 ? JoinedConnections(groups, items, x1, 0.0, x2, -e)
                                       : JoinedConnections(groups, items, x1, 0.0, x2, e);
    if (body == nullptr || hiding == nullptr || connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

// Section (types 3, 4): end 1 at the origin, end 2 at (S2, Z2); the front end's lines hide the
// back end's behind its outline.
KXGroup* Section(const Reducer& r, std::uint32_t type)
{
    return EndPairSection(EndsOf(r), type, r.f1);
}

}  // namespace hopper
}  // namespace

extern "C" DUCTFORM_API std::int32_t LJD110(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    // Set ahead of the checks, so even a refused call changes the current style.
    KXSetDrawStyle(L"R", L"M");
    if (result == nullptr || record == nullptr)
        return -1;
    // All twelve values are read whatever the type, so a section's record must be full length too.
    hopper::Reducer r{record[0], record[1], record[2], record[3], record[4],  record[5],
                      record[6], record[7], record[8], record[9], record[10], record[11]};
    const bool customer = ductform::State().rvmFlag != 0;
    // Only the local copy is cleared; the caller's record keeps its values. This has to precede
    // the checks, which accept zero flanges and collars only under this flag.
    if (customer) {
        r.sl1 = 0.0;
        r.sl2 = 0.0;
        r.f1 = 0.0;
        r.f2 = 0.0;
    }
    const double limit = ductform::gen::SizeLimit();
    // A NaN passes these comparisons and is refused by the positive test further down.
    if (r.w1 > limit || r.h1 > limit || r.w2 > limit || r.h2 > limit) {
        *result = nullptr;
        return -1;
    }
    if (type < 1 || type > 6)
        return -1;
    *result = nullptr;
    const auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    const auto flange = [&](double v) {
        return std::isfinite(v) && (customer ? v >= 0.0 : v > 0.0);
    };
    if (!positive(r.w1) || !positive(r.h1) || !positive(r.w2) || !positive(r.h2) || !flange(r.f1) ||
        !flange(r.f2))
        return -1;
    const bool section = type == 3 || type == 4;
    // A section looks along the duct, so length and collars are not checked: a record with L2 = 0
    // still draws here.
    if (section) {
        if (!std::isfinite(r.s2) || !std::isfinite(r.z2))
            return -1;
    } else {
        // The values each view reads must be plain numbers.
        const double offset = type <= 2 ? r.s2 : r.z2;
        if (!positive(r.l2) || !flange(r.sl1) || !flange(r.sl2) || !std::isfinite(offset) ||
            !std::isfinite(r.orMark))
            return -1;
        // Long means that the connection line falls beyond its collar. With F1 = 30, SL1 = 20, F2
        // = 30 and SL2 = 50 the plan is refused but the elevation is drawn, since it refuses only
        // when both ends are long.
        const bool firstLong = r.f1 > r.sl1;
        const bool secondLong = r.f2 > r.sl2;
        if (type <= 2 ? (firstLong || secondLong) : (firstLong && secondLong))
            return -1;
    }
    KXGroup* list = section ? hopper::Section(r, type) : hopper::Side(r, type);
    if (list == nullptr)
        return -1;
    *result = list;
    return 0;
}
