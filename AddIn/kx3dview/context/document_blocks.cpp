// 3D blocks in the separate 3D document.
#include "AddIn/kx3dview/context/document_blocks.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/record_routines.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/material.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cstdio>
#include <optional>

namespace kx3d {

namespace {

// Puts 3D entities into the plan database and keeps matching copies in a separate 3D document,
// when one is open. A plan block is given a name carrying the plan's identity while it is cloned,
// and the same name later finds its copy for further references or for erasing. The public
// functions look up both documents first, then hold a WorkIn3dDocument while they change the 3D
// one. Clones made from plan references are finished by FinishCopies, whereas CloneIntoDocument
// only applies the caller's transform.
constexpr wchar_t k3dBlockMark[] = L"_KX_3D";
constexpr std::size_t kHandleStart = 6;  // a 3D block's name from its seventh character on

// The 3D document made current and locked for writing for the scope; the document current
// before is made current again after.
class WorkIn3dDocument {
public:
    explicit WorkIn3dDocument(host::Document& doc)
        : m_previous(host::DocumentManager::Get().Current()), m_doc(doc)
    {
        (void)host::DocumentManager::Get().SetCurrent(doc, false);
        // The lock is taken after the switch and, in the destructor, released before the switch
        // back. It is optional so that the destructor can drop it at that exact point.
        m_lock.emplace(doc);
    }
    ~WorkIn3dDocument()
    {
        m_lock.reset();
        // Nothing is switched back when there was no current document or the 3D document was
        // already current.
        if (m_previous != nullptr && m_previous != &m_doc)
            (void)host::DocumentManager::Get().SetCurrent(*m_previous, false);
    }
    WorkIn3dDocument(const WorkIn3dDocument&) = delete;
    WorkIn3dDocument& operator=(const WorkIn3dDocument&) = delete;

private:
    host::Document* m_previous;
    host::Document& m_doc;
    std::optional<host::DocumentLock> m_lock;
};

// A block definition renamed for the time of a copy, its own name given back at the end.
class RenamedForCopy {
public:
    RenamedForCopy(host::ObjectId block, const std::wstring& name, const std::wstring& copyName)
        : m_block(block), m_name(name)
    {
        // The record is open only inside this statement, so it is closed again before the clone
        // reads the block. If the rename fails, m_renamed stays false and the destructor leaves
        // the name alone.
        if (auto record = host::OpenForWrite<host::BlockRecord>(block))
            m_renamed = record->SetName(copyName) == host::Status::Ok;
    }
    ~RenamedForCopy()
    {
        if (!m_renamed)
            return;
        if (auto record = host::OpenForWrite<host::BlockRecord>(m_block))
            (void)record->SetName(m_name);
    }
    RenamedForCopy(const RenamedForCopy&) = delete;
    RenamedForCopy& operator=(const RenamedForCopy&) = delete;

private:
    host::ObjectId m_block;
    std::wstring m_name;
    bool m_renamed = false;
};

// Call this before WorkIn3dDocument is constructed. The fallback is the current document, which
// would by then be the 3D document itself.
host::Document* PlanDocumentOf(const C3dPartContext& context)
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    if (context.database != nullptr) {
        if (host::Document* doc = documents.Of(*context.database))
            return doc;
    }
    return documents.Current();
}

// An unreadable block table and an unknown name both come back as nullopt, so callers can't tell
// them apart.
std::optional<host::ObjectId> BlockNamed(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
}

// The copy target in the 3D document: the copy of the block under construction, else model
// space.
std::optional<host::ObjectId> CopyTarget(const C3dPartContext& context, host::Database& target,
                                         const host::Document& plan)
{
    if (context.blockName.empty())
        return target.ModelSpaceId();
    // Gives nullopt when the block under construction has no copy in the 3D document yet; the
    // callers then return false instead of falling back to model space.
    return BlockNamed(target, CopyBlockName(context.blockName, plan));
}

// The part name (its block name) of the plan part whose handle a 3D block name carries.
std::wstring PlanPartNameOf(host::Database& db, const std::wstring& blockName)
{
    // A name of six characters or fewer has no handle part; for _KX_3D1A2F the text passed on is
    // 1A2F. Only the length is tested, not the mark. An empty result makes FinishCopies write no
    // KX_ELEMENT record.
    if (blockName.size() <= kHandleStart)
        return {};
    const auto handle = host::Handle::FromText(blockName.substr(kHandleStart));
    if (!handle)
        return {};
    auto id = db.IdFromHandle(*handle);
    if (!id)
        return {};
    auto part = host::OpenForRead<host::BlockReference>(*id);
    return part ? part->BlockName() : std::wstring();
}

// Entities set to ByBlock take colour, line weight and linetype from the reference that shows
// them. The ids are gathered first so that the block record is closed before its entities are
// opened for writing.
void NormaliseToByBlock(host::ObjectId block)
{
    host::ObjectIdList entities;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        entities = record->EntityIds();
    for (host::ObjectId id : entities) {
        if (auto entity = host::OpenForWrite<host::Entity>(id)) {
            (void)entity->SetColor(host::Color::ByBlock());
            (void)entity->SetLineWeight(host::LineWeight::ByBlock);
            (void)entity->SetLinetype(L"ByBlock");
        }
    }
}

// Thaws and turns on the layer of the copy in the 3D document.
void ShowLayerOf(host::Database& db, host::ObjectId copy)
{
    std::wstring layerName;
    if (auto entity = host::OpenForRead<host::Entity>(copy))
        layerName = entity->Layer();
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return;
    auto id = table->GetId(layerName);
    // Closes the table before the layer record is opened for writing.
    table.Close();
    if (!id)
        return;
    if (auto layer = host::OpenForWrite<host::LayerRecord>(*id)) {
        if (layer->IsFrozen())
            (void)layer->SetFrozen(false);
        if (layer->IsOff())
            (void)layer->SetOff(false);
    }
}

// What a first copy's clones get: KX_ELEMENT on the copy block, the GL move, the layer shown.
void FinishCopies(host::Database& target, const host::IdMapping& mapping,
                  const std::wstring& partName, const host::Vector3d& offset,
                  host::ObjectId* copy)
{
    for (const host::IdPair& pair : mapping.Pairs()) {
        // Only the objects the clone was asked for are handled, not the definitions and records
        // that came along with them.
        if (!pair.isPrimary || !pair.isCloned)
            continue;
        host::ObjectId block;
        {
            // This scope closes the reference before ShowLayerOf opens the same entity again.
            auto reference = host::OpenForWrite<host::BlockReference>(pair.value);
            // Only references whose block name holds the mark are moved by the GL offset and
            // reported through copy. Other clones stay where they were cloned and just get their
            // layer shown.
            if (reference && reference->BlockName().find(k3dBlockMark) != std::wstring::npos) {
                block = reference->ReferencedBlockId();
                (void)reference->TransformBy(host::Matrix3d::Translation(offset));
                if (copy != nullptr)
                    *copy = pair.value;
            }
        }
        if (!block.IsNull() && !partName.empty())
            (void)SetRecordOnObject(block, kElementApp, {partName}, true);
        ShowLayerOf(target, pair.value);
    }
}

// Erases every reference of the block, each layer's frozen and locked state given back after.
bool EraseReferencesOf(host::ObjectId block)
{
    host::ObjectIdList references;
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return false;
        // The ids are taken out and the record closed before erasing, since erasing references
        // changes the list being walked.
        references = record->BlockReferenceIds();
    }
    for (host::ObjectId id : references) {
        host::ObjectId layerId;
        if (auto reference = host::OpenForRead<host::Entity>(id))
            layerId = reference->LayerId();
        bool frozen = false, locked = false;
        // Each opening of the layer ends before the reference is opened for writing. The layer has
        // to be unlocked by then, because entities on a locked layer can't be modified.
        if (auto layer = host::OpenForWrite<host::LayerRecord>(layerId)) {
            frozen = layer->IsFrozen();
            locked = layer->IsLocked();
            if (frozen)
                (void)layer->SetFrozen(false);
            if (locked)
                (void)layer->SetLocked(false);
        }
        if (auto reference = host::OpenForWrite<host::Entity>(id))
            (void)reference->Erase();
        if (frozen || locked) {
            if (auto layer = host::OpenForWrite<host::LayerRecord>(layerId)) {
                (void)layer->SetFrozen(frozen);
                (void)layer->SetLocked(locked);
            }
        }
    }
    // True means the block could be read, even if it had no references or an erase was refused.
    return true;
}

}  // namespace

