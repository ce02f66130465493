// The simple polygon mesh the mesh builders hand out: M rows of N vertices given row by row, with
// the flags closing it in M (last row to first) and in N (last vertex of a row to its first).
#pragma once

#include "AddIn/kx3dview/builders/element_builders.h"

#include <optional>
#include <vector>

namespace kx3d {

// Null when the sizes do not give a grid of at least 2 x 2 or a point is not finite.
ElementEntity MakeMeshGrid(int rows, int columns, const std::vector<host::Point3d>& points,
                           bool closedM, bool closedN);

// Rows of equal length into one grid (row-major); null as above or when the rows differ.
ElementEntity MakeMeshFromRows(const std::vector<std::vector<host::Point3d>>& rows, bool closedM,
                               bool closedN);

// The integer part of a step count or code (truncated toward zero); none when the value is not
// finite or lies beyond a million, which no sampled body needs.
std::optional<int> IntegerPart(double value);

// Degree trigonometry, as the builders' formulas are written.
double SinDeg(double degrees);
double CosDeg(double degrees);
double TanDeg(double degrees);
double AtanDeg(double value);
double Atan2Deg(double y, double x);
double AcosDeg(double value);

}  // namespace kx3d
