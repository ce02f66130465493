// LMDP011, LMDP011S: the flexible canvas joint between two duct ends. The rectangular joint has
// a collar with its flange at each end and the hatched canvas between; its second end may differ
// in size and stand offset. The circular joint is one diameter with two seams and hatched bands.
#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/detail/outline_union.h"
#include "ductform/gen/generators.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>

namespace {
namespace canvas {

using ductform::gen::Clip;
using ductform::gen::JoinTwo;

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinMade;
using ductform::gen::JoinPresent;
using ductform::gen::NewAxis;
using ductform::gen::NewCircleAt;
using ductform::gen::NewXY;

// Filled by position from record[0] to record[9] in LMDP011, so the member order is the caller's
// record layout and must not change. End 1 is centred on the origin of its view; s2 and z2 shift
// end 2 across and up from there.
struct Joint {
    double w1, h1, w2, h2, l2, s2, z2, f1, f2, sc;
};

// Plan (types 1, 2) and elevation (5, 6): one construction on the sizes across the view.
KXGroup* Side(const Joint& j, std::uint32_t type)
{
    // The pools hold the points and groups made here, so the early return below needs no frees of
    // its own. Only groups passed to neither Keep nor JoinMade, such as the hatch boundary, are
    // freed by hand.
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    // Plan works on widths and the sideways offset s2, elevation on heights and the offset z2. All
    // lines below use just y1, y2 and e, so one set of formulas serves both.
    const bool plan = type <= 2;
    const double x = j.l2 / 2.0;
    const double y1 = (plan ? j.w1 : j.h1) / 2.0;
    const double y2 = (plan ? j.w2 : j.h2) / 2.0;
    const double e = plan ? j.s2 : j.z2;
    const double f1 = j.f1;
    const double f2 = j.f2;
    // The hatch pitch follows the smallest size in view, so that a short or narrow joint still
    // gets several lines. With sc 1, widths 500 and 400 and length 150 it is 0.2 * 150 = 30.
    const double spacing = 0.2 * j.sc * std::min({plan ? j.w1 : j.h1, plan ? j.w2 : j.h2, j.l2});

    KXSetDrawStyle(L"R", L"W");
    // First the two flange faces, standing f1 and f2 beyond the duct sides, then the lower and the
    // upper contour. Each contour runs straight over the collar, slants across the canvas to the
    // offset end and runs straight again.
    KXGroup* n1 = groups.Keep(KXMakeOutline(
        L"N1", p(-x, -(y1 + f1)), mark(-x, y1 + f1), p(x, e - y2 - f2), mark(x, e + y2 + f2),
        p(-x, -y1), p(-x + f1, -y1), p(x - f2, e - y2), mark(x, e - y2), p(-x, y1), p(-x + f1, y1),
        p(x - f2, e + y2), p(x, e + y2), nullptr));
    KXSetDrawStyle(L"R", L"IN");
    // The two lines where collar meets canvas, f1 in from one end and f2 in from the other. They
    // need their own style, hence the separate outline.
    KXGroup* n10 = groups.Keep(KXMakeOutline(L"N10", p(-x + f1, -y1), mark(-x + f1, y1),
                                             p(x - f2, e - y2), p(x - f2, e + y2), nullptr));
    KXSetDrawStyle(L"R", L"N");
    // The same entity is passed first and last, which closes the boundary exactly on its starting
    // point.
    KXEntity* start = p(-x + f1, -y1);
    KXGroup* area = KXMakeOutline(L"N2", start, p(x - f2, e - y2), p(x - f2, e + y2),
                                  p(-x + f1, y1), start, nullptr);
    KXGroup* hatch = area != nullptr ? groups.Keep(KXMakeHatch(2, spacing, 45.0, spacing,
                                                               plan ? 135.0 : -1.0, area, nullptr))
                                     : nullptr;
    // The area is just the boundary for the hatch and is no part of the drawing, so it goes once
    // the hatch exists.
    KXFreeGroupAll(&area);
    KXGroup* body = JoinMade(groups, {n1, n10, hatch}, kMeanOutline);

    KXEntity* corner = p(-x, y1);
    // The hiding outline follows collars and canvas but leaves out the flange faces, whose lines
    // reach f1 and f2 further out than this contour.
    KXGroup* hiding = JoinMade(
        groups,
        {KXMakeOutline(L"Nwk", corner, p(-x, -y1), p(-x + f1, -y1), p(x - f2, e - y2), p(x, e - y2),
                       p(x, e + y2), p(x - f2, e + y2), p(-x + f1, y1), corner, nullptr)},
        kMeanHiding);
    // Types 2 and 6 are types 1 and 5 seen from the other side. Body and hiding outline are built
    // once in the unmirrored position and then mirrored in place, both about the same axis, so
    // that they stay matched.
    if (type == 2 || type == 6) {
        const KXEntity* axis = NewAxis(items, type == 2);
        if (axis != nullptr) {
            if (body != nullptr)
                KXMirrorGroup(body, axis);
            if (hiding != nullptr)
                KXMirrorGroup(hiding, axis);
        }
    }
    // The connection points are not mirrored but given at their mirrored places: type 2 flips y,
    // type 6 flips x. With l2 200 and an offset of 30, type 2 has them at (-100, 0) and (100,
    // -30), type 6 at (100, 0) and (-100, 30).
    KXGroup* connections = type == 6   ? JoinedConnections(groups, items, x, 0.0, -x, e)
                           : type == 2 ? JoinedConnections(groups, items, -x, 0.0, x, -e)
                                       : JoinedConnections(groups, items, -x, 0.0, x, e);
    if (body == nullptr || hiding == nullptr || connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

// The outline around both ends and the canvas sides between them, seen along the axis.
KXGroup* SectionSilhouette(const Joint& j)
{
    KXGroup* endLines = nullptr;
    KXGroup* nc = nullptr;
    // Of this call's two results just nc, the end-1 flange, is used; the other is freed at once.
    // The arm flange call below is treated likewise, keeping inner.
    KXMakeEndLines(j.w1, j.h1, j.f1, &endLines, &nc);
    KXFreeGroupAll(&endLines);
    KXGroup* armFirst = nullptr;
    KXGroup* inner = nullptr;
    KXMakeArmFlange(j.h2, j.h1, j.z2, 0.0, j.w1, j.w2, j.s2, 0.0, &armFirst, &inner);
    KXFreeGroupAll(&armFirst);
    // Inner comes back centred on end 2, while the silhouette is built about end 1, so it is
    // shifted by the offset. The end-2 flange is drawn about the origin and gets the same shift.
    if (inner != nullptr)
        KXMoveGroup(1, inner, j.s2, j.z2);
    KXGroup* outer = nullptr;
    {
        ItemPool items;
        const double hx = j.w2 / 2.0 + j.f2;
        const double hy = j.h2 / 2.0 + j.f2;
        KXSetDrawStyle(L"R", L"N");
        KXEntity* start = NewXY(items, -hx, -hy);
        outer = KXMakeOutline(L"N1", start, NewXY(items, hx, -hy), NewXY(items, hx, hy),
                              NewXY(items, -hx, hy), start, nullptr);
        if (outer != nullptr)
            KXMoveGroup(1, outer, j.s2, j.z2);
    }
    // U, the outline around both ends and the canvas: I where it holds the end-2 flange O, O
    // where O holds I, else the pieces of each outside the other chained. Then U with the end-1
    // flange Nc the same way, so that both flanges lie inside the silhouette.
    int countA = 0;
    int countB = 0;
    // Clip takes the covering outline first and the outline to cut second, and counts the pieces
    // left outside the cover. A count of 0 therefore means that the second lies wholly within the
    // first.
    KXGroup* a = Clip(outer, inner, 1, &countA);
    KXGroup* b = Clip(inner, outer, 1, &countB);
    KXGroup* united = nullptr;
    if (countA == 0) {
        // Clearing the pointer hands the group over to united. Without that the frees at the end
        // would release the outline still in use; the same holds for each transfer below.
        united = outer;
        outer = nullptr;
    } else if (countB == 0) {
        united = inner;
        inner = nullptr;
    } else {
        // The joined group takes over both piece lists, so a and b are cleared to keep them from
        // being freed twice.
        KXGroup* joined = JoinTwo(a, b);
        a = nullptr;
        b = nullptr;
        KXGroup* chained = KXChainGroup(joined);
        KXFreeGroupAll(&joined);
        // Chaining links the loose pieces into one outline. The result is picked up at the chain's
        // head, since the group returned by the call need not be the first.
        united = chained != nullptr ? chained->head : nullptr;
    }
    int countU = 0;
    int countNc = 0;
    // Second round, now against the end-1 flange. For a 500 by 400 end 1 and a centred 400 by 300
    // end 2, both with flange 30, the 460 by 360 flange O lies in I, so U is I; U in turn lies in
    // the 560 by 460 flange Nc, which becomes the silhouette.
    KXGroup* outsideNc = Clip(nc, united, 1, &countU);
    KXGroup* ncOutside = Clip(united, nc, 1, &countNc);
    KXGroup* silhouette = nullptr;
    if (countU == 0) {
        silhouette = nc;
        nc = nullptr;
    } else if (countNc == 0) {
        silhouette = united;
        united = nullptr;
    } else {
        KXGroup* pieces = JoinTwo(outsideNc, ncOutside);
        outsideNc = nullptr;
        ncOutside = nullptr;
        KXGroup* last = KXChainGroup(pieces);
        KXFreeGroupAll(&pieces);
        silhouette = last != nullptr ? last->head : nullptr;
    }
    KXFreeGroupAll(&outsideNc);
    KXFreeGroupAll(&ncOutside);
    KXFreeGroupAll(&united);
    KXFreeGroupAll(&a);
    KXFreeGroupAll(&b);
    KXFreeGroupAll(&nc);
    KXFreeGroupAll(&inner);
    KXFreeGroupAll(&outer);
    // The caller owns the returned outline; whatever was not handed over has been freed above. It
    // does not depend on the view type, so types 3 and 4 hide behind the same shape.
    return silhouette;
}

// Section (types 3, 4): both ends face-on, the front one (end 2 in type 3) over the back one,
// whose lines are hidden behind the canvas sides and the front flange.
KXGroup* Section(const Joint& j, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    // An end as centre, half width, half height and flange width, so that front and back can be
    // swapped without repeating the corner formulas.
    struct End {
        double cx, cy, hw, hh, fl;
    };
    const End one{0.0, 0.0, j.w1 / 2.0, j.h1 / 2.0, j.f1};
    const End two{j.s2, j.z2, j.w2 / 2.0, j.h2 / 2.0, j.f2};
    const End& front = type == 3 ? two : one;
    const End& back = type == 3 ? one : two;
    // Set to 1 when the back end is at least as large as the front one both ways. With end 1 500
    // by 400 and end 2 400 by 300, type 3 gives 1 and type 4 gives 0. The offset plays no part.
    const int rule =
        (type == 3 ? (j.w1 >= j.w2 && j.h1 >= j.h2) : (j.w1 <= j.w2 && j.h1 <= j.h2)) ? 1 : 0;
    // Corners a (bottom-left), b, c, d counter-clockwise, of the end grown by grow.
    auto corner = [&](const End& end, char which, double grow) {
        const double hw = end.hw + grow;
        const double hh = end.hh + grow;
        switch (which) {
            case 'a':
                return p(end.cx - hw, end.cy - hh);
            case 'b':
                return p(end.cx + hw, end.cy - hh);
            case 'c':
                return p(end.cx + hw, end.cy + hh);
            default:
                return p(end.cx - hw, end.cy + hh);
        }
    };
    auto closed = [&](const wchar_t* name, const End& end, double grow) {
        KXEntity* start = corner(end, 'a', grow);
        return KXMakeOutline(name, start, corner(end, 'b', grow), corner(end, 'c', grow),
                             corner(end, 'd', grow), start, nullptr);
    };

    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1 = groups.Keep(closed(L"N1", front, 0.0));
    KXGroup* n2 = groups.Keep(closed(L"N2", front, front.fl));
    KXEntity* flangeStart = corner(back, 'a', back.fl);
    // The back end's opening is split in two: this outline has the sides c-d-a followed by the
    // closed flange rectangle, and the next one has a-b-c. They are not put in the pool because
    // the clipping below frees and replaces them.
    KXGroup* n3 =
        KXMakeOutline(L"N3", corner(back, 'c', 0.0), corner(back, 'd', 0.0),
                      KXMarkEntity(corner(back, 'a', 0.0)), flangeStart, corner(back, 'b', back.fl),
                      corner(back, 'c', back.fl), corner(back, 'd', back.fl), flangeStart, nullptr);
    KXGroup* n33 = KXMakeOutline(type == 3 ? L"N3" : L"N33", corner(back, 'a', 0.0),
                                 corner(back, 'b', 0.0), corner(back, 'c', 0.0), nullptr);
    KXGroup* backLines = JoinTwo(n3, n33);

    // The canvas sides, where the two ends' sides do not lie on one line.
    // The corners a and c of each end; b and d share their coordinates.
    const double a1x = one.cx - one.hw, a1y = one.cy - one.hh;
    const double c1x = one.cx + one.hw, c1y = one.cy + one.hh;
    const double a2x = two.cx - two.hw, a2y = two.cy - two.hh;
    const double c2x = two.cx + two.hw, c2y = two.cy + two.hh;
    // One canvas side: an edge of end 1 and the matching edge of end 2, in the order that walks
    // round the quadrilateral without crossing. Inside this function the name hides the function
    // Side.
    struct Side {
        bool built;
        char from1, to1, to2, from2;
    };
    // Bottom, right, top and left. Where both edges lie on one line the quadrilateral has no area
    // and cannot cover anything. With widths 500 and 400 and s2 50, both right edges are at 250,
    // so that side is left out, while the left edges at -250 and -150 give one.
    const Side sides[] = {
        {a1y != a2y, 'a', 'b', 'b', 'a'},
        {c1x != c2x, 'b', 'c', 'c', 'b'},
        {c1y != c2y, 'd', 'c', 'c', 'd'},
        {a1x != a2x, 'a', 'd', 'd', 'a'},
    };
    for (const Side& side : sides) {
        if (!side.built || backLines == nullptr)
            continue;
        KXEntity* start = corner(one, side.from1, 0.0);
        KXGroup* work =
            KXMakeOutline(L"NTCLIP[Vcnt]", start, corner(one, side.to1, 0.0),
                          corner(two, side.to2, 0.0), corner(two, side.from2, 0.0), start, nullptr);
        if (work == nullptr)
            continue;
        // Each pass cuts what the former sides left over, so the result replaces backLines and the
        // old group is freed first. Once nothing remains, the other sides are passed over.
        KXGroup* clipped = Clip(work, backLines, rule, nullptr);
        KXFreeGroupAll(&work);
        KXFreeGroupAll(&backLines);
        backLines = clipped;
    }
    // The four canvas edges, from each corner of end 1 to the same corner of end 2. They join the
    // back lines after the loop because they bound the canvas sides and must not be cut by them;
    // the front flange alone cuts them.
    KXGroup* edges = KXMakeOutline(
        L"N10", corner(one, 'a', 0.0), KXMarkEntity(corner(two, 'a', 0.0)), corner(one, 'b', 0.0),
        KXMarkEntity(corner(two, 'b', 0.0)), corner(one, 'd', 0.0),
        KXMarkEntity(corner(two, 'd', 0.0)), corner(one, 'c', 0.0), corner(two, 'c', 0.0), nullptr);
    KXGroup* hidden = JoinTwo(backLines, edges);
    KXGroup* behind = groups.Keep(Clip(n2, hidden, rule, nullptr));
    KXFreeGroupAll(&hidden);
    KXSetDrawStyle(L"R", L"N");
    // The two diagonals across the front opening.
    KXGroup* n5 = groups.Keep(
        KXMakeOutline(L"N5", corner(front, 'a', 0.0), KXMarkEntity(corner(front, 'c', 0.0)),
                      corner(front, 'b', 0.0), corner(front, 'd', 0.0), nullptr));
    KXGroup* body = JoinMade(groups, {n1, n2, behind, n5}, kMeanOutline);
    // The silhouette is handed straight to the join, so there is no local pointer to free.
    KXGroup* hiding = JoinMade(groups, {SectionSilhouette(j)}, kMeanHiding);
    KXSetDrawStyle(L"R", L"N");
    KXGroup* connections = JoinedConnections(groups, items, 0.0, 0.0, j.s2, j.z2);
    // Sizes far beyond any duct (an offset of 1e300) leave no outline to hide behind; such a
    // fitting is not drawn.
    if (body == nullptr || hiding == nullptr || connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

// Takes half sizes: r is the radius and x half the length, so the joint is centred on the origin.
KXGroup* RoundSide(double r, double x)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double px, double py) { return NewXY(items, px, py); };
    // Distance of the seams from the ends, scaled by the project factor. With factor 1 and a
    // length of 300 they stand at -125 and 125.
    const double c = 25.0 * ductform::ProjectFactor();
    // One hatched band between the seams, from half the radius out to the edge; sign picks the
    // upper or lower one. For r 200 the upper band spans 100 to 200, leaving the middle half of
    // the height plain.
    auto band = [&](double sign) {
        KXSetDrawStyle(L"R", L"M");
        KXEntity* start = p(-x + c, sign * r);
        KXGroup* boundary =
            KXMakeOutline(sign > 0 ? L"N11" : L"N12", start, p(-x + c, sign * r / 2.0),
                          p(x - c, sign * r / 2.0), p(x - c, sign * r), start, nullptr);
        KXGroup* hatch = boundary != nullptr
                             ? KXMakeHatch(2, 1.0, 135.0, 1.0, 45.0, boundary, nullptr)
                             : nullptr;
        KXFreeGroupAll(&boundary);
        return groups.Keep(hatch);
    };
    KXGroup* upper = band(1.0);
    KXGroup* lower = band(-1.0);
    // Must follow both bands, since band sets the current draw style itself and the outline and
    // seams need this one.
    KXSetDrawStyle(L"R", L"W");
    KXEntity* start = p(-x, r);
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", start, p(-x, -r), p(x, -r), p(x, r), start, nullptr));
    KXGroup* n2 = groups.Keep(KXMakeOutline(L"N2", p(-x + c, r), p(-x + c, -r), nullptr));
    KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", p(x - c, r), p(x - c, -r), nullptr));
    KXGroup* body = JoinMade(groups, {n1, n2, n3, upper, lower}, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXEntity* corner = p(-x, r);
    KXGroup* hiding = JoinMade(
        groups, {KXMakeOutline(L"N10", corner, p(-x, -r), p(x, -r), p(x, r), corner, nullptr)},
        kMeanHiding);
    KXGroup* connections = JoinedConnections(groups, items, -x, 0.0, x, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

// Seen along the axis both ends coincide, so a single circle serves as body and as hiding outline,
// and both connection points lie at the centre.
KXGroup* RoundFace(double r)
{
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"W");
    KXEntity* circle = NewCircleAt(items, 0.0, 0.0, r);
    KXGroup* body = JoinMade(groups, {KXNewGroup(circle)}, kMeanOutline);
    KXGroup* hiding = JoinMade(groups, {KXNewGroup(circle)}, kMeanHiding);
    KXGroup* connections = JoinedConnections(groups, items, 0.0, 0.0, 0.0, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

}  // namespace canvas
}  // namespace

// Returns 0 with the drawing in result, or -1. A size over the limit also sets result to null; the
// other failures leave it as it was, so callers must go by the return value.
extern "C" DUCTFORM_API std::int32_t LMDP011(std::uint32_t type, const double* record,
                                             KXGroup** result) noexcept
{
    KXSetDrawStyle(L"R", L"M");
    if (result == nullptr || record == nullptr)
        return -1;
    const double limit = ductform::gen::SizeLimit();
    // Covers the two widths and two heights, whichever view is asked for. A NaN compares false and
    // passes here; the checks of the views that read the value catch it.
    for (int i = 0; i < 4; ++i) {
        if (record[i] > limit) {
            *result = nullptr;
            return -1;
        }
    }
    if (type < 1 || type > 6)
        return -1;
    canvas::Joint j{record[0], record[1], record[2], record[3], record[4],
                    record[5], record[6], record[7], record[8], record[9]};
    // With the flag set the joint is built without flanges and the record's flange widths are
    // ignored, so even zero or NaN there is accepted. Otherwise both must be positive and finite;
    // the negated comparison also turns away NaN.
    if (ductform::State().rvmFlag != 0) {
        j.f1 = 0.0;
        j.f2 = 0.0;
    } else if (!(j.f1 > 0.0) || !(j.f2 > 0.0) || !std::isfinite(j.f1) || !std::isfinite(j.f2)) {
        return -1;
    }
    const bool section = type == 3 || type == 4;
    const auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    // The values each view reads must be plain numbers; the checks are those of the view.
    if (type <= 4 && (!positive(j.w1) || !positive(j.w2) || !std::isfinite(j.s2)))
        return -1;
    if (type >= 3 && (!positive(j.h1) || !positive(j.h2) || !std::isfinite(j.z2)))
        return -1;
    // Just the side views show the length. It must hold both collars: with flanges of 30 a length
    // of 60 still passes, with no canvas between them, and 59 fails.
    if (!section && (!positive(j.l2) || j.l2 < j.f1 + j.f2 || !std::isfinite(j.sc)))
        return -1;
    KXGroup* list = section ? canvas::Section(j, type) : canvas::Side(j, type);
    if (list == nullptr)
        return -1;
    *result = list;
    return 0;
}

// The record has two values here, diameter and length. Unlike LMDP011 this writes result even when
// building fails, so it is then null along with the -1.
extern "C" DUCTFORM_API std::int32_t LMDP011S(std::uint32_t type, const double* record,
                                              KXGroup** result) noexcept
{
    KXSetDrawStyle(L"R", L"M");
    if (result == nullptr || record == nullptr)
        return -1;
    const double d1 = record[0];
    const double l2 = record[1];
    if (!std::isfinite(d1) || !std::isfinite(l2) || d1 > ductform::gen::SizeLimit()) {
        *result = nullptr;
        return -1;
    }
    if (type < 1 || type > 6)
        return -1;
    // The round joint has no offset and looks alike from above, below and either side, so types 1,
    // 2, 5 and 6 share one drawing without mirroring, and 3 and 4 share the circle.
    KXGroup* list = type == 3 || type == 4 ? canvas::RoundFace(d1 / 2.0)
                                           : canvas::RoundSide(d1 / 2.0, l2 / 2.0);
    *result = list;
    return list != nullptr ? 0 : -1;
}
