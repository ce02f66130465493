// The add-in interface's height and size changes of duct routes: firewalls over the duct
// engine's reworks, on copies of the caller's parts and points.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// DuctCore_ChangeDuctHeight (the stretch mode) to height of copies of the parts and points, round
// or rectangular alike; the route members and further parts (null: empty) are given back as the
// change leaves them. Nothing for a null part list.
[[gnu::visibility("default")]] void KXAddinDuctHeightChange(int rectangular, double height,
                                                            host::ObjectIdList* parts,
                                                            std::vector<host::Point3d>* points,
                                                            host::ObjectIdList* members,
                                                            host::ObjectIdList* further) noexcept;
// rectangular 0: DuctCore_ChangeRoundSize to the diameter size; otherwise the rectangular change
// to size x height with the duct engine's size-change switch on for its time (piece by piece with
// [ｵﾌﾟｼｮﾝ] QM_PICKUP). On copies of the parts and points; the route members and further parts are
// given back as the change leaves them. Nothing for a null part list or a size that is not
// positive.
[[gnu::visibility("default")]] void KXAddinDuctSizeChange(int rectangular, double size,
                                                          double height, host::ObjectIdList* parts,
                                                          std::vector<host::Point3d>* points,
                                                          host::ObjectIdList* members,
                                                          host::ObjectIdList* further) noexcept;
}
