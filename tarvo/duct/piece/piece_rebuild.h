// The rebuild of straight duct pieces after a size or height change: the two piece makers the
// route rules call (a new piece along the new axis, the old one's data carried over) and the
// in-place redraws of a piece inside its own block. A flexible-duct piece ($P0K "1") goes with
// the same arguments to its flexible-duct twin (flexible_twins.h), whose result is returned.
// Main thread only (reads the duct engine state and the palette).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
class Line;
}  // namespace host

namespace tarvo::duct {

// A new piece beside oldPiece along axis (start s, end e, not in the drawing) with the length
// span a-b: an "RT" route-line block for a single-line piece, a drawn "RTM" piece for a
// double-line one, both carrying the old piece's sizes, texts, material and style; newId and
// length (either may be null) receive the new piece and its length. 0; -1 without an axis or when
// no piece could be made (nothing changed); a twin's result for a flexible-duct piece.
int RebuildPieceAlongLine(host::ObjectId oldPiece, host::Line* axis, host::Point3d a,
                          host::Point3d b, host::ObjectId* newId, double* length);
// The same for the route merge: no double-line angle, slope or old hatch; the palette's hatch
// pattern; the double-line piece on the current layer with no old style.
int RebuildPieceFromLine(host::ObjectId oldPiece, host::Line* axis, host::Point3d a,
                         host::Point3d b, host::ObjectId* newId, double* length);
// An "RTM" piece redrawn in its own block along axis (moved to its start). During a drawing-scale
// change its notes are remembered first and placed again where and as written, and its
// hidden-line gaps are cut again by the routes crossing them, as wide as the new scale makes
// them. 0; -1 without an axis or a piece that cannot be opened; a twin's result for a
// flexible-duct piece.
int ReplaceRouteMarkBlock(host::ObjectId piece, host::Line* axis, host::Point3d a,
                          host::Point3d b, int flexibleArgument, double* length);
// An "RT" piece's block rebuilt along axis: the axis copy, its connection and length points and,
// unless the in-block erase keeps them, its size texts. 0; -1 as ReplaceRouteMarkBlock.
int ReplacePieceBlock(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
                      int flexibleArgument, double* length);
// The open reference moved to the axis's start and its block holding only the axis copy with its
// connection and length points. 0; -1 without an axis or when the block cannot be opened.
int RedrawSingleLinePiece(host::BlockReference& piece, const host::Line& axis, host::Point3d a,
                          host::Point3d b, double* length);
// A rectangular "RTM" piece redrawn between its connection points with its S121 width and the
// given joint pitch. 0 (also for any other piece, left unchanged); -1 when the piece cannot be
// opened or has fewer than two connection points.
int UpdatePieceSize(host::ObjectId piece, const wchar_t* jointPitch, int jointsFromEnd);

}  // namespace tarvo::duct

// The entries under the names the route rules and the other engines know them by.
int DuctCore_RebuildPieceAlongLine(host::ObjectId oldLine, host::Line* line,
                                   host::Point3d measureStart, host::Point3d measureEnd,
                                   host::ObjectId* newId, double* length);
int DuctCore_RebuildPieceFromLine(host::ObjectId oldLine, host::Line* line,
                                  host::Point3d measureStart, host::Point3d measureEnd,
                                  host::ObjectId* newId, double* length);
void DuctCore_ReplaceRouteMarkBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                    host::Point3d b, int flexibleArgument, double* length);
void DuctCore_ReplacePieceBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                host::Point3d b, int flexibleArgument, double* length);
int DuctCore_RedrawSingleLinePiece(host::BlockReference* piece, host::Line* line, host::Point3d a,
                                   host::Point3d b, int unused, double* length);
int DuctCore_UpdatePieceSize(host::ObjectId piece, const wchar_t* jointPitch, int jointsFromEnd);
