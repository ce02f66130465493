// PQV0103901: a first body with stepped end pieces, a top and a side nozzle, on a pedestal; a
// link and collar to a stepped second body on a foot; a base under both. Origin: the first
// body's centre, on the axis in the elevations.
#include "partgeom/draw/process_equipment.h"
#include "partgeom/draw/process_lines.h"

#include <algorithm>
#include <cstddef>

using host::Point2d;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
using process_lines::Chain;
using process_lines::Closed;
using process_lines::Mirror;

namespace pqv0103901 {

// The stations and levels every view shares.
struct Stations {
    explicit Stations(const double* p)
        : p0(p[0]), p1(p[1]), p2(p[2]), p3(p[3]), p5(p[5]), p6(p[6])
    {
        xB = 1.5 * p1;
        xM = 2.0 / 3.0 * p0 + 1.5 * p1;
        xE = 17.0 / 21.0 * p0 + 1.5 * p1;
        hB = 11.0 / 12.0 * p0;
        xL1 = xE + p1 / 4;
        xL2 = xE + 0.75 * p1;
        x0 = xE + p1;
        x1 = x0 + p5 / 7;
        x2 = x1 + p5 / 6;
        x3 = x2 + p5;
        x4 = x3 + p5 / 2;
        xF = x0 + 31.0 / 21.0 * p5;
        xS = -1.75 * p1;
        xT = xS + p6;
        hT = xT <= x3 ? 2.0 / 3.0 * p2 : p2 / 2;
        yP = -1.25 * p0;
        yQ = -19.0 / 12.0 * p0;
        yN1 = hB + p1 / 4;
        yN2 = hB + 11.0 / 28.0 * p1;
    }
    double p0, p1, p2, p3, p5, p6;
    double xB, xM, xE, hB, xL1, xL2, x0, x1, x2, x3, x4, xF, xS, xT, hT, yP, yQ, yN1, yN2;
};

// Items 1 and 2 of the plan: the left end pieces.
void LeftEndPieces(Sketch& d, const Stations& s)
{
    Closed(d, {{-s.xE, s.p0 / 2}, {-s.xM, s.p0 / 2}, {-s.xM, -s.p0 / 2}, {-s.xE, -s.p0 / 2}});
    Closed(d, {{-s.xM, 0.75 * s.p0}, {-s.xB, 0.75 * s.p0}, {-s.xB, -0.75 * s.p0},
               {-s.xM, -0.75 * s.p0}});
}

void FirstBody(Sketch& d, const Stations& s)
{
    Closed(d, {{-s.xB, s.hB}, {s.xB, s.hB}, {s.xB, -s.hB}, {-s.xB, -s.hB}});
}

// Items 6 to 14 of the plan: the right end pieces, link, collar and second body.
void RightOfTheBody(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, p2 = s.p2;
    Chain(d, {{s.xB, 0.75 * p0}, {s.xM, 0.75 * p0}, {s.xM, -0.75 * p0}, {s.xB, -0.75 * p0}});
    Chain(d, {{s.xM, p0 / 2}, {s.xE, p0 / 2}, {s.xE, -p0 / 2}, {s.xM, -p0 / 2}});
    Chain(d, {{s.xE, p0 / 8}, {s.xL1, p0 / 8}, {s.xL1, -p0 / 8}, {s.xE, -p0 / 8}});
    Closed(d, {{s.xL1, p0 / 4}, {s.xL2, p0 / 4}, {s.xL2, -p0 / 4}, {s.xL1, -p0 / 4}});
    Chain(d, {{s.xL2, p0 / 8}, {s.x0, p0 / 8}, {s.x0, -p0 / 8}, {s.xL2, -p0 / 8}});
    const double a = 5.0 / 16.0 * p2, b = 5.0 / 12.0 * p2, c = 2.0 / 3.0 * p2;
    Closed(d, {{s.x0, a}, {s.x1, a}, {s.x1, -a}, {s.x0, -a}});
    Closed(d, {{s.x1, b}, {s.x2, b}, {s.x2, -b}, {s.x1, -b}});
    Closed(d, {{s.x2, c}, {s.x3, c}, {s.x3, -c}, {s.x2, -c}});
    Chain(d, {{s.x3, p2 / 2}, {s.x4, p2 / 2}, {s.x4, -p2 / 2}, {s.x3, -p2 / 2}});
}

// The plan's outline (item 15); ySign -1 gives the bottom view's.
std::vector<Point2d> PlanOutline(const Stations& s, double ySign)
{
    const double p0 = s.p0, h = s.p3 / 2;
    std::vector<Point2d> outline = {
        {-s.xE, p0 / 2},        {-s.xM, p0 / 2},   {-s.xM, 0.75 * p0}, {s.xS, 0.75 * p0},
        {s.xS, h},              {s.xT, h},         {s.xT, s.hT},       {s.x4, s.p2 / 2},
        {s.x4, -s.p2 / 2},      {s.xT, -s.hT},     {s.xT, -h},         {s.xS, -h},
        {s.xS, -0.75 * p0},     {-s.xM, -0.75 * p0}, {-s.xM, -p0 / 2}, {-s.xE, -p0 / 2}};
    for (Point2d& point : outline)
        point.y *= ySign;
    return outline;
}

int Plan(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, h = s.p3 / 2;
    LeftEndPieces(d, s);
    FirstBody(d, s);
    Chain(d, {{s.xS, -0.75 * p0}, {s.xS, -h}, {s.xT, -h}, {s.xT, -s.hT}});
    Chain(d, {{s.xS, 0.75 * p0}, {s.xS, h}, {s.xT, h}, {s.xT, s.hT}});
    RightOfTheBody(d, s);
    Closed(d, PlanOutline(s, 1.0), kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-s.xE - 25, 0}, {s.x4 + 25, 0}, {0, h + 25}, {0, -h - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

int Bottom(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, h = s.p3 / 2;
    Closed(d, {{-s.xE, -p0 / 2}, {-s.xM, -p0 / 2}, {-s.xM, p0 / 2}, {-s.xE, p0 / 2}});
    Closed(d, {{-s.xM, -0.75 * p0}, {s.xS, -0.75 * p0}, {s.xS, 0.75 * p0}, {-s.xM, 0.75 * p0}});
    Chain(d, {{s.xS, 0.75 * p0}, {s.xS, h}, {s.xT, h}, {s.xT, s.hT}});
    Chain(d, {{s.xS, -0.75 * p0}, {s.xS, -h}, {s.xT, -h}, {s.xT, -s.hT}});
    Chain(d, {{s.xT, -s.hT}, {s.xT, s.hT}});
    Chain(d, {{s.xT, -s.hT}, {s.x4, -s.p2 / 2}, {s.x4, s.p2 / 2}, {s.xT, s.hT}});
    Closed(d, PlanOutline(s, -1.0), kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-s.xE - 25, 0}, {s.x4 + 25, 0}, {0, -h - 25}, {0, h + 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

// The first body of the back view, in pieces around the side nozzle's flange, which faces the
// viewer: its top and left side, its right side, the flange circle, and the bottom edge left
// out inside the circle (drawn whole when the circle only touches it or misses it).
void BodyAroundTheSideNozzle(Sketch& d, const Stations& s)
{
    const double p1 = s.p1;
    Chain(d, {{s.xB, s.hB}, {-s.xB, s.hB}, {-s.xB, -s.hB}});
    Chain(d, {{s.xB, -s.hB}, {s.xB, s.hB}});
    const Point2d flange{-p1, -p1 / 2};
    ParaDraw_AddCircle(d, flange, p1 / 2, 0);
    std::vector<Point2d> cut =
        process_lines::Crossings(flange, p1 / 2, {-s.xB, -s.hB}, {s.xB, -s.hB});
    if (cut.size() == 2) {
        // The host's order is not relied on: the left end meets the crossing of smaller x.
        if (cut[1].x < cut[0].x)
            std::swap(cut[0], cut[1]);
        Chain(d, {cut[0], {-s.xB, -s.hB}});
        Chain(d, {cut[1], {s.xB, -s.hB}});
    } else {
        Chain(d, {{-s.xB, -s.hB}, {s.xB, -s.hB}});
    }
}

// The front view, or with back the back view (every x negated, the body cut by the nozzle).
int Elevation(Sketch& d, const Stations& s, bool back)
{
    const double p0 = s.p0, p1 = s.p1, p2 = s.p2;
    LeftEndPieces(d, s);
    const std::size_t afterLeftPieces = d.Size();
    if (!back)
        FirstBody(d, s);
    RightOfTheBody(d, s);
    Chain(d, {{s.xB, -s.hB}, {s.xB, s.yP}, {-s.xB, s.yP}, {-s.xB, -s.hB}});
    const double c = 2.0 / 3.0 * p2;
    Closed(d, {{s.x1, -c}, {s.xF, -c}, {s.xF, s.yP}, {s.x1, s.yP}});
    Closed(d, {{s.xS, s.yP}, {s.xT, s.yP}, {s.xT, s.yQ}, {s.xS, s.yQ}});
    Chain(d, {{-7.0 / 6.0 * p1, s.hB}, {-7.0 / 6.0 * p1, s.yN1}, {-5.0 / 6.0 * p1, s.yN1},
              {-5.0 / 6.0 * p1, s.hB}});
    Closed(d, {{-1.5 * p1, s.yN2}, {-p1 / 2, s.yN2}, {-p1 / 2, s.yN1}, {-1.5 * p1, s.yN1}});
    const double a = 5.0 / 16.0 * p2, b = 5.0 / 12.0 * p2;
    Closed(d,
           {{-s.xE, p0 / 2},          {-s.xM, p0 / 2},          {-s.xM, 0.75 * p0},
            {-s.xB, 0.75 * p0},       {-s.xB, s.hB},            {-7.0 / 6.0 * p1, s.hB},
            {-7.0 / 6.0 * p1, s.yN1}, {-1.5 * p1, s.yN1},       {-1.5 * p1, s.yN2},
            {-p1 / 2, s.yN2},         {-p1 / 2, s.yN1},         {-5.0 / 6.0 * p1, s.yN1},
            {-5.0 / 6.0 * p1, s.hB},  {s.xB, s.hB},             {s.xB, 0.75 * p0},
            {s.xM, 0.75 * p0},        {s.xM, p0 / 2},           {s.xE, p0 / 2},
            {s.xE, p0 / 8},           {s.xL1, p0 / 8},          {s.xL1, p0 / 4},
            {s.xL2, p0 / 4},          {s.xL2, p0 / 8},          {s.x0, p0 / 8},
            {s.x0, a},                {s.x1, a},                {s.x1, b},
            {s.x2, b},                {s.x2, c},                {s.x3, c},
            {s.x3, p2 / 2},           {s.x4, p2 / 2},           {s.x4, -p2 / 2},
            {s.x3, -p2 / 2},          {s.x3, -c},               {s.xF, -c},
            {s.xF, s.yP},             {s.xT, s.yP},             {s.xT, s.yQ},
            {s.xS, s.yQ},             {s.xS, s.yP},             {-s.xB, s.yP},
            {-s.xB, -0.75 * p0},      {-s.xM, -0.75 * p0},      {-s.xM, -p0 / 2},
            {-s.xE, -p0 / 2}},
           kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-s.xE - 25, 0}, {s.x4 + 25, 0}, {0, s.yN2 + 25},
                             {0, s.yQ - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    if (back) {
        process_lines::MirrorX(d);
        // The body pieces are drawn in the back view's own coordinates, after the end pieces.
        Sketch pieces;
        BodyAroundTheSideNozzle(pieces, s);
        auto& elements = d.Elements();
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(afterLeftPieces),
                        pieces.Elements().begin(), pieces.Elements().end());
    }
    return 0;
}

// The first point this call adds to the list, or none when it adds none.
bool Construct(std::vector<Point2d>& list, double radius, const Point2d& from, const Point2d& to,
               Point2d& found)
{
    const std::vector<Point2d> added = process_lines::Crossings({0, 0}, radius, from, to);
    if (added.empty())
        return false;
    list.insert(list.end(), added.begin(), added.end());
    found = added.front();
    return true;
}

void HiddenArc(Sketch& d, double radius, const Point2d& from, const Point2d& to)
{
    process_lines::ArcAt(d, {0, 0}, radius, process_lines::Direction({0, 0}, from),
                         process_lines::Direction({0, 0}, to), Role::Hide,
                         partgeom::kit::kContinuous);
}

int RightSide(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, p1 = s.p1, p2 = s.p2, R = 2.0 / 3.0 * p2, h = s.p3 / 2;
    ParaDraw_AddCircle(d, {0, 0}, p2 / 2, 0);
    ParaDraw_AddCircle(d, {0, 0}, R, 0);
    std::vector<Point2d> list;
    Point2d q1, q2, t;
    if (!Construct(list, R, {-1.25 * p0, -p1 / 4}, {0, -p1 / 4}, q1) ||
        !Construct(list, R, {-1.25 * p0, -0.75 * p1}, {0, -0.75 * p1}, q2) ||
        !Construct(list, R, {-p1 / 3, 0}, {-p1 / 3, s.yN1}, t))
        return -1;
    const double top = -R, mid = -R - p0 / 3, low = -R - 2.0 / 3.0 * p0, f = 1.25 * p0;
    Closed(d, {{p0 / 6, top}, {-p0 / 6, top}, {-p0 / 6, mid}, {p0 / 6, mid}});
    Closed(d, {{h, mid}, {-h, mid}, {-h, low}, {h, low}});
    Chain(d, {{f, -p1 / 4}, Mirror(q1)});
    Chain(d, {{f, -0.75 * p1}, Mirror(q2)});
    Closed(d, {{f + p1 / 7, 0}, {f, 0}, {f, -p1}, {f + p1 / 7, -p1}});
    Chain(d, {Mirror(t), {p1 / 3, s.yN1}, {-p1 / 3, s.yN1}, t});
    Closed(d, {{p1 / 2, s.yN2}, {-p1 / 2, s.yN2}, {-p1 / 2, s.yN1}, {p1 / 2, s.yN1}});
    Chain(d,
          {Mirror(t), {p1 / 3, s.yN1}, {p1 / 2, s.yN1}, {p1 / 2, s.yN2}, {-p1 / 2, s.yN2},
           {-p1 / 2, s.yN1}, {-p1 / 3, s.yN1}, t},
          kParaDrawStyleHidden);
    Chain(d,
          {Mirror(q1), {f, -p1 / 4}, {f, 0}, {f + p1 / 7, 0}, {f + p1 / 7, -p1}, {f, -p1},
           {f, -0.75 * p1}, Mirror(q2)},
          kParaDrawStyleHidden);
    Closed(d,
           {{p0 / 6, mid}, {p0 / 6, top}, {-p0 / 6, top}, {-p0 / 6, mid}, {-h, mid}, {-h, low},
            {h, low}, {h, mid}},
           kParaDrawStyleHidden);
    HiddenArc(d, R, t, Mirror(q2));
    HiddenArc(d, R, Mirror(q1), Mirror(t));
    process_lines::BaseLines(d, {f + p1 / 7 + 25, 0}, {-R - 25, 0}, {0, s.yN2 + 25},
                             {0, low - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

int LeftSide(Sketch& d, const Stations& s)
{
    const double p0 = s.p0, p1 = s.p1, R = s.hB, h = s.p3 / 2;
    ParaDraw_AddCircle(d, {0, 0}, p0 / 2, 0);
    ParaDraw_AddCircle(d, {0, 0}, 0.75 * p0, 0);
    std::vector<Point2d> list;
    Point2d q1, q2, q3, q4, t;
    const Point2d upperFrom{-1.25 * p0, -p1 / 4}, upperTo{0, -p1 / 4};
    const Point2d lowerFrom{-1.25 * p0, -0.75 * p1}, lowerTo{0, -0.75 * p1};
    if (!Construct(list, R, upperFrom, upperTo, q1) || !Construct(list, R, lowerFrom, lowerTo, q2) ||
        !Construct(list, 0.75 * p0, upperFrom, upperTo, q3) ||
        !Construct(list, 0.75 * p0, lowerFrom, lowerTo, q4) ||
        !Construct(list, R, {-p1 / 3, 0}, {-p1 / 3, s.yN1}, t))
        return -1;
    const double f = -1.25 * p0;
    Closed(d, {{-p0 / 6, -s.hB}, {p0 / 6, -s.hB}, {p0 / 6, s.yP}, {-p0 / 6, s.yP}});
    Closed(d, {{-h, s.yP}, {h, s.yP}, {h, s.yQ}, {-h, s.yQ}});
    Chain(d, {upperFrom, q3});
    Chain(d, {lowerFrom, q4});
    Closed(d, {{f - p1 / 7, 0}, {f, 0}, {f, -p1}, {f - p1 / 7, -p1}});
    Chain(d, {t, {-p1 / 3, s.yN1}, {p1 / 3, s.yN1}, Mirror(t)});
    Closed(d, {{-p1 / 2, s.yN2}, {p1 / 2, s.yN2}, {p1 / 2, s.yN1}, {-p1 / 2, s.yN1}});
    process_lines::ArcAt(d, {0, 0}, R, process_lines::Direction({0, 0}, q2),
                         process_lines::Direction({0, 0}, q1), Role::Visible,
                         partgeom::kit::kContinuous);
    Chain(d,
          {t, {-p1 / 3, s.yN1}, {-p1 / 2, s.yN1}, {-p1 / 2, s.yN2}, {p1 / 2, s.yN2},
           {p1 / 2, s.yN1}, {p1 / 3, s.yN1}, Mirror(t)},
          kParaDrawStyleHidden);
    Chain(d,
          {q1, {f, -p1 / 4}, {f, 0}, {f - p1 / 7, 0}, {f - p1 / 7, -p1}, {f, -p1},
           {f, -0.75 * p1}, q2},
          kParaDrawStyleHidden);
    Closed(d,
           {{-p0 / 6, s.yP}, {-p0 / 6, -s.hB}, {p0 / 6, -s.hB}, {p0 / 6, s.yP}, {h, s.yP},
            {h, s.yQ}, {-h, s.yQ}, {-h, s.yP}},
           kParaDrawStyleHidden);
    HiddenArc(d, R, q2, Mirror(t));
    HiddenArc(d, R, t, q1);
    process_lines::BaseLines(d, {f - p1 / 7 - 25, 0}, {s.hB + 25, 0}, {0, s.yN2 + 25},
                             {0, s.yQ - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

}  // namespace pqv0103901

int ParaDraw_PQV0103901(Sketch& drawing, const double* p, int view)
{
    const pqv0103901::Stations s(p);
    switch (view) {
        case 1:
            return pqv0103901::Plan(drawing, s);
        case 2:
            return pqv0103901::Bottom(drawing, s);
        case 3:
            return pqv0103901::RightSide(drawing, s);
        case 4:
            return pqv0103901::LeftSide(drawing, s);
        case 5:
            return pqv0103901::Elevation(drawing, s, false);
        case 6:
            return pqv0103901::Elevation(drawing, s, true);
        default:
            ParaDraw_AddConnectPoint(drawing, {0, 0});
            return 0;
    }
}
