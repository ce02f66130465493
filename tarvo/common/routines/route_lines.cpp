// The lines of a plain route piece.
#include "tarvo/common/routines/route_lines.h"

#include "tarvo/common/routines/pipe_common.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <utility>

bool KxceComn_GetRouteLines(host::ObjectId part, std::vector<host::ObjectId>& lines)
{
    if (PipeComn_PgetPartsType(part) != 1)
        return false;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    // Both layer names are put in upper case, so the comparison below ignores case.
    const std::wstring layer = host::ToUpperWide(reference->Layer());
    std::vector<std::pair<double, host::ObjectId>> found;
    for (host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        // Entities of the block that do not open as a line are skipped and do not fail the call.
        if (!line)
            continue;
        const std::wstring own = host::ToUpperWide(line->Layer());
        if (own != layer && own != L"0")
            continue;
        const host::Point3d origin(0, 0, 0);
        // The sort key is the distance of the nearer end, so a line's direction does not matter:
        // (5,0,0) to (2,0,0) gets 2.
        found.emplace_back(std::min(line->Start().DistanceTo(origin), line->End().DistanceTo(origin)),
                           id);
    }
    // Lines with equal distances, such as two that both start at the origin, keep their order in
    // the block.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The caller's list is touched only after every early return, and entries already in it stay
    // in front.
    for (const auto& [distance, id] : found)
        lines.push_back(id);
    // True can also come with nothing appended, when no line of the block matched.
    return true;
}
