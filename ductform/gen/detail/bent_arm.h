// The geometry an elbow arm seen from the side shares between its builders: the near and far
// sections' lines and corners, each edge's class and bend, how a bend is traced (as an arc, as
// its chord or as the square corner it rounds) and which edges are drawn dashed.
#pragma once

#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace ductform::gen {

inline KXEntity* ArmPoint(ItemPool& items, double x, double y)
{
    return items.Keep(KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr));
}

inline KXEntity* ArmVLine(ItemPool& items, double x)
{
    return items.Keep(KXMakeLine(KXMakeXCoord(x), nullptr, nullptr));
}

inline KXEntity* ArmHLine(ItemPool& items, double y)
{
    return items.Keep(KXMakeLine(KXMakeYCoord(y), nullptr, nullptr));
}

// The outline through a run of items of any length up to 16 (the rest stays null, which ends it);
// null for a longer run.
inline KXGroup* ArmOutlineOf(const wchar_t* name, const std::vector<KXEntity*>& items)
{
    std::array<KXEntity*, 16> run{};
    if (items.size() >= run.size())
        return nullptr;
    std::copy(items.begin(), items.end(), run.begin());
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return KXMakeOutlineList(name, {run[I]...});
    }
    (std::make_index_sequence<16>{});
}

// How a bend or a corner fillet is traced: along its arc, along the chord between its two ends,
// or (a bend only) through the corner of the near edge line and the far end line it rounds.
enum class ArmCorner { Arc, Chord, Square };

// One edge's bend: its circle (none for a level edge), the radius (-1 for a level edge), where
// it leaves the near edge line and where it ends at the far side. A quarter bend (the far end
// lies at least the step from the flange face) runs into the far corner; a cut bend, of radius
// d + e about the collar's corner line, ends where it crosses the far end line nearer the collar.
struct ArmBend {
    Edge edge = Edge::Level;
    bool quarter = false;
    double cx = 0.0, cy = 0.0, radius = -1.0;
    KXEntity* circle = nullptr;
    KXEntity* start = nullptr;  // on the near edge line
    KXEntity* end = nullptr;    // the far corner (quarter) or the crossing with the far end (cut)
};

// The crossing of the vertical line x with the bend's circle, the upper or the lower one; the
// circle's centre height when the line misses the circle.
inline double BendCrossY(const ArmBend& b, double x, bool upper)
{
    const double dx = x - b.cx;
    const double h = std::sqrt(std::max(0.0, b.radius * b.radius - dx * dx));
    return upper ? b.cy + h : b.cy - h;
}

// The bend of the top edge (sign +1; near line y = a/2, far line y = t2) or of the bottom edge
// (sign -1; near line y = -a/2, far line y = b2), by the rules of the quarter and the cut bend.
inline ArmBend MakeArmBend(ItemPool& items, int sign, double nearY, double farY, double f,
                           double xe, KXEntity* farCorner)
{
    ArmBend b;
    const double inward = sign * (nearY - farY);  // > 0 when the far edge lies inside
    if (nearY == farY)
        return b;
    b.edge = inward > 0.0 ? Edge::Narrowing : Edge::Widening;
    const double step = std::fabs(nearY - farY);
    if (xe >= step) {
        b.quarter = true;
        b.radius = step;
        b.cx = xe - step;
        b.cy = farY;
        b.start = ArmPoint(items, b.cx, nearY);
        b.end = farCorner;
    } else {
        b.radius = xe;
        b.cx = f;
        // Narrowing: the centre lies on the inner side of the near edge line; widening: outside.
        const bool towardsCentre = b.edge == Edge::Narrowing;
        b.cy = nearY + (towardsCentre ? -sign : sign) * xe;
        b.start = ArmPoint(items, f, nearY);
        // The crossing with the far end nearer the near corner.
        const bool upper = (sign > 0) == towardsCentre;
        b.end = ArmPoint(items, xe, BendCrossY(b, xe, upper));
    }
    b.circle =
        items.Keep(KXMakeCircle(ArmPoint(items, b.cx, b.cy), KXMakeLength(b.radius), nullptr));
    return b;
}

// An arm seen from the side: the near section a high about y = 0 with its flange f out at the
// face x = 0 and a collar f long, the far section b high about y = -c from x = d to d + e. Every
// item belongs to the arm's pool; made is false when one could not be built.
struct BentArm {
    ItemPool items;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, t2 = 0, b2 = 0;
    KXEntity *flangeTop = nullptr, *flangeBottom = nullptr, *s0 = nullptr, *b0 = nullptr;
    KXEntity *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr, *p5 = nullptr,
             *p6 = nullptr;
    KXEntity *t1 = nullptr, *b1 = nullptr, *tt2 = nullptr, *bb2 = nullptr, *l12 = nullptr,
             *l34 = nullptr;
    ArmBend top, bottom;
    bool made = false;

