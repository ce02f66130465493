// The add-in interface's searches for the parts linked to a part through its route group: the
// group members touching it (with the height filter of a level route piece), the members of its
// duct route, and everything its connections reach.
#pragma once

#include "host/db/ids.h"

extern "C" {
// The members of the part's route group (of the kind its KX_LINK record names) touching it
// (RootComn_GetConnectBlock3 with partClass and that kind) into out. For a route piece ("RT")
// the route pieces are dropped and, outside a section drawing (summary title 断面図), on a level
// piece (S402 0) with a height (S401) only these stay: equipment, a riser whose bottom or top
// lies less than 2 from the piece's height, any other part whose S401 does (whole-number
// differences). Nothing is done, out untouched, without a KX_LINK record or a route group, for a
// null out, or when the search fails.
[[gnu::visibility("default")]] void KXAddinGetLinkRoot(int partClass, host::ObjectId part,
                                                       host::ObjectIdList* out) noexcept;
// The members of the part's duct route (its route group, for a duct part) into out; out emptied
// for a part of another kind. Out untouched without a KX_LINK record or route group, or on
// failure.
[[gnu::visibility("default")]] void KXAddinGetLinkRootEX(host::ObjectId part,
                                                         host::ObjectIdList* out) noexcept;
// The route pieces and parts connected to the part among its route group of the kind
// (DuctView_CollectConnectedParts over the group's members) into out. 0; 1 when the part has no
// group of that kind, 2 when the group cannot be read, -1 for a null out or on failure (out
// untouched on every result but 0).
[[gnu::visibility("default")]] int KXAddinGetKikiToKiki(host::ObjectId part,
                                                        host::ObjectIdList* out, int kind) noexcept;
}
