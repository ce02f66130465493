// The add-in interface's route replacement: the route lines at a replaced part rebuilt to end at
// the part that takes its place, and the route-edit engine's rebuilds of one route piece handed
// out in the maker shape the route replacement (RuleComn_rootReplace) calls, so that an add-in
// can pass them to it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

extern "C" {
// By the route kind of the replaced part: pipes (1) through the pipe engine's replace maker,
// ducts (2) through the duct piece rebuilder, RuleComn_rootReplace (replaced, newPart, rebuilt,
// no group list, the kind, split, then skipping the attach check and not in end mode); rebuilt
// gets the new pieces. Other kinds, a null list or a failure do nothing (rebuilt untouched).
[[gnu::visibility("default")]] void KXAddinRootReplace(host::ObjectId replaced,
                                                       host::ObjectId newPart, bool split,
                                                       host::ObjectIdList* rebuilt) noexcept;
// duct_rootReplaceBlock, crack_rootReplaceBlock and wiring_rootReplaceBlock: the piece rebuilt
// along line between the two length points inside its own reference (it keeps its id, route
// group and records; made gets it, length the span). The rebuild's result; -1 for no line or
// when the rebuild fails.
[[gnu::visibility("default")]] int KXAddin_duct_rootReplaceBlock(
    host::ObjectId piece, host::Line* line, host::Point3d start, host::Point3d end,
    host::ObjectId* made, double* length) noexcept;
[[gnu::visibility("default")]] int KXAddin_crack_rootReplaceBlock(
    host::ObjectId piece, host::Line* line, host::Point3d start, host::Point3d end,
    host::ObjectId* made, double* length) noexcept;
[[gnu::visibility("default")]] int KXAddin_wiring_rootReplaceBlock(
    host::ObjectId piece, host::Line* line, host::Point3d start, host::Point3d end,
    host::ObjectId* made, double* length) noexcept;
}
