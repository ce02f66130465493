// The editing context of the annotation-modify dialog: the part and text being edited, the
// target parts of a multiple edit with their size texts, and the leader's vertices and texts.
// The editing routines and the size leader read and write it. The targets (128) and the leader
// vertices (30) are bounded; a further one is refused. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::annotation {

inline constexpr std::size_t kMaxLeaderTargets = 128;
inline constexpr std::size_t kMaxLeaderPoints = 30;

struct AnnoModifyContext {
    int mode = 0;         // 0 delete, 1 size, 2 elevation, 3 use, 4 rotate, 5 arrows
    int routeKind = 0;    // the text-size kind: 1 piping, 2 ducts, other cable racks
    int multiSelect = 0;  // 1 multiple selection, 2 also the sizes of the parts' own texts
    int shape = 0;        // 0 pipe or round duct, 1 rectangular duct, 2 cable rack
    host::ObjectId textId;
    host::ObjectId partId;
    double blockScale = 1.0;

    // The selected parts of a multiple edit, with their kinds, flags and size texts, same index.
    host::ObjectIdList targets;
    std::vector<int> kinds;
    std::vector<int> rtmFlags;
    std::vector<int> shapes;
    std::vector<int> flexFlags;
    std::vector<std::wstring> texts;

    std::vector<host::Point3d> leaderPts;
    int leaderState = 0;
    host::ObjectIdList leaderTextIds;       // the leader's texts in piece order (QMTOOL)
    std::vector<std::wstring> leaderTexts;  // the size texts in leader order

    // False, nothing appended, when the list is full.
    bool AddTarget(host::ObjectId part, std::wstring text = {});
    bool AddLeaderPoint(const host::Point3d& point);
};

// The context of the open annotation-modify dialog.
AnnoModifyContext& AnnoModify();

}  // namespace tarvo::annotation

// Empties the targets with their kinds, flags and shapes.
void ClearPartSelection(tarvo::annotation::AnnoModifyContext& context);
