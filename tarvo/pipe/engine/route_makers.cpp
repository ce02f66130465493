// The pipe piece makers the route rules call back.
#include "tarvo/pipe/engine/route_makers.h"

#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "host/db/entities/line.h"

int PipeComn_MergeMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a, host::Point3d b,
                        host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    return PipeComn_rootMakeBlock(oldLine, line->Start(), line->End(), a, b, newId, length);
}

int PipeComn_ReplaceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                          host::Point3d b, host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    const int made =
        PipeComn_rootReplaceBlockEx(oldLine, line->Start(), line->End(), a, b, newId, length);
    if (made == 0 || !tarvo::pipe::PartNameOfId(oldLine).starts_with(L"RTM"))
        return made;
    // A route-mark piece whose own drawing cannot be had is drawn from the palette's size list.
    return PipeComn_ReplaceRoutePieceFromPalette(oldLine, line->Start(), line->End(), a, b, newId,
                                                 length);
}
