// The plan symbols placed where the legs of a duct route meet without a size change: the
// 45-degree elbow, the junction (tee), the cross and the corner with its four candidate pieces.
// Each routine works out the legs' directions from the joint (degrees, 0 up to below 360, from
// the joint to the leg point), sets the parameter-list slot before each piece, calls the symbol
// maker and hands the pieces back in PreviewSlots (null where a maker failed). shape is 1
// rectangular, 0 round; junctionShape 0 direct (直付), 1 forked (二又); whisker 1 draws end
// ticks; drawingMode 1 true-size fittings, 0 symbols scaled by the display factor. names, when
// given, receives the parts-table file name of each slot built. Main thread only.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

// Slot 0: the 45-degree elbow ("RB45L") at the joint; directions rounded to three decimals.
// Returns 0.
int DuctCore_PlaceElbow45Symbol(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                                int whisker, const host::Point3d& leg1Point,
                                const host::Point3d& joint, const host::Point3d& leg2Point,
                                tarvo::duct::ArmEnds& armEnds, int drawingMode, int material,
                                tarvo::duct::PieceTableNames* names);

// Slot 0: the tee at the joint from three legs, directions rounded half up to whole degrees (so
// 359.6 becomes 360). A rectangular duct with junctionShape 0 always gets tee kind 2 ("RBTH").
// teeOption and branchStyle go to the tee maker. The maker's result (0, or -1 with slot 0 null).
int DuctCore_MakeJunctionSymbol(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                                int whisker, const host::Point3d& leg1Point,
                                const host::Point3d& joint, const host::Point3d& leg2Point,
                                const host::Point3d& leg3Point, tarvo::duct::ArmEnds& armEnds,
                                int drawingMode, int material, int teeKind, int teeOption,
                                int branchStyle, tarvo::duct::PieceTableNames* names);

// Slot 0: the cross from the first three legs; the fourth arm lies at the third direction + 90
// whatever the fourth leg point says (it is not read). The maker's result.
int DuctCore_PlaceCrossSymbol(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                              int whisker, const host::Point3d& leg1Point,
                              const host::Point3d& joint, const host::Point3d& leg2Point,
                              const host::Point3d& leg3Point, const host::Point3d& leg4Point,
                              tarvo::duct::ArmEnds& armEnds, int drawingMode, int material,
                              tarvo::duct::PieceTableNames* names);

// The four candidate pieces of a corner, directions α (first leg) and β (second leg) rounded
// half up to whole degrees: slot 0 the elbow at the joint; slot 1 for a rectangular duct the
// reducer of kind 1 ("RBHPRR") at P, the point on β at the joint's distance to the second leg
// point, for a round duct the route joint ("RB") 15 from the joint on β (P then is that point);
// slots 2 and 3 the two halves of the 45-degree piece ("RB45L" parts 0 and 1) at P. Which of
// them show is the caller's choice. The slot-1 maker's result, or 0 when names were asked.
int DuctCore_MakeCornerSymbols(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                               int whisker, const host::Point3d& leg1Point,
                               const host::Point3d& joint, const host::Point3d& leg2Point,
                               tarvo::duct::ArmEnds& armEnds, int drawingMode, int material,
                               tarvo::duct::PieceTableNames* names);
