// The add-in interface's pipe route queries.
#include "tarvo/addin/pipe_query_exports.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/piece_replace.h"

#include "host/base/result.h"
#include "host/db/entities/line.h"

int KXAddinPgetPartsType(host::ObjectId part) noexcept
{
    return host::Guarded(-1, [&] { return PipeComn_PgetPartsType(part); });
}

int KXAddinreadMaterial(host::StringList& row, const wchar_t* material, const wchar_t* key) noexcept
{
    if (material == nullptr || key == nullptr)
        return 1;
    return host::Guarded(1, [&] { return PipeComn_readMaterial(row, material, key); });
}

int KXAddinIsRootSD(host::ObjectId part) noexcept
{
    return host::Guarded(-1, [&] { return CPipeRoot{}.IsRootSD(part); });
}

unsigned KXAddinGetSlopeHeight(host::ObjectId part, host::Point3d point, double& height,
                               host::Point3d* foot) noexcept
{
    return host::Guarded(static_cast<unsigned>(-1),
                         [&] { return CPipeRoot{}.GetSlopeHeight(part, point, height, foot); });
}

int KXAddin_PipeComn_rootReplaceBlock(host::ObjectId piece, host::Line* line, host::Point3d start,
                                      host::Point3d end, host::ObjectId* made,
                                      double* length) noexcept
{
    if (line == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        // The piece keeps its reference: it is the piece made, as the route replacement expects.
        const int result =
            PipeComn_rootReplaceBlock(piece, line->Start(), line->End(), start, end, length);
        if (result == 0 && made != nullptr)
            *made = piece;
        return result;
    });
}
