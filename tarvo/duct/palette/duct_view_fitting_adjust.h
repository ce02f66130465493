// Small routines of the duct palette other duct commands share: a numeric value chosen in a
// palette list, the offset components and sign rules of the hopper incline, the lengthening of a
// reducer or elbow into which a neighbouring straight piece is merged, and one fitting of a
// section-to-plan connection. The hopper kind is the palette's process-wide one
// (DuctPaletteGlobals().hopperKind).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CDuctView;

// Selects text in the palette's list listId, inserting it in numeric order (formatted by the
// decimals code) when missing. The row index; -1 when the text is empty or there is no palette
// or list.
int DuctView_SelectComboValue(CDuctView* palette, int listId, const std::wstring& text,
                              int decimals);

// s = sin(angle) x off and c = cos(angle) x off; both exactly 0 when off is 0.
void DuctView_OffsetComponents(double off, double angleDeg, double& s, double& c);
// As DuctView_OffsetComponents with |off|.
void DuctView_AbsOffsetComponents(double off, double angleDeg, double& s, double& c);

// Adds o1 to the hopper plan length lp or subtracts it, by the hopper kind and the sizes (W2 and
// D2 of the elbow, H and W of the straight duct); nothing when off or o1 is 0.
void DuctView_CorrectHopperLength(double off, double o1, bool falling, double w2, double d2,
                                  double h, double w, double& lp);
// As DuctView_CorrectHopperLength; for hopper kind 0 its rule also weighs the elbow width the
// incline keeps (HopperInclineKeptSizes().elbowWidth).
void DuctView_CorrectHopperLengthByWidth(double off, double o1, bool falling, double w2, double d2,
                                         double h, double w, double& lp);

// Fixes the sign of the incline's second offset component o2 by the hopper kind (kind 2 turns
// it into off - o2 when D2 differs from W); nothing when off is 0. angleDeg and reserved are
// not used.
void DuctView_SignSecondOffset(double off, double angleDeg, bool falling, double w2, double h2,
                               double d2, double w, double h, double reserved, double& o2);

// Lengthens the reducer (kind 110, "L2:" and "SL2:"/"SL1:") or elbow (kind 120, "l2:"/"l1:") by
// x at the end facing point, erases the neighbouring straight piece when keep is 0 and, when
// keep is not 0, hands the neighbour's joint pitch (S403) to the block at the lengthened end. Any
// other kind does only that neighbour step. 0 done; -1 when the fitting's record cannot be read
// (nothing changed).
int DuctView_AdjustFittingLength(int keep, int kind, double x, host::ObjectId fitting,
                                 host::ObjectId neighbour, const host::Point3d& point);

// Builds one fitting of a section-to-plan connection on face 0 (side), 1 (top) or 2 (bottom) at
// position, turned by rotationDeg + directionDeg, with the joint angle; writes its records from
// the palette. 0 with out the new fitting; -1 with out null when none was built. foot is not
// used.
int DuctView_MakeSectionLegFitting(host::ObjectId& out, int rectangular, int connectShape,
                                   double jointAngleDeg, double rotationDeg,
                                   const host::Point3d& foot, const host::Point3d& position,
                                   int face, int side, double directionDeg);
