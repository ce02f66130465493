// The section outlines of girders and columns as the builder draws them before the solid is
// made: points at the first path point's height, and the record texts of a member's solid.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kx3d::members {

// A section's four dimensions (B, D, tw, tf; a channel's third is its web value w).
struct SectionSizes {
    double width = 0.0;
    double depth = 0.0;
    double web = 0.0;
    double flange = 0.0;
};

// Girder sections hang from the axis point (x0, y0): the width across x, the depth down y.
std::vector<host::Point3d> GirderRectangle(const host::Point3d& at, const SectionSizes& s);
std::vector<host::Point3d> GirderHSection(const host::Point3d& at, const SectionSizes& s);
// Column sections are centred on the base point.
std::vector<host::Point3d> ColumnRectangle(const host::Point3d& at, const SectionSizes& s);
std::vector<host::Point3d> ColumnHSection(const host::Point3d& at, const SectionSizes& s);
std::vector<host::Point3d> ColumnChannel(const host::Point3d& at, const SectionSizes& s);

// The girder's direction in whole degrees from start to end in plan (360 becomes 0).
int GirderDirectionDegrees(const host::Point3d& start, const host::Point3d& end);
// Element 3 of a girder's record: "%lf %lf,%lf,%lf-%lf,%lf,%lf".
std::wstring GirderPlacementText(int directionDeg, const host::Point3d& start, const host::Point3d& end);
// Element 3 of a column's record: "%lf,%lf,%lf".
std::wstring ColumnPlacementText(const host::Point3d& base);
// Element 4: "%lf %lf" of a rectangle, "%lf" of a circle, "%lf %lf %lf %lf" of the others.
std::wstring RectangleText(const SectionSizes& s);
std::wstring CircleText(double radius);
std::wstring SectionText(const SectionSizes& s);

}  // namespace kx3d::members