    BentArm(double a_, double b_, double c_, double d_, double e_, double f_)
        : a(a_), b(b_), c(c_), d(d_), e(e_), f(f_), t2(b_ / 2.0 - c_), b2(-b_ / 2.0 - c_)
    {
        const double xe = d + e;
        flangeTop = ArmPoint(items, 0.0, a / 2.0 + f);
        flangeBottom = ArmPoint(items, 0.0, -a / 2.0 - f);
        s0 = ArmPoint(items, 0.0, a / 2.0);
        b0 = ArmPoint(items, 0.0, -a / 2.0);
        p1 = ArmPoint(items, f, a / 2.0);
        p2 = ArmPoint(items, d, t2);
        p3 = ArmPoint(items, f, -a / 2.0);
        p4 = ArmPoint(items, d, b2);
        p5 = ArmPoint(items, xe, t2);
        p6 = ArmPoint(items, xe, b2);
        t1 = ArmHLine(items, a / 2.0);
        b1 = ArmHLine(items, -a / 2.0);
        tt2 = ArmHLine(items, t2);
        bb2 = ArmHLine(items, b2);
        if (!(flangeTop && flangeBottom && s0 && b0 && p1 && p2 && p3 && p4 && p5 && p6 && t1 &&
              b1 && tt2 && bb2))
            return;
        l12 = items.Keep(KXMakeLine(p1, p2, nullptr));
        l34 = items.Keep(KXMakeLine(p3, p4, nullptr));
        // Classified on the computed corners, exactly.
        top = MakeArmBend(items, 1, p1->value[1], p5->value[1], f, xe, p5);
        bottom = MakeArmBend(items, -1, p3->value[1], p6->value[1], f, xe, p6);
        made = (top.edge == Edge::Level || (top.circle && top.start && top.end)) &&
               (bottom.edge == Edge::Level || (bottom.circle && bottom.start && bottom.end));
    }
};

// Appends the items that trace a bend from its start on the near edge line to its end (reversed:
// from its end back to its start). square is the corner of the near edge line and the far end
// line, which the square policy traces instead. An arc's sense is set by the caller.
inline void AppendBend(std::vector<KXEntity*>& run, const ArmBend& b, ArmCorner corner,
                       KXEntity* square, bool reversed = false)
{
    switch (corner) {
        case ArmCorner::Arc:
            if (reversed)
                run.insert(run.end(), {b.end, b.circle, b.start});
            else
                run.insert(run.end(), {b.start, b.circle, b.end});
            break;
        case ArmCorner::Chord:
            if (reversed)
                run.insert(run.end(), {b.end, b.start});
            else
                run.insert(run.end(), {b.start, b.end});
            break;
        case ArmCorner::Square:
            run.push_back(square);
            break;
    }
}

// The run of an edge path from `from` (on the flange face or the collar's end) along the near
// edge and through the bend to the far corner. A quarter bend traced as arc or chord already
// ends at the far corner; a widening top's cut bend stops where it meets the far end.
inline std::vector<KXEntity*> BendPathRun(KXEntity* from, const ArmBend& b, bool isTop,
                                          KXEntity* farCorner, ArmCorner corner, KXEntity* square)
{
    std::vector<KXEntity*> run{from};
    if (b.edge == Edge::Level) {
        run.push_back(farCorner);
        return run;
    }
    AppendBend(run, b, corner, square);
    const bool endsAtCorner = b.quarter && corner != ArmCorner::Square;
    const bool stopsOnFarEnd = isTop && b.edge == Edge::Widening && !b.quarter;
    if (!endsAtCorner && !stopsOnFarEnd)
        run.push_back(farCorner);
    return run;
}

// Dashing of the side view. Seen from the far side, a widening edge's path lies behind the far
// section (dashed); seen from the near side, a narrowing edge's transition line lies behind the
// arm's body (dashed), and from the far side it is drawn thin.
inline void SetBendPathStyle(bool farSide, Edge edge)
{
    if (farSide && edge == Edge::Widening)
        KXSetDrawStyle(L"D", L"N");
    else
        KXSetDrawStyle(L"R", L"M");
}

inline void SetTransitionStyle(bool farSide, Edge edge)
{
    if (edge == Edge::Narrowing)
        KXSetDrawStyle(farSide ? L"R" : L"D", L"N");
    else
        KXSetDrawStyle(L"R", L"M");
}

// The transition line from the collar's corner to the far section's start, under the current
// style. Seen from the far side a widening edge's line starts at the flange face and runs along
// the collar, with a zero-length piece at the collar's corner.
inline KXGroup* TransitionEdge(const wchar_t* name, const BentArm& arm, bool isTop, bool farSide)
{
    KXEntity* face = isTop ? arm.s0 : arm.b0;
    KXEntity* collar = isTop ? arm.p1 : arm.p3;
    KXEntity* start = isTop ? arm.p2 : arm.p4;
    const Edge edge = isTop ? arm.top.edge : arm.bottom.edge;
    if (farSide && edge == Edge::Widening)
        return KXMakeOutline(name, face, collar, collar, start, nullptr);
    return KXMakeOutline(name, collar, start, nullptr);
}

}  // namespace ductform::gen
