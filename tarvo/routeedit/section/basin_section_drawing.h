// The drawing of a placed catch-basin section: the header line and text, the basin outlines with
// their texts and marks and the ground line between them, the pipe pieces with their hidden-line
// breaks and dimensions, all from BoxSections() moved by the vector from the layout's origin to
// the picked point. Section pieces carry KX_MASUSECTION: "0" a basin outline, "1" a pipe piece.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host {
class BlockReference;
}
struct dragdata;

// The callbacks of the placing drag. Accept: the preview goes, the section is drawn moved by the
// vector from the origin to the picked point; 0. Sample: picking off, the outline of the extents
// at the cursor. Cancel: the preview goes; 0.
int DrawBasinSection(dragdata* data);
void UpdateBasinPreview(dragdata* data);
int ClearBasinPreview(dragdata* data);

void DrawSectionHeader(const host::Vector3d& offset);
void DrawSectionBasin(int index, const host::Vector3d& offset);
void DrawBasinTexts(int index, const host::Vector3d& offset);
// 0; -1 when the pipe was left out (a route mark whose material drawing cannot be had).
int DrawSectionPipe(int index, const host::Vector3d& offset);

// A reference at position to a new "KK" block holding the outline BL-TL-TR-BR around position,
// once ByBlock and once ByLayer on the hidden-line layer. 0; -1 when no block name or block table
// is available (no block is left behind).
int MakeBasinOutlineBlock(std::unique_ptr<host::BlockReference>& reference,
                          const host::Point3d& position, const host::Point3d& bottomLeft,
                          const host::Point3d& topLeft, const host::Point3d& topRight,
                          const host::Point3d& bottomRight);
// A reference at points[0] to a new "RTM" block holding the pipe from points[0] to points[1]
// with diameter: its centre line, its outline once ByBlock and once ByLayer on the hidden-line
// layer, and its connection and length points. Nothing with fewer than four points or without a
// free block name (reference untouched).
void MakePipeOutlineBlock(const std::vector<host::Point3d>& points,
                          std::unique_ptr<host::BlockReference>& reference, double diameter);
// Moves a block reference to point; other entities are left alone.
void SetInsertPosition(host::ObjectId id, const host::Point3d& point);
// Erases a block definition no reference uses; a used one stays.
void EraseUnusedSectionBlock(host::ObjectId block);