// One shared, writable instance: what a caller sets here stays in force for later
// AppendToBuildTarget calls until it is changed.
InsulationLook& CurrentInsulationLook()
{
    static InsulationLook look;
    return look;
}

std::wstring CopyBlockName(const std::wstring& name, const host::Document& plan)
{
    // The identity is written in hexadecimal, so block _KX_3D1A2F of a plan with identity 92
    // becomes _KX_3D1A2F_5c. Blocks of the same name from two plans stay apart, and the mark is
    // still in the name for the searches that look for it.
    return host::Format(L"%s_%lx", name, PlanDocumentIdentity(plan));
}

host::Vector3d GroundOffset(const host::Database& db)
{
    const host::SummaryInfo info = db.GetSummaryInfo();
    // The first GL key decides, whatever its case. "0,0,1500" gives (0, 0, 1500), while "1500"
    // yields only one number and so gives the default vector.
    for (const auto& [key, value] : info.custom) {
        if (!host::EqualCaseless(key, L"GL"))
            continue;
        double x = 0, y = 0, z = 0;
        if (std::swscanf(value.c_str(), L"%lf,%lf,%lf", &x, &y, &z) == 3)
            return {x, y, z};
        return {};
    }
    return {};
}

// Takes ownership of the entity, including when it fails. A false result doesn't mean the plan is
// unchanged: once the entity is appended, a missing copy target or a failed clone also returns
// false and leaves it in place.
bool AppendToBuildTarget(C3dPartContext& context, std::unique_ptr<host::Entity> entity,
                         host::ObjectId* copy, host::ObjectId* appendedId)
{
    if (context.database == nullptr || entity == nullptr)
        return false;
    host::Database& db = *context.database;
    const bool inBlock = !context.blockName.empty();
    const std::optional<host::ObjectId> targetId =
        inBlock ? BlockNamed(db, context.blockName) : db.ModelSpaceId();
    if (!targetId)
        return false;
    if (inBlock) {
        (void)entity->SetColor(host::Color::ByBlock());
        if (!context.layerName.empty())
            (void)entity->SetLayer(context.layerName);
        (void)entity->SetLinetype(L"ByBlock");
        (void)entity->SetLineWeight(host::LineWeight::ByBlock);
    }
    const Mode& mode = ModeState();
    const InsulationLook& look = CurrentInsulationLook();
    // Runs after the ByBlock settings so that the insulation colour replaces them. An index
    // outside 1 to 255 sets the material only and keeps the earlier colour.
    if ((mode.conversionMode == 1 || mode.conversionMode == 2) && mode.insulationPass != 0 &&
        !look.materialName.empty()) {
        if (auto material = host::FindMaterial(db, look.materialName)) {
            (void)entity->SetMaterialId(*material);
            if (look.colourIndex >= 1 && look.colourIndex <= 255)
                (void)entity->SetColorIndex(look.colourIndex);
        }
    }
    // The scope below closes the target block record before the database is cloned from.
    host::ObjectId appended;
    {
        auto target = host::OpenForWrite<host::BlockRecord>(*targetId);
        if (!target)
            return false;
        auto added = target->AppendEntity(std::move(entity));
        if (!added)
            return false;
        appended = *added;
    }
    // Set before any work on the 3D document, so the caller has the plan id even if the copy
    // fails.
    if (appendedId != nullptr)
        *appendedId = appended;
    host::ObjectId block;
    std::wstring blockName;
    // For an entity that is not a block reference, block stays null, and the rename and part name
    // are skipped.
    if (auto reference = host::OpenForRead<host::BlockReference>(appended)) {
        block = reference->ReferencedBlockId();
        blockName = reference->BlockName();
    }
    // Done before the clone, so the copied definition has the ByBlock settings too.
    if (!inBlock && !block.IsNull())
        NormaliseToByBlock(block);

    host::Document* separate = OpenSeparate3dDocument();
    host::Document* plan = PlanDocumentOf(context);
    if (separate == nullptr || plan == nullptr || separate == plan)
        return true;
    // Declared before the WorkIn3dDocument below and so destroyed after it: the previous document
    // is current again when the block gets its own name back.
    std::optional<RenamedForCopy> renamed;
    std::wstring partName;
    if (!block.IsNull()) {
        // The rename must come before the clone, which brings the definition over under its name
        // at that moment. The part lookup keeps using the saved plan name.
        renamed.emplace(block, blockName, CopyBlockName(blockName, *plan));
        partName = PlanPartNameOf(db, blockName);
    }
    host::Database& target = separate->GetDatabase();
    const std::optional<host::ObjectId> copyTarget = CopyTarget(context, target, *plan);
    if (!copyTarget)
        return false;
    const WorkIn3dDocument working(*separate);
    host::IdMapping mapping;
    if (db.WblockCloneObjects({appended}, *copyTarget, mapping, host::DuplicateRecords::Ignore) !=
        host::Status::Ok)
        return false;
    FinishCopies(target, mapping, partName, GroundOffset(db), copy);
    return true;
}

