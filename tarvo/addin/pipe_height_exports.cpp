// The add-in interface's pipe height change.
#include "tarvo/addin/pipe_height_exports.h"

#include "tarvo/pipe/edit/pipe_height_change.h"

#include "host/base/result.h"

int KXAddinPipeHeightChange(double height, host::ObjectIdList* located,
                            std::vector<host::Point3d>* points, host::ObjectIdList* parents,
                            host::ObjectIdList* branches) noexcept
{
    return host::Guarded(-1, [&] {
        host::ObjectIdList parts = located != nullptr ? *located : host::ObjectIdList{};
        std::vector<host::Point3d> at = points != nullptr ? *points : std::vector<host::Point3d>{};
        host::ObjectIdList parentSet = parents != nullptr ? *parents : host::ObjectIdList{};
        host::ObjectIdList branchSet = branches != nullptr ? *branches : host::ObjectIdList{};
        PipeComn_PipeHeightChange(height, std::move(parts), std::move(at), &parentSet,
                                  &branchSet);
        return 0;
    });
}
