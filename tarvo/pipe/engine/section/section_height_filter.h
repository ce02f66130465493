// The parts connected to a plan part that lie at its height, for the section drawn of it.
#pragma once

#include "host/db/ids.h"

// Removes from list the parts whose height does not meet part's. Kinds are read from the block
// names; height differences count in whole numbers (truncated) and meet within 1.
// - part a vertical piece (kind 7) with S401 a and S304 b: every list part of a non-zero kind
//   goes when it is a vertical piece too, or when its S401 meets neither a nor a + b;
// - part level (a route piece with S402 0, or any other kind) with S401 a: with c = a less its
//   $P04, a vertical piece goes when neither its S401 nor its S401 + S304 meets c, a part of kind
//   2 or more when its S401 less its $P04 does not meet c; kinds 0 and 1 stay.
// Nothing when part has no S401 (or "-").
void PipeComn_FilterByHeight(host::ObjectId part, host::ObjectIdList& list);