namespace {

// Copy3dReferenceToDocument with the 3D document already made current by the caller.
bool CopyReferenceWhileIn3d(C3dPartContext& context, host::ObjectId referenceId,
                            host::ObjectId* copy, host::Document& separate, host::Document& plan)
{
    host::ObjectId block;
    std::wstring blockName;
    host::Point3d position;
    host::Database* source = nullptr;
    {
        // Everything needed is read in this scope, so the reference is closed before its block is
        // renamed and cloned.
        auto reference = host::OpenForRead<host::BlockReference>(referenceId);
        if (!reference)
            return false;
        block = reference->ReferencedBlockId();
        blockName = reference->BlockName();
        position = reference->Position();
        source = reference->GetDatabase();
    }
    if (source == nullptr)
        return false;
    const std::wstring copyName = CopyBlockName(blockName, plan);
    const RenamedForCopy renamed(block, blockName, copyName);
    const std::wstring partName = PlanPartNameOf(*source, blockName);
    host::Database& target = separate.GetDatabase();
    const std::optional<host::ObjectId> copyTarget = CopyTarget(context, target, plan);
    if (!copyTarget)
        return false;
    const host::Vector3d offset = GroundOffset(*source);
    // The copy name decides the route. If it is not found, the reference is cloned together with
    // its definition; if it is, only a new reference is added and the definition is not copied
    // again.
    const std::optional<host::ObjectId> copyBlock = BlockNamed(target, copyName);
    if (!copyBlock) {
        host::IdMapping mapping;
        if (source->WblockCloneObjects({referenceId}, *copyTarget, mapping,
                                       host::DuplicateRecords::Ignore) != host::Status::Ok)
            return false;
        FinishCopies(target, mapping, partName, offset, copy);
        return true;
    }
    // The copy block is there: one more reference of it, at the plan position plus GL.
    host::ObjectIdList references;
    if (auto record = host::OpenForRead<host::BlockRecord>(*copyBlock))
        references = record->BlockReferenceIds();
    // The new reference is modelled on an existing one, so a definition without references offers
    // nothing to clone.
    if (references.empty())
        return false;
    std::unique_ptr<host::DbObject> cloned;
    if (auto first = host::OpenForRead<host::BlockReference>(references.front()))
        cloned = first->Clone();
    // If the cast fails, cloned still owns the object and frees it on return.
    auto* another = cloned != nullptr ? host::Cast<host::BlockReference>(cloned.get()) : nullptr;
    if (another == nullptr)
        return false;
    (void)another->SetPosition(position + offset);
    // Ownership passes from cloned to entity, so the release has to follow directly or both would
    // delete the same object. The position is set outright, not added to the first reference's:
    // (1000, 2000, 0) with GL (0, 0, 1500) gives (1000, 2000, 1500).
    std::unique_ptr<host::Entity> entity(another);
    (void)cloned.release();
    auto space = host::OpenForWrite<host::BlockRecord>(target.ModelSpaceId());
    if (space) {
        if (auto added = space->AppendEntity(std::move(entity)); added && copy != nullptr)
            *copy = *added;
    }
    return false;
}

}  // namespace

