// Rebuilding straight rack pieces after route edits: the piece makers the route rules call while
// merging and replacing route lines, the redraw of a piece in place, the join of two collinear
// pieces, the end lines of joined parts, duplicate risers and the length attribute. The makers
// follow the route rules' maker signature (old line, new axis, length points, out id, out length).
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

namespace tarvo::rack {

// The length a maker hands back for a piece of the given length: with no real-number decimals
// set the length + 0.5 cut to a whole number, else the length formatted with that many decimals.
double RackPieceLength(double length);

// A plain route line (a part not named "RTM") becomes a plain route line block; a rack piece a new
// route-mark piece of the engine's current width and height. Either is added to model space.
int RackCore_MakePieceCurrentSize(host::ObjectId oldPart, host::Line* line,
                                  host::Point3d lengthStart, host::Point3d lengthEnd,
                                  host::ObjectId* newId, double* length);

// A rack piece re-made with its own width (its height in a section drawing), layer, colour and
// inclination; anything not named "RTM" makes nothing (0 without an id).
int RackCore_MakePieceOwnSize(host::ObjectId oldPart, host::Line* line, host::Point3d lengthStart,
                              host::Point3d lengthEnd, host::ObjectId* newId, double* length);

// A piece re-made with the old piece's layer and colour: a plain route line block for a plain
// route line, a route-mark piece of the current size for a rack piece; length from the length
// points. 0.
int RackCore_MakePieceKeepStyle(host::ObjectId oldPart, host::Line* line,
                                host::Point3d lengthStart, host::Point3d lengthEnd,
                                host::ObjectId* newId, double* length);

// A straight rack piece re-made along the line with its own size, layer, colour, size and level
// texts and its KX_LINK record (its height drawn as width in a section drawing); nothing for a
// part not named "RTM". 0.
int RackCore_ReplaceMarkPiece(host::ObjectId oldPart, host::Line* line,
                              host::Point3d lengthStart, host::Point3d lengthEnd,
                              host::ObjectId* newId, double* length);

// A route piece ("RT", plain line or route-mark piece) re-drawn as a route-mark piece in the
// beam representation along its connection points, with its own width, layer, colour, size and
// level texts and its KX_LINK and KX_ATTR records; the old piece is erased and piece becomes the
// new one. Anything else, or a piece without two connection points, stays. 0.
int RackCore_RedrawPieceWithKind(host::ObjectId& piece, int girderStyle);

// Redraws the piece's route-mark block in place along start-end with the length points, with its
// S121 as width. 0, or -1 when the piece is no route-mark piece ("RTM") or its block lacks the
// skeleton.
int RackCore_RedrawPieceFromAttributes(host::ObjectId piece, const host::Point3d& start,
                                       const host::Point3d& end, const host::Point3d& lengthStart,
                                       const host::Point3d& lengthEnd);

// Installs RackCore_RedrawPieceFromAttributes as the rack piece builder the route replacement,
// the piece rebuild after STRETCH and TRIM and the scale change hand rack pieces to; at load.
void InstallRackPieceBuilder();

// Joins two collinear pieces (opposite directions count as one) into one along their outer ends:
// the first piece is re-made, takes the first piece's records with S304 the new length and its
// route group, both old pieces go, and first becomes the new piece. Pieces in different
// directions stay as they are, and first becomes null.
void RackCore_JoinPieces(host::ObjectId& first, host::ObjectId second);

// Another riser of the route group at the riser's insertion point (within 0.1): true when the
// given one is not longer (S304); when it is longer the other riser is erased. False without one.
bool RackCore_IsShorterDuplicateRiser(host::ObjectId group, host::ObjectId riser);

// Writes the number ("%g") as the attribute item's value. 0, or -1 without attribute records.
int RackCore_SetAttrNumber(host::ObjectId id, double value, const wchar_t* attributeId);

// The S304 length of each listed route piece ("RT") with two connection points: the distance
// between its ends, an end met by a fitting ("RB") of the rack route of the first listed part
// that has one counting at that fitting's insertion point. Nothing without such a route.
void RackCore_UpdatePieceLengths(const host::ObjectIdList& parts);

}  // namespace tarvo::rack
