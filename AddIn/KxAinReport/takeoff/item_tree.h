// The take-off tree's records made and released, and two path helpers of the take-off: the path
// of an external drawing by its number and the split of a file path at its last "\".
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include <string>

namespace kxreport {

// A new empty item with a null link; null when memory is exhausted.
TakeOffItem* NewTakeOffItem();
// A new empty group node with null links; null when memory is exhausted.
TakeOffGroup* NewGroupNode();

// Releases a list of groups with all the groups and items below them, children before parents.
void FreeGroupList(TakeOffGroup* first);
// Releases a chain of items in chain order.
void FreeItemChain(TakeOffItem* first);
// Releases the work record's whole tree and empties its root, so that the next take-off starts
// a fresh one. An empty tree frees to nothing.
void FreeItemTree();

// The path of the current drawing's external drawing number `reference` (from 1, as the listing
// of attached references numbers them): 0 with a non-empty path; 1 when the drawing has no such
// reference or its path is empty.
int ReferenceDrawingPath(int reference, std::wstring& path);

// Splits path at its last "\": mode 0 the part after it, 1 the part up to and including it,
// 2 the part before it. False when the path holds no "\" (out unchanged); true otherwise, also
// for another mode, which leaves out unchanged.
bool SplitPath(int mode, const std::wstring& path, std::wstring& out);

}  // namespace kxreport
