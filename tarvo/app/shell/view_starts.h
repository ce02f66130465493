// The exports through which the editing-tools add-in opens the route palettes before it
// continues a route from a picked part, and the entity-tooltip switch of that add-in. Every call
// into the add-in is made by module and export name; a missing one does nothing. Main thread
// only.
#pragma once

class CDuctView;

extern "C" {

// InitAddinViews: 1 when this call started the add-in views, 0 when they had been started.
[[gnu::visibility("default")]] int tessal_viewAnnoStart() noexcept;
// Opens the pipe palette (pipe kind) and the duct palette where their windows are missing, then
// starts the add-in views; always 0.
[[gnu::visibility("default")]] int tessal_viewStart() noexcept;
// The pipe palette in its pipe kind: 1 when it had to be opened, 0 when its window existed.
[[gnu::visibility("default")]] int tessal_viewPipeStart() noexcept;
// The pipe palette in its conduit-pipe kind, only when there is no pipe palette at all.
[[gnu::visibility("default")]] void tessal_viewWPipeStart() noexcept;
// The duct palette: 1 when it had to be opened, 0 when it was open.
[[gnu::visibility("default")]] int tessal_viewDuctStart() noexcept;
// The duct palette when it is open; otherwise it is opened in bus-duct mode and null returned.
[[gnu::visibility("default")]] CDuctView* tessal_viewBusDuctStart() noexcept;

}  // extern "C"

namespace tarvo {

// Whether the editing-tools add-in shows entity tooltips ("getToolTip_Disp"); 0 without it.
int IsEntityTooltipOn();
// Ask the add-in to switch them off and on (its commands KX_TOLL_TIP_OFF and KX_TOLL_TIP_ON).
void EntityTooltipOff();
void EntityTooltipOn();

}  // namespace tarvo
