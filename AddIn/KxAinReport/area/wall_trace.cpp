#include "AddIn/KxAinReport/area/wall_trace.h"

#include "AddIn/KxAinReport/area/area_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/editor/xref_content.h"
#include "kxcomn/data/wall_chain.h"

#include <string>

namespace kxreport {

namespace {

// The layer's own name: after the last "|" for a layer of an external reference.
std::wstring WallLayerName(const std::wstring& layer, bool fromReference)
{
    if (!fromReference)
        return layer;
    const std::size_t bar = layer.rfind(L'|');
    return bar == std::wstring::npos ? layer : layer.substr(bar + 1);
}

bool IsWallLayer(const std::wstring& name, bool withA42)
{
    return name == L"A31" || name == L"A41_31" || (withA42 && name == L"A42");
}

// A candidate of the list: a line, or the wall lines on A31 and A41_31 of an insert's block, in
// drawing coordinates; nullopt for any other entity kind.
std::optional<kxcomn::WallCandidate> WallCandidateOf(host::ObjectId id, const WallTraceSeed& seed)
{
    if (auto line = host::OpenForRead<host::Line>(id))
        return kxcomn::WallCandidate{{{seed.transform * line->Start(), seed.transform * line->End()}}};
    auto insert = host::OpenForRead<host::BlockReference>(id);
    if (!insert)
        return std::nullopt;
    const host::Matrix3d transform = seed.transform * insert->BlockTransform();
    host::ObjectIdList contents;
    if (auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId()))
        contents = block->EntityIds();
    kxcomn::WallCandidate candidate;
    for (host::ObjectId inner : contents) {
        auto line = host::OpenForRead<host::Line>(inner);
        if (!line || !IsWallLayer(WallLayerName(line->Layer(), seed.fromReference), false))
            continue;
        candidate.lines.push_back({transform * line->Start(), transform * line->End()});
    }
    return candidate;
}

std::optional<host::ObjectIdList> WallEntities(const WallTraceSeed& seed)
{
    if (seed.fromReference) {
        auto reference = host::OpenForRead<host::BlockReference>(seed.outermost);
        if (!reference)
            return std::nullopt;
        const host::ObjectId blockId = reference->BlockRecordId();
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            return std::nullopt;
        // The reference's definition shows the model space of the drawing it names.
        const host::ObjectIdList contents =
            block->IsFromExternalReference() ? host::XrefContents(blockId) : block->EntityIds();
        block.Close();
        host::ObjectIdList walls;
        for (host::ObjectId id : contents) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity && IsWallLayer(WallLayerName(entity->Layer(), true), true))
                walls.push_back(id);
        }
        return walls;
    }
    const host::CodedList filter{{8, std::wstring(L"A31,A41_31,A42")}};
    auto selected = host::SelectionSet::Select(L"X", &filter);
    if (!selected)
        return std::nullopt;
    host::ObjectIdList walls = selected->Ids();
    if (walls.empty())
        return std::nullopt;
    return walls;
}

}  // namespace

int TraceAreaFromWalls(const WallTraceSeed& seed, host::ObjectId& area)
{
    host::Point3d seedPoint;
    if (auto insert = host::OpenForRead<host::BlockReference>(seed.insert))
        seedPoint = seed.transform * insert->Position();
    else
        return 1;
    const auto walls = WallEntities(seed);
    if (!walls)
        return 2;
    std::vector<kxcomn::WallCandidate> candidates;
    for (host::ObjectId id : *walls) {
        if (auto candidate = WallCandidateOf(id, seed))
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
