// The reducer that keeps a round route continuous where a kept fitting meets a straight piece
// of another diameter: its placement along the piece, its size text, the reducer-off option and
// the insertion into the drawing. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class BlockReference;
}  // namespace host

namespace tarvo::duct {

// The reducer's centre lies this far beyond half its length from the piece's end at the fitting,
// and the piece must be at least the reducer length plus this long to take it.
inline constexpr double kReducerClearanceMm = 100.0;

// Where a reducer of reducerLengthMm goes on the piece from pieceStart to pieceEnd next to a
// fitting whose insertion point is fittingOrigin.
struct ReducerPlacement {
    host::Point3d base;      // the piece's end nearer the fitting (the second end on a tie)
    host::Point3d farEnd;    // the piece's other end
    double angleDeg = 0.0;   // base -> farEnd, three decimals, 0 up to below 360
    host::Point3d centre;    // reducerLength / 2 + clearance from base along angleDeg
    bool fits = false;       // reducerLength + clearance does not exceed the piece's length
};
ReducerPlacement PlaceReducer(const host::Point3d& pieceStart, const host::Point3d& pieceEnd,
                              const host::Point3d& fittingOrigin, double reducerLengthMm);

// The shape values of a straight piece (DuctCore_GetPieceShape on an empty item list, so attach,
// whisker and material stay 0 unless the piece's use sets them).
struct PieceShape {
    int rectangular = 0;
    int standPattern = 0;
    int attach = 0;
    int whisker = 0;
    int material = 0;
};
PieceShape ShapeOfPiece(host::ObjectId piece);

// "%sx%s" of the two size texts, the larger (read as whole numbers) first, the fitting's first
// when they read equal.
std::wstring ReducerSizeText(const std::wstring& fittingSize, const std::wstring& pieceSize);

// The REDUCER option's value switches reducers off for single-line pieces only when it begins
// with "OFF" ("NO_OFF" does not).
bool ReducerOffByOption(std::wstring_view optionValue);
// Sets the route core's reducer-off switch from [ｵﾌﾟｼｮﾝ] REDUCER of the main settings file (a
// missing option clears it), as the palette start-up and the size-change command do.
void LoadReducerOffSwitch();

}  // namespace tarvo::duct

// The part's $PCI as an integer, or defaultColour when $PCI is empty or missing.
int DuctCore_GetPendingColorIndex(host::ObjectId part, int defaultColour);

// Makes a reducer entity (not in the drawing, the caller's) through the hopper symbol maker at
// centre turned by angleDeg, after selecting attribute-template list 1; kind 0 round gives the
// "RBHP" block. tableName and length, when given, receive the reducer table's file name and the
// reducer length for the main and branch leg sizes set before the call. 0, or -1 with entity
// left null when the maker fails.
int DuctCore_MakeReducerSymbol(int kind, int attach, int whisker, int reduce, int linkKind,
                               int material, double angleDeg, const std::wstring& sizeText,
                               host::ObjectId piece, const host::Point3d& centre,
                               std::unique_ptr<host::BlockReference>& entity,
                               std::wstring* tableName, double* length);

namespace tarvo::duct {

// The first steps of the reducer insertion between fitting (F) and piece (P), up to the made
// reducer entity: fittingSize is the diameter of F's leg, pieceSideSize the size on P's side (it
// decides the reducer's direction). The drawing is not changed.
struct PreparedReducer {
    enum class Outcome { Made, SizesEqual, TooShort, Stopped };
    Outcome outcome = Outcome::Stopped;
    ReducerPlacement placement;
    std::wstring sizeText;   // SSP1 of the reducer
    std::wstring tableName;  // the reducer table's file name
    double lengthMm = 0.0;
    std::unique_ptr<host::BlockReference> entity;  // set only for Made; in no database
};
// Stopped: reducers off for a single-line piece, or F's connection points or P's ends cannot be
// read. SizesEqual: the two sizes are equal as texts. TooShort: the made reducer did not fit and
// was discarded with its block definition.
PreparedReducer PrepareReducer(host::ObjectId fitting, host::ObjectId piece,
                               const std::wstring& fittingSize, const std::wstring& pieceSideSize);

// Deletes a reducer entity the rework does not use and erases its block definition when
// nothing refers to it; entity is null afterwards.
void DiscardMadeReducer(std::unique_ptr<host::BlockReference>& entity);

}  // namespace tarvo::duct