bool Copy3dReferenceToDocument(C3dPartContext& context, host::ObjectId referenceId,
                               host::ObjectId* copy)
{
    host::Document* separate = OpenSeparate3dDocument();
    host::Document* plan = PlanDocumentOf(context);
    // Without a separate 3D document there is nothing to copy, which counts as success.
    if (separate == nullptr || plan == nullptr || separate == plan)
        return true;
    const WorkIn3dDocument working(*separate);
    return CopyReferenceWhileIn3d(context, referenceId, copy, *separate, *plan);
}

void Copy3dReferencesToDocument(C3dPartContext& context, const host::ObjectIdList& references)
{
    host::Document* separate = OpenSeparate3dDocument();
    host::Document* plan = PlanDocumentOf(context);
    if (references.empty() || separate == nullptr || plan == nullptr || separate == plan)
        return;
    // One change of the current document for the list: each change has every module's document
    // reactors look over the whole drawing made current.
    const WorkIn3dDocument working(*separate);
    // A reference that can't be copied doesn't stop the ones after it, and the caller isn't told.
    for (const host::ObjectId& id : references)
        (void)CopyReferenceWhileIn3d(context, id, nullptr, *separate, *plan);
}

// Block names are kept as they are and no GL offset is added, so the transform has to contain
// whatever move the caller wants.
void CloneIntoDocument(const host::Database& source, const host::ObjectIdList& ids,
                       const host::Matrix3d& transform)
{
    host::Document* separate = OpenSeparate3dDocument();
    if (separate == nullptr || ids.empty())
        return;
    host::Database& target = separate->GetDatabase();
    const WorkIn3dDocument working(*separate);
    host::IdMapping mapping;
    if (source.WblockCloneObjects(ids, target.ModelSpaceId(), mapping,
                                  host::DuplicateRecords::Ignore) != host::Status::Ok)
        return;
    for (const host::IdPair& pair : mapping.Pairs()) {
        if (!pair.isPrimary || !pair.isCloned)
            continue;
        // Only the requested objects are transformed; moving the contents of definitions cloned
        // with them would shift those a second time.
        if (auto entity = host::OpenForWrite<host::Entity>(pair.value))
            (void)entity->TransformBy(transform);
    }
}

