// What the flexible-duct section builder keeps between runs, apart from the duct builder's: the
// view letter of the last run, the group that collects its pieces (kept until the flexible-duct
// palette clears it or the group disappears), its view table, the first remembered end of a run
// of pieces drawn live and its own live run flags. Main thread only; one process-wide record, reset
// by the process reset.
#pragma once

#include "tarvo/duct/state/library_state.h"
#include "tarvo/routeedit/section/duct_section_state.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::section::kduct {

struct KDuctSectionState {
    std::wstring letter;  // "A" 0, "D" 90, "C" 180, "B" 270; empty at load
    host::ObjectId group;
    tarvo::duct::ViewDirectionTable viewTable{};
    // The first remembered end of a run of pieces: set by the flexible-duct drag and by a band of
    // a level change drawn live.
    host::Point3d routeStartPoint;
    // The builder's own run flags of a level change drawn live. Its riser-symbol mode is the
    // flexible-duct engine's sectionStandCopies, set while a cut symbol is made.
    tarvo::section::duct::LiveSectionRun live;
};

KDuctSectionState& KDuctSections();
void ResetKDuctSectionState();

// The builder's group while it still exists in the working drawing, else a new anonymous one
// (kept as the builder's). Null when none can be made.
host::ObjectId KDuctSectionGroup();

}  // namespace tarvo::section::kduct

// The flexible-duct builder's group; null until a run makes one.
host::ObjectId KDuctSectionGroupId();
// Forgets the group: the next run starts a new one. The flexible-duct palette calls it for a new
// linked section drawing.
void ClearPendingKDuctSectionId();
// The first remembered end of a run of pieces; the flexible-duct drag sets it.
void SetKDuctSectionRouteStartPoint(const host::Point3d& point);

// Reads the view-direction file (the setting [環境設定] ﾀﾞｸﾄ視方向, the duct table's rows) into the
// builder's own table: 0, or -1 when the setting is missing or the file cannot be read.
int LoadKDuctViewTable();
// The section VsNo and angle of plan VsNo vsNo seen at directionDeg: true when vsNo is 1 to 6,
// the direction is exactly one of 0, 45, ... 315 (no rounding, no normalising) and the cell holds
// a section VsNo above 0.
bool GetKDuctViewNo(int vsNo, double directionDeg, int& view, int& angleDeg);
// The flexible-duct fitting type of a parameter list's "複線PG:" code: the duct builder's numbers,
// except that LJD121K, LJD127K, LJD12BK and LJD120T are not listed (0), compared exactly.
int GetKDuctFittingType(const host::StringList& para);
int KDuctFittingTypeOfCode(const std::wstring& code);
