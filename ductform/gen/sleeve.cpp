// LJD116 to LJD11B: a rectangular duct passing through a sleeve. One skeleton for the family; the
// members differ in the margin the sleeve stands out beyond the duct, in a straight or tapered
// sleeve, and in whether the sleeve body is hatched.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>

namespace {
namespace sleeve {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinMade;
using ductform::gen::JoinPresent;
using ductform::gen::NewAxis;
using ductform::gen::NewXY;

// Draw picks the side-view builder by shape: Tapered goes to TaperedSide, the other two to
// StraightSide. FaceOn serves all three and branches on the shape itself.
enum class Shape {
    Through,    // end lines and duct lines drawn through the sleeve
    Rectangle,  // the sleeve body drawn as one rectangle
    Tapered,    // widening from the duct size at the left end
};

// Each exported function fills this by position (shape, hatched, marginRead), so a change in the
// field order silently changes what all of them draw.
struct Member {
    Shape shape;
    bool hatched;
    bool marginRead;  // the margin is the record's position 5, not the fixed one
};

// Draw fills this only from checked values. The margin g equals gf unless the member reads its
// own, and spacing stays 0 for an unhatched member, which never reaches Hatch.
struct Sizes {
    double w = 0;   // duct width
    double h = 0;   // duct height
    double f = 0;   // half the sleeve length
    double g = 0;   // the member's margin
    double gf = 0;  // the fixed margin, 25 x factor
    double spacing = 0;
};

// One family of hatch lines at 45° over the boundary; the boundary itself is not copied.
KXGroup* Hatch(GroupPool& groups, const KXGroup* boundary, double spacing)
{
    if (boundary == nullptr)
        return nullptr;
    return groups.Keep(KXMakeHatch(1, spacing, 45.0, -1.0, -1.0, boundary, nullptr));
}

// hx and hy are half sizes, so a box 200 by 100 takes 100 and 50. The same start entity is passed
// first and last, which closes the ring.
KXGroup* ClosedBox(GroupPool& groups, ItemPool& items, const wchar_t* name, double hx, double hy)
{
    KXEntity* start = NewXY(items, hx, hy);
    return groups.Keep(KXMakeOutline(name, start, NewXY(items, hx, -hy), NewXY(items, -hx, -hy),
                                     NewXY(items, -hx, hy), start, nullptr));
}

// Plan and elevation of a straight sleeve (types 1, 2, 5, 6); a is the across half-size.
KXGroup* StraightSide(const Member& m, const Sizes& s, double a, bool elevation)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    const double f = s.f;
    const double g = s.g;
    KXGroup* body = nullptr;
    // The style is set ahead of the outlines it is meant for and stays in force until the next
    // call, so moving an outline past one of these calls changes its look.
    KXSetDrawStyle(L"R", L"W");
    if (m.shape == Shape::Through) {
        KXGroup* n1 = nullptr;
        if (elevation) {
            // Marked points stand at the end of a stroke: right end line, left end line, upper
            // duct line. The lower duct line comes last and runs left to right here; the plan
            // below differs only in running it right to left.
            n1 = groups.Keep(KXMakeOutline(L"N1", p(f, a + g), mark(f, -(a + g)), p(-f, a + g),
                                           mark(-f, -(a + g)), p(-f, a), mark(f, a), p(-f, -a),
                                           p(f, -a), nullptr));
        } else {
            n1 = groups.Keep(KXMakeOutline(L"N1", p(f, a + g), mark(f, -(a + g)), p(-f, a + g),
                                           mark(-f, -(a + g)), p(-f, a), mark(f, a), p(f, -a),
                                           p(-f, -a), nullptr));
        }
        KXSetDrawStyle(L"R", L"IN");
        // The inner lines stand one margin in from each end: with f = 100 and g = 25 they lie at x
        // = -75 and x = 75. The hatch below fills just the stretch between them, at duct size.
        KXGroup* n2 = groups.Keep(KXMakeOutline(L"N2", p(-f + g, a), p(-f + g, -a), nullptr));
        KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", p(f - g, a), p(f - g, -a), nullptr));
        KXGroup* hatch = nullptr;
        if (m.hatched) {
            KXSetDrawStyle(L"R", L"N");
            KXEntity* start = p(f - g, a);
            // This outline only bounds the hatch and is not part of the drawing, so it is not
            // handed to the pool but freed by hand once the hatch exists. Keeping it as well would
            // give it two owners.
            KXGroup* n4 = KXMakeOutline(L"N4", start, p(f - g, -a), p(-f + g, -a), p(-f + g, a),
                                        start, nullptr);
            hatch = Hatch(groups, n4, s.spacing);
            KXFreeGroupAll(&n4);
        }
        body = JoinMade(groups, {n1, n2, n3, hatch}, kMeanOutline);
    } else {
        KXEntity* start = p(f, a + g);
        // Here the boundary of the hatch is the body outline itself, so it is kept and drawn, and
        // the hatch reaches out to the margin.
        KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", start, p(f, -(a + g)), p(-f, -(a + g)),
                                                p(-f, a + g), start, nullptr));
        KXGroup* hatch = m.hatched ? Hatch(groups, n1, s.spacing) : nullptr;
        body = JoinMade(groups, {n1, hatch}, kMeanOutline);
    }
    KXSetDrawStyle(L"R", L"W");
    KXGroup* hiding = nullptr;
    // The mask follows the shape: for Through it covers only the duct, a to each side, and the end
    // lines stick out of it by the margin; for Rectangle it covers the whole body.
    if (m.shape == Shape::Through) {
        KXEntity* start = p(-f, a);
        hiding = JoinMade(
            groups, {KXMakeOutline(L"N1", start, p(-f, -a), p(f, -a), p(f, a), start, nullptr)},
            kMeanHiding);
    } else {
        KXEntity* start = p(f, a + g);
        hiding = JoinMade(groups,
                          {KXMakeOutline(L"N1", start, p(f, -(a + g)), p(-f, -(a + g)),
                                         p(-f, a + g), start, nullptr)},
                          kMeanHiding);
    }
    KXGroup* connections = JoinedConnections(groups, items, -f, 0.0, f, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

// Plan and elevation of a tapered sleeve: from the duct size at x = -f to the duct size plus
// the margin at x = f, with the inner joint line where the vertical x = -f + margin meets the
// slopes.
KXGroup* TaperedSide(const Member& m, const Sizes& s, double a, bool elevation, bool mirrored)
{
    ItemPool items;
    GroupPool groups;
    const double f = s.f;
    // Tapered sides use the fixed margin. No tapered member reads its own, so the g that FaceOn
    // uses has the same value.
    const double g = s.gf;
    KXEntity* pa = NewXY(items, -f, -(a + g));
    KXEntity* pb = NewXY(items, -f, a + g);
    KXEntity* pc = NewXY(items, f, a + g);
    KXEntity* pd = NewXY(items, f, -(a + g));
    KXEntity* pe = NewXY(items, -f, a);
    KXEntity* pf = NewXY(items, -f, -a);
    // The lines below are built from these points, so a point that could not be made ends the view
    // here.
    if (!pa || !pb || !pc || !pd || !pe || !pf)
        return nullptr;
    KXEntity* upper = items.Keep(KXMakeLine(pc, pe, nullptr));
    KXEntity* lower = items.Keep(KXMakeLine(pd, pf, nullptr));
    // Given only an x coordinate, this is the vertical that cuts both slopes.
    KXEntity* joint = items.Keep(KXMakeLine(KXMakeXCoord(-f + g), nullptr, nullptr));
    // The height at the cut is a + g * g / (2f). With a = 100, g = 25 and f = 200 the upper slope
    // climbs from 100 to 125 over 400, so at x = -175 it stands at 101.5625; the lower point is
    // its mirror image.
    KXEntity* qu = items.Keep(KXMakePoint(joint, upper, nullptr));
    KXEntity* ql = items.Keep(KXMakePoint(joint, lower, nullptr));
    if (!upper || !lower || !joint || !qu || !ql)
        return nullptr;

    // Hatches from the joint line to the wide end, with a scratch boundary freed as in
    // StraightSide. The style is left to the caller: N in plan, W in elevation.
    auto hatchOfQuarter = [&]() -> KXGroup* {
        if (!m.hatched)
            return nullptr;
        KXGroup* n3 = KXMakeOutline(L"N3", qu, pc, pd, ql, qu, nullptr);
        KXGroup* hatch = Hatch(groups, n3, s.spacing);
        KXFreeGroupAll(&n3);
        return hatch;
    };
    KXGroup* body = nullptr;
    KXSetDrawStyle(L"R", L"W");
    // Both branches draw the same lines, but the names swap: N1 is the left end line in plan and
    // the open taper in elevation, N2 the other way round. Code that looks pieces up by name must
    // know the view.
    if (!elevation) {
        KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", pa, pb, nullptr));
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n1001 = groups.Keep(KXMakeOutline(L"N1001", qu, ql, nullptr));
        KXSetDrawStyle(L"R", L"W");
        KXGroup* n2 = groups.Keep(KXMakeOutline(L"N2", pe, pc, pd, pf, nullptr));
        if (m.hatched)
            KXSetDrawStyle(L"R", L"N");
        KXGroup* hatch = hatchOfQuarter();
        body = JoinMade(groups, {n1, n1001, n2, hatch}, kMeanOutline);
    } else {
        KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", pe, pc, pd, pf, nullptr));
        KXGroup* n2 = groups.Keep(KXMakeOutline(L"N2", pa, pb, nullptr));
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n1001 = groups.Keep(KXMakeOutline(L"N1001", qu, ql, nullptr));
        if (m.hatched)
            KXSetDrawStyle(L"R", L"W");
        KXGroup* hatch = hatchOfQuarter();
        body = JoinMade(groups, {n1, n2, n1001, hatch}, kMeanOutline);
    }
    KXSetDrawStyle(L"R", L"W");
    // The mask is the taper alone; the left end line reaches one margin beyond it on both sides.
    KXGroup* hiding =
        JoinMade(groups, {KXMakeOutline(L"N1", pe, pc, pd, pf, pe, nullptr)}, kMeanHiding);
    // Body and mask must be mirrored in the same axis or they would no longer cover each other.
    // The connection points are built afterwards and keep their order, -f before f, in type 6 too.
    if (mirrored) {
        const KXEntity* axis = NewAxis(items, false);
        if (axis != nullptr) {
            if (body != nullptr)
                KXMirrorGroup(body, axis);
            if (hiding != nullptr)
                KXMirrorGroup(hiding, axis);
        }
    }
    KXGroup* connections = JoinedConnections(groups, items, -f, 0.0, f, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

// evenType matters only for the tapered shape; the other two give the same view for types 3 and 4.
KXGroup* FaceOn(const Member& m, const Sizes& s, bool evenType)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    const double w = s.w / 2.0;
    const double h = s.h / 2.0;
    const double g = s.g;
    const double ow = w + g;
    const double oh = h + g;
    KXGroup* body = nullptr;
    KXSetDrawStyle(L"R", L"W");
    if (m.shape == Shape::Through) {
        // Two rings in one outline: the marked point closes the outer one and the next point
        // starts the inner. A duct 400 by 200 with a margin of 25 gives half sizes 225 by 125
        // outside and 200 by 100 inside.
        KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", p(ow, oh), p(ow, -oh), p(-ow, -oh),
                                                p(-ow, oh), mark(ow, oh), p(w, h), p(w, -h),
                                                p(-w, -h), p(-w, h), p(w, h), nullptr));
        KXGroup* hatch = nullptr;
        if (m.hatched) {
            KXSetDrawStyle(L"R", L"N");
            KXEntity* start = p(w, h);
            KXGroup* n2 =
                KXMakeOutline(L"N2", start, p(w, -h), p(-w, -h), p(-w, h), start, nullptr);
            hatch = Hatch(groups, n2, s.spacing);
            KXFreeGroupAll(&n2);
        }
        body = JoinMade(groups, {n1, hatch}, kMeanOutline);
    } else {
        KXGroup* n1 = ClosedBox(groups, items, L"N1", ow, oh);
        KXGroup* n2 = nullptr;
        if (m.shape == Shape::Tapered && evenType) {
            KXEntity* start = p(-w, h);
            n2 = groups.Keep(
                KXMakeOutline(L"N2", start, p(w, h), p(w, -h), p(-w, -h), start, nullptr));
        }
        // When the inner duct box exists (tapered, type 4) it bounds the hatch; otherwise the
        // hatch fills the outer box.
        KXGroup* hatch = m.hatched ? Hatch(groups, n2 != nullptr ? n2 : n1, s.spacing) : nullptr;
        body = JoinMade(groups, {n1, n2, hatch}, kMeanOutline);
    }
    KXSetDrawStyle(L"R", L"W");
    // The mask covers the outer box for every shape, unlike the side view of Through, where it
    // stops at the duct.
    KXGroup* hiding = JoinMade(groups, {ClosedBox(groups, items, L"N1", ow, oh)}, kMeanHiding);
    // Seen along the axis both ends fall on one spot, so both connection points are the origin.
    KXGroup* connections = JoinedConnections(groups, items, 0.0, 0.0, 0.0, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

// Returns 0 with the list in *result, or -1. The record must hold at least positions 0 to 4,
// position 5 for a member that reads its margin while rvmFlag is 0, and position 7 for a hatched
// one.
std::int32_t Draw(const Member& m, std::uint32_t type, const double* record, KXGroup** result)
{
    namespace gen = ductform::gen;
    KXSetDrawStyle(L"R", L"M");
    if (result == nullptr || record == nullptr)
        return -1;
    const auto fail = [&] {
        *result = nullptr;
        return -1;
    };
    const double factor = ductform::ProjectFactor();
    const double limit = gen::SizeLimit();
    const double w = record[0];
    const double h = record[1];
    const double l = record[4];
    // Every value read must be a plain number to place lines; H has no lower bound.
    for (int i = 0; i < 4; ++i) {
        // A value equal to the limit still passes. Positions 2 and 3 are checked although nothing
        // is drawn from them.
        if (!std::isfinite(record[i]) || record[i] > limit)
            return fail();
    }
    // The length lies outside the loop above, so it is held to being finite and positive but not
    // to the limit.
    if (!(w > 0.0) || !std::isfinite(l) || !(l > 0.0))
        return fail();
    Sizes s;
    s.w = w;
    s.h = h;
    s.f = l / 2.0;
    s.gf = 25.0 * factor;
    s.g = s.gf;
    if (m.marginRead) {
        s.g = 0.0;
        // With rvmFlag set, position 5 is not read and the margin stays 0, which puts the sleeve's
        // lines on the duct's size.
        if (ductform::State().rvmFlag == 0) {
            s.g = record[5];
            if (!std::isfinite(s.g) || !(s.g > 0.0))
                return fail();
        }
    }
    if (m.hatched) {
        const double k = record[7];
        if (!std::isfinite(k))
            return fail();
        // With a factor of 1 and k = 0.5 the hatch lines stand 40 apart.
        s.spacing = 80.0 * factor * k;
    }
    // Unlike the failures above, this exit leaves *result as the caller had it. The sizes are
    // checked first, so a bad size clears *result even when the type is wrong too.
    if (type < 1 || type > 6)
        return -1;
    const bool elevation = type >= 5;
    // The inner lines at -f + g and f - g must not meet or cross. With a margin of 25, a length of
    // 60 passes (30 > 25) and a length of 50 is refused.
    if (elevation && m.shape == Shape::Through && !(s.f > s.g))
        return fail();
    KXGroup* list = nullptr;
    if (type == 3 || type == 4) {
        list = FaceOn(m, s, type == 4);
    } else {
        // Types 1 and 2 show the width, 5 and 6 the height. Within each pair only the tapered
        // shape differs, by the mirroring of type 6.
        const double a = elevation ? h / 2.0 : w / 2.0;
        list = m.shape == Shape::Tapered ? TaperedSide(m, s, a, elevation, type == 6)
                                         : StraightSide(m, s, a, elevation);
    }
    *result = list;
    return list != nullptr ? 0 : -1;
}

}  // namespace sleeve
}  // namespace

