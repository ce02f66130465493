// The route-point fittings followed by a size or shape change: the main fitting (slot 0), a
// short straight stub along the leg that carries the change (slot 1 its piece, slot 3 its line
// in double-line drawing) and the end piece behind it (slot 2: reducer, transition or offset).
// joint is the route point, moved where a routine's rule says; the legs' directions are taken
// unrounded from the joint to each leg point. The leg that carries the change is the elbow's
// second, the tee's third and the cross's fourth; its arm end in armEnds is overwritten with the
// stub's start. The stub starts, in double-line drawing, at the joint's distance to that arm end
// and runs half the end piece's length + 100; in single-line drawing it starts at display
// factor x symbol length and runs default symbol length x display factor x 0.5 + display factor
// x 100 (a display factor of 0 counts as 1: the symbols are then not scaled). Arguments and
// outputs as in route_point_symbols.h; each routine returns 0 (a maker that fails leaves its
// slot null). The route preview calls them under the names of its situations (the aliases
// below). Main thread only.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}  // namespace tarvo::duct

// Tee (tee kind 2 for a rectangular duct with junctionShape 0), stub, reducer kind 0 ("RBHP")
// at the stub's end; the joint moves there.
int DuctCore_PlaceJunctionWithReducer(tarvo::duct::PreviewSlots& slots, int shape,
                                      int junctionShape, int whisker, host::Point3d& joint,
                                      const host::Point3d& leg1Point,
                                      const host::Point3d& leg2Point,
                                      const host::Point3d& leg3Point, tarvo::duct::ArmEnds& armEnds,
                                      int drawingMode, int material, int teeKind, int branchStyle,
                                      tarvo::duct::PieceTableNames* names);

// Tee of the other shape (for a round duct a rectangular tee of kind 1, written back to
// teeKind), stub from the tee's third arm end in both drawing modes, for L = half the transition
// length + half the next size across it (the next diameter for a rectangular duct; for a round
// one the next width with useNextWidth set, else 100); the transition of transitionKind at L
// from the joint along the third leg, and the joint moves there.
int DuctCore_PlaceJunctionWithTransition(
    tarvo::duct::PreviewSlots& slots, int shape, int junctionShape, int whisker,
    host::Point3d& joint, const host::Point3d& leg1Point, const host::Point3d& leg2Point,
    const host::Point3d& leg3Point, tarvo::duct::ArmEnds& armEnds, int drawingMode, int material,
    int& teeKind, int branchStyle, int transitionKind, int useNextWidth,
    tarvo::duct::PieceTableNames* names);

// Cross from four legs, stub from display factor x symbol length on the fourth leg in both
// drawing modes, reducer kind 0 at the joint, which stays.
int DuctCore_PlaceCrossWithReducer(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                                   int whisker, host::Point3d& joint,
                                   const host::Point3d& leg1Point, const host::Point3d& leg2Point,
                                   const host::Point3d& leg3Point, const host::Point3d& leg4Point,
                                   tarvo::duct::ArmEnds& armEnds, int drawingMode, int material,
                                   tarvo::duct::PieceTableNames* names);

// Cross from four legs, stub, transition at the stub's end; the joint moves there.
int DuctCore_PlaceCrossWithTransition(
    tarvo::duct::PreviewSlots& slots, int shape, int junctionShape, int whisker,
    host::Point3d& joint, const host::Point3d& leg1Point, const host::Point3d& leg2Point,
    const host::Point3d& leg3Point, const host::Point3d& leg4Point, tarvo::duct::ArmEnds& armEnds,
    int drawingMode, int material, int transitionKind, tarvo::duct::PieceTableNames* names);

// Elbow (its height offset prepared from the palette), stub, reducer kind 3 ("RBHPHI") at the
// stub's end; the joint stays.
int DuctCore_PlaceElbowWithReducer(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                                   int whisker, host::Point3d& joint,
                                   const host::Point3d& leg1Point, const host::Point3d& leg2Point,
                                   tarvo::duct::ArmEnds& armEnds, int drawingMode, int material,
                                   const tarvo::duct::DuctPaletteModel* palette,
                                   tarvo::duct::PieceTableNames* names);

