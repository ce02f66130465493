// The flexible-duct twins of the duct piece makers. A flexible-duct piece ($P0K "1") is rebuilt
// by the flexible-duct engine, not by the duct makers: the engine registers its twins here when
// it is loaded, and every duct maker hands such a piece over through the entries below with its
// arguments unchanged. With no twin registered an entry answers -1 and changes nothing. Main
// thread only; the process reset takes the registrations back.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

namespace tarvo::duct {

// The maker signature of the route rules: old piece, new axis (outside the drawing), the two
// ends of the length span, out new id, out length; the maker's result.
using PieceMakerTwin = int (*)(host::ObjectId oldPiece, host::Line* axis, host::Point3d spanStart,
                               host::Point3d spanEnd, host::ObjectId* newId, double* length);
// The in-place replacement of a piece's block: piece, axis, span ends, the argument only the
// flexible-duct side reads, out length.
using PieceBlockTwin = void (*)(host::ObjectId piece, host::Line* axis, host::Point3d spanStart,
                                host::Point3d spanEnd, int flexibleArgument, double* length);

// The four twins (KDuctCore_RebuildPieceAlongLine, KDuctCore_RebuildPieceFromLine,
// KDuctCore_ReplacePieceBlock, KDuctCore_ReplaceRouteMarkBlock); a null member is not registered.
struct FlexibleTwins {
    PieceMakerTwin rebuildPieceAlongLine = nullptr;
    PieceMakerTwin rebuildPieceFromLine = nullptr;
    PieceBlockTwin replacePieceBlock = nullptr;
    PieceBlockTwin replaceRouteMarkBlock = nullptr;
};

// Replaces the registered twins.
void RegisterFlexibleTwins(const FlexibleTwins& twins);
// No twin registered; called by the process reset.
void ResetFlexibleTwins();

// True when the piece is a flexible-duct piece, which the duct makers hand to the twins.
bool IsFlexibleTwinPiece(host::ObjectId piece);

// The registered twin's result; -1 without one.
int HandToRebuildAlongLineTwin(host::ObjectId oldPiece, host::Line* axis, host::Point3d spanStart,
                               host::Point3d spanEnd, host::ObjectId* newId, double* length);
int HandToRebuildFromLineTwin(host::ObjectId oldPiece, host::Line* axis, host::Point3d spanStart,
                              host::Point3d spanEnd, host::ObjectId* newId, double* length);
// 0 once the registered twin ran; -1 without one.
int HandToReplacePieceBlockTwin(host::ObjectId piece, host::Line* axis, host::Point3d spanStart,
                                host::Point3d spanEnd, int flexibleArgument, double* length);
int HandToReplaceRouteMarkBlockTwin(host::ObjectId piece, host::Line* axis,
                                    host::Point3d spanStart, host::Point3d spanEnd,
                                    int flexibleArgument, double* length);

}  // namespace tarvo::duct
