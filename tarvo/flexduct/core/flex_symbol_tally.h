// The symbol kinds of picked flexible-duct symbols and the tally of the symbols of a route
// preview, which the route creation consumes one symbol at a time. Names are compared by prefix,
// ignoring case. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CDrag;

struct KDuctSymbolTally {
    int hopperState = 0;      // 0 no "RBHP"; 1 the last "RBHP" enabled; 2 disabled
    int rbvEnabled = 0;       // an enabled "RBV"
    int standCount = 0;       // enabled "RBS" other than "RBSTH" and "RBSTN"
    int rbvFirst = 0;         // an "RBV" before every enabled preview
    int rbtdEnabled = 0;      // an enabled "RBTD"; 2 once consumed
    int rbtdPresent = 0;      // any "RBTD"
    int rbthEnabled = 0;      // an enabled "RBTH"
    int rb45Count = 0;        // enabled "RB45L"
    int rbsthCount = 0;       // enabled "RBSTH"
    int hopperStandTees = 0;  // raised after the scan when hopperState and rbsthCount are set
    int rbstnCount = 0;       // enabled "RBSTN"
    int rbmsEnabled = 0;      // an enabled "RBMS"
    int rbstUpDown = 0;       // any "RBSTU" or "RBSTD", enabled or not
};

// 1 "RBS-", 2 "RBSLU-", 3 "RBSLD-"; other "RBS" by VsNo (5: 3, 6: 2; else 0 for a branch-tee
// program LJD141 or LJD461, 4 otherwise); 5 "KK-"; 4 "RBHP-" and "RB-"; 0 anything else.
int KDuctCore_GetSymbolKind(host::ObjectId id);
// Scans the drag's previews into tally: hopperState, rbvEnabled and standCount start at 0, the
// other fields keep what the caller put in them. Nothing for a null drag.
void KDuctCore_CountPreviewSymbols(const CDrag* drag, KDuctSymbolTally& tally);
// The tally after the route creation dealt with the symbol blockName: "RBHP" clears the hopper
// state and hopperStandTees, "RBV" rbvEnabled, "RBS" lowers standCount while above 0, "RBTD"
// sets rbtdEnabled to 2, any other name returns an rbtdEnabled of 2 to 0.
void KDuctCore_ConsumeSymbol(const std::wstring& blockName, KDuctSymbolTally& tally);
// False when both switches are 0; else whether the name begins "RBTD" or "RBTH".
bool KDuctCore_IsTeeRiserSymbol(const std::wstring& blockName, int switchA, int switchB);
