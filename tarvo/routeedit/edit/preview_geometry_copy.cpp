// Copying a mirrored preview's drawing into the real part's block.
#include "tarvo/routeedit/edit/preview_geometry_copy.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::routeedit {

namespace {

constexpr int kBlockCounterWidth = 4;

// From the preview's drawing in the world to the part's block: moved from the preview's position
// to the part's, then out of the part's own placement, so that the part shows the preview's
// drawing (its mirror included) once, whatever scale or rotation the part has.
host::Matrix3d IntoPartBlock(const host::BlockReference& preview, host::ObjectId part)
{
    auto real = host::OpenForRead<host::BlockReference>(part);
    if (!real)
        return host::Matrix3d::Translation(host::Point3d() - preview.Position());
    const std::optional<host::Matrix3d> placed = real->BlockTransform().Inverse();
    if (!placed)
        return host::Matrix3d::Translation(host::Point3d() - preview.Position());
    return *placed * host::Matrix3d::Translation(real->Position() - preview.Position());
}

void RefreshDisplay()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    doc->FlushGraphics();
    doc->UpdateDisplay();
}

}  // namespace

void CopyPreviewGeometryToPart(const host::BlockReference& preview, host::ObjectId part)
{
    std::vector<std::unique_ptr<host::Entity>> drawn;
    if (preview.Explode(drawn) != host::Status::Ok)
        return;
    const host::Matrix3d intoBlock = IntoPartBlock(preview, part);
    host::ObjectId definition;
    std::size_t ownCount = 0;
    {
        auto real = host::OpenForRead<host::BlockReference>(part);
        if (!real)
            return;
        std::vector<std::unique_ptr<host::Entity>> own;
        if (real->Explode(own) == host::Status::Ok)
            ownCount = own.size();
        definition = real->BlockRecordId();
    }
    if (ownCount != drawn.size()) {
        RebuildPartBlockFromPreview(preview, part);
        return;
    }
    host::ObjectIdList members;
    {
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return;
        members = block->EntityIds();
    }
    const std::size_t count = std::min(members.size(), drawn.size());
    for (std::size_t i = 0; i < count; ++i) {
        (void)drawn[i]->TransformBy(intoBlock);
        // A refused hand-over keeps the old entity; the new one is freed with the list.
        if (auto member = host::OpenForWrite(members[i]))
            (void)member->HandOverTo(std::move(drawn[i]));
    }
    (void)RuleComn_blockRefresh(part);
    RefreshDisplay();
}

void RebuildPartBlockFromPreview(const host::BlockReference& preview, host::ObjectId part)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const host::ObjectId previewDefinition = preview.BlockRecordId();
    host::Point3d origin;
    host::ObjectIdList entities;
    {
        auto block = host::OpenForRead<host::BlockRecord>(previewDefinition);
        if (!block)
            return;
        origin = block->Origin();
        entities = block->EntityIds();
    }
    std::wstring prefix = tarvo::PartNameOf(part);
    if (const std::size_t dash = prefix.find(L'-'); dash != std::wstring::npos)
        prefix.resize(dash);
    std::array<wchar_t, 260> name{};
    if (prefix.size() >= name.size() - 1)
        return;
    std::copy(prefix.begin(), prefix.end(), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), kBlockCounterWidth) != 0)
        return;
    if (!host::OpenForRead<host::BlockReference>(part))
        return;

    host::ObjectId made;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return;
        auto record = std::make_unique<host::BlockRecord>(L"*U");
        (void)record->SetOrigin(origin);
        auto added = table->Add(std::move(record));
        if (!added)
            return;
        made = *added;
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(made);
        if (!block)
            return;
        const host::Matrix3d placed = IntoPartBlock(preview, part) * preview.BlockTransform();
        for (const host::ObjectId id : entities) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;  // not an entity: skipped
            auto copy = entity->TransformedCopy(placed);
            if (copy)
                (void)block->AppendEntity(std::move(*copy));
        }
    }
    (void)hostutil::WriteXDataStrings(made, kKxElementApp, {std::wstring(name.data())},
                                      true);
    auto real = host::OpenForWrite<host::BlockReference>(part);
    if (!real)
        return;
    if (auto old = host::OpenForWrite(previewDefinition))
        (void)old->Erase();
    (void)real->SetBlockRecordId(made);
}

}  // namespace tarvo::routeedit
