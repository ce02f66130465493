// The section pieces of straight pipe pieces: a block rebuilt between four points (the ends of
// the piece's axis in the section and the ends of the section line belonging to it), and the
// replace callback that makes the section piece of a route piece from its material's section
// drawing. Main thread only.
#pragma once

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>

// Moves the reference to the line's start and gives its block a copy of the line from the
// origin, connection points at both ends of it and length points at the two section-line ends
// (all relative to the line's start).
void MakeStraightPieceBlock(host::BlockReference& reference, const host::Line& axis,
                            const host::Point3d& sectionStart, const host::Point3d& sectionEnd);

// Rebuilds the reference's block between the four points (axis start, axis end, section-line
// start, section-line end): section-line ends off the axis (lengthened by the section line's
// length, within 0.5) are brought onto it square to it; for a route piece whose length points
// (raised along its slope) run against the section line, the ends are swapped. A route-mark
// piece is stretched, a piece with a material drawing (SDWG) is made from it along the axis,
// any other gets a plain straight block.
void RebuildPipePieceSection(const std::array<host::Point3d, 4>& points,
                             host::BlockReference& reference, host::ObjectId planPiece);

// The route-replace callback of section pieces: the piece's section drawing (its material's
// table row for its size) made into a block under the piece's part name, rebuilt along line
// between the section-line ends and added to the drawing with the piece's layer, colour and line
// settings. length gets the section-line length plus 0.5, cut to a whole number. 0; -1 (newId
// null when the line is shorter than 1).
int ReplaceSectionPieceCallback(host::ObjectId piece, host::Line* line, host::Point3d sectionStart,
                                host::Point3d sectionEnd, host::ObjectId* newId, double* length);
