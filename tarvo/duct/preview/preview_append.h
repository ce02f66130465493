// Appending the pieces a route-point builder made to the drag, in a situation's order, each under
// its piece text: the tag, one blank and the reference. The order and the texts are what the
// commit and the re-snap of the duct drag read back, so they are fixed per situation by the route
// preview. Main thread only.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

#include <initializer_list>
#include <span>
#include <string>

class CDrag;

namespace tarvo::duct {

// One piece of an append order: the builder's slot, its tag and its reference (a fitting folder
// followed by the slot's table name, or a route reference).
struct PieceEntry {
    int slot = 0;
    const wchar_t* tag = L"";
    std::wstring reference;
};

// The piece text "tag reference".
std::wstring PieceText(const wchar_t* tag, const std::wstring& reference);

// Appends the filled slots of order to drag, enabled (flag -1), and hands them to the drag; an
// empty slot is left out, so the pieces after it move up. The pieces a builder made into slots
// the order does not name are deleted, their block definitions erased when nothing refers to
// them. Returns the number appended.
int AppendPieces(CDrag& drag, PreviewSlots& slots, std::initializer_list<PieceEntry> order);
// The same for an order worked out at run time.
int AppendPieces(CDrag& drag, PreviewSlots& slots, std::span<const PieceEntry> order);

}  // namespace tarvo::duct
