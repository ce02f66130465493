// External references made part of the drawing: binding copies a referenced drawing's model space
// into its reference block, which keeps its path but is no reference any more (XrefStatus::Bound);
// the references to bound blocks in model space can then be exploded into their entities, while
// references to the drawing's own blocks stay as they are.
#pragma once

#include "host/base/result.h"
#include "host/export.h"

#include <string>
#include <vector>

namespace host {
class Database;
}

namespace host::dxf {

struct XrefBinding {
    int bound = 0;
    std::vector<std::wstring> unresolved;  // names of references whose drawing is not there
};

// Binds every external reference of db that can be read; one that cannot is kept as a reference
// and named. The layers and other records the copies need come in by name; the drawing's own
// records of those names stay. Needs write access to db.
HOST_API Result<XrefBinding> BindXrefs(Database& db);

// Explodes every reference in model space to a bound block into the block's entities, which take
// its place; answers how many references were exploded.
HOST_API Result<int> ExplodeBoundReferences(Database& db);

}  // namespace host::dxf
