// A plan route piece shown in its section as a riser symbol with no equipment on it: the riser's
// vertical lines made visible in the section. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Document;
}

// For each straight piece of the plan parts whose counterpart in the section document (current
// and locked) is a riser symbol (kind 7) without connected parts of kind 0: every entity of the
// riser's block definition on the riser layer is copied, on the riser reference's own layer, into
// the same definition, and the reference is marked modified. Parts without counterparts are
// passed over.
void PipeComn_CompleteSectionRisers(const host::ObjectIdList& planParts, host::Document& section);
