// Builds small pipe route drawings for the pipe engine's tests, on the common library's route
// drawing builder: straight pieces ("RT") and route-mark pieces ("RTM") with heights, slopes and
// sizes, the fittings "RBL9" (elbow), "RBT9" (tee), "RBRD" (reducer) and "RBS" (special part),
// each a reference to an anonymous block whose KX_ELEMENT record names it, a named block without
// that record, and a plain line. Pipe parts carry KX_LINK records as the pipe engines write them.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvo::pipe::testing {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// KX_LINK of a pipe route part (kind 1): folders and product, material, for fittings the view
// number as field 5, two linetype and line-weight pairs and the line flag last.
std::wstring PipeLinkRecord(const std::wstring& view, bool doubleLine);

class PipeRouteBuilder : public kxcomn_test::RouteDrawingBuilder {
public:
    using RouteDrawingBuilder::RouteDrawingBuilder;

    // A straight piece from a to b at height (S401, its middle) rising by slope per unit of
    // length from a towards b (S402), of size (S120); its length points at both ends.
    host::ObjectId Pipe(host::Point3d a, host::Point3d b, const std::wstring& height,
                        const std::wstring& slope = L"0", const std::wstring& size = L"50",
                        const std::wstring& name = L"RT-001");
    // A straight piece as Pipe, of the name, with the attributes S401 (height), S402 0, S120 50 and
    // S040 SGP unless given, the further attributes and the note texts (layer, block point,
    // text) in its block.
    host::ObjectId PieceWith(host::Point3d a, host::Point3d b, const std::wstring& name,
                             Attributes attributes,
                             std::vector<kxcomn_test::PartSpec::TextSpec> texts = {});
    // A route-mark piece drawn from the system folder's 材質\SGP50.dxf along a-b (its block at a,
    // unturned, refitted to the line and its stretch list T_ATT left on it), named "RTM-001"
    // through its KX_ELEMENT record, with the attributes S401 height, S120 50, S040 SGP and
    // S501 "P". Null when the drawing cannot be read.
    host::ObjectId DrawnRouteMark(host::Point3d a, host::Point3d b, const std::wstring& height);
    // The same named "RTM-001": a route-mark piece.
    host::ObjectId RouteMark(host::Point3d a, host::Point3d b, const std::wstring& height,
                             const std::wstring& size = L"50");
    // A fitting named name at `at` with its connection points at the given world points, a
    // KX_LINK record with the view number (none: no record) and the attributes.
    host::ObjectId Fitting(const std::wstring& name, host::Point3d at,
                           const std::vector<host::Point3d>& ports, const wchar_t* view,
                           Attributes attributes = {});
    host::ObjectId Elbow(host::Point3d at, const std::vector<host::Point3d>& ports,
                         Attributes attributes = {});
    host::ObjectId Tee(host::Point3d at, const std::vector<host::Point3d>& ports,
                       Attributes attributes = {});
    host::ObjectId Reducer(host::Point3d at, const std::vector<host::Point3d>& ports,
                           Attributes attributes = {});
    host::ObjectId Special(host::Point3d at, const std::vector<host::Point3d>& ports,
                           Attributes attributes = {});
    // An elbow as Elbow whose block definition carries the KX_PROG_PARTS record of a programmed
    // elbow (diameter 60.5, radius 31, angle 90, view 1 unless the rows are given).
    host::ObjectId ProgrammedElbow(host::Point3d at, const std::vector<host::Point3d>& ports,
                                   host::StringList rows = {});
    // A header ("RBH9", part kind 12) with SHDR "1" and the further attributes.
    host::ObjectId Header(host::Point3d at, const std::vector<host::Point3d>& ports,
                          Attributes attributes = {});
    // A reference to a block named name that has no KX_ELEMENT record and no records of its own.
    host::ObjectId NamedBlock(const std::wstring& name, host::Point3d at);
    // A line in model space.
    host::ObjectId Line(host::Point3d a, host::Point3d b);
};

// The drawing the pipe tests share, also saved as data/pipe_route.dxf, a route from left to
// right and up: P1 (RT, level at 1000) from 0,0 to 950,0; the elbow E (RBL9) from 950,0 to
// 1000,50; P2 (RT-002, S401 1250.7 at its middle, S402 0.01) from 1000,50 up to 1000,950; the tee
// T (RBT9) at 1000,1000 with ports 1000,950, 1050,1000 and 950,1000; the route-mark piece M (RTM)
// from 1050,1000 to 1950,1000; the reducer R (RBRD) from 1950,1000 to 2050,1000; the special part
// S (RBS) from 2050,1000 to 2250,1000; apart, a named block B ("RB") at 3000,0 and a line L from
// 0,500 to 100,500.
struct PipeSample {
    host::ObjectId p1, elbow, p2, tee, mark, reducer, special, named, line;
};
PipeSample BuildPipeSample(PipeRouteBuilder& builder);

// The KX_PROG_PARTS rows ProgrammedElbow writes by default.
host::StringList ProgrammedElbowRows();

// Links a part of a plan document and its counterpart in a section document both ways: each gets
// a KX_PLANE record whose first element is the other's handle, the section part's followed by
// the plane letter. False when a record cannot be written.
bool LinkPlanAndSection(host::ObjectId plan, host::ObjectId section,
                        const std::wstring& plane = L"A");

}  // namespace tarvo::pipe::testing
