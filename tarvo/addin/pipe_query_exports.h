// The add-in interface's pipe route queries: firewalls over the pipe route common functions, so
// that an add-in reads part kinds, material rows, line kinds and slope heights as the plug-in
// does.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

extern "C" {
// PipeComn_PgetPartsType; -1 when it throws.
[[gnu::visibility("default")]] int KXAddinPgetPartsType(host::ObjectId part) noexcept;
// PipeComn_readMaterial of the material's route table; 1 (row untouched) for a null text or when
// it throws.
[[gnu::visibility("default")]] int KXAddinreadMaterial(host::StringList& row,
                                                       const wchar_t* material,
                                                       const wchar_t* key) noexcept;
// CPipeRoot::IsRootSD; -1 when it throws.
[[gnu::visibility("default")]] int KXAddinIsRootSD(host::ObjectId part) noexcept;
// CPipeRoot::GetSlopeHeight (foot may be null); -1 when it throws.
[[gnu::visibility("default")]] unsigned KXAddinGetSlopeHeight(host::ObjectId part,
                                                              host::Point3d point, double& height,
                                                              host::Point3d* foot) noexcept;
// PipeComn_rootReplaceBlock in the maker shape of the route replacement (RuleComn_rootReplace):
// the piece rebuilt along line between the length points start and end inside its own reference
// (it keeps its id, route group and records; made, when given, gets it; length, when given, the
// route length). 0; -1 for no line, a rebuild that fails or when it throws.
[[gnu::visibility("default")]] int KXAddin_PipeComn_rootReplaceBlock(
    host::ObjectId piece, host::Line* line, host::Point3d start, host::Point3d end,
    host::ObjectId* made, double* length) noexcept;
}
