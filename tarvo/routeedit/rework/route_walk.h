// One walk of the route network search: from a part and a point along the run, step by step
// through the symbols between its pieces, until equipment, the end of the run, a stop symbol or
// a part already visited. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class SearchMemberIndex;

struct RouteWalk {
    // What the walk is given.
    const host::ObjectIdList* members = nullptr;  // the route group's members
    // When given, each step hands its queries only the members the index finds around the
    // current part (the answers are the same, the whole group is not searched every step).
    const SearchMemberIndex* index = nullptr;
    int routeKind = 0;
    int mode = 0;           // 0, 1 or 4 (mode 4 walks as 1 with QM_PICKUP on)
    int stepOption = 0;     // the search step's second mode
    host::ObjectId target;  // null: none
    bool stopAtTarget = false;
    int targetMark = 0;       // 1 or 2: passing the target is told to the step rules
    bool passEquipment = false;  // QM_PICKUP: equipment in line may be passed
    bool firstVariant = false;   // the first walk of modes 1 and 4: only the end is wanted
    host::ObjectId current;
    host::Point3d point;
    // What it fills.
    host::ObjectIdList main;  // the run, also the visited list
    host::ObjectIdList sub;
    host::ObjectIdList main2, sub2;
    host::ObjectId endedAt, stop;
    host::ObjectId lastSymbol;  // the symbol the walk last stepped into
    host::Point3d endPoint;
    bool targetPassed = false;
};

// Runs the walk; at most as many steps as the group has members (a pass through a symbol of the
// first variant raises the limit by one). gRouteSearchMode2 is on while a walk of target mark 2
// runs.
void RouteEdit_RunWalk(RouteWalk& walk);
