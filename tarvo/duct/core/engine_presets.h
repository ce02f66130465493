// Setters of the duct engine's presets and flags: values the duct palette, the drag callbacks and
// the route construction leave for the fitting calculators, the drawers and the continuation code
// (they read them from the engine state). All 0 when the plug-in loads. Main thread only.
#pragma once

// The route-attribute list kind under its second entry point (the same as
// DuctCore_SetRouteAttrKind).
void DuctCore_SetRouteAttrKind2(int kind);

// Not 0: the 45-degree elbow calculator takes it as its elbow angle, the inclined-elbow
// calculator 90 minus it.
void DuctCore_SetInclinePreset(double angleDeg);
// Not 0: replaces the hopper's offset member (also read by the rectangular-to-round transition).
void DuctCore_SetHopperOffsetPreset(double offset);
// The signed side offset of hoppers and offsets; callers pass 0 to clear it.
void DuctCore_SetSideOffsetPreset(double offset);
// One-shot height request of the drag's context menu, cleared by the height continuation check.
void DuctCore_SetHeightRequest(int request);
// 1 around one call of the route construction, read by the two-leg piece builder.
void DuctCore_SetTwoLegMode(int mode);
// Set once the drag's start point is taken; cleared when a drag starts.
void DuctCore_SetFirstPointFlag(int flag);
// The state of the palette's check 421 ("ホ"), 0 without its option.
void DuctCore_SetCheckHo(int state);
// The palette's choice that the drag preview copies into the hopper's centred-offset switch.
void DuctCore_SetHopperOffsetCheck(int state);
// 2 after the palette's child-window messages (or the palette's stored value).
void DuctCore_SetDragStateValue(int value);
