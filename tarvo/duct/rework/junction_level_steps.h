// The steps the riser junction and riser tee rebuilds share once they have decided: the two leg
// pieces built and added before anything old goes, the LJD461 raise, their records, the hidden
// lines, the stand symbol between them and the closing refresh. Main thread only.
#pragma once

#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/junction_rebuild_frame.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

namespace tarvo::duct {

// The riser tee (first) and incline elbow (second) that replace a three-leg joint.
struct LevelPieces {
    host::ObjectId first, second;
    std::wstring firstTable, secondTable;
};

// Makes the two leg pieces at centre from the legs in maker order (parameter lists cleared and
// list 0 selected first) with the joint's look, and adds both to model space. Whatever else the
// maker made goes with its unused block definition. False, with nothing left in the drawing,
// unless both pieces were made and added.
bool AddThreeLegPieces(const host::StringList& jointPara, const host::Point3d& centre,
                       const std::array<host::Point3d, 3>& legs, const JointLook& look, bool rise,
                       LevelPieces& made);

// While parameter list 0 (as the maker left it) names LJD461, raises the height by half its W1:
// (written with the set decimals) and answers true; otherwise leaves it and answers false.
bool RaiseByHalfW1(std::wstring& height);

// What both pieces take from the joint: its shape, floor level, link record and route group.
corner::RebuiltPieceRecords RecordsOfJoint(const JointLook& look, const std::wstring& floorLevel,
                                   const host::StringList& links, host::ObjectId group);

// Refits each piece of pieces, one at a time, against target (null ids skipped) and adds it to
// changed.
void RefitEachTo(const host::ObjectIdList& pieces, host::ObjectId target,
                 host::ObjectIdList& changed);

// The stand symbol between the two pieces from source's records and size (its S121 and S122
// swapped on a rectangular duct), in the route group, with the joint's line settings. Null when
// none could be placed.
host::ObjectId PlaceLevelStand(host::ObjectId source, host::ObjectId group,
                               const LevelPieces& made, const host::StringList& jointPara,
                               const JointLook& look, int symbolSwitch);

// The hidden lines of the two pieces, the stand symbol, the kept attributes, hatching, refresh,
// the display and the 3D report of the new parts and the changed pieces.
void FinishLevelPieces(const LevelPieces& made, host::ObjectId source, host::ObjectId group,
                       const host::StringList& jointPara, const JointLook& look,
                       int symbolSwitch, const host::ObjectIdList& changed);

// Whether the code of the kept fitting parameters is code, in any case.
bool KeptCodeIs(const wchar_t* code);

}  // namespace tarvo::duct
