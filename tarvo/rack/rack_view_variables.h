// A view or viewport record set up from the current view's system variables, for the rack
// engine's section views.
#pragma once

namespace host {
class ViewRecord;
class ViewportRecord;
struct ViewRecordParams;
}  // namespace host

namespace tarvo::rack {

// VIEWMODE bit 0 perspective, bit 1 front and bit 2 back clipping, bit 4 clear: front clipping at
// the eye; BACKZ and FRONTZ the clip distances, LENSLENGTH the lens; VIEWDIR (a direction of the
// user coordinate system) the view direction in world coordinates; VIEWSIZE the height with
// the width 1; VIEWTWIST the twist. The other values are left as they are.
void SetViewFromSystemVariables(host::ViewRecordParams& view);
// The same for a record open for write.
void SetViewFromSystemVariables(host::ViewRecord& record);
void SetViewFromSystemVariables(host::ViewportRecord& record);

}  // namespace tarvo::rack
