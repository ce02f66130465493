// The makers of straight flexible-duct pieces that the route rules call to turn a new route line
// into a piece, the in-place redraws of a piece for a new line, and the two KX_DUCTPARA writers
// of a piece's double-line angle and material. A piece that is not a flexible-duct piece ($P0K
// not "1") goes unchanged to the duct engine's routine of the same role, which hands flexible
// pieces back here, so either engine's routine serves any duct piece. A piece whose shape is
// neither "MARU" nor "KAKU" has no size and is drawn as its centre line only. The makers are
// registered as the duct engine's flexible twins by RegisterKDuctPieceMakers. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
class Line;
}  // namespace host

// Makers (old piece, route line outside the drawing, length points A and B, out id, out length):
// a new piece for the line from the old piece's records. 0 with the new id written (out length:
// |A - B| rounded half up); non-zero with a null id when no new piece could be made, so that the
// route rules keep the old piece; the duct engine's result for other pieces.
// The route merge's maker: current layer, hidden-line breaks redone around the old piece.
int KDuctCore_MakePieceAlongLine(host::ObjectId oldPiece, host::Line* line, host::Point3d a,
                                 host::Point3d b, host::ObjectId* newId, double* length);
// The rebuild: keeps the old piece's layer, colour, double-line angle and second height.
int KDuctCore_RebuildPieceAlongLine(host::ObjectId oldPiece, host::Line* line, host::Point3d a,
                                    host::Point3d b, host::ObjectId* newId, double* length);

// In-place redraws (the piece keeps its id; the fifth argument is not read): a double-line piece
// ("RTM") and a single-line piece ("RT" route-line block) redrawn for the line; out length the
// line's length rounded half up.
void KDuctCore_ReplaceRouteMarkBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                     host::Point3d b, int unused, double* length);
void KDuctCore_ReplacePieceBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                 host::Point3d b, int unused, double* length);
// The core of KDuctCore_ReplacePieceBlock for a reference the caller has open: moved to the
// line's start, its block emptied and given a copy of the line from the origin, the connection
// points at the line's ends and the length points at A and B. Always 0.
int KDuctCore_LayoutSingleLinePiece(host::BlockReference& reference, const host::Line& line,
                                    host::Point3d a, host::Point3d b, int unused, double* length);

// Write "複線角度:" (angle as "%f" with trailing zeros trimmed to one decimal: 90 gives
// 複線角度:90.0) and "材質:" (a whole number) into the entity's KX_DUCTPARA list, replacing the
// first item with the key in place or appending one. 0; -1 when the entity cannot be written.
int KDuctCore_SetDoubleLineAngle(host::ObjectId id, double angleDeg);
int KDuctCore_SetMaterialNo(host::ObjectId id, int material);

// A route piece of a section drawing re-joined to the part lying on it by the route cutter
// (RoutePartJoin with flag 0), given the piece's drawn width: the diameter S120 of a round piece;
// for a rectangular one S122 (its height), but S121 (its width) when the piece is vertical in the
// section (90 or 270 degrees from its first to its second connection point) and its KX_PLANE
// record has fewer than two items or a second item beginning "B" or "D". The maker is not read.
// 0, whatever the cutter answers.
int KDuctCore_JoinSectionPieceToPart(const void* maker, host::ObjectId piece, host::ObjectId part,
                                     host::ObjectIdList& made, host::ObjectIdList& second,
                                     int kind);

namespace tarvo::duct::flex {

// The drawn width KDuctCore_JoinSectionPieceToPart hands to the route cutter.
double SectionJoinWidth(host::ObjectId piece);

// The four makers as the duct engine's flexible twins (called when the flexible-duct engine is
// loaded and after the process reset).
void RegisterKDuctPieceMakers();

}  // namespace tarvo::duct::flex
