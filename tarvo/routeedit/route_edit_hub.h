// The route-edit hub KX_ROOT_EDIT: the route-edit menu (dialog 10000) offers every route edit and
// the hub queues the chosen one as a command of its own, with the switches it needs; a preset
// pick skips the menu and starts the route move at once. Main thread only.
//
// The shared values it sets are kept where their readers find them: RouteEditResult is the
// route-edit state's editChoice, FlangeMoveMode its flangeEdit, SectionEditMode the cable-rack
// engine's SectionEditMode (rack_piece_kinds.h) and PresetPick the route-edit preset
// (route_edit_preset.h).
#pragma once

namespace tarvo::routeedit {

// One result of the route-edit menu: the command it queues, whether a section drawing accepts it,
// and whether the command activates its drawing (the route move) or only wraps up (the others).
struct RouteEditHubRow {
    int result = 0;
    const wchar_t* command = nullptr;  // null: the result queues nothing (the SP pipe button)
    bool inSection = false;
    bool activates = false;
};

// The row of a menu result; null for a number the menu does not give.
const RouteEditHubRow* RouteEditHubRowOf(int result);

// Acts on a menu result as the hub does once the menu has closed: refused in a section drawing
// where its row says so (the refusal printed), nothing for a result above 17 or without a
// command, else the row's switches set and its command queued. True when a command was queued.
bool SendRouteEditChoice(int result, bool sectionDocument);

// KX_ROOT_EDIT.
void RunRootEditCommand();

}  // namespace tarvo::routeedit
