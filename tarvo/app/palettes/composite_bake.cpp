// Baking the scale of a placed route piece into its geometry: route pieces are drawn at scale 1,
// so a piece placed at another scale takes that scale into the members of a definition of its
// own.
#include "tarvo/app/palettes/composite_placement.h"

#include "tarvo/common/records/mirrored_blocks.h"
#include "tarvo/common/records/selection_data.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <array>

namespace tarvo::palettes {
namespace bake_local {

constexpr wchar_t kBakeError[] = L"\n経路再作画エラー";

bool IsRoutePieceName(const host::BlockReference& reference)
{
    std::array<wchar_t, 1024> name{};
    return KxComn_GetEntityByBlockName(&reference, name.data()) == 0 &&
           host::ToUpperWide(name.data()).starts_with(L"RT");
}

std::size_t MemberCount(host::ObjectId definition)
{
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    return block ? block->EntityIds().size() : 0;
}

}  // namespace bake_local

PieceBake BakeScaledRoutePiece(host::ObjectId id)
{
    using namespace bake_local;
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference || !IsRoutePieceName(*reference) || reference->ScaleFactors().sx == 1.0)
        return PieceBake::NotScaledPiece;
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (reference->Explode(parts) != host::Status::Ok || parts.empty() ||
        parts.size() != MemberCount(reference->BlockRecordId())) {
        host::Print(kBakeError);
        return PieceBake::Failed;
    }
    // The definition is shared with the drawing being placed, the copies placed before and any
    // piece of that name the drawing had: only this piece may take the scale.
    const host::ObjectId definition = tarvo::OwnDefinition(*reference);
    if (definition.IsNull()) {
        host::Print(kBakeError);
        return PieceBake::Failed;
    }
    (void)reference->SetScaleFactors({1.0, 1.0, 1.0});
    (void)reference->SetRotationRad(0.0);
    const auto toDefinition = reference->BlockTransform().Inverse();
    reference.Close();
    if (!toDefinition ||
        !tarvo::ReplaceDefinitionMembers(definition, std::move(parts), *toDefinition, false,
                                         kBakeError))
        return PieceBake::Failed;
    // The selection data read the extents when the reference was closed, before its members
    // took the scale.
    KxceComn_TrackDocObject(id);
    return PieceBake::Baked;
}

}  // namespace tarvo::palettes
