// Height edits of single flexible-duct parts during rework: attribute values set from a list of
// pairs with the hidden lines redone, and a part's level shifted. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// For each id and value of pairs (ids and values alternately; the last item of an odd-length
// list is ignored) the value of that attribute in the part's KX_ATTR is replaced (an id the record
// lacks is passed over); the record is written back and the part's hidden lines are redone with
// those of the overlapping route parts joined to it. The write's result; -1, nothing changed,
// when the record cannot be read.
int KDuctCore_SetAttrValues(host::ObjectId part, const host::StringList& pairs);

// S401 := "%d" of S401 + difference cut toward zero, through KDuctCore_SetAttrValues; then the
// part's hidden lines at that level, keeping the parts below.
void KDuctCore_ShiftHeight(host::ObjectId part, double difference);
