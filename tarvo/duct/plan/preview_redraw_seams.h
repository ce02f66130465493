// The in-place redraws of the drag preview that the drag-update handlers call, in the drag's
// argument shape: each maps the drag's values onto the fitting's in-place redraw
// (inplace_redraw.h, riser45_redraw.h) and answers as it does: 0, or -1 for a missing preview
// entity, one that is no block reference or whose definition cannot be opened. The palette
// read-outs are the redraw's shape, branch form and whisker (end tick).
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The palette read-outs every redraw takes first: the rectangular flag, the drag mode and its
// second value.
struct DuctRedrawPalette {
    int rectangular = 1;
    int dragMode = 0;
    int dragValue = 0;
};

// The small-turn bend of a reducer: length Q, sideways offset R and the bend angle; bend 0 when
// the reducer is no small-turn bend.
struct DuctHopperBend {
    int bend = 0;
    double length = 0.0;
    double offset = 0.0;
    double angleDeg = 0.0;
};
// A reducer of hopperKind between size sets A and B at position along angleDeg: the in-place
// reducer redraw of inplace_redraw.h (palette read-outs as shape, branch form and whisker,
// doubleLine as its representation, typeNumber its material, side its PTCG, the bend's offset,
// length and angle as HLE1-HLE3, no offset vector); base, the point the drag measured the
// reducer from, is not drawn with. The redraw's result and connection points.
int DuctCore_RedrawHopperBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                               const host::Point3d& base, const host::Point3d& position,
                               double angleDeg, host::Point3d& out1, host::Point3d& out2,
                               int doubleLine, int typeNumber, int side, int hopperKind,
                               const DuctHopperBend& bend);
// A forty-five-degree elbow at point between the route and drag angles: fitting kind (first or
// second of a pair, or the level change's kind), the second flag, the turn class and the raise
// kind of a 3D raise. The in-place 45-degree elbow redraw of riser45_redraw.h at point, ARM1 the
// route angle and ARM2 the drag angle, with the second flag as its UPDOWN, the fitting kind as
// its SWINGNO and the turn class as its SWHTYPE (doubleLine its path flag, typeNumber its
// material); the raise kind is not drawn with, the drag has already turned both angles by the
// raise.
int DuctCore_Redraw45ElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                const host::Point3d& point, double routeAngleDeg,
                                double dragAngleDeg, int fittingKind, int secondFlag,
                                int doubleLine, int typeNumber, int turnClass, int raiseKind);
// Fittings redrawn at a point along an angle. The round route joint and the offset (S model)
// piece are the in-place redraws of inplace_redraw.h (palette read-outs as shape, branch form
// and whisker; doubleLine the joint's mode and the offset's representation, typeNumber the
// material; the offset piece not reversed, without options or lengths); so is the
// rectangular-round transition, with the engine's side flag as its shape and side flag, a plain
// conversion (kind 0) without options or offset, doubleLine its representation (its writer keeps
// no material, so typeNumber is not drawn with). They answer as those do. The fittings at a
// riser keep their reference's position in their in-place redraws, so the preview reference is
// moved to point first: the incline elbow at an incline symbol (flag 1 for a connection mode
// other than 0, which rises: UPDOWN 0; flag 0, the downward elbow, falls: UPDOWN 1) and the tee
// at a riser symbol (the reference also turned to the symbol angle, which the tee's calculator
// measures the drag angle against; UPDOWN 0, the connection mode as its riser option).
// The rise elbow: turning down (down set) the elbow into a riser below (UPDOWN 1), else the
// riser-up elbow (UPDOWN 0), at point along angleDeg without switch type or incline option.
int DuctCore_RedrawRouteJointBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                   const host::Point3d& point, double angleDeg, int doubleLine,
                                   int typeNumber);
int DuctCore_RedrawSModelBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                               const host::Point3d& point, double angleDeg, int doubleLine,
                               int typeNumber);
int DuctCore_RedrawSquareCircleBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const host::Point3d& point, double angleDeg, int doubleLine,
                                     int typeNumber, int sideFlag);
int DuctCore_RedrawInclineElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const host::Point3d& point, double angleDeg, int flag,
                                     int doubleLine, int typeNumber);
int DuctCore_RedrawRiseElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                  const host::Point3d& point, double angleDeg, int down, int up,
                                  int doubleLine, int typeNumber);
int DuctCore_RedrawRouteTeeBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                 const host::Point3d& point, double angleDeg, double symbolAngleDeg,
                                 int connectionMode, int doubleLine, int typeNumber);
// The incline elbows at corner between first and end: the down routine takes its direction from
// the corner to the end point when direction is set and to the first point when it is clear, the
// up routine the other way round. They are the riser-down elbow (UPDOWN 1) and the riser-up
// elbow (the direction flag as its UPDOWN, as its point entry hands it) at the corner, the turn
// class as switch type and lastFlag as incline option; out1 and out2 get their connection
// points.
int DuctCore_RedrawInclineUpElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                       int direction, const host::Point3d& first,
                                       const host::Point3d& corner, const host::Point3d& end,
                                       host::Point3d& out1, host::Point3d& out2, int doubleLine,
                                       int typeNumber, int turnClass, int lastFlag);
int DuctCore_RedrawInclineDownElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                         int direction, const host::Point3d& first,
                                         const host::Point3d& corner, const host::Point3d& end,
                                         host::Point3d& out1, host::Point3d& out2, int doubleLine,
                                         int typeNumber, int turnClass, int lastFlag);
// The riser tees turning up (UPDOWN 0) or down (UPDOWN 1), from the piece's two ends, the drag
// start and the line end: the tee at the start with its arms toward end1, end2 and lineEnd; the
// T-collar flag and the branch mode are its two riser options, the turn class its switch type.
// The level flag chose the routine and is not drawn with.
int DuctCore_RedrawRiserUpTeeBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                   const host::Point3d& end1, const host::Point3d& end2,
                                   const host::Point3d& start, const host::Point3d& lineEnd,
                                   int levelFlag, int doubleLine, int typeNumber, int tCollar,
                                   int branchMode, int turnClass);
int DuctCore_RedrawRiserDownTeeBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const host::Point3d& end1, const host::Point3d& end2,
                                     const host::Point3d& start, const host::Point3d& lineEnd,
                                     int levelFlag, int doubleLine, int typeNumber, int tCollar,
                                     int branchMode, int turnClass);
