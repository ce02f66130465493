// The member point indexes of route groups, kept with their drawing between searches: building
// one reads the connection points of every member, and the searches of one edit mostly come
// while the drawing stays as it was. After a change to the drawing an index is built again from
// the points read before, re-reading only the members that changed (or whose definitions did,
// by the host's change stamps); a change to the mark layers' names, to the layer table or to the
// reading of erased parts makes every member be read again.
#pragma once

#include "host/db/ids.h"

#include <memory>

namespace kxcomn::route {

class MemberPointIndex;

// The group's index, built on first use; null when the id is not a readable group. A holder
// keeps its index alive while later calls build another.
std::shared_ptr<MemberPointIndex> KeptGroupIndex(host::ObjectId group);
// Forgets the indexes kept with every drawing (the library's reset).
void DropKeptGroupIndexes();

}  // namespace kxcomn::route
