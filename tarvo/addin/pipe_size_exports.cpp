// The add-in interface's pipe size change.
#include "tarvo/addin/pipe_size_exports.h"

#include "tarvo/pipe/edit/pipe_size_change.h"

#include "host/base/result.h"

int KXAddinPipeSizeChange(const wchar_t* size, host::ObjectIdList* located,
                          std::vector<host::Point3d>* points, host::ObjectIdList* parents,
                          host::ObjectIdList* branches) noexcept
{
    if (size == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        host::ObjectIdList parts = located != nullptr ? *located : host::ObjectIdList{};
        std::vector<host::Point3d> at = points != nullptr ? *points : std::vector<host::Point3d>{};
        host::ObjectIdList parentSet = parents != nullptr ? *parents : host::ObjectIdList{};
        host::ObjectIdList branchSet = branches != nullptr ? *branches : host::ObjectIdList{};
        PipeComn_PipeSizeChange(size, std::move(parts), std::move(at), parentSet, branchSet, 0);
        return 0;
    });
}
