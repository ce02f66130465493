// The preview pieces of the route-point situations that end in a level change: the riser at a
// route end, the slope at a route end, the reducer alone, the 45-degree corner and the 90-degree
// rise or drop at a corner. Each composer clears its slots, makes the level-change symbol (and,
// where the situation needs one, a straight piece and a reducer symbol behind it) and hands the
// pieces back as references in no database: the preview owns them and appends them to the drag.
// A builder that fails leaves its slot null and the composer goes on. names, when given,
// receives the parts-table file names the preview shows as piece texts, by slot. Directions run
// from the route point to the direction points, rounded to three decimals. shape non-zero
// rectangular; doubleLine set draws true-size outlines. length is set to 0. Every composer
// returns 0. Main thread only.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

// The points a composer hands back besides its pieces, in drawing coordinates.
namespace tarvo::duct {
struct EndPreviewPoints {
    std::array<host::Point3d, 3> symbol;  // the symbol's points (the riser's three, the slope's two)
    host::Point3d pieceStart;             // the straight piece's start and end
    host::Point3d pieceEnd;
    host::Point3d hopper1;                // the reducer symbol's two arm ends
    host::Point3d hopper2;
};
}  // namespace tarvo::duct

// The tail of three of the composers: slot 1 the straight piece from the distance of points.symbol
// [2] (stand end, reducer end) or [1] (slope end) along the direction for half the reducer length
// + 100 (its double-line line in slot 3), slot 2 the reducer symbol at its end, names[2] the
// reducer table name.

// Slot 0 the riser ("RBSTR", "RBSTK", "RBSTH") at routePoint along the direction to
// directionPoint (its third point, in drawing coordinates, is where the straight piece starts),
// then the tail; names[0] the branch table name.
int DuctCore_MakeStandEndPreview(tarvo::duct::PreviewSlots& slots, double& length, int shape,
                                 int branchForm, int whisker, int upDown,
                                 const host::Point3d& routePoint,
                                 const host::Point3d& directionPoint,
                                 tarvo::duct::EndPreviewPoints& points, int doubleLine,
                                 int material, int riserOption, int hopperOption,
                                 tarvo::duct::PieceTableNames* names);

// Slot 0 the slope ("RBSLU", "RBSLD" when upDown is set) at routePoint, names[0] the elbow table
// name; for a round duct the tail from the end of the slope's leg.
int DuctCore_MakeSlopeEndPreview(tarvo::duct::PreviewSlots& slots, double& length, int shape,
                                 int branchForm, int whisker, int upDown,
                                 const host::Point3d& routePoint,
                                 const host::Point3d& directionPoint,
                                 tarvo::duct::EndPreviewPoints& points, int doubleLine,
                                 int material, int hopperOption,
                                 tarvo::duct::PieceTableNames* names);

// No symbol (slot 0 stays null): the tail from the distance of points.symbol[2] as the caller
// gave it; names[0] the branch table name.
int DuctCore_MakeReducerEndPreview(tarvo::duct::PreviewSlots& slots, double& length, int shape,
                                   int branchForm, int whisker, const host::Point3d& routePoint,
                                   const host::Point3d& directionPoint,
                                   tarvo::duct::EndPreviewPoints& points, int doubleLine,
                                   int riserOption, int hopperOption,
                                   tarvo::duct::PieceTableNames* names);

// Slot 0 "RB45L" at routePoint with the directions to legPoint1 and legPoint2 (its two points
// into points.symbol[0..1]); names[0] the elbow table name.
int DuctCore_Make45CornerPreview(tarvo::duct::PreviewSlots& slots, int shape, int branchForm,
                                 int whisker, int upDown, int swingNo,
                                 const host::Point3d& routePoint, const host::Point3d& legPoint1,
                                 const host::Point3d& legPoint2,
                                 tarvo::duct::EndPreviewPoints& points, int doubleLine,
                                 int material, int swhType, tarvo::duct::PieceTableNames* names);

// Slot 0 the corner elbow at routePoint (slot 0 of the corner symbols; their reducer and
// 45-degree pieces are dropped and their unused definitions erased), then "RB90LD" and "RB90LU"
// at routePoint: with order set "RB90LD" along the first direction into slot 1 and "RB90LU"
// along the second into slot 2; with order clear (the directions exchanged first) "RB90LU" into
// slot 1 and "RB90LD" into slot 2. Both take points.symbol[0..1]. names[0..2] the elbow table
// names, one after each symbol.
int DuctCore_Make90RiseDropPreview(tarvo::duct::PreviewSlots& slots, double& length, int shape,
                                   int branchForm, int whisker, int order,
                                   const host::Point3d& legPoint1,
                                   const host::Point3d& routePoint,
                                   const host::Point3d& legPoint2,
                                   tarvo::duct::EndPreviewPoints& points, int drawingMode,
                                   int material, int noScale, tarvo::duct::PieceTableNames* names);
