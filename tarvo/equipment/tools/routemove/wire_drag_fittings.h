// The fittings the wiring drag move makes when a point is accepted: a bend as a fillet arc
// between its two legs, with the programmed-bend record KX_PROG_PARTS for pipe routes, and the
// small record writers applied to every new fitting. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo::equipment {

// The sizes and turn of a programmed bend.
struct ProgBendValues {
    double d1 = 0;
    double d2 = 0;
    double r2 = 0;
    double a2 = 0;
    int vsNo = 0;
};

// The side a pipe bend turns to, 1 or 2: 2 for a turn in [0, 180] measured in the frame of the
// old fitting's rotation, 1 otherwise (both in degrees).
int ProgBendTurnCode(double turnDeg, double oldRotationDeg);
// The old fitting's part name up to its first "-", then the new one's from its first "-" on.
std::wstring ComposeFittingName(const std::wstring& oldName, const std::wstring& newName);
// The ten elements of KX_PROG_PARTS for the values.
host::StringList ProgPartsElements(const ProgBendValues& values);
// 0; -1 no block reference or not readable; -2 its block has no KX_PROG_PARTS (nothing written).
int WriteProgPartsRecord(host::ObjectId fitting, const ProgBendValues& values);
// Reads D1, D2, R2, A2 and VsNo from the record; values of missing keys stay. 0, or -1 without
// a record.
int GetProgPartsValues(host::ObjectId fitting, ProgBendValues& values);
// Rewrites the A2, R2, D1 and D2 elements (and VsNo when above 0); -1 without a record.
int UpdateProgPartsValues(host::ObjectId fitting, const ProgBendValues& values);
// Draws the pipe bend's block anew from the values as a programmed elbow (LJD420) for its turn
// code, double-lined when flag is not 0. 0; -1 when it cannot be opened; -2 when it is no block
// reference; -3 when the elbow could not be drawn (the block as it was).
int RegenerateProgBend(host::ObjectId fitting, const ProgBendValues& values, int flag);
// Writes name as element 0 of the block's KX_ELEMENT record when there is one.
void SetElementName(host::ObjectId fitting, const std::wstring& name);
// The first string of a KX_LINK record with its view field (field 5) the turn code as "%02d",
// for a pipe part's record (field 0 "1") that has that field; any other record as it is.
std::wstring WithViewNumber(const std::wstring& link, int vsNo);
// Gives a pipe fitting's KX_LINK the turn code of its KX_PROG_PARTS as its view number.
void SetFittingViewNumber(host::ObjectId fitting);

// A bend fitting at corner between leg A (two points) and leg B, filleted with radius (shrunk in
// steps of 配線曲がり調整値 until each leg keeps 5 beyond the arc); a pipe bend (kind 1) is
// made turned to leg A's direction and gets its KX_PROG_PARTS values, and with a regenerate
// flag above 0 (the old fitting's display mode) is drawn as a double-line programmed elbow.
// False when no fit.
struct BendFittingResult {
    host::ObjectId fitting;
    double radius = 0;  // the radius used
};
std::optional<BendFittingResult> MakeBendFitting(int routeKind,
                                                 const std::array<host::Point3d, 2>& legA,
                                                 const std::array<host::Point3d, 2>& legB,
                                                 const host::Point3d& corner, double radius,
                                                 ProgBendValues& values,
                                                 std::optional<double> oldRotationDeg,
                                                 int regenerateFlag = 0);

}  // namespace tarvo::equipment
