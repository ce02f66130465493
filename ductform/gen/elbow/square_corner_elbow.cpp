// LJD12B and LJD12BK: the rectangular 90-degree elbow with a square outer corner. Two straight
// arms meet in a corner square whose inner corner is cut by a 45-degree chamfer; each arm runs
// 150 x factor beyond the square and ends in a flange, and a band along the corner's diagonal
// crosses the bend. LJD12BK draws the change of height as a step and, under the customer
// variant, a square inner corner. One routine draws both, told apart by a variant record.
#include "ductform/gen/elbow/detail/corner_kit.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {
namespace square_corner {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinOwned;
using ductform::gen::JoinPresent;
using ductform::gen::TypeRelation;
using ductform::gen::elbow::CornerKit;

// The flag combines with the customer flag in opposite ways: Plan draws the square inner corner
// only when both are set, while View trims the flanges only when customer is set and stepped is
// not. Without the customer flag both variants get the same plan.
struct Variant {
    bool stepped;  // LJD12BK: the change of height as a step, the square inner corner
};

constexpr Variant kPlain{false};
constexpr Variant kStepped{true};

// The groups chosen for a drawing list, joined in order; the pool lets go of them.
KXGroup* JoinChosen(GroupPool& groups, const std::vector<KXGroup*>& chosen)
{
    // The list may hold null entries, because Plan passes the groups it left unbuilt for the
    // variant in hand. Once joined, the single groups leave the pool and only the joined list is
    // kept, so ownership stays in one place. A group must therefore not appear twice in chosen.
    KXGroup* joined = JoinOwned(std::span<KXGroup* const>(chosen.data(), chosen.size()));
    groups.Release(std::span<KXGroup* const>(chosen.data(), chosen.size()));
    return groups.Keep(joined);
}

// Types 1 and 2: a and b are the widths of arm 1 (along y) and arm 2 (along x).
KXGroup* Plan(const Variant& variant, double a, double b, std::uint32_t type, bool customer)
{
    // The pools come before the kit that is built on them, so they outlive it. They hold the
    // construction items and intermediate groups until the function returns.
    ItemPool items;
    GroupPool groups;
    CornerKit k(items, groups);
    const double f = ductform::ProjectFactor();
    const double ha = a / 2.0;
    const double hb = b / 2.0;
    // Decides four things below: how far N7 and N8 run, whether the chamfer N9 exists, how the
    // band N11 ends, and whether the mask follows the inner corner.
    const bool squareInner = variant.stepped && customer;
    // Under the customer variant the end faces span the duct only: no flange margin.
    const double ma = customer ? ha : ha + 25.0 * f;
    const double mb = customer ? hb : hb + 25.0 * f;

    // The chamfer line. It falls at 45 degrees whatever the widths, because both its points lie
    // 100 x factor out from the inner corner: with a = 200, b = 300 and factor 1 it runs from
    // (-250, -100) to (-150, -200).
    KXEntity* C = k.Through(k.Point(-(hb + 100.0 * f), -ha), k.Point(-hb, -(ha + 100.0 * f)));
    KXEntity* K = k.Point(hb, ha);
    KXEntity* d45 = k.At(K, 45.0);
    KXEntity* d135 = k.At(K, 135.0);
    // E1 and E2 are the long edges of the band, 50 x factor either side of the diagonal through
    // the outer corner K. E3 closes it near K, and E4, parallel to the chamfer, closes it at the
    // inner end.
    KXEntity* E1 = k.Offset(d45, 50.0 * f, L"A");
    KXEntity* E2 = k.Offset(d45, 50.0 * f, L"B");
    KXEntity* E3 = k.Offset(d135, 100.0 * f, L"L");
    KXEntity* E4 = k.Offset(C, 50.0 * f, L"R");

    KXGroup* n2 = nullptr;
    KXGroup* n4 = nullptr;
    if (!customer) {
        KXSetDrawStyle(L"R", L"IN");
        // In these outlines the first and last items only bound the run, and the pieces drawn lie
        // on the items between. N2 is thus the single line x = -(hb + 125 x factor) between y = ha
        // and y = -ha. A closed contour has to repeat its first two items at the end.
        n2 = k.Outline(L"N2", k.Y(ha), k.X(-(hb + 125.0 * f)), k.Y(-ha));
        n4 = k.Outline(L"N4", k.X(hb), k.Y(-(ha + 125.0 * f)), k.X(-hb));
    }
    // The draw style stays in force for the outlines that follow, so a group moved across one of
    // these calls changes its look.
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = k.Outline(L"N1", k.Y(ma), k.X(-(hb + 150.0 * f)), k.Y(-ma));
    KXGroup* n3 = k.Outline(L"N3", k.X(mb), k.Y(-(ha + 150.0 * f)), k.X(-mb));
    KXGroup* n5 = k.Outline(L"N5", k.X(-(hb + 150.0 * f)), k.Y(ha), k.X(hb));
    KXGroup* n6 = k.Outline(L"N6", k.Y(ha), k.X(hb), k.Y(-(ha + 150.0 * f)));
    KXGroup* n7 = nullptr;
    KXGroup* n8 = nullptr;
    KXGroup* n9 = nullptr;
    if (squareInner) {
        // With a square inner corner both edges run on to the point (-hb, -ha), where they meet,
        // so no N9 is needed.
        n7 = k.Outline(L"N7", k.X(-(hb + 150.0 * f)), k.Y(-ha), k.X(-hb));
        n8 = k.Outline(L"N8", k.Y(-(ha + 150.0 * f)), k.X(-hb), k.Y(-ha));
    } else {
        // Here each edge stops 100 x factor short of the square, exactly where the chamfer line C
        // crosses it, and N9 fills the gap between them.
        n7 = k.Outline(L"N7", k.X(-(hb + 150.0 * f)), k.Y(-ha), k.X(-(hb + 100.0 * f)));
        n8 = k.Outline(L"N8", k.Y(-(ha + 150.0 * f)), k.X(-hb), k.Y(-(ha + 100.0 * f)));
        n9 = k.Outline(L"N9", k.Y(-ha), C, k.X(-hb));
    }
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n11 = nullptr;
    if (squareInner) {
        // The band's inner end turns with the square corner: the points opposite (through the
        // origin) to its two outer corners.
        KXEntity* p13 = k.Cross(E1, E3);
        KXEntity* p23 = k.Cross(E2, E3);
        KXEntity* q13 = p13 != nullptr ? k.Keep(KXMakePoint(p13, KXMakeText(L"O"), nullptr))
                                       : nullptr;
        KXEntity* q23 = p23 != nullptr ? k.Keep(KXMakePoint(p23, KXMakeText(L"O"), nullptr))
                                       : nullptr;
        // The opposite of a point on E1 lies on the E2 side when a equals b, as the diagonal then
        // passes through the origin. That is why q13 follows E2 directly and q23 comes second;
        // swapping them would cross the band's sides.
        n11 = k.Outline(L"N11", E1, E3, E2, q13, q23, E1, E3);
    } else {
        n11 = k.Outline(L"N11", E1, E3, E2, E4, E1, E3);
    }
    KXGroup* drawing = JoinChosen(groups, {n1, n2, n3, n4, n5, n6, n7, n8, n9, n11});
    // Type 2 is built as type 1 and then mirrored in the x axis. Drawing and mask are separate
    // groups, so each needs its own mirroring.
    if (type == 2)
        FinishGroup(TypeRelation::MirrorX, drawing);
    if (drawing != nullptr)
        KXSetMean(drawing, kMeanOutline);

    KXGroup* mask = nullptr;
    if (squareInner) {
        KXSetDrawStyle(L"R", L"IN");
        // Follows the L shape of the two arms, so the region inside the bend is not hidden.
        mask = k.Outline(L"N1", k.Y(ha), k.X(hb), k.Y(-(ha + 150.0 * f)), k.X(-hb), k.Y(-ha),
                         k.X(-(hb + 150.0 * f)), k.Y(ha), k.X(hb));
    } else {
        KXSetDrawStyle(L"R", L"IN");
        // One rectangle out to both arm ends, which also takes in the region between the arms
        // beyond the chamfer.
        mask = k.Outline(L"N1", k.Y(ma), k.X(mb), k.Y(-(ha + 150.0 * f)),
                         k.X(-(hb + 150.0 * f)), k.Y(ma), k.X(mb));
    }
    if (type == 2)
        FinishGroup(TypeRelation::MirrorX, mask);
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    // The connection points are not passed through the mirroring, so the sign is chosen here. With
    // a = 200 and factor 1 the second point is (0, -250) for type 1 and (0, 250) for type 2.
    const double y2 = type == 2 ? ha + 150.0 * f : -(ha + 150.0 * f);
    KXGroup* points = JoinedConnections(groups, items, -(hb + 150.0 * f), 0.0, 0.0, y2);
    return JoinPresent(groups, {drawing, mask, points});
}

// Types 3 to 6: the arm of width W and height Hn seen end-on at the origin; the other arm of
// height Hf leaves to -x (types 4 and 6 are mirrored in the y axis at the end).
KXGroup* View(const Variant& variant, double width, double hNear, double hFar, std::uint32_t type,
              bool customer)
{
    ItemPool items;
    GroupPool groups;
    CornerKit k(items, groups);
    const double f = ductform::ProjectFactor();
    const double w = width / 2.0;
    const double hn = hNear / 2.0;
    const double hf = hFar / 2.0;
    const double hm = std::max(hNear, hFar) / 2.0;
    // The stepped variant ignores the customer flag in its views.
    const bool trimmed = customer && !variant.stepped;
    // Stations along the far arm, measured from the near arm's side at -w: the flange margin at
    // 25, the end of the height change at 100 and the arm's end at 150, all times factor. For
    // width 200 and factor 1 they are x25 = -125, x100 = -200 and x150 = -250.
    const double x100 = -(w + 100.0 * f);
    const double x150 = -(w + 150.0 * f);
    const double x25 = -(w + 25.0 * f);
    const double hn25 = hn + 25.0 * f;

    // Upper and lower edges of the sloping change of height, from the near arm's half height at -w
    // to the far arm's at x100. With equal heights both are horizontal.
    KXEntity* Gu = k.Through(k.Point(-w, hn), k.Point(x100, hf));
    KXEntity* Gl = k.Through(k.Point(-w, -hn), k.Point(x100, -hf));
    auto X = [&](double x) { return k.X(x); };
    auto Y = [&](double y) { return k.Y(y); };
    auto solid = [] { KXSetDrawStyle(L"R", L"M"); };
    auto dashed = [] { KXSetDrawStyle(L"D", L"N"); };

    // The far arm set.
    solid();
    // The far end face spans the duct alone when stepped, the greater of the two heights when
    // trimmed, and otherwise the duct plus 25 x factor on each side.
    KXGroup* n5 = variant.stepped ? k.Outline(L"N5", Y(hf), X(x150), Y(-hf))
                  : trimmed       ? k.Outline(L"N5", Y(hm), X(x150), Y(-hm))
                                  : k.Outline(L"N5", Y(hf + 25.0 * f), X(x150), Y(-(hf + 25.0 * f)));
    KXGroup* n6 = nullptr;
    if (!trimmed) {
        KXSetDrawStyle(L"R", L"IN");
        n6 = variant.stepped ? k.Outline(L"N6", Y(hf), X(w), Y(-hf))
                             : k.Outline(L"N6", Y(hf), X(-(w + 125.0 * f)), Y(-hf));
    }
    solid();
    KXGroup* n7 = k.Outline(L"N7", X(x150), Y(hf), X(x100));
    KXGroup* n8 = k.Outline(L"N8", X(x150), Y(-hf), X(x100));
    // Built once, ahead of the lists, and handed out by make under the name "far". Each list below
    // names it exactly once; a second mention would join the same group twice.
    KXGroup* far = JoinChosen(groups, {n5, n6, n7, n8});

    const bool equal = hNear == hFar;
    // Type 3 compares with the plain number 50, the other views with 50 x factor.
    const double band = type == 3 ? 50.0 : 50.0 * f;
    // The groups by name, made when a list asks for them, each under its own style.
    auto make = [&](std::wstring_view name) -> KXGroup* {
        if (name == L"far")
            return far;
        if (name == L"N9") {
            solid();
            return k.Outline(L"N9", X(x100), Y(hm), X(w), Y(-hm), X(x100));
        }
        if (name == L"N10") {
            solid();
            // The solid part of the near flange, to the right of w. N12 draws the rest of the same
            // rectangle dashed, since the taller far arm covers it there.
            return k.Outline(L"N10", X(w), Y(hn25), X(w + 25.0 * f), Y(-hn25), X(w));
        }
        if (name == L"N14") {
            solid();
            // Equal heights need their own form: Gu and Gl are then parallel to Y(hn) and Y(-hn)
            // and have no corner with them, so the run is bounded at x25 instead.
            if (equal)
                return k.Outline(L"N14", Y(hf), X(x25), Y(hn), X(w), Y(-hn), X(x25), Y(-hf));
            // Type 3 closes the stepped contour along the arm's end at x150; the form after it,
            // reached by type 6, stays open at x100.
            if (variant.stepped && type == 3)
                return k.Outline(L"N14", X(x150), Y(hf), X(-w), Y(hn), X(w), Y(-hn), X(-w),
                                 Y(-hf), X(x150), Y(hf));
            if (variant.stepped)
                return k.Outline(L"N14", X(x100), Y(hf), X(-w), Y(hn), X(w), Y(-hn), X(-w),
                                 Y(-hf), X(x100));
            return k.Outline(L"N14", X(x100), Gu, Y(hn), X(w), Y(-hn), Gl, X(x100));
        }
        if (name == L"N15" || name == L"N26") {
            solid();
            // The flange rectangle with its left side left open between hf and -hf. N27 draws that
            // missing stretch dashed, as N18 does for the sloping N15.
            if (equal || name == L"N26")
                return k.Outline(name == L"N15" ? L"N15" : L"N26", Y(hf), X(x25), Y(hn25),
                                 X(w + 25.0 * f), Y(-hn25), X(x25), Y(-hf));
            return k.Outline(L"N15", Gu, X(x25), Y(hn25), X(w + 25.0 * f), Y(-hn25), X(x25), Gl);
        }
        if (name == L"N16" || name == L"N17") {
            solid();
            const double y = name == L"N16" ? hf : -hf;
            return k.Outline(name == L"N16" ? L"N16" : L"N17", X(x100), Y(y), X(w));
        }
        if (name == L"N30") {
            solid();
            return k.Outline(L"N30", X(x100), Gu, X(x25), Y(hn25), X(w + 25.0 * f), Y(-hn25),
                             X(x25), Gl, X(x100));
        }
        if (name == L"N31") {
            solid();
            return k.Outline(L"N31", X(x100), Y(hf), X(w), Y(-hf), X(x100));
        }
        if (name == L"N1" || name == L"N2") {
            solid();
            const double s = name == L"N1" ? 1.0 : -1.0;
            const wchar_t* label = name == L"N1" ? L"N1" : L"N2";
            // Without a flange the edge simply ends at w. The flanged form turns there and runs
            // along x = w to the flange's edge at hn25.
            if (variant.stepped || trimmed)
                return k.Outline(label, X(x100), Y(s * hm), X(w));
            return k.Outline(label, X(x100), Y(s * hm), X(w), Y(s * hn25));
        }
        if (name == L"N3") {
            solid();
            if (variant.stepped)
                return k.Outline(L"N3", Y(hm), X(w), Y(-hm));
            return k.Outline(L"N3", Y(hn25), X(w + 25.0 * f), Y(-hn25), X(x25), Y(hn25),
                             X(w + 25.0 * f));
        }
        if (name == L"N4") {
            solid();
            return k.Outline(L"N4", Y(hn), X(w), Y(-hn), X(-w), Y(hn), X(w));
        }
        if (name == L"N20" || name == L"N21") {
            solid();
            const bool upper = name == L"N20";
            // Chooses which flange side the slope meets first. At x25 the slope has covered a
            // quarter of the height change, so it reaches hn25 there when hf - hn is 100 x factor.
            // With factor 1 and hn = 100, hf = 140 gives height 110 at x25, below 125, and the
            // line ends on the flange's left side; hf = 300 gives 150, so it ends on the flange's
            // top edge.
            KXEntity* last = hf < hn + 100.0 * f ? X(x25) : Y(upper ? hn25 : -hn25);
            return k.Outline(upper ? L"N20" : L"N21", X(x100), upper ? Gu : Gl, last);
        }
        if (name == L"N28" || name == L"N29") {
            solid();
            const bool upper = name == L"N28";
            return k.Outline(upper ? L"N28" : L"N29", X(x100), Y(upper ? hf : -hf), X(x25));
        }
        // Everything from here down is dashed. The solid groups above have all returned by now, so
        // a new solid group must be placed before this call.
        dashed();
        if (name == L"N12")
            return k.Outline(L"N12", X(w), Y(hn25), X(x25), Y(-hn25), X(w));
        if (name == L"N13")
            return k.Outline(L"N13", X(w), Y(hn), X(-w), Y(-hn), X(w));
        if (name == L"N18")
            return k.Outline(L"N18", Gu, X(x25), Gl);
        if (name == L"N19")
            return k.Outline(L"N19", Gu, X(-w), Gl);
        if (name == L"N22")
            return k.Outline(L"N22", X(x100), Gu, X(-w));
        if (name == L"N23")
            return k.Outline(L"N23", X(x100), Gl, X(-w));
        if (name == L"N27")
            return k.Outline(L"N27", Y(hf), X(x25), Y(-hf));
        if (name == L"N32")
            return k.Outline(L"N32", Y(hf), X(w), Y(hn), X(-w), Y(-hn), X(w), Y(-hf));
        if (name == L"N24" || name == L"N25") {
            const bool upper = name == L"N24";
            return k.Outline(upper ? L"N24" : L"N25", X(x100), Y(upper ? hf : -hf), X(w));
        }
        return nullptr;
    };

    // The drawing list by type and heights; a starred group is left out under the customer
    // variant (of the plain elbow only: the stepped one has none of them).
    std::vector<std::wstring_view> names;
    auto pick = [&](std::initializer_list<std::wstring_view> list) {
        for (std::wstring_view name : list) {
            // The star has to be stripped before the name is stored, as make compares whole names
            // and returns null for one it does not know.
            if (name.ends_with(L"*")) {
                if (trimmed)
                    continue;
                name.remove_suffix(1);
            }
            names.push_back(name);
        }
    };
    const double Hn = hNear;
    const double Hf = hFar;
    if (!variant.stepped) {
        if (type == 3) {
            // For types 5 and 6 the band of 50 x factor on full heights equals 25 x factor on half
            // heights, the flange margin: Hf < Hn + band means hf < hn25. Type 3 tests the other
            // way round; with Hf = 300, Hn = 320 takes the last list and Hn = 350 the middle one.
            if (Hn < Hf)
                pick({L"N9", L"N10*", L"far", L"N12*", L"N13", L"N22", L"N23"});
            else if (equal || Hn >= Hf + band)
                pick({L"far", L"N14", L"N15*", L"N16", L"N17", L"N18*", L"N19"});
            else
                pick({L"far", L"N18*", L"N30", L"N31", L"N32"});
        } else if (type == 6) {
            if (Hn >= Hf)
                pick({L"far", L"N14", L"N15*", L"N16", L"N17", L"N18*", L"N19"});
            else if (Hf < Hn + band)
                pick({L"N9", L"far", L"N13", L"N22", L"N23", L"N26*", L"N27*"});
            else
                pick({L"N9", L"N10*", L"far", L"N12*", L"N13", L"N22", L"N23"});
        } else if (type == 4) {
            if (Hn < Hf)
                pick({L"N1", L"N2", L"N3*", L"N4", L"far", L"N20", L"N21"});
            else
                pick({L"N3*", L"N4", L"far", L"N20", L"N21", L"N24", L"N25"});
        } else {
            if (Hn >= Hf)
                pick({L"N3*", L"N4", L"far", L"N20", L"N21", L"N24", L"N25"});
            else if (Hf < Hn + band)
                pick({L"N3*", L"N4", L"far", L"N20", L"N21", L"N28", L"N29"});
            else
                pick({L"N1", L"N2", L"N3*", L"N4", L"far", L"N20", L"N21"});
        }
    } else {
        if (type == 3) {
            if (Hf > Hn)
                pick({L"N9", L"far", L"N13"});
            else if (!equal && Hn < Hf + band)
                pick({L"far", L"N30", L"N31", L"N32"});
            else
                pick({L"far", L"N14", L"N16", L"N17", L"N19"});
        } else if (type == 4) {
            if (Hf > Hn)
                pick({L"N1", L"N2", L"N4", L"far"});
            else
                pick({L"N4", L"far", L"N24", L"N25"});
        } else if (type == 5) {
            if (Hf <= Hn)
                pick({L"N3", L"N4", L"far", L"N24", L"N25"});
            else if (Hf < Hn + band)
                pick({L"N3", L"N4", L"far", L"N28", L"N29"});
            else
                pick({L"N1", L"N2", L"N3", L"N4", L"far"});
        } else {
            if (Hf <= Hn)
                pick({L"far", L"N14", L"N16", L"N17", L"N19"});
            else
                pick({L"N9", L"far", L"N13"});
        }
    }
    std::vector<KXGroup*> chosen;
    // Outlines are built in list order, each setting the style it needs, so the style left behind
    // depends on the last name.
    for (std::wstring_view name : names)
        chosen.push_back(make(name));
    KXGroup* drawing = JoinChosen(groups, chosen);
    const bool mirrored = type == 4 || type == 6;
    if (mirrored)
        FinishGroup(TypeRelation::MirrorY, drawing);
    if (drawing != nullptr)
        KXSetMean(drawing, kMeanOutline);

    // Needed because the last group made may have left the dashed style in force.
    KXSetDrawStyle(L"R", L"M");
    KXGroup* mask = nullptr;
    if (variant.stepped && Hf < Hn) {
        // Follows the step down to the lower far arm. Width 200, Hn = 300, Hf = 200 and factor 1
        // give a near block 300 high from x = 100 to -100, then an arm 200 high out to x = -250.
        mask = k.Outline(L"N1", Y(hm), X(w), Y(-hm), X(-w), Y(-hf), X(x150), Y(hf), X(-w), Y(hm),
                         X(w));
    } else {
        const double top = variant.stepped || trimmed ? hm : hm + 25.0 * f;
        const double right = variant.stepped || trimmed ? w : w + 25.0 * f;
        mask = k.Outline(L"N1", Y(top), X(right), Y(-top), X(x150), Y(top), X(right));
    }
    if (mirrored)
        FinishGroup(TypeRelation::MirrorY, mask);
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    // As in Plan, the points are placed for the mirrored view by sign: the far connection lies at
    // -x150, on the right, for types 4 and 6.
    KXGroup* points =
        JoinedConnections(groups, items, 0.0, 0.0, mirrored ? -x150 : x150, 0.0);
    return JoinPresent(groups, {drawing, mask, points});
}

std::int32_t Draw(const Variant& variant, std::uint32_t type, const double* record,
                  KXGroup** result) noexcept
{
    // Both rows are looked up on the first call and reused afterwards. Each result is dereferenced
    // at once, so both names must stay in the frame table.
    static const ductform::gen::FrameRow& plainRow = *ductform::gen::FindFrameRow("LJD12B");
    static const ductform::gen::FrameRow& steppedRow = *ductform::gen::FindFrameRow("LJD12BK");
    const ductform::gen::FrameRow& row = variant.stepped ? steppedRow : plainRow;
    std::array<double, ductform::gen::kMaxRecordLength> v{};
    if (!ductform::gen::EnterFrame(row, type, record, result, v))
        return -1;
    const bool customer = ductform::State().rvmFlag != 0;
    KXGroup* list = nullptr;
    if (type <= 2) {
        // A zero size ends the call with -1 before any geometry is built.
        if (v[0] == 0.0 || v[1] == 0.0)
            return -1;
        list = Plan(variant, v[0], v[1], type, customer);
    } else {
        // The third element is read by the views only, so the frame leaves its checks here.
        if (!std::isfinite(v[2]) || v[2] > ductform::gen::SizeLimit())
            return -1;
        if (v[0] == 0.0 || v[1] == 0.0 || v[2] == 0.0)
            return -1;
        // The record's elements change roles with the view. The record 200, 300, 400 gives width
        // 200, near height 300 and far height 400 for types 3 and 4, but width 300, near height
        // 400 and far height 200 for types 5 and 6.
        if (type <= 4)
            list = View(variant, v[0], v[1], v[2], type, customer);
        else
            list = View(variant, v[1], v[2], v[0], type, customer);
    }
    return ductform::gen::LeaveFrame(list, result);
}

}  // namespace square_corner
}  // namespace

std::int32_t LJD12B(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return square_corner::Draw(square_corner::kPlain, type, record, result);
}

std::int32_t LJD12BK(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return square_corner::Draw(square_corner::kStepped, type, record, result);
}
