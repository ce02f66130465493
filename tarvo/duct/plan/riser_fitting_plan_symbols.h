// The single-line plan symbols of riser elbows and riser tees, refitted in the fitting's block
// definition about its origin: the refit of an existing riser elbow or tee symbol to a new arm
// (it creates nothing), and the riser tee symbols turning down and up (they complete what is
// missing). The symbol arm length is the engine's, used as 200 and written back when it is not
// positive. Angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <string_view>

namespace host {
class BlockRecord;
}  // namespace host

// Moves the lines, arcs and connection points the block holds to the riser elbow of an arm along
// directionDeg: rectangular the square (open towards the arm with updown 0) and the arm; round
// the arm (none with branch set) and, with updown 0, every arc to the section arc open 60 degrees
// towards the arm. A surplus line becomes the end tick at the arm end E when tick is set; the
// others are erased. Connection points: the first to E, the second to the origin. first gets the
// origin, second E. 0; -1 when the record is not open for write.
int DuctCore_RefitRiserElbowSymbol(host::BlockRecord& record, int rectangular, int branch, int tick,
                                   int updown, double directionDeg, host::Point3d& first,
                                   host::Point3d& second);

// The riser tee's twin: rectangular always the closed square with the arm from its edge, the
// sixth drawing line parked at the origin (weight 0.00 mm) and later surplus lines, past the
// tick, parked the same way; section arc angles rounded to three decimals; connection points
// origin, E, origin, as the outputs.
int DuctCore_RefitRiserTeeSymbol(host::BlockRecord& record, int rectangular, int branch, int tick,
                                 int updown, double directionDeg, host::Point3d& first,
                                 host::Point3d& second, host::Point3d& third);

// The riser tee turning down: the section with the arms at angle1 and angle2 (the square turned
// by angle3 with updown 0); surplus lines become end ticks at the arm ends when tick is set, the
// rest and every circle get weight 0.00 mm on KXSHELTER_LAYER. Lines and arcs found on
// KXSHELTER_LAYER come back on layer. Connection points: arm 1 end, arm 2 end, origin, none
// created; the outputs are not written. twin and reserved are not read. 0; -1 as above.
int DuctCore_DrawSimpleRiserDownTee(host::BlockRecord& record, int rectangular, int twin, int tick,
                                    int updown, double angle1Deg, double angle2Deg,
                                    double angle3Deg, host::Point3d& first, host::Point3d& second,
                                    host::Point3d& third, const void* reserved,
                                    std::wstring_view layer);

// The riser tee turning up: no ticks; connection points origin, arm 1 end, arm 2 end, created
// when missing and written to the outputs.
int DuctCore_DrawSimpleRiserUpTee(host::BlockRecord& record, int rectangular, int twin, int tick,
                                  int updown, double angle1Deg, double angle2Deg, double angle3Deg,
                                  host::Point3d& first, host::Point3d& second, host::Point3d& third,
                                  const void* reserved, std::wstring_view layer);
