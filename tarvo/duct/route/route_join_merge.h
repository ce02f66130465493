// The join of the route continuation to a straight piece off the route's line: the joint's
// preview at the piece and the joined piece's values the commit reads. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

struct ContinueCall;

// Works out the joint from the route's last piece (last) to the located piece (the engine's
// LocatedObject, still set) and draws it into the drag's preview with RouteEndJoin set; then
// appends located to the piece list (RouteEndJoin cleared meanwhile) and records it as the
// joined piece: JoinedSizes its S120, S121, S122 (S120 of last for preview kind 5), SizeDiffers
// for a round duct in a section drawing whose joined S120 is not the duct's diameter, and
// JoinedPreviewKind. Returns the preview kind; the drag's outputs stay at the corner (kind 0 at
// the segment's end) when the joint finds nothing to meet.
int PreviewStraightPieceJoin(ContinueCall& call, host::ObjectId last, host::ObjectId located);

}  // namespace tarvo::duct

namespace tarvo::duct {

// What the merge after the joint's commit needs of the route as the commit found it.
struct JoinMergeInput {
    host::ObjectId before;      // the route's last piece before the located piece was listed
    int previewKind = 0;        // the joint's preview kind
    bool lastRound = false;     // before is a round duct
    bool locatedRound = false;  // the located piece is a round duct
    host::ObjectIdList listed;  // the piece list as the commit found it
    int locatedDegrees = -1;    // the located piece's line direction (PieceLineDegrees)
    std::wstring joinedLevel;      // the located piece's S401 text
    std::wstring joinedElevation;  // its SELV text
};

// The piece the merge rebuilds and the symbols that end it.
struct MergeAnchor {
    host::ObjectId anchor;
    host::ObjectId reducer;  // preview kind 4: the last reducer symbol the scan met
    host::ObjectId riser;    // preview kind 4: the first "RBSL" riser symbol the scan met
};

// The anchor of the merge. Preview kind 4 (and kind 23 in a list of at most four parts) scans
// pieces from the end: the anchor is the first straight piece met that listed (the list as the
// joint's commit found it) holds, so that the joined piece the commit rebuilt beyond the joint
// is passed over; elbows (for kind 23 "RBST" symbols) and "RBSL" symbols are counted, the last
// reducer and the first "RBSL" met are noted; the scan stops once two straight pieces, two
// "RBSL" symbols and one elbow (or "RBST") have been met. Any other kind: before. A scan that
// meets no such piece leaves the anchor null.
MergeAnchor FindMergeAnchor(const host::ObjectIdList& pieces, int previewKind,
                            host::ObjectId before, const host::ObjectIdList& listed);

// Where the anchor, from its first end a, is merged to: for kind 4 the connection point nearest
// a of the noted reducer, else of the noted "RBSL"; for kinds 1 and 5 that of the list's last
// part; otherwise the last part's connection point in line with the anchor
// (RuleComn_rootReplace2, route kind 2). False when there is none.
bool FindMergePoint(const MergeAnchor& anchor, const host::ObjectIdList& pieces, int previewKind,
                    const host::Point3d& a, host::Point3d& point);

// After the joint's commit (the joined piece read as its rebuilt successor): the anchor is
// rebuilt from its first end to the merge point (RuleComn_rootMerge with
// DuctCore_RebuildPieceFromLine, route kind 2), the hidden lines around it are redone, the last
// fitting or symbol of the list is joined to the merged piece, which is checked against the
// equipment at its first end, reported to the 3D view, linked to its counterpart and takes the
// anchor's place in the list. The merged piece; null when nothing was merged (the list as it
// was).
host::ObjectId MergeJoinedRoute(ContinueCall& call, const JoinMergeInput& input);

// The section drawing's part of the join after the merge: the drag's current point goes to the
// merged piece's second length point, the route's last riser symbol goes back into the list
// behind its last riser symbol, the last level symbols take the joined levels
// (SetSectionJoinLevels with the palette's FL and EL texts), and with a merged piece the parts
// the join added are carried into the plan (the riser symbols' heights first, for a level
// joined piece and a last riser symbol), whose route groups there become one. Nothing outside
// a section drawing.
void CarrySectionMerge(ContinueCall& call, const JoinMergeInput& input, host::ObjectId merged);

}  // namespace tarvo::duct
