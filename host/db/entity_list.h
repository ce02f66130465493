// Entities as lists of DXF groups, for scripts and commands that read and change an entity's
// data by group code.
#pragma once

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/export.h"

namespace host {

// The entity as a list: {-1 id} {0 DXF name} {330 owner} {5 handle text}, then its DXF fields
// with their 100 subclass markers (8 layer; 6 linetype and 62 colour unless ByLayer; 370, 48,
// 60 when not the default; the kind's own groups: 10, 11, ... as points), then, when an
// application of apps (caseless wildcards, "*" for all) has extended data, {-3} followed by
// that data as DbObject::XData gives it: each application's {1001 name} and its groups.
// Failures as opening for read gives them; WrongKind for an object that is not an entity.
HOST_API Result<CodedList> EntityToList(ObjectId id, const StringList& apps = {});

// Changes the entity named by {-1 id} to what the list says: the common properties (8, 62, 6,
// 370, 48, 60), the geometry groups the kind reads back (a line's 10 and 11, a circle's 10 and
// 40, ...) and, after {-3}, the extended data of each application named by a 1001 group (a bare
// 1001 removes it). Groups the list leaves out stay as they are; subclass markers are optional.
// Nothing changes on failure: InvalidInput (no -1, a bad value), KeyNotFound (a linetype the
// drawing lacks; a missing layer is created), NotRegistered (an unknown application), the
// failures of opening for write, and NotApplicable for an object that is not an entity or a
// list that changes its kind (0), handle (5) or owner (330).
HOST_API Status ModifyFromList(const CodedList& list);

}  // namespace host
