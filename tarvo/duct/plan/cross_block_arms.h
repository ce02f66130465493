// A cross drawn in its block definition as a single-line symbol for new arm directions, without
// the shape library, refitted over the entities the block holds so that it keeps its ids.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockRecord;
}  // namespace host

// The arm geometry of a cross, angles in degrees.
struct CrossArmsRequest {
    int shapeCode = 0;  // 0: four arm lines; another value: two arm lines and two arcs
    int whisker = 0;    // not 0: end ticks across the four arm ends
    host::Point3d base;  // the fitting's centre B
    double armDeg[4] = {0.0, 0.0, 0.0, 0.0};
    // The fitting's double-line form (its parameters name a double-line program), which the
    // rebuild of the fitting knows: the first arc joins arms 1 and 2, the lines draw arms 1, 3.
    bool doubleLine = false;
    // Not null: reused entities found parked on KXSHELTER_LAYER move to this layer.
    host::ObjectId parkedLayer;
    // Set by the flexible-duct engine, which keeps its own arm length and tick rules: not 0,
    // the arms are this long instead of the symbol length; ticks only across the first
    // tickedArms arms; fineLineTicks puts every tick on KXSLENDER_LAYER (colour 0, linetype
    // "ByBlock", 0.15 mm) instead of leaving a reused one its look.
    double armLength = 0.0;
    int tickedArms = 4;
    bool fineLineTicks = false;
};

// Refits the record (open for write) to the cross. armEnds are in and out: the first arc of a
// cross without the double-line form starts at the given armEnds[0]; every arm end and lineEnds
// get the end of the arm's line. A symbol length of 0 or less is set to 200 first. 0; -1 when
// the record is not open for write (nothing changed).
int DuctCore_UpdateCrossBlockArms(host::BlockRecord& record, const CrossArmsRequest& request,
                                  host::Point3d (&lineEnds)[4], host::Point3d (&armEnds)[4]);
