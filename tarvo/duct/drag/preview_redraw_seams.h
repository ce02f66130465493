// The in-place redraws of the drag preview that the drag-update handlers call, in the drag's
// argument shape. The reducer, route joint, offset piece and transition run the real in-place
// redraws; each of the others records its call (the computed points, angles, flags and the
// engine's current piece index) in one process-wide recorder and answers -1 for a missing
// preview entity or one that is no block reference, else 0. The out points of a recorded redraw
// are the fitting's insertion point (its centre, corner or position), so a stub drawn from them
// starts there.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {

// One recorded redraw: the routine's name (without the DuctCore_ prefix), the preview entity it
// was handed, the engine's current piece index, and its inputs in argument order (the flags
// begin with the palette read-outs: rectangular flag, drag mode, its second value).
struct RecordedRedraw {
    std::string routine;
    const host::Entity* entity = nullptr;
    int pieceIndex = 0;
    std::vector<host::Point3d> points;
    std::vector<double> values;  // angles (degrees), lengths and offsets
    std::vector<int> flags;      // flags, modes, kinds and numbers
};

const std::vector<RecordedRedraw>& RecordedRedraws();
// The recorded calls of one routine, in call order.
std::vector<RecordedRedraw> RecordedRedrawsOf(const std::string& routine);
void ResetRecordedRedraws();
// Adds a call of another recorded seam (the route commit) to the same record.
void AppendRecordedRedraw(RecordedRedraw call);

}  // namespace tarvo::duct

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
// Recorded: the rise elbow (turning down or up).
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
// up routine the other way round.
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
// The riser tees turning up or down, from the piece's two ends, the drag start and the line end.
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

