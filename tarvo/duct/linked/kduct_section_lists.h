// The flexible-duct engine's parameter lists (KX_DUCTPARA) of a fitting's counterpart in a linked
// section drawing: a reducer keeps its hopper symbol, an elbow becomes a rising or falling elbow,
// a tee a standing tee. The three writers share one argument list; each empties newList and walks
// oldList once. The rotation type is 1-4 for the view letters A-D.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// Reads kindOrRectangular as the rectangular flag, the representation number, the new
// double-line angle and the lists; the ARM1 item is left out.
void KDuctCore_RewriteHopperParaForView(int kindOrRectangular, int rectangular, int rotationType,
                                        int elbowKind, host::ObjectId entity, int vsNo,
                                        double newDoubleLineAngleDeg, double firstSlope,
                                        double secondSlope, const host::StringList& oldList,
                                        host::StringList& newList);

// Rising or falling elbow by its angle (A2), the elbow kind (1 or 2 against any other), the
// representation number and the slopes of the pieces at its two ends.
void KDuctCore_RewriteElbowParaForView(int kindOrRectangular, int rectangular, int rotationType,
                                       int elbowKind, host::ObjectId entity, int vsNo,
                                       double newDoubleLineAngleDeg, double firstSlope,
                                       double secondSlope, const host::StringList& oldList,
                                       host::StringList& newList);

// Standing tee: all three arms take one angle from the old double-line angle (none for an angle
// other than a quarter turn); part kind code 20 with representation 4 turns the other way.
void KDuctCore_RewriteTeeParaForView(int kindOrRectangular, int rectangular, int rotationType,
                                     int elbowKind, host::ObjectId entity, int vsNo,
                                     double newDoubleLineAngleDeg, double firstSlope,
                                     double secondSlope, const host::StringList& oldList,
                                     host::StringList& newList);
