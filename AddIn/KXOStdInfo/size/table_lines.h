// The lines and texts of a standard drawing's size table, found inside its frame: the placement
// point (a point entity on the placement layer, the top-left corner of the data area), the top
// line through it, the near-vertical column lines that cross the top line and the near-horizontal
// row lines that cross the diagonal from the placement point to the foot of the right-most column
// line. Outlines are frame outlines: five points, point 1 the bottom-right and point 3 the
// top-left corner. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxostd {

// The direction from start to end in whole degrees, folded to 0 .. 179 (181 is 1, 360 is 0).
int FoldedAngleDeg(const host::Point3d& start, const host::Point3d& end);

// The one point entity on the layer inside the frame; false for none or several.
bool SizeTable_FindPlacementPoint(const std::vector<host::Point3d>& outline,
                                  const std::wstring& layer, host::Point3d& point);
// The first level line (folded angle 0) whose start lies less than 3.0, or whose end at most 3.0,
// from the point.
bool SizeTable_FindTopLine(const std::vector<host::Point3d>& outline, const host::Point3d& point,
                           host::ObjectId& topLine);
// The lines within 2 degrees of vertical that cross the top line lengthened by 10 at each end,
// ordered by their start x (in tenths, cut), left to right.
bool SizeTable_FindColumnLines(const std::vector<host::Point3d>& outline, host::ObjectId topLine,
                               host::ObjectIdList& columnLines);
// The lines within 2 degrees of level that cross the diagonal from the point to the foot of the
// right-most column line, ordered by their start y (in tenths, cut), top to bottom.
bool SizeTable_FindRowLines(const std::vector<host::Point3d>& outline, const host::Point3d& point,
                            const host::ObjectIdList& columnLines, host::ObjectIdList& rowLines);
// The lower end (the start when both are as low) of the column line whose start has the greatest
// x; false when no column line can be read.
bool SizeTable_RightmostLineBottom(const host::ObjectIdList& columnLines, host::Point3d& bottom);

// (left, bottom), (right, bottom), (right, top), (left, top), (left, bottom), z 0.
std::vector<host::Point3d> SizeTable_CellOutline(double left, double right, double top,
                                                 double bottom);

enum class CellTextMode { First = 1, EraseAll = 2 };
// The single-line texts whose insertion point lies in the outline: First gives the string of the
// first one found (false when none); EraseAll erases every one of them, a text on a locked layer
// by unlocking the layer for the moment (true when any was found).
bool SizeTable_CellTexts(const std::vector<host::Point3d>& outline, CellTextMode mode,
                         std::wstring& text);

// The start point's x or y; false when the id is no line.
bool SizeTable_LineStartX(host::ObjectId line, double& x);
bool SizeTable_LineStartY(host::ObjectId line, double& y);

// Erases the entity, unlocking its layer for the moment when it lies on a locked one; false when
// it cannot be opened for writing.
bool EraseOnAnyLayer(host::ObjectId entity);

}  // namespace kxostd
