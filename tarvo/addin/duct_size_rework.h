// What the add-in size changes of ducts share: the copies of the caller's lists the engines work
// on, and the rectangular change with the duct engine's size-change switch set for its time.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::addin {

// The caller's lists, copied: the engines change their own lists, the caller sees only the route
// members and the further parts again (HandBack).
struct SizeChangeLists {
    host::ObjectIdList parts;
    std::vector<host::Point3d> points;
    host::ObjectIdList members;
    host::ObjectIdList further;
};
// Copies of the lists; a null list is an empty one.
SizeChangeLists CopiedLists(const host::ObjectIdList* parts,
                            const std::vector<host::Point3d>* points,
                            const host::ObjectIdList* members, const host::ObjectIdList* further);
// The route members and further parts as the engine left them, into the caller's lists given.
void HandBack(const SizeChangeLists& lists, host::ObjectIdList* members,
              host::ObjectIdList* further);

// DuctCore_ChangeRectSize to width x height with the duct engine's size-change switch on for its
// time: with [ｵﾌﾟｼｮﾝ] QM_PICKUP each straight piece ("RT") among the route members by itself,
// else the first part with the members around it.
void ChangeRectangularDuctSize(double width, double height, SizeChangeLists& lists);

}  // namespace tarvo::addin
