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

    // The picked text (or entity) and the part's block reference (SetupAnnoTarget).
    std::wstring textString;
    double textHeight = 0.0;
    double widthFactor = 1.0;
    int textColor = 256;
    std::wstring textLinetype;
    int textLineWeight = -1;
    double textRotation = 0.0;   // radians, inside the block
    double blockRotation = 0.0;  // radians
    bool isRtm = false;          // the block name begins "RTM": the piece is drawn with its outline
    bool placeNew = false;       // a part, not its annotation, was picked: a new text is placed
    int otherSide = 0;           // 1: the text goes right of (below) the route

    // The values the annotation is made from, as read from the part and as edited.
    int diameter = 0, width = 0, height = 0, elevation = 0;
    std::wstring elevText, useText, diameterText, widthText, heightText;
    std::wstring value1, value2;
    int modified = 0;
    bool elevWords = false;  // TCB: the words TOP, COP and BOP are offered
    int elevWordChoice = 0;  // 0 blank, 1 TOP, 2 COP, 3 BOP
    int elevWordSel = 0;     // the choice when the preview text was last rebuilt
    int copSnapshot = 0;     // the COP flag then
    int elevDecimals = 0;    // decimals of elevation texts
    int pipeTargets = 0;     // non-flexible pipe targets at the last count
    bool placeAtCentre = false;  // combo 400 on "経路中央"
    int moveAlongRoute = 0;      // check "経路に沿って移動"
    int leader = 0;              // check "引出線"

    // Per target, same index as targets: the new text position and the cursor's foot.
    std::vector<host::Point3d> positions;
    std::vector<host::Point3d> feet;

    // A multiple selection: the picked parts with their pick points (modes 1 to 3) or the picked
    // texts with their holders (mode 0).
    host::ObjectIdList pickedIds;
    host::ObjectIdList pickedHolders;
    std::vector<host::Point3d> pickedPoints;
    bool automatic = false;  // an add-in run: no prompts, no repetition
    host::Point3d pickPoint;

    std::vector<host::Point3d> leaderPts;
    int leaderState = 0;
    host::ObjectIdList leaderTextIds;       // the leader's texts in piece order (QMTOOL)
    std::vector<std::wstring> leaderTexts;  // the size texts in leader order

    // False, nothing appended, when the list is full. The per-target lists grow with it (the
    // caller fills in the kind, flags and shape of the new last entry).
    bool AddTarget(host::ObjectId part, std::wstring text = {});
    bool AddLeaderPoint(const host::Point3d& point);
};

// The context of the open annotation-modify dialog.
AnnoModifyContext& AnnoModify();

}  // namespace tarvo::annotation

// Empties the targets with their kinds, flags, shapes, texts and positions.
void ClearPartSelection(tarvo::annotation::AnnoModifyContext& context);
