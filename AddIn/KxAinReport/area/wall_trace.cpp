#include "AddIn/KxAinReport/area/wall_trace.h"

#include "AddIn/KxAinReport/area/area_builder.h"
#include "kxcomn/data/wall_candidates.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <string>

namespace kxreport {

int TraceAreaFromWalls(const WallTraceSeed& seed, host::ObjectId& area)
{
    host::Point3d seedPoint;
    if (auto insert = host::OpenForRead<host::BlockReference>(seed.insert))
        seedPoint = seed.transform * insert->Position();
    else
        return 1;
    const kxcomn::WallSource source{seed.fromReference, seed.outermost, seed.transform};
    const auto walls = kxcomn::WallEntities(source);
    if (!walls)
        return 2;
    std::vector<kxcomn::WallCandidate> candidates;
    for (host::ObjectId id : *walls) {
        if (auto candidate = kxcomn::WallCandidateOf(id, source))
            candidates.push_back(std::move(*candidate));
    }
    const auto chain = kxcomn::TraceWallChain(seedPoint, candidates);
    if (!chain)
        return 3;
    std::vector<host::Point3d> outline = kxcomn::DropCollinearPoints(*chain);
    if (outline.empty())
        return 3;
    outline.push_back(outline.front());
    const auto kind = ChosenAreaKind();
    if (!kind)
        return 4;
    return BuildArea(outline, *kind, area) == 0 ? 0 : 5;
}

}  // namespace kxreport
