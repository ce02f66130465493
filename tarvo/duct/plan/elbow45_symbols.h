// The 45-degree elbow ("単線PG:S4Elbow") and tee ("単線PG:S4Cheese") plan symbols refitted in the
// fitting's block definition, which already holds the symbol from the fitting's first drawing.
// These refitting forms take the extra trailing arguments of the redraw (a line weight holder
// that is not read, and for the elbow the block reference's layer); the forms without them
// (tarvo/duct/symbols/symbols_45.h) draw a new symbol into an empty block. shape is 1 for a
// rectangular duct; upDown and swingNo are read as zero or not; arm angles in degrees; points in
// block coordinates. Main thread only: the symbol arm length is the duct engine's.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The elbow: rectangular, the box 100 by 200 with its opening and the arm line (six lines, made
// when missing); round, the ellipse part (made when missing) and the arm line. The end tick across
// the arm end with endTick, when a line is there for it; connection points are only refitted.
// Lines and ellipses reused from the temporary layer go to layerId's layer when it is given.
// Surplus drawing lines of the rectangular symbol are erased. first and second get the two
// connection points of the symbol's table. 0; -1 when the record is not open for write.
int DuctCore_Draw45ElbowSymbol(host::BlockRecord& record, int shape, const wchar_t* shapeCode,
                               int endTick, int upDown, int swingNo, double arm1Deg,
                               double arm2Deg, host::Point3d& first, host::Point3d& second,
                               const void* lineWeightHolder, host::ObjectId layerId);

// The tee: makes nothing new. Round, its ellipse parts and three arm lines are refitted;
// rectangular, only its connection points. With swingNo set no geometry is computed: the parts
// run from ARM3 to ARM3 about the axis 0, the lines from O along x, every point is O. first,
// second and third get A1, A2 and A3. 0; -1 when the record is not open for write.
int DuctCore_Draw45TeeSymbol(host::BlockRecord& record, int shape, const wchar_t* shapeCode,
                             int endTick, int upDown, int swingNo, double arm1Deg, double arm2Deg,
                             double arm3Deg, host::Point3d& first, host::Point3d& second,
                             host::Point3d& third, const void* lineWeightHolder);
