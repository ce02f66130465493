// What the rebuilds of a three-leg route point read before they decide: the joined pieces in
// their roles, the symbols at the joint, its centre and leg points, the run test, its records and
// the heights of the legs. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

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

}  // namespace tarvo::duct
