// The plan twins of parts and route pieces moved in a section drawing: the twin in the linked
// plan follows a horizontal move along the axis the section looks across and takes a vertical
// move as its new height; a riser seen from the side takes the change of its ends as its new
// length. Each routine works in the plan document for a moment, from inside the route edit's
// drag callbacks, and leaves the section document current with its locks as they were on every
// path. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Database;
class Document;
}  // namespace host

namespace tarvo::routeedit {

// Makes the plan document current and locked for writing for the life of the object, the
// current (section) document unlocked meanwhile so that one document is locked at a time; the
// section document, its drawing as the working one and its lock come back when it ends, also
// when the switch failed.
class PlanDocumentSwitch {
public:
    explicit PlanDocumentSwitch(host::Document& plan);
    ~PlanDocumentSwitch();
    PlanDocumentSwitch(const PlanDocumentSwitch&) = delete;
    PlanDocumentSwitch& operator=(const PlanDocumentSwitch&) = delete;

    // True when the plan is current and locked.
    bool IsOpen() const { return m_open; }

private:
    host::Document& m_plan;
    host::Document* m_section = nullptr;
    host::Database* m_working = nullptr;
    int m_sectionLock = 0;  // the lock mode taken off the section document; 0 none
    bool m_planLocked = false;
    bool m_open = false;
};

// The plan linked to the current document when that is a section drawing; null otherwise.
host::Document* LinkedPlanDocument();

// The part p of the section drawing now stands at newPosition: its twin in the plan moves by the
// horizontal change (over 0.5) along the section's direction and, with a vertical change over
// 0.5, takes the new start height, elevation and height note, as p takes the start height. The
// twin joins the changed-parts list. 0; -1 when p has no twin (or the plan could not be made
// current).
int MovePlanTwinOfPart(host::ObjectId part, const host::Point3d& newPosition);

// The route edit's name for it, called for a moved part in a section document.
inline int UpdatePlanFromSectionPart(host::ObjectId part, const host::Point3d& newPosition)
{
    return MovePlanTwinOfPart(part, newPosition);
}

// Where the section piece was before the edit: its position, route-line ends and length points.
struct SectionPieceBefore {
    host::Point3d position;
    host::Point3d start, end;
    host::Point3d length0, length1;
};

// The section piece's place as it stands, for its rebuild to hand over afterwards. 0; -1 when it
// has fewer than two length points or no route-line ends (out then unchanged).
int CaptureSectionPiece(host::ObjectId piece, SectionPieceBefore& out);

// The section piece has been rebuilt at its new place: a piece along the section redraws its
// twin along the plan ends worked out from the section's moves (the ends at the neighbours'
// twins when no end stayed) and gives it the new height; a riser seen from the side takes the
// change of its ends as its new length S304 (and base S401 and SELV where the lower end moved).
// length is the piece's length; it comes back rounded half up (a sloped piece's run along the
// section). The neighbours are the pieces joined at the section piece's ends (null none). The
// twin joins the changed-pieces list. 0; -1 when the piece has no twin, the twin has fewer than
// two length points (or the plan could not be made current).
int UpdatePlanTwinOfRoutePiece(host::ObjectId piece, double& length,
                               const SectionPieceBefore& before, host::ObjectId firstNeighbour,
                               host::ObjectId secondNeighbour);

}  // namespace tarvo::routeedit
