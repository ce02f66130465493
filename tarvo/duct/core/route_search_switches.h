// The two plug-in-wide switches of the rework operations, 0 at load. Main thread only.
#pragma once

// Non-zero while a size change works in a section drawing with its SIZECHANGE option on: the
// symbol code, the part height and the symbol re-make dispatch then judge a section part by the
// plan part it is linked to. The size change and the bend-radius change clear it when they start;
// nothing clears it when a command ends.
extern int gSectionSizeChange;

// 1 while the route network search runs in its mode 2, cleared when it returns; read by the tee
// pass test, the symbol re-make dispatch and the route search step.
extern int gRouteSearchMode2;

// Set by the add-in connection search and by the size change for the time of their searches:
// while it is set, a route network search given a target flag tells its walks to look for the
// target.
extern int ConnectionSearchFlag;
