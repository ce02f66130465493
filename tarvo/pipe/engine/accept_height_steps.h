// The height steps of the segment callback's accepted point: a header part turned for the
// route's height, a slope under way, a height or slope angle keyed at the drag's keyword, the
// diagonal assist from the start equipment and the level changes of typed heights. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CPipeView;
struct dragdata;
namespace host {
class Line;
}

namespace tarvo::pipe {

// A lone header part (SHDR 1) at another height than the route's: link item 5 "03" (it stands
// higher) or "04", and its drawing redrawn as a reducing elbow of its port sizes.
void TurnHeaderPart(const host::ObjectIdList& routeParts);
// A slope taking two steps: with the palette's height moved from the slope's start height by d,
// the drag point lies d beyond the last part's end along it; with it unmoved the palette's height
// goes up (rising) or down by the segment's length.
void FollowSlopeInProgress(dragdata* drag, const host::ObjectIdList& routeParts,
                           CPipeView* palette, host::Line& band);
// The keyed height or slope angle, taken from the palette: the last piece's copy at the drag
// point at the new height rejoined with it. True when the route ends here (result 1).
bool ApplyKeyedHeight(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                      const host::Line& band);
// The palette's diagonal assist for a route that holds only its start part; true when the
// palette took the route over (result 0).
bool TryDiagonalAssist(dragdata* drag, const host::ObjectIdList& routeParts, CPipeView* palette,
                       host::Line& band);
// A typed height at a route end that ends in a piece: a level change cut in at an elbow or slope
// symbol, or the tee's 45-degree offset announced. True when the height was taken here; false
// leaves it to the caller.
bool BeginLevelChange(dragdata* drag, const host::ObjectIdList& routeParts, CPipeView* palette,
                      host::Line& band, double height, const host::Point3d& bandEnd);
// After the commit: the level change brought on by one step (the slope completed, or the tee's
// 90-degree change turned into a 45-degree offset).
void FinishLevelChange(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                       double height);

}  // namespace tarvo::pipe
