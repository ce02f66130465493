// PQV0104001: an inlet nozzle into a casing (round in plan, a drum seen from the inlet), with a
// top flange; a bracket, a tapered collar, a housing, a frame piece and a stepped second body
// with a box on top and a foot; a base under it all. Origin: the casing's centre, on the axis in
// the elevations.
#include "partgeom/draw/process_equipment.h"
#include "partgeom/draw/process_lines.h"

#include <vector>

using host::Point2d;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
using process_lines::Chain;
using process_lines::Closed;
using process_lines::Mirror;

namespace pqv0104001 {

struct Stations {
    explicit Stations(const double* p)
        : p0(p[0]), p1(p[1]), p2(p[2]), p3(p[3]), p4(p[4]), p5(p[5]), p6(p[6]), p7(p[7])
    {
        const double shift = p0 / 60;
        a0 = 0.3 * p0 + 0.4 * p1;
        a1 = 13.0 / 60.0 * p0 + 0.4 * p1;
        c1 = 0.4 * p1;
        c = shift + c1;
        cN = shift + p1 / 2;
        d1 = 16.0 / 15.0 * p1;
        d2 = 143.0 / 120.0 * p1;
        d3 = 239.0 / 120.0 * p1;
        b1 = shift + d1;
        b2 = shift + d2;
        b3 = shift + d3;
        Q0 = 119.0 / 120.0 * p1 + p5 - p4;
        S0 = shift + Q0;
        S1 = S0 + p4 / 17;
        S2 = S1 + p4 / 15;
        S4 = S2 + 5.0 / 7.0 * p4;
        S5 = S4 + 2.0 / 7.0 * p4;
        S6 = S5 + p4 / 17;
        S7 = S6 + p4 / 17;
        Q1 = Q0 + p4 / 17;
        Q2 = Q1 + p4 / 15;
        Q4 = Q2 + 5.0 / 7.0 * p4;
        Q5 = Q4 + p4 / 15;
        Q6 = Q5 + p4 / 17;
        S3 = S2 + p4 / 5;
        b4 = shift + 61.0 / 40.0 * p1;
        b5 = shift + 69.0 / 40.0 * p1;
        F1 = S1 + p4 / 30;
        F2 = S4 + p4 / 30;
        yt = 3.0 / 8.0 * p3 - p1 / 12;
        yn = 3.0 / 8.0 * p3;
        yb = -37.0 / 72.0 * p3;
        yB = -5.0 / 8.0 * p3;
        hF = 2.0 / 3.0 * p0;
        hG = 2.0 / 3.0 * p0 - p1 / 10;
        m1 = p2 / 2;
        m2 = 5.0 / 8.0 * p2;
        mT = m2 + p4 / 6;
        mF = -(m2 + p4 / 30);
        r4 = p0 / 3 + 37.0 / 144.0 * p3;
        yc = p0 / 3 - 37.0 / 144.0 * p3;
    }
    double p0, p1, p2, p3, p4, p5, p6, p7;
    double a0, a1, c1, c, cN, d1, d2, d3, b1, b2, b3, b4, b5;
    double S0, S1, S2, S3, S4, S5, S6, S7, Q0, Q1, Q2, Q4, Q5, Q6, F1, F2;
    double yt, yn, yb, yB, hF, hG, m1, m2, mT, mF, r4, yc;
    // The bracket starts on the casing circle only when the circle reaches past its edge.
    bool BracketOnTheCircle() const { return 4.0 / 3.0 * p0 < p1; }
};

// The crossings of one view, all appended to one list: the first point each call adds, or
// false when a call adds none.
class Constructions {
public:
    bool Find(const Point2d& centre, double radius, const Point2d& from, const Point2d& to,
              Point2d& found)
    {
        const std::vector<Point2d> added = process_lines::Crossings(centre, radius, from, to);
        if (added.empty())
            return false;
        m_list.insert(m_list.end(), added.begin(), added.end());
        found = added.front();
        return true;
    }

private:
    std::vector<Point2d> m_list;
};

int Front(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, n = 0.4 * p0;
    Closed(d, {{-s.a0, p0 / 2}, {-s.a1, p0 / 2}, {-s.a1, -p0 / 2}, {-s.a0, -p0 / 2}});
    Closed(d, {{-s.a1, n}, {-s.c, n}, {-s.c, -n}, {-s.a1, -n}});
    Closed(d, {{-s.c, s.yt}, {s.c, s.yt}, {s.c, s.yb}, {-s.c, s.yb}});
    Closed(d, {{s.c, s.hF}, {s.b1, s.hF}, {s.b1, -s.hF}, {s.c, -s.hF}});
    Closed(d, {{s.b1, s.hF}, {s.b2, s.hG}, {s.b2, -s.hG}, {s.b1, -s.hF}});
    Closed(d, {{s.b2, s.hG}, {s.b3, s.hG}, {s.b3, -s.hG}, {s.b2, -s.hG}});
    Closed(d, {{s.b3, s.hG}, {s.S0, s.hG}, {s.S0, s.yb}, {s.b3, s.yb}});
    Closed(d, {{s.S0, s.m1}, {s.S1, s.m1}, {s.S1, -s.m1}, {s.S0, -s.m1}});
    Chain(d, {{s.S1, s.m1}, {s.S2, s.m2}, {s.S2, -s.m2}, {s.S1, -s.m1}});
    Chain(d, {{s.S2, s.m2}, {s.S4, s.m2}, {s.S4, -s.m2}, {s.S2, -s.m2}});
    Chain(d, {{s.S4, s.m2}, {s.S5, s.m2}, {s.S5, -s.m2}, {s.S4, -s.m2}});
    Chain(d, {{s.S5, s.m2}, {s.S6, s.m1}, {s.S6, -s.m1}, {s.S5, -s.m2}});
    Chain(d, {{s.S6, s.m1}, {s.S7, s.m1}, {s.S7, -s.m1}, {s.S6, -s.m1}});
    Chain(d, {{-s.c, s.yt}, {-s.cN, s.yt}, {-s.cN, s.yn}, {s.cN, s.yn}, {s.cN, s.yt}, {s.c, s.yt}});
    Chain(d, {{s.S2, s.m2}, {s.S2, s.mT}, {s.S3, s.mT}, {s.S3, s.m2}});
    Chain(d, {{s.b2, -s.hG}, {s.b2, s.yb}});
    Chain(d, {{s.b4, -s.hG}, {s.b5, s.yb}});
    Closed(d, {{-s.cN, s.yb}, {s.S5, s.yb}, {s.S5, s.yB}, {-s.cN, s.yB}});
    Closed(d, {{s.F1, s.mF}, {s.F2, s.mF}, {s.F2, s.yb}, {s.F1, s.yb}});
    Chain(d, {{s.S2, -s.m2}, {s.F1, s.mF}});
    Chain(d, {{s.S4, -s.m2}, {s.F2, s.mF}});
    Closed(d,
           {{-s.a0, p0 / 2}, {-s.a1, p0 / 2}, {-s.a1, n},     {-s.c, n},       {-s.c, s.yt},
            {-s.cN, s.yt},   {-s.cN, s.yn},   {s.cN, s.yn},   {s.cN, s.yt},    {s.c, s.yt},
            {s.c, s.hF},     {s.b1, s.hF},    {s.b2, s.hG},   {s.b3, s.hG},    {s.S0, s.hG},
            {s.S0, s.m1},    {s.S1, s.m1},    {s.S2, s.m2},   {s.S2, s.mT},    {s.S3, s.mT},
            {s.S3, s.m2},    {s.S4, s.m2},    {s.S5, s.m2},   {s.S6, s.m1},    {s.S7, s.m1},
            {s.S7, -s.m1},   {s.S6, -s.m1},   {s.S5, -s.m2},  {s.S4, -s.m2},   {s.F2, s.mF},
            {s.F2, s.yb},    {s.S5, s.yb},    {s.S5, s.yB},   {-s.cN, s.yB},   {-s.cN, s.yb},
            {-s.c, s.yb},    {-s.c, -n},      {-s.a1, -n},    {-s.a1, -p0 / 2}, {-s.a0, -p0 / 2}},
           kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-s.a0 - 25, 0}, {s.S7 + 25, 0}, {0, s.yn + 25}, {0, s.yB - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

// The plan's and the bottom view's outline through the neck's level ny.
std::vector<Point2d> PlanOutline(const Stations& s, double ny)
{
    const double p0 = s.p0, n = 0.4 * p0, r = s.p1 / 2, w = s.p6 / 2;
    return {{-s.a0, p0 / 2}, {-s.a1, p0 / 2}, {-s.a1, n},      {-r, ny},         {-r, w},
            {s.Q4, w},       {s.Q4, s.m2},    {s.Q5, s.m1},    {s.Q6, s.m1},     {s.Q6, -s.m1},
            {s.Q5, -s.m1},   {s.Q4, -s.m2},   {s.Q4, -w},      {-r, -w},         {-r, -ny},
            {-s.a1, -n},     {-s.a1, -p0 / 2}, {-s.a0, -p0 / 2}};
}

// The casing-side crossings of the plan and the bottom view: K, then H where the bracket starts
// on the circle. False when one is missing.
bool CasingCrossings(Constructions& found, const Stations& s, Point2d& k, Point2d& h)
{
    if (!found.Find({0, 0}, s.p1 / 2, {-s.c1, s.r4}, {-s.c1, 0}, k))
        return false;
    return !s.BracketOnTheCircle() || found.Find({0, 0}, s.p1 / 2, {s.d1, s.hF}, {0, s.hF}, h);
}

int Plan(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, n = 0.4 * p0, r = s.p1 / 2, w = s.p6 / 2, f = s.p7 / 2;
    Constructions found;
    Point2d nk, k, h;
    if (!found.Find({0, 0}, r, {-s.a1, n}, {0, n}, nk) || !CasingCrossings(found, s, k, h))
        return -1;
    Closed(d, {{-s.a0, p0 / 2}, {-s.a1, p0 / 2}, {-s.a1, -p0 / 2}, {-s.a0, -p0 / 2}});
    Chain(d, {nk, {-s.a1, n}, {-s.a1, -n}, {nk.x, -nk.y}});
    ParaDraw_AddCircle(d, {0, 0}, r, 0);
    Chain(d, {k, {-s.c1, s.r4}, {s.c1, s.r4}, Mirror(k)});
    Chain(d, {{k.x, -k.y}, {-s.c1, -s.r4}, {s.c1, -s.r4}, {-k.x, -k.y}});
    if (s.BracketOnTheCircle())
        Chain(d, {h, {s.d1, s.hF}, {s.d1, -s.hF}, {h.x, -h.y}});
    else
        Chain(d, {{s.c1, s.hF}, {s.d1, s.hF}, {s.d1, -s.hF}, {s.c1, -s.hF}});
    Chain(d, {{s.d1, s.hF}, {s.d2, s.hG}, {s.d2, -s.hG}, {s.d1, -s.hF}});
    Chain(d, {{s.d2, s.hG}, {s.d3, s.hG}, {s.d3, -s.hG}, {s.d2, -s.hG}});
    Closed(d, {{s.d3, f}, {s.Q0, f}, {s.Q0, -f}, {s.d3, -f}});
    Chain(d, {{s.Q0, s.m1}, {s.Q1, s.m1}, {s.Q1, -s.m1}, {s.Q0, -s.m1}});
    Chain(d, {{s.Q1, s.m1}, {s.Q2, s.m2}, {s.Q2, -s.m2}, {s.Q1, -s.m1}});
    Chain(d, {{s.Q2, s.m2}, {s.Q4, s.m2}, {s.Q4, -s.m2}, {s.Q2, -s.m2}});
    Chain(d, {{s.Q4, s.m2}, {s.Q5, s.m1}, {s.Q5, -s.m1}, {s.Q4, -s.m2}});
    Chain(d, {{s.Q5, s.m1}, {s.Q6, s.m1}, {s.Q6, -s.m1}, {s.Q5, -s.m1}});
    Chain(d, {{-r, nk.y}, {-r, w}, {s.Q4, w}, {s.Q4, s.m2}});
    Chain(d, {{-r, -nk.y}, {-r, -w}, {s.Q4, -w}, {s.Q4, -s.m2}});
    Closed(d, PlanOutline(s, nk.y), kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-s.a0 - 25, 0}, {s.Q6 + 25, 0}, {0, w + 25}, {0, -w - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

int Bottom(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, n = 0.4 * p0, r = s.p1 / 2, w = s.p6 / 2;
    Constructions found;
    Point2d k, h;
    if (!CasingCrossings(found, s, k, h))
        return -1;
    Closed(d, {{-s.a0, p0 / 2}, {-s.a1, p0 / 2}, {-s.a1, -p0 / 2}, {-s.a0, -p0 / 2}});
    Chain(d, {{-r, n}, {-s.a1, n}, {-s.a1, -n}, {-r, -n}});
    Chain(d, {{-r, n}, {-r, -n}});
    Chain(d, {{s.Q4, s.m2}, {s.Q4, -s.m2}});
    Chain(d, {{s.Q4, s.m2}, {s.Q5, s.m1}, {s.Q5, -s.m1}, {s.Q4, -s.m2}});
    Chain(d, {{s.Q5, s.m1}, {s.Q6, s.m1}, {s.Q6, -s.m1}, {s.Q5, -s.m1}});
    Chain(d, {{-r, n}, {-r, w}, {s.Q4, w}, {s.Q4, s.m2}});
    Chain(d, {{-r, -n}, {-r, -w}, {s.Q4, -w}, {s.Q4, -s.m2}});
    Closed(d, PlanOutline(s, n), kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-s.a0 - 25, 0}, {s.Q6 + 25, 0}, {0, w + 25}, {0, -w - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

void HiddenArc(Sketch& d, const Point2d& centre, double radius, const Point2d& from,
               const Point2d& to)
{
    process_lines::ArcAt(d, centre, radius, process_lines::Direction(centre, from),
                         process_lines::Direction(centre, to), Role::Hide,
                         partgeom::kit::kContinuous);
}

int RightSide(Sketch& d, const Stations& s)
{
    const double w = s.p6 / 2, box = s.p6 / 8, foot = s.p6 / 4, set = s.p4 / 30;
    ParaDraw_AddCircle(d, {0, 0}, s.m1, 0);
    ParaDraw_AddCircle(d, {0, 0}, s.m2, 0);
    Constructions found;
    Point2d u, u2;
    if (!found.Find({0, 0}, s.m2, {-box, s.mT}, {-box, 0}, u) ||
        !found.Find({0, 0}, s.m2, {box, s.mT}, {box, 0}, u2))
        return -1;
    Chain(d, {u, {-box, s.mT}, {box, s.mT}, u2});
    Closed(d, {{set - foot, -s.m2}, {foot - set, -s.m2}, {foot, s.mF}, {-foot, s.mF}});
    Chain(d, {{-foot, s.mF}, {-foot, s.yb}, {foot, s.yb}, {foot, s.mF}});
    Closed(d, {{-w, s.yb}, {-w, s.yB}, {w, s.yB}, {w, s.yb}});
    HiddenArc(d, {0, 0}, s.m2, u, u2);
    Chain(d, {u, {-box, s.mT}, {box, s.mT}, u2}, kParaDrawStyleHidden);
    Closed(d,
           {{set - foot, -s.m2}, {foot - set, -s.m2}, {foot, s.mF}, {foot, s.yb}, {w, s.yb},
            {w, s.yB}, {-w, s.yB}, {-w, s.yb}, {-foot, s.yb}, {-foot, s.mF}},
           kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-s.m2 - 25, 0}, {s.m2 + 25, 0}, {0, s.mT + 25}, {0, s.yB - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

int LeftSide(Sketch& d, const Stations& s)
{
    const double w = s.p6 / 2, r = s.p1 / 2;
    const Point2d drum{0, s.yc};
    ParaDraw_AddCircle(d, {0, 0}, s.p0 / 2, 0);
    ParaDraw_AddCircle(d, drum, s.r4, 0);
    Constructions found;
    Point2d top;
    if (!found.Find(drum, s.r4, {-s.c1, s.yt}, {-s.c1, 0}, top))
        return -1;
    Chain(d, {top, {-s.c1, s.yt}, {s.c1, s.yt}, Mirror(top)});
    Chain(d, {{-s.c1, s.yt}, {-r, s.yt}, {-r, s.yn}, {r, s.yn}, {r, s.yt}, {s.c1, s.yt}});
    Closed(d, {{-w, s.yb}, {w, s.yb}, {w, s.yB}, {-w, s.yB}});
    Chain(d,
          {top, {-s.c1, s.yt}, {-r, s.yt}, {-r, s.yn}, {r, s.yn}, {r, s.yt}, {s.c1, s.yt},
           Mirror(top)},
          kParaDrawStyleHidden);
    Closed(d, {{-w, s.yb}, {w, s.yb}, {w, s.yB}, {-w, s.yB}}, kParaDrawStyleHidden);
    HiddenArc(d, drum, s.r4, top, Mirror(top));
    process_lines::BaseLines(d, {-s.r4 - 25, 0}, {s.r4 + 25, 0}, {0, s.yn + 25}, {0, s.yB - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

}  // namespace pqv0104001

int ParaDraw_PQV0104001(Sketch& drawing, const double* p, int view)
{
    const pqv0104001::Stations s(p);
    switch (view) {
        case 1:
            return pqv0104001::Plan(drawing, s);
        case 2:
            return pqv0104001::Bottom(drawing, s);
        case 3:
            return pqv0104001::RightSide(drawing, s);
        case 4:
            return pqv0104001::LeftSide(drawing, s);
        case 5:
            return pqv0104001::Front(drawing, s);
        case 6: {
            const int result = pqv0104001::Front(drawing, s);
            process_lines::MirrorX(drawing);
            return result;
        }
        default:
            ParaDraw_AddConnectPoint(drawing, {0, 0});
            return 0;
    }
}
