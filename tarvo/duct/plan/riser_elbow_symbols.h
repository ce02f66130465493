// The riser-up and riser-down elbow plan symbols ("単線PG:SUElbow", "単線PG:SDElbow") refitted in
// their fitting's block definition: what the block holds is reused by kind and layer class in
// entity order, the surplus is parked, what is missing is made. shape is 1 for a rectangular duct,
// 0 for a round one; endTick the "髭有無" flag; armDeg the direction in which the route leaves the
// riser (ARM1). Points in block coordinates. Main thread only: the symbol arm length is the duct
// engine's, set to 200 when it is not positive.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The riser-up elbow: rectangular, the square open to the arm, the arm O-A, the hidden outline
// of the square and the arm's band (8 lines); round, the arm and the section arc of radius 80
// open 60 degrees towards the arm. Connection points A, then O; the end tick across A with
// endTick. shapeCode is not read. first gets O, second A. 0; -1 when the record is not open for
// write (nothing changed).
int DuctCore_DrawRiserUpElbowSymbol(host::BlockRecord& record, int shape, const wchar_t* shapeCode,
                                    int endTick, double armDeg, host::Point3d& first,
                                    host::Point3d& second);

// The riser-down elbow: the arm from the riser edge R to A, on layer when one is given, its band
// as 4 hidden lines, connection points A, then O, the end tick across A with endTick. Nothing
// marks the riser. shapeCode and lineWeightHolder are not read. first gets R, second A. 0; -1
// when the record is not open for write.
int DuctCore_DrawRiserDownElbowSymbol(host::BlockRecord& record, int shape,
                                      const wchar_t* shapeCode, int endTick, double armDeg,
                                      host::Point3d& first, host::Point3d& second,
                                      const void* lineWeightHolder, const wchar_t* layer);

// Regenerates the riser-down elbow's block: origin (0, 0, 0), then the fitting geometry of the
// incline-down elbow (CalcInclineDownElbowGeometry with shape, firstOption, upDown, armDeg,
// secondOption and thirdOption, handed on unchanged). When it gives shape groups they become the
// block's entities; the out angle is armDeg, or armDeg + 180 with upDown 0 (below 360 once); the
// first two connection points placed, when there are two, are first and second, each turned about
// the origin by the out angle unless it is the origin. Without groups the symbol is drawn
// (DuctCore_DrawRiserDownElbowSymbol, no layer) and angleDeg is left as it is. The groups are
// freed on every path. 0.
int DuctCore_RegenRiserDownElbowBlock(host::BlockRecord& record, int shape,
                                      const wchar_t* shapeCode, int endTick, int firstOption,
                                      int upDown, double armDeg, host::Point3d& first,
                                      host::Point3d& second, double& angleDeg, int secondOption,
                                      int thirdOption);