// Hatched between the inner lines in the side views and inside the duct box in the face view.
extern "C" DUCTFORM_API std::int32_t LJD116(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return sleeve::Draw({sleeve::Shape::Through, true, false}, type, record, result);
}

// Hatched over the whole body, margin included, in every view.
extern "C" DUCTFORM_API std::int32_t LJD117(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return sleeve::Draw({sleeve::Shape::Rectangle, true, false}, type, record, result);
}

// The one member that reads its margin, so the only one where g can differ from gf.
extern "C" DUCTFORM_API std::int32_t LJD118(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return sleeve::Draw({sleeve::Shape::Through, false, true}, type, record, result);
}

// Neither hatched nor reading a margin, so positions 0 to 4 are all it needs.
extern "C" DUCTFORM_API std::int32_t LJD119(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return sleeve::Draw({sleeve::Shape::Rectangle, false, false}, type, record, result);
}

// Hatched from the joint line to the wide end in the side views; face-on, type 3 fills the outer
// box and type 4 only the duct box.
extern "C" DUCTFORM_API std::int32_t LJD11A(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return sleeve::Draw({sleeve::Shape::Tapered, true, false}, type, record, result);
}

// Same outlines as LJD11A without the hatch, so position 7 is not read.
extern "C" DUCTFORM_API std::int32_t LJD11B(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return sleeve::Draw({sleeve::Shape::Tapered, false, false}, type, record, result);
}
