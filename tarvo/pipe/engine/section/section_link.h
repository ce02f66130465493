// Parts just committed while a pipe route is drawn, mirrored between a plan drawing and its
// linked section drawings: drawn in the plan, their section is drawn in the section drawing;
// drawn in a section, plan parts are made or refitted in the plan. Each mirrored part carries a
// KX_PLANE record naming its counterpart. Main thread only; every change of another document is
// made with that document locked and current, and the starting document current again after it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>
#include <string>

class CPipeView;
struct SecPlanRecord;
namespace host {
class Document;
}

namespace tarvo::pipe {

// One mirroring: the route part list (drawing order), the palette, the target document (null:
// the linked document of the current one), the part list to draw instead of the route's (plan
// side), the mode (0 an ordinary commit; in a section 2 makes plan parts, 3 joins heights), the
// direction letter (empty: the palette's) and the ids made (may be null).
struct SectionMirror {
    const host::ObjectIdList* routeParts = nullptr;
    CPipeView* palette = nullptr;
    host::Document* target = nullptr;
    const host::ObjectIdList* partList = nullptr;
    int mode = 0;
    std::wstring letter;
    host::ObjectIdList* made = nullptr;
    std::optional<host::Point3d> dragPoint;  // the drag's point at the commit, when known
    // The parts of this commit at the route list's end (0: all of them), and the palette's outer
    // diameter of the size drawn (0: read from the palette when there is one).
    std::size_t committed = 0;
    double outerDiameter = 0.0;
};

// The palette's last linked part and point, the start of the next mirrored piece.
struct LastLinked {
    host::ObjectId id;
    host::Point3d point;
};
LastLinked& LastLinkedPart();

}  // namespace tarvo::pipe

// 0 done; -1 no linked document; 1 the section branch made no plan part.
int PipeComn_SectionMirrorParts(const tarvo::pipe::SectionMirror& mirror);

// Refits the plan object from the section piece (in a section drawing, for a route piece):
// a plan route piece is rebuilt to the section piece's length (a sloped one to its horizontal
// length, with S401 the middle of its heights), a plan riser symbol takes its heights. True when
// refitted.
bool PipeComn_SectionRefitPlanPiece(host::ObjectId planObject, host::ObjectId sectionPiece);

// The heights of a riser symbol (kind 7) drawn in a section as the joint of the route's last
// piece; nothing with the centre height reference (centre true). With its S401 set and S304 no
// mark: heightText becomes S304 + S401; H, the insertion height of the part before the last,
// gives S304 = H - S401, and when that turns the old S304's sign, S401 = H and S304 grows by the
// old S304; SELV follows and the record is written. Otherwise height becomes H.
void PipeComn_SectionRiserHeights(const host::ObjectIdList& routeParts, host::ObjectId riser,
                                  bool centre, std::wstring& heightText, double& height);

// In a linked section drawing: the section part's plan counterpart, when it is a route piece,
// refitted from it (the plan document locked and current for the change).
void PipeComn_SectionUpdateOne(host::ObjectId sectionPart);

// The plan route piece of a section part along four points (line start, end, length points),
// linked to it both ways under the letter. 0 and *made; non-zero when it cannot be made.
int PipeComn_MakeRouteFromPoints(host::ObjectId sectionPart, const host::Point3d& start,
                                 const host::Point3d& end, const std::wstring& letter,
                                 host::ObjectId* made);

namespace tarvo::pipe {

// The registry routine of the linked steps: the ids mirrored into the document of the section
// name of the record (the plan when planIds is asked for, which gets the plan parts made).
int MirrorIntoNamedDocument(const std::wstring& sectionName, const SecPlanRecord& record,
                            const host::ObjectIdList& ids, host::ObjectIdList* planIds);
// Registers it; at load.
void InstallSectionMirroring();

}  // namespace tarvo::pipe
