// Wall candidates of the plan: the wall layers found in the drawing or in a reference.
#include "kxcomn/data/wall_candidates.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/editor/xref_content.h"

namespace kxcomn {

namespace {

std::optional<host::ObjectIdList> Fail(WallSearchFailure* failure, WallSearchFailure why)
{
    if (failure != nullptr)
        *failure = why;
    return std::nullopt;
}

}  // namespace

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

std::optional<host::ObjectIdList> WallEntities(const WallSource& source, WallSearchFailure* failure)
{
    if (source.fromReference) {
        host::ObjectId blockId;
        {
            auto entity = host::OpenForRead<host::Entity>(source.outermost);
            if (!entity)
                return Fail(failure, WallSearchFailure::ReferenceUnreadable);
            auto reference = host::OpenForRead<host::BlockReference>(source.outermost);
            if (!reference)
                return Fail(failure, WallSearchFailure::ReferenceNotInsert);
            blockId = reference->BlockRecordId();
        }
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            return Fail(failure, WallSearchFailure::DefinitionUnreadable);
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
        return Fail(failure, WallSearchFailure::SelectionFailed);
    host::ObjectIdList walls = selected->Ids();
    if (walls.empty())
        return Fail(failure, WallSearchFailure::NoneInDrawing);
    return walls;
}

std::optional<WallCandidate> WallCandidateOf(host::ObjectId id, const WallSource& source)
{
    if (auto line = host::OpenForRead<host::Line>(id))
        return WallCandidate{{{source.transform * line->Start(), source.transform * line->End()}}};
    auto insert = host::OpenForRead<host::BlockReference>(id);
    if (!insert)
        return std::nullopt;
    const host::Matrix3d transform = source.transform * insert->BlockTransform();
    host::ObjectIdList contents;
    if (auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId()))
        contents = block->EntityIds();
    WallCandidate candidate;
    for (host::ObjectId inner : contents) {
        auto line = host::OpenForRead<host::Line>(inner);
        if (!line || !IsWallLayer(WallLayerName(line->Layer(), source.fromReference), false))
            continue;
        candidate.lines.push_back({transform * line->Start(), transform * line->End()});
    }
    return candidate;
}

}  // namespace kxcomn
