// Drawing a generated fitting into its block definition one element at a time: each routine
// finds the k-th point, line, circle, arc or ellipse of a group list and either reshapes an
// existing entity of the block with it (mode 0) or creates a new entity (mode 1 with the group's
// layer rules, mode 2 with the caller's layer and colour for current-layer groups). The caller
// counts the elements per kind, updates the block's entities in order, then creates the rest.
// Main thread only; the block stays open for write for the whole sequence.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

struct KXEntity;
struct KXGroup;
namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The arguments the five routines share.
//   mode: 0 update existing, 1 create with the group's layer rules, 2 create with layer and
//     colour (mode 2 only, each optional: null keeps what the entity was made with) for
//     current-layer and unknown-layer groups.
//   count: how many nodes to look at from *cursor.
//   counter: elements of this kind passed so far (the caller starts at 0).
//   cursor: the node to start at (the caller starts at the list head); left on the node found.
//   existing: mode 0, the entity to reshape, open for write by the caller; an entity of another
//     class is left as it is and the element counts as not drawn.
//   created: modes 1 and 2, receives the new entity's id (appended to block and closed).
//   found, element: the node found and the item of the node looked at last.
//   k: the 0-based number of the wanted element of this kind.
struct FittingElementCall {
    int mode = 1;
    int count = 0;
    int* counter = nullptr;
    const KXGroup** cursor = nullptr;
    host::Entity* existing = nullptr;
    host::ObjectId* created = nullptr;
    host::BlockRecord* block = nullptr;
    const KXGroup** found = nullptr;
    const KXEntity** element = nullptr;
    int k = 0;
    const wchar_t* layer = nullptr;
    const int* colour = nullptr;
};

// Each returns k + 1 when the k-th element of its kind was found and drawn, else k (nothing
// drawn). Nodes that carry an attached record are passed over.
int DuctCore_DrawFittingLines(const FittingElementCall& call);
int DuctCore_DrawFittingCircles(const FittingElementCall& call);
// An arc from the smaller of start and start + sweep (360 added when negative) to the larger.
int DuctCore_DrawFittingArcs(const FittingElementCall& call);
int DuctCore_DrawFittingEllipses(const FittingElementCall& call);
// originFlag (may be null) is set to 1 when the point was drawn from a node on the
// equipment-origin layer (KXARRANGE_LAYER, any case); layer and colour are not used.
int DuctCore_DrawFittingPoints(const FittingElementCall& call, int* originFlag);
