// The parameter lists (KX_DUCTPARA) of the riser counterparts of plan fittings, as a section or
// side view shows them: a reducer becomes a hopper, an elbow a rising or falling elbow, a tee a
// riser tee. Each builder copies the source list item by item, rewriting the part name, the
// single-line program, the arm angles, the representation number and the double-line angle.
// Pure list work; nothing is read from or written to a drawing.
#pragma once

#include "host/base/text.h"

// Side: 1 to 4 (view sides A to D); an arm angle turned by the side gains (side - 1) * 90
// degrees and is brought into 0 to below 360. Each builder empties out first; an empty source
// gives an empty list.

// The hopper list of a reducer (LJD110 rectangular, LJD410 round). side and oldVsNo are not
// read: a hopper keeps its ARM1 value as it is.
void DuctCore_MakeHopperPara(int rectangular, int side, int oldVsNo, int newVsNo,
                             double newDoubleLineAngleDeg, const host::StringList& source,
                             host::StringList& out);

// The riser elbow list of a plan elbow (LJD120, LJD121K, LJD120T rectangular; LJD420, LJD421
// round). slopeBefore and slopeAfter are the plan slopes of the neighbouring pieces, 0 for a
// level one; they choose the arms and the rise or fall of a bent (not right-angled) elbow.
void DuctCore_MakeStandElbowPara(int rectangular, int side, int oldVsNo, int newVsNo,
                                 double newDoubleLineAngleDeg, double slopeBefore,
                                 double slopeAfter, const host::StringList& source,
                                 host::StringList& out);

// The riser tee list of a plan tee (LJD140, LJD141, LJD150 rectangular; LJD440, LJD461 round).
// kindNo is the section rewriting's number of the code (20 for LJD140).
void DuctCore_MakeStandTeePara(int kindNo, int rectangular, int side, int newVsNo,
                               double newDoubleLineAngleDeg, const host::StringList& source,
                               host::StringList& out);

namespace tarvo::duct {

// The hopper list of DuctCore_MakeHopperPara; without keepFirstArm the ARM1 item (first five
// characters, any case) is left out instead of rewritten.
void MakeHopperPara(bool rectangular, bool keepFirstArm, int newVsNo,
                    double newDoubleLineAngleDeg, const host::StringList& source,
                    host::StringList& out);

}  // namespace tarvo::duct
