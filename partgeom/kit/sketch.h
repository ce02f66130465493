// The drawing of one view of a parametric part as data: the ordered list of the elements a
// builder makes, each with the role that decides its layer and with its linetype. Builders fill a
// sketch and touch no drawing; the emitter (emit_sketch.h) appends it to a block in order, so the
// order of a sketch is the block order, and with it the index of each connection point.
#pragma once

#include "host/geom/point_vector.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace partgeom::kit {

// What an element is for, which gives its layer: visible elements get none (they take the
// drawing's current layer when appended); the others go to the program's layers or a named one.
enum class Role { Visible, Hide, Connect, Snap, Basis, Arrange, Named };

struct LineShape {
    host::Point2d from;
    host::Point2d to;
};
// Counter-clockwise from startRad to endRad, both from +X.
struct ArcShape {
    host::Point2d centre;
    double radius = 0.0;
    double startRad = 0.0;
    double endRad = 0.0;
};
struct CircleShape {
    host::Point2d centre;
    double radius = 0.0;
};
// Major half-axis majorRadius in the direction majorAngleDeg; the parameters from the major axis.
struct EllipseShape {
    host::Point2d centre;
    double majorRadius = 0.0;
    double minorRadius = 0.0;
    double majorAngleDeg = 0.0;
    double startParamRad = 0.0;
    double endParamRad = 0.0;
};
struct PolylineVertex {
    host::Point2d at;
    double bulge = 0.0;
};
// A lightweight polyline: widths -1 at every vertex and never closed by its flag.
struct PolylineShape {
    std::vector<PolylineVertex> vertices;
};
// An edge of a hatch loop made of lines and elliptical arcs (an arc runs counter-clockwise from
// its start to its end parameter).
using LoopEdge = std::variant<LineShape, EllipseShape>;
// One external loop; pattern and scale as they are drawn (ParamPart_AddHatch has applied its rule).
// The loop is the bulged polygon of the vertices, or, when edges are given, the chain of edges.
struct HatchShape {
    std::vector<host::Point2d> vertices;
    std::vector<double> bulges;
    std::wstring pattern;
    double scale = 1.0;
    std::vector<LoopEdge> edges = {};
};
// A point in the block's plane, or lifted off it by z (a connection point at a part's top).
struct PointShape {
    host::Point2d at;
    double z = 0.0;
};
// A single-line text: position and alignment point at `at`, horizontal mode and vertical mode as
// DXF groups 72 and 73 number them; the current text style.
struct TextShape {
    host::Point2d at;
    double height = 0.0;
    int horizontalMode = 0;
    int verticalMode = 0;
    std::wstring text;
};

using Shape = std::variant<LineShape, ArcShape, CircleShape, EllipseShape, PolylineShape,
                           HatchShape, PointShape, TextShape>;

struct Element {
    Shape shape;
    Role role = Role::Visible;
    std::wstring layer;     // only for Role::Named
    std::wstring linetype;  // empty: none set (points, hatches, texts)
    // The line weight as DXF group 370 numbers it (-1 ByLayer, -2 ByBlock); kUnsetLineWeight:
    // none set (reference lines take ByLayer with their layer).
    int lineWeight = kUnsetLineWeight;
    static constexpr int kUnsetLineWeight = -100;
};

// The linetype names of the drawing conventions.
inline constexpr const wchar_t* kContinuous = L"CONTINUOUS";
inline constexpr const wchar_t* kDashed = L"DASH(01)";
inline constexpr const wchar_t* kCentreLine = L"DASH-DOTX1(01)";
inline constexpr const wchar_t* kByLayer = L"ByLayer";

// The elements of one view in block order. Appending helpers keep builders short.
class Sketch {
public:
    const std::vector<Element>& Elements() const { return m_elements; }
    std::vector<Element>& Elements() { return m_elements; }
    std::size_t Size() const { return m_elements.size(); }
    bool Empty() const { return m_elements.empty(); }

    void Add(Element element) { m_elements.push_back(std::move(element)); }
    // A visible "CONTINUOUS" line.
    void Line(const host::Point2d& from, const host::Point2d& to);
    // Visible "CONTINUOUS" lines through the points in order (a path drawn as separate lines).
    void Path(std::initializer_list<host::Point2d> points);
    // The hidden-line outline through the vertices, straight edges ("CONTINUOUS").
    void Outline(std::initializer_list<host::Point2d> vertices);
    void ConnectPoint(const host::Point2d& at);
    void SnapPoint(const host::Point2d& at);
    // Everything of other appended in its order.
    void Append(const Sketch& other);

private:
    std::vector<Element> m_elements;
};

}  // namespace partgeom::kit