void EraseAll3dFromDocument(C3dPartContext&)
{
    host::Document* separate = OpenSeparate3dDocument();
    if (separate == nullptr)
        return;
    host::Database& target = separate->GetDatabase();
    const WorkIn3dDocument working(*separate);
    // The ids are collected up front because the loop erases from the same model space.
    host::ObjectIdList entities;
    if (auto space = host::OpenForRead<host::BlockRecord>(target.ModelSpaceId()))
        entities = space->EntityIds();
    bool erased = false;
    for (host::ObjectId id : entities) {
        host::ObjectId block;
        {
            auto reference = host::OpenForWrite<host::BlockReference>(id);
            // The mark is the only test, so copies from all plans are erased, not just those of
            // one.
            if (!reference || reference->BlockName().find(k3dBlockMark) == std::wstring::npos)
                continue;
            block = reference->ReferencedBlockId();
            // Erase stands left of the || on purpose: the other way round, the first success would
            // short-circuit the remaining erases.
            erased = reference->Erase() == host::Status::Ok || erased;
        }
        // The definition goes after its reference, which the scope above has closed by now.
        if (auto record = host::OpenForWrite<host::BlockRecord>(block))
            (void)record->Erase();
    }
    if (erased) {
        separate->Regen();
        separate->UpdateDisplay();
    }
}

// Erases references only and leaves the definitions in both databases. If the plan block is not
// found, it returns false before touching the 3D document; a missing copy block also gives false,
// but by then the plan's references are gone.
bool Erase3dBlockReferences(C3dPartContext& context, const std::wstring& name)
{
    if (context.database == nullptr)
        return false;
    const std::optional<host::ObjectId> block = BlockNamed(*context.database, name);
    if (!block || !EraseReferencesOf(*block))
        return false;
    host::Document* separate = OpenSeparate3dDocument();
    host::Document* plan = PlanDocumentOf(context);
    if (separate == nullptr || plan == nullptr || separate == plan)
        return true;
    const WorkIn3dDocument working(*separate);
    const std::optional<host::ObjectId> copyBlock =
        BlockNamed(separate->GetDatabase(), CopyBlockName(name, *plan));
    return copyBlock && EraseReferencesOf(*copyBlock);
}

// For handle 1A2F this clears _KX_3D1A2F_H and then _KX_3D1A2F, each in the plan and in the 3D
// document. The first result is dropped, so a part without an _H block can still return true.
bool Remove3dBlocksOfPart(host::Database& db, const std::wstring& handle)
{
    C3dPartContext context(&db);
    (void)Erase3dBlockReferences(context, k3dBlockMark + handle + L"_H");
    return Erase3dBlockReferences(context, k3dBlockMark + handle);
}

}  // namespace kx3d
