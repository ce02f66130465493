// Single edges of hidden outlines by figure type and edge index.
#include "tarvo/duct/symbols/hidden_edges.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "kxcomn/data/points_angles.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using host::Point3d;
using Edge = std::optional<std::pair<Point3d, Point3d>>;

// Turns a figure type and an edge index into one straight or rounded side of a hidden outline.
// Both entry points first settle which entity is written, a new one or the one the caller passed
// in. They then look the edge up as an optional pair of points, and SetEdge writes a pair that was
// found. When the lookup gives nothing, the line keeps whatever points and properties it already
// had.
bool MakesNewLine(int figureType)
{
    return figureType == 0 || figureType == 2 || figureType == 8 || figureType == 10;
}

// A quarter of the sum of two points, in x and y: the start of the types 10 and 11.
Point3d QuarterSum(const Point3d& a, const Point3d& b)
{
    return {(a.x + b.x) / 4.0, (a.y + b.y) / 4.0, 0.0};
}

// The i-th pair of the chain of points, each to the next and the last back to the first.
Edge ChainEdge(std::initializer_list<Point3d> chain, int i)
{
    const int count = static_cast<int>(chain.size());
    // Type 9 passes shifted indexes, so a negative one can arrive here: edge 2 becomes -2 and must
    // give no edge rather than read before the chain.
    if (i < 0 || i >= count)
        return std::nullopt;
    const Point3d* points = chain.begin();
    // The remainder closes the outline: in a chain of four, index 3 pairs points[3] with
    // points[0].
    return std::make_pair(points[i], points[(i + 1) % count]);
}

// Sets the line from the edge and gives it the hidden-line properties.
void SetEdge(host::Line& line, const std::pair<Point3d, Point3d>& edge)
{
    (void)line.SetStart(edge.first);
    (void)line.SetEnd(edge.second);
    tarvo::duct::SetHiddenProperties(line);
}

Edge LineEdge(int figureType, int edge, const Point3d& p1, const Point3d& p2, const Point3d& p3,
              const Point3d& p4, const Point3d& a, const Point3d& b, const Point3d& c,
              const Point3d& d, const Point3d& e, const Point3d& f, const Point3d& g,
              const Point3d& h)
{
    switch (figureType) {
        case 0:
        case 1:
            // The way round P2, P1, P4 and P3 takes the place of a direct side A-B. Edge 5, for
            // example, is B-C and edge 7 closes D-A.
            return ChainEdge({a, p2, p1, p4, p3, b, c, d}, edge);
        case 10:
        case 11:
            return ChainEdge({QuarterSum(a, b), a, d, c, b}, edge);
        case 2:
        case 3:
            return ChainEdge({a, b, c, d}, edge);
        case 8:
            return ChainEdge({p1, p2, p3, p4}, edge);
        case 9:
            // Type 9 numbers its two quadrilaterals from 4: edge 6 becomes index 2, C-D, and edge
            // 9 becomes index 1, F-G. Edges below 4 or above 11 fall outside the chains.
            return edge < 8 ? ChainEdge({a, b, c, d}, edge - 4) : ChainEdge({e, f, g, h}, edge - 8);
        default:
            return std::nullopt;
    }
}

}  // namespace

void DuctCore_MakeHiddenEdgeLine(int figureType, int edge, const Point3d& p1, const Point3d& p2,
                                 const Point3d& p3, const Point3d& p4, const Point3d& a,
                                 const Point3d& b, const Point3d& c, const Point3d& d,
                                 const Point3d& e, const Point3d& f, const Point3d& g,
                                 const Point3d& h, std::unique_ptr<host::Line>& line)
{
    // Assigning here destroys a line still held from an earlier call, so the caller must have
    // moved it out first. This comes before the lookup: an edge that is not listed still yields a
    // new line, without points or hidden-line properties.
    if (MakesNewLine(figureType))
        line = std::make_unique<host::Line>();
    if (line == nullptr)
        return;
    if (const Edge found = LineEdge(figureType, edge, p1, p2, p3, p4, a, b, c, d, e, f, g, h))
        SetEdge(*line, *found);
}

void DuctCore_MakeHiddenEdgeArc(int figureType, int edge, const Point3d& centre, double radius,
                                const Point3d& p1, const Point3d& p2, const Point3d& p3,
                                const Point3d& p4, const Point3d& q1, const Point3d& q2,
                                const Point3d& q3, const Point3d& q4,
                                std::unique_ptr<host::Line>& line, std::unique_ptr<host::Arc>& arc)
{
    // Type 8 lists no edge here: a new line would stay unset and draw as a point.
    if (figureType == 8)
        return;
    const bool roundedType = figureType == 0 || figureType == 1;
    // Only this branch writes arc geometry. The line is dropped even when type 1 finds no arc to
    // set, so a null line alone does not prove that an arc was made.
    if (roundedType && edge == 3) {
        line.reset();
        const double startRad = host::DegToRad(DuctCore_Round3(RootComn_Get2PointAngle(p1, centre)));
        const double endRad = host::DegToRad(DuctCore_Round3(RootComn_Get2PointAngle(p2, centre)));
        if (figureType == 0)
            arc = std::make_unique<host::Arc>();
        if (arc == nullptr)
            return;
        (void)arc->SetCenter(centre);
        (void)arc->SetRadius(radius);
        (void)arc->SetStartAngleRad(startRad);
        (void)arc->SetEndAngleRad(endRad);
        tarvo::duct::SetHiddenProperties(*arc);
        return;
    }

    if (MakesNewLine(figureType))
        line = std::make_unique<host::Line>();
    if (line == nullptr)
        return;
    Edge found;
    switch (figureType) {
        case 0:
        case 1:
            // Edge 3 has already returned as the arc, so the chain's closing step P2-P1 never
            // comes out as a straight line.
            found = edge < 3 ? ChainEdge({p1, p4, p3, p2}, edge) : std::nullopt;
            break;
        case 10:
        case 11:
            found = ChainEdge({QuarterSum(p1, p2), p1, p4, p3, p2}, edge);
            break;
        case 2:
        case 3:
            found = ChainEdge({p1, p2, p3, p4}, edge);
            break;
        case 9:
            found = edge < 8 ? ChainEdge({p1, p2, p3, p4}, edge - 4)
                             : ChainEdge({q1, q2, q3, q4}, edge - 8);
            break;
        default:
            break;
    }
    if (!found)
        return;
    SetEdge(*line, *found);
    // Only the properties change here; the centre, radius and angles of the arc stay as they were.
    if (roundedType && arc != nullptr)
        tarvo::duct::SetHiddenProperties(*arc);
}
