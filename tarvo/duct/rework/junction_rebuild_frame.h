// What the rebuilds of a three-leg route point read before they decide: the joined pieces in
// their roles, the symbols at the joint, its centre and leg points, the run test, its records and
// the heights of the legs. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo::duct {

struct JunctionFrame {
    int caseNumber = 0;  // K of the role table
    host::ObjectId joint, n0, n1, n2;
    std::wstring floorLevel;  // empty unless elevations are kept
    int symbolCode = 0;       // of the last part the symbol search examined
    host::ObjectId symbol;    // the level-change symbol joined to the joint
    host::ObjectId stand;     // the stand symbol joined to the joint
    host::Point3d centre;
    std::vector<host::Point3d> legs;
    double firstLegDeg = 0.0;
    bool n0OnRun = false;
    host::StringList links, attrs, para;
    host::ObjectId group;
    std::wstring h0Text, h1Text, h2Text, s303;
    double h0 = 0.0, h1 = 0.0, h2 = 0.0;
    double n0Deg = 0.0;
};

// The roles and case number from the two side lists (nothing for an empty side list A).
void AssignJunctionRoles(const host::ObjectIdList& sideA, const host::ObjectIdList& sideB,
                         JunctionFrame& frame);

// Reads the rest of the frame for the joint whose roles are set. False, with the drawing
// untouched, when the joint offers fewer than three leg points or the reference piece fewer than
// two connection points: there is no run to measure against and nothing is rebuilt.
bool ReadJunctionFrame(const std::wstring& newHeight, const host::ObjectIdList& work,
                       const host::ObjectIdList& other, JunctionFrame& frame);

// Whether the reference piece's first two connection points lie nearest a run end of the legs.
bool PieceOnRun(host::ObjectId piece, const host::Point3d& centre,
                const std::vector<host::Point3d>& legs);

// The continued family's extra rows of the role table: four pieces on side A and one on side B
// set fourPieceCode as the junction code and fourPieceCase as K (the riser tees of side A have
// their parameters kept, N0 the last of them, N1 side B's piece); any other unlisted pair asks
// the LJD141/LJD461 pieces with teeRiserCode.
void ApplyContinuedRoles(const host::ObjectIdList& sideA, const host::ObjectIdList& sideB,
                         int fourPieceCode, int fourPieceCase, int teeRiserCode,
                         JunctionFrame& frame);

// The floor level of the part as text when elevations are kept, else empty.
std::wstring JunctionFloorLevel(host::ObjectId part);

// The line settings, link kind and shape values of a joint.
struct JointLook {
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0, linkKind = 0;
    int rectangular = 0, standPattern = 0, attach = 0, whisker = 0, material = 0;
};
JointLook ReadJointLook(host::ObjectId joint, const host::StringList& para);

// The main and branch leg size records by case (K 7 and 8 as 4).
void SetJunctionLegSizes(const JunctionFrame& frame, int rectangular);
// The main and branch leg size records from the sizes of the two pieces.
void SetLegSizesFrom(host::ObjectId main, host::ObjectId branch, int rectangular);

// SSP1 of the riser tee joined to the joint when the symbol search ended on one, else the
// joint's.
std::wstring JunctionSizeText(const JunctionFrame& frame);

// The legs in the order the junction makers take them: leg point 0 last when the reference
// piece lies on its line, else as found.
std::array<host::Point3d, 3> ReferenceOrderedLegs(const JunctionFrame& frame);

// Erases the joint, the joined symbol and the stand symbol, each when there is one.
void EraseJunctionSymbols(const JunctionFrame& frame);

// Keeps the fitting parameters of the first riser tee of the work list, or of the other list
// when the work list has none; nothing without one.
void LoadFirstRiserTeeParams(const host::ObjectIdList& work, const host::ObjectIdList& other);

}  // namespace tarvo::duct
