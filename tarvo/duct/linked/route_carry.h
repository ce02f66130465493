// Keeping a linked plan and section drawing in step while a duct route is drawn in one of them:
// after the drag's commit the drawn objects get their counterparts in the other drawing, linked
// both ways by handle through KX_PLANE, and a replaced object's counterpart goes. The linked
// drawing is locked and current only inside each call; the previous document is current again
// and the lock released on every path. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace tarvo::duct {

struct LinkedCarryState;

// The levels a replaced stand symbol spans in a section drawing: the lower end its S401 text, or
// without one -1200 when the drag line starts at 1400 or higher and 4000 below that; the upper
// end the lower plus its S304, or plus the drag line's rise (start less end height) when S304 is
// empty or 0.
struct StandSpan {
    double lower = 0.0;
    double upper = 0.0;
};
StandSpan ReplacedStandSpan(const std::wstring& levelText, const std::wstring& riseText,
                            double dragStartHeight, double dragEndHeight);

// The direction a plan route is drawn into its section with: "A" or "F" with a non-zero base
// angle become "F" at the negative base angle; any other case keeps the code at angle 0.
struct CarriedDirection {
    std::wstring code;
    double angleDeg = 0.0;
};
CarriedDirection SectionDirectionOfPlanRoute(const std::wstring& code, double baseAngleDeg);

// One drawn plan object as the choice of objects to carry into the section sees it.
struct DrawnPlanObject {
    host::ObjectId id;
    int kind = -1;  // DuctCore_GetPartKindDetail
    int vsNo = 0;
};
// The drawn objects (in route order, newest last) to carry from a plan into its section, by the
// carry flags: a single object itself; a route ending in a stand symbol (kinds 5, 51 to 53) all
// of it with the whole-route flag, the last equipment and the newest two (three after a kind 51)
// with the equipment-riser flag, the newest with the reconstruct or stand-join flag, else
// nothing; any other route walks back from the second newest taking equipment, stand symbols
// of kinds 51 to 53 and tees of VsNo 5 or 6, passing over kind 5 and stopping at anything else,
// and then takes the newest.
host::ObjectIdList PlanObjectsToCarry(const std::vector<DrawnPlanObject>& drawn,
                                      const LinkedCarryState& flags);

}  // namespace tarvo::duct

// Entry of the carry-over after the commit or reconstruction: nothing when either 3D start angle
// the palette keeps is non-zero or the current document belongs to no linked pair; else the
// carry-over, and the pair's last object and point become, in a section drawing, the palette's
// last linked object and point, in a plan the newest drawn object with the second end of a
// straight piece or the insertion point of any other part.
void DuctCore_SyncLinkedDrawing(const host::ObjectIdList& drawn,
                                tarvo::duct::DuctPaletteModel* palette, const std::wstring* handle,
                                int mode, host::ObjectIdList* out);

// The carry-over itself (see DuctCore_SyncLinkedDrawing, which is its only caller): the object
// the handle names in the linked drawing is erased as replaced; section objects get plan
// counterparts, plan objects their sections.
void DuctCore_CarryRouteToLinkedDrawing(const host::ObjectIdList& drawn,
                                        tarvo::duct::DuctPaletteModel* palette,
                                        const std::wstring* handle, int mode,
                                        host::ObjectIdList* out);

// Erases the object's counterpart in the linked drawing with the straight pieces connected to
// it in its route group. Nothing without a linked drawing or a counterpart.
void DuctCore_EraseLinkedCounterpart(host::ObjectId object);
