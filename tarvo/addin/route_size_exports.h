// The add-in interface's size change of a route of any kind: a firewall over the engines' size
// changes, on copies of the caller's parts and points.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// Route types 0 and 4 (pipes): PipeComn_PipeSizeChange to size with copies of the parts and the
// points, the route members as the parent set and the further parts as the branch set (null:
// empty), flag passed on; with [ｵﾌﾟｼｮﾝ] REIBAI_SIZE on and a refrigerant pipe among the parts the
// size becomes "<S120 of the first part>,<size>". A null size or part list changes nothing. The
// duct and flexible-duct types change nothing until "Add-in interface of the main plug-in and
// automatic routing" builds them (second is their second size).
[[gnu::visibility("default")]] void KXAddinSizeChange(int routeType, const wchar_t* size,
                                                      const wchar_t* second,
                                                      host::ObjectIdList* parts,
                                                      std::vector<host::Point3d>* points,
                                                      host::ObjectIdList* members,
                                                      host::ObjectIdList* further,
                                                      int flag) noexcept;
}
