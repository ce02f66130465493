/*
 * Adds an external-reference block and one model-space reference to it, or takes the block and its
 * references out again. Attaching checks the input, the name and the file before the drawing is
 * touched, then adds the block first because the reference needs its id. The contents shown are
 * not stored in the drawing: they are kept by block id elsewhere, and attaching ends by reloading
 * them. Detaching runs in the opposite order, references before block.
 */
#include "host/editor/xref_attach.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/xref_content.h"

#include <memory>

namespace host {

namespace {

// The block of the name, if the drawing has one.
std::optional<ObjectId> BlockNamed(const Database& db, std::wstring_view name)
{
    auto table = db.OpenForRead<SymbolTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    // A failed lookup of any kind counts as no such block.
    return id ? std::optional<ObjectId>(*id) : std::nullopt;
}

// The drawing the reference would show must exist and read, or the platform refuses it.
Status CheckReadable(const Database& db, const std::wstring& path, std::wstring& message)
{
    // The search gets the referring drawing's file name as well as the stored path; the message
    // quotes the path as it was given.
    const auto file = FindXrefFile(path, db.FileName());
    if (!file) {
        message = path + L": not found";
        return Status::FileNotFound;
    }
    // The file is read in full just to see that it can be, and the result is dropped; ReloadXrefs
    // reads it again after the attachment.
    auto read = dxf::Read(*file);
    if (!read) {
        message = read.error().message;
        return Status::ReadFailed;
    }
    return Status::Ok;
}

}  // namespace

Result<ObjectId> AttachXref(Database& db, const XrefAttachment& attachment)
{
    if (attachment.path.empty() || attachment.name.empty())
        return Error{Status::InvalidInput, L"an external reference needs a path and a name"};
    // Tested before the file, so a taken name is reported as DuplicateKey even when the file is
    // missing too. The kind of block changes only the message.
    if (const auto existing = BlockNamed(db, attachment.name)) {
        const bool xref = IsXrefBlock(*existing);
        return Error{
            Status::DuplicateKey,
            attachment.name + (xref ? L": already attached" : L": a block of that name exists")};
    }
    std::wstring message;
    if (Status s = CheckReadable(db, attachment.path, message); s != Status::Ok)
        return Error{s, message};

    auto record = std::make_unique<BlockRecord>(attachment.name);
    (void)record->SetPathName(attachment.path);
    (void)record->SetBlockFlags(block_flags::kExternalReference);
    ObjectId block;
    {
        // The table is open for write only within these braces and is closed before model space is
        // opened.
        auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        if (!table)
            return Error{table.status(), L"the block table cannot be opened"};
        auto added = table->Add(std::move(record));
        if (!added)
            return added.error();
        block = *added;
    }
    auto reference = std::make_unique<BlockReference>(attachment.position, block);
    reference->SetDatabaseDefaults(db);
    (void)reference->SetRotationRad(attachment.rotationRad);
    (void)reference->SetScaleFactors(attachment.scale);
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto inserted = space ? space->AppendEntity(std::move(reference))
                          : Result<ObjectId>(space.status(), L"model space cannot be opened");
    space.Close();
    if (!inserted) {
        // The block is already in the table by now, so it is erased again rather than left without
        // a reference.
        if (auto made = OpenForWrite<BlockRecord>(block))
            (void)made->Erase();
        return inserted.error();
    }
    (void)ReloadXrefs({block});  // a block id used before shows this drawing, not an old one
    return *inserted;
}

Status DetachXref(Database& db, std::wstring_view name)
{
    const auto block = BlockNamed(db, name);
    // An ordinary block of that name is answered like a missing one, so it is never erased here.
    if (!block || !IsXrefBlock(*block))
        return Status::KeyNotFound;
    auto table = db.OpenForRead<SymbolTable>(db.BlockTableId());
    // The ids are copied, so the table need not stay open while the blocks are walked.
    const ObjectIdList spaces = table ? table->Records() : ObjectIdList{};
    table.Close();
    for (ObjectId spaceId : spaces) {
        auto space = OpenForRead<BlockRecord>(spaceId);
        // Also a copy: erasing references below cannot disturb the list being walked.
        const ObjectIdList entities = space ? space->EntityIds() : ObjectIdList{};
        space.Close();
        for (ObjectId id : entities) {
            auto reference = OpenForRead<BlockReference>(id);
            // Entities that do not open as block references are passed over, as are references to
            // other blocks.
            if (!reference || reference->BlockRecordId() != *block)
                continue;
            // The read access ends before the same entity is opened for write.
            reference.Close();
            if (auto erased = OpenForWrite<BlockReference>(id))
                (void)erased->Erase();
        }
    }
    // The block goes last, when its references have been dealt with.
    auto record = OpenForWrite<BlockRecord>(*block);
    return record ? record->Erase() : record.status();
}

}  // namespace host
