// Appends a sketch to a block definition: one host entity per element, in the sketch's order,
// each appended and closed at once. The only place where the results of the host calls that make
// and append the entities are looked at (and let go: a builder's result is its own).
#pragma once

#include "host/db/ids.h"

#include <memory>

namespace host {
class Entity;
}

namespace partgeom::kit {

class Sketch;
struct Element;

// Appends every element of sketch to the block record (which must be open for write by nobody
// else). Elements the host cannot make or append are skipped; the others keep their order.
void EmitSketch(const Sketch& sketch, host::ObjectId block);

// The host entity of one element, with its layer and linetype (outside any drawing; the working
// drawing's current properties); null when the host cannot make it.
std::unique_ptr<host::Entity> MakeEntity(const Element& element);

}  // namespace partgeom::kit
