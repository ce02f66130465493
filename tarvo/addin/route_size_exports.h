// The add-in interface's size change of a route of any kind: a firewall over the engines' size
// changes of pipes, round, rectangular and flexible ducts, on copies of the caller's lists.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// Route types 0 and 4 (pipes): PipeComn_PipeSizeChange to size, with [ｵﾌﾟｼｮﾝ] REIBAI_SIZE on and
// a refrigerant pipe among the parts as "<S120 of the first part>,<size>". Type 1 (round duct):
// DuctCore_ChangeRoundSize to the size as a diameter; type 3 (flexible duct) KDuctCore_ChangeSize
// likewise; flag is their last argument. Any other type (rectangular duct): DuctCore_ChangeRectSize
// to size x second with the duct engine's size-change switch on, piece by piece over the route's
// straight pieces with [ｵﾌﾟｼｮﾝ] QM_PICKUP, else once for the first part. The engines work on
// copies of the parts and points; the route members and the further parts (null: empty) are
// given back as the engine leaves them. A null size or part list, or a duct size that is no
// positive number, changes nothing.
[[gnu::visibility("default")]] void KXAddinSizeChange(int routeType, const wchar_t* size,
                                                      const wchar_t* second,
                                                      host::ObjectIdList* parts,
                                                      std::vector<host::Point3d>* points,
                                                      host::ObjectIdList* members,
                                                      host::ObjectIdList* further,
                                                      int flag) noexcept;
}
