// Rewriting the definition of a mirrored, scaled or rotated block reference.
#include "tarvo/common/records/mirrored_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"

#include <numbers>

int UnmirrorText(host::Entity& entity)
{
    if (&entity.Class() != &host::Text::Type())
        return 0;
    auto& text = static_cast<host::Text&>(entity);
    const host::Point3d position = text.Position();
    const host::Point3d alignment = text.AlignmentPoint();
    const double rotationRad = text.RotationRad();
    if (text.SetMirroredInX(false) != host::Status::Ok)
        return 0;
    (void)text.SetMirroredInY(false);
    (void)text.SetRotationRad(rotationRad - std::numbers::pi);
    if (text.HorizontalMode() == host::TextHorzMode::Left)
        (void)text.SetHorizontalMode(host::TextHorzMode::Right);
    else if (text.HorizontalMode() == host::TextHorzMode::Right)
        (void)text.SetHorizontalMode(host::TextHorzMode::Left);
    if (alignment.IsEqualTo(host::Point3d::kOrigin, host::Tolerance{0.0, 0.0})) {
        (void)text.SetPosition(position);
        (void)text.SetAlignmentPoint(position);
    }
    return 1;
}

namespace tarvo {

host::ObjectId OwnDefinition(host::BlockReference& reference)
{
    const host::ObjectId definition = reference.BlockRecordId();
    host::ObjectIdList members;
    host::CodedList xdata;
    host::Point3d origin;
    {
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return {};
        if (block->ReferenceCount() <= 1)
            return definition;
        members = block->EntityIds();
        xdata = block->XData();
        origin = block->Origin();
    }
    host::Database* db = reference.GetDatabase();
    if (db == nullptr)
        return {};
    host::ObjectId copy;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return {};
        auto record = std::make_unique<host::BlockRecord>(L"*U");
        (void)record->SetOrigin(origin);
        auto added = table->Add(std::move(record));
        if (!added)
            return {};
        copy = *added;
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(copy);
        if (!xdata.empty())
            (void)block->SetXData(xdata);
        for (host::ObjectId id : members) {
            auto member = host::OpenForRead<host::Entity>(id);
            if (!member)
                continue;
            std::unique_ptr<host::DbObject> clone = member->Clone();
            (void)block->AppendEntity(
                std::unique_ptr<host::Entity>(static_cast<host::Entity*>(clone.release())));
        }
    }
    if (reference.SetBlockRecordId(copy) != host::Status::Ok)
        return {};
    return copy;
}

std::vector<std::unique_ptr<host::Entity>> PlacedMemberCopies(host::ObjectId definition,
                                                              const host::Matrix3d& transform)
{
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return {};
    std::vector<std::unique_ptr<host::Entity>> copies;
    for (host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (!member)
            continue;
        if (auto copy = member->TransformedCopy(transform))
            copies.push_back(std::move(*copy));
    }
    return copies;
}

bool ReplaceDefinitionMembers(host::ObjectId definition,
                              std::vector<std::unique_ptr<host::Entity>> copies,
                              const host::Matrix3d& toDefinition, bool unmirror,
                              const std::wstring& failureMessage)
{
    host::ObjectIdList members;
    {
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return false;
        members = block->EntityIds();
    }
    for (auto& copy : copies) {
        if (unmirror)
            (void)UnmirrorText(*copy);
        (void)copy->TransformBy(toDefinition);
    }
    if (members.size() == copies.size()) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            auto member = host::OpenForWrite(members[i]);
            if (!member || member->HandOverTo(std::move(copies[i])) != host::Status::Ok)
                host::Print(failureMessage);
        }
        return true;
    }
    for (host::ObjectId id : members)
        if (auto member = host::OpenForWrite(id))
            (void)member->Erase();
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    if (!block)
        return false;
    for (auto& copy : copies)
        (void)block->AppendEntity(std::move(copy));
    return true;
}

}  // namespace tarvo
