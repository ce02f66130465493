// The inventory of the symbol blocks among a duct drag's preview pieces, which the route commit
// takes before it turns the preview into drawing objects and keeps up to date while it commits
// the pieces one by one: the counts decide the parameter lists and positions of the pieces that
// follow. Only block-name prefixes (caseless) and the drag's enabled flags count. Main thread
// only.
#pragma once

#include <string>

class CDrag;

namespace tarvo::duct {

// The counters and flags of the inventory, all 0 until counted.
struct PreviewSymbolInventory {
    int reducerState = 0;       // 0 none, 1 a shown "RBHP*", 2 a hidden one; the last one decides
    int transition = 0;         // 1 with a shown "RBV"
    int riserCount = 0;         // shown "RBS" other than "RBSTH" and "RBSTN"
    int transitionFirst = 0;    // 1 when a transition comes before any shown piece
    int rbtd = 0;               // 1 with a shown "RBTD"; 2 while one is committed
    int rbtdPresent = 0;        // 1 with an "RBTD", shown or hidden
    int rbth = 0;               // 1 with a shown "RBTH"
    int elbow45Count = 0;       // shown "RB45L"
    int rbsthCount = 0;         // shown "RBSTH"
    int reducerRiserCount = 0;  // 1 more at the end with a reducer and a shown "RBSTH"
    int rbstnCount = 0;         // shown "RBSTN"
    int offset = 0;             // 1 with a shown "RBMS"
    int riserTee = 0;           // 1 with an "RBSTU" or "RBSTD", shown or hidden
};

}  // namespace tarvo::duct

// Sets every item to 0, then counts the drag's preview pieces in order (the first prefix that
// matches a piece's block name decides; pieces that are no block reference count as shown
// pieces of no symbol).
void DuctCore_CountPreviewSymbols(const CDrag& drag, int& reducerState, int& transition,
                                  int& riserCount, int& transitionFirst, int& rbtd,
                                  int& rbtdPresent, int& rbth, int& elbow45Count, int& rbsthCount,
                                  int& reducerRiserCount, int& rbstnCount, int& offset,
                                  int& riserTee);
// The same into one record.
void DuctCore_CountPreviewSymbols(const CDrag& drag, tarvo::duct::PreviewSymbolInventory& inventory);

// Brings the inventory up to date after the piece of that part (block) name was committed; with
// fullUpdate also the "RBSTH" count and the offset flag.
void DuctCore_UpdateSymbolInventory(const std::wstring& partName, int fullUpdate,
                                    int& reducerState, int& transition, int& riserCount,
                                    int& transitionFirst, int& rbtd, int& elbow45Count,
                                    int& rbsthCount, int& reducerRiserCount, int& rbstnCount,
                                    int& offset);

// With either flag set, 1 when the name begins "RBTD" or "RBTH" (caseless), else 0; 0 when both
// are 0.
int DuctCore_IsTeeKindName(const std::wstring& partName, int flag1, int flag2);
