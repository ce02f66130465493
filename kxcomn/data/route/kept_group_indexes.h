// The member point indexes of route groups (and of long candidate lists), kept with their drawing
// between searches: building one reads the connection points of every member, and the searches of
// one edit mostly come while the drawing stays as it was. After a change to the drawing an index
// is built again from the points read before, re-reading only the members that changed (or whose
// definitions did, by the host's change stamps); a change to the mark layers' names, to the layer
// table or to the reading of erased parts makes every member be read again.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>

namespace kxcomn::route {

class MemberPointIndex;

// The group's index, built on first use; null when the id is not a readable group. A holder
// keeps its index alive while later calls build another.
KXCOMN_API std::shared_ptr<MemberPointIndex> KeptGroupIndex(host::ObjectId group);
// The same over a list of candidate parts of one drawing, for a long edit that asks about the
// same few lists again and again while it changes some of their parts; null for an empty list or
// one with parts of several drawings. The last few lists are kept, by their content.
std::shared_ptr<MemberPointIndex> KeptListIndex(const host::ObjectIdList& candidates);
// TouchingAtPoint (connected_parts.h) for a long edit that asks about the same long list again
// and again while it changes some of its parts: the list's index is kept as above, so that each
// question tests only the candidates near the point. Short lists are searched as they are.
KXCOMN_API host::ObjectIdList KeptTouchingAtPoint(const host::ObjectIdList& candidates,
                                                  host::ObjectId part, const host::Point3d& point,
                                                  int classFilter, int kindFilter);
// TouchingAtPoints (connected_parts.h) likewise: every connection point of the part tested
// against the kept index of a long list, in the same order; nullopt when the part has no
// readable points.
std::optional<host::ObjectIdList> KeptTouchingAtPoints(const host::ObjectIdList& candidates,
                                                       host::ObjectId part, int classFilter,
                                                       int kindFilter);
// Forgets the indexes kept with every drawing (the library's reset).
void DropKeptGroupIndexes();

}  // namespace kxcomn::route