// Elbow (height offset prepared), stub drawn with size kind 1, offset ("RBMS") at the stub's
// end, flagged 1 unless the legs are parallel; the joint stays.
int DuctCore_PlaceElbowWithOffset(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                                  int whisker, host::Point3d& joint, const host::Point3d& leg1Point,
                                  const host::Point3d& leg2Point, tarvo::duct::ArmEnds& armEnds,
                                  int drawingMode, int material,
                                  const tarvo::duct::DuctPaletteModel* palette,
                                  tarvo::duct::PieceTableNames* names);

// Elbow of the other shape (its table name asked with the duct's own shape), stub, transition at
// the stub's end; the joint moves there.
int DuctCore_PlaceElbowWithTransition(tarvo::duct::PreviewSlots& slots, int shape,
                                      int junctionShape, int whisker, host::Point3d& joint,
                                      const host::Point3d& leg1Point,
                                      const host::Point3d& leg2Point, tarvo::duct::ArmEnds& armEnds,
                                      int drawingMode, int material, int transitionKind,
                                      tarvo::duct::PieceTableNames* names);

// Elbow moved to the corner of two runs of the current and next widths, stub, reducer kind 0
// with branchStyle as its side; the joint stays. Runs with the engine's side-shift and
// reverse-side switches (PlaceShiftedElbowWithReducer below).
int DuctCore_PlaceShiftedElbowWithReducer(
    tarvo::duct::PreviewSlots& slots, int shape, int junctionShape, int whisker,
    host::Point3d& joint, const host::Point3d& leg1Point, const host::Point3d& leg2Point,
    tarvo::duct::ArmEnds& armEnds, int drawingMode, int material, int branchStyle,
    const tarvo::duct::DuctPaletteModel* palette, tarvo::duct::PieceTableNames* names);

// The names the route preview knows its builders by.
inline constexpr auto& DuctCore_MakeCornerHopperElbowPieces = DuctCore_PlaceShiftedElbowWithReducer;
inline constexpr auto& DuctCore_MakeHopperTeePieces = DuctCore_PlaceJunctionWithReducer;
inline constexpr auto& DuctCore_MakeHopperCrossPieces = DuctCore_PlaceCrossWithReducer;
inline constexpr auto& DuctCore_MakeTransitionElbowPieces = DuctCore_PlaceElbowWithTransition;
inline constexpr auto& DuctCore_MakeTransitionTeePieces = DuctCore_PlaceJunctionWithTransition;
inline constexpr auto& DuctCore_MakeTransitionCrossPieces = DuctCore_PlaceCrossWithTransition;
inline constexpr auto& DuctCore_MakeHopperElbowPieces = DuctCore_PlaceElbowWithReducer;
inline constexpr auto& DuctCore_MakeOffsetElbowPieces = DuctCore_PlaceElbowWithOffset;

namespace tarvo::duct {

struct LevelChangeContext;

// DuctCore_PlaceShiftedElbowWithReducer under the route engine's switches; it reads two: side
// shift (the corner and the reducer shifted sideways by half the width difference, rectangular
// ducts only) and reverse side (the reducer turned by 180 and the branch style mirrored 1 <-> 2).
int PlaceShiftedElbowWithReducer(PreviewSlots& slots, int shape, int junctionShape, int whisker,
                                 host::Point3d& joint, const host::Point3d& leg1Point,
                                 const host::Point3d& leg2Point, ArmEnds& armEnds, int drawingMode,
                                 int material, int branchStyle,
                                 const tarvo::duct::DuctPaletteModel* palette,
                                 const LevelChangeContext& switches, PieceTableNames* names);

}  // namespace tarvo::duct
