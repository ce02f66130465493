// Copying part block definitions, exploding part references and their transforms.
#include "kxcomn/data/detail/part_blocks_state.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

namespace {

using namespace kxcomn::detail;

// Gives an empty string when the record can't be opened; the linetype step of
// TakeCurrentProperties tests for that.
std::wstring RecordName(host::ObjectId id)
{
    auto record = host::OpenForRead<host::SymbolRecord>(id);
    return record ? record->Name() : std::wstring();
}

// The fallback serves both a variable the drawing lacks and one whose value doesn't read as an
// integer.
int HeaderInt(const host::Database& db, const wchar_t* name, int fallback)
{
    if (auto v = db.HeaderVar(name))
        return host::IntOf(v->value).value_or(fallback);
    return fallback;
}

// Code-layer members ("1" single-line, "2" double-line) take the drawing's current properties.
void TakeCurrentProperties(host::Entity& e, const host::Database& db, bool slimDoubleLine)
{
    // Both tests come before SetLayer, which overwrites the code layer they read; the choice of
    // linetype and line weight further down relies on their results.
    const bool single = host::EqualCaseless(e.Layer(), L"1");
    const bool twin = host::EqualCaseless(e.Layer(), L"2");
    if (!single && !twin)
        return;
    e.SetLayer(RecordName(db.CurrentLayer()));
    const int colour = HeaderInt(db, L"CECOLOR", 256);
    // A colour outside 0 to 256 is not applied, and the clone keeps its own.
    if (colour >= 0 && colour <= 256)
        e.SetColorIndex(colour);
    if (single) {
        const std::wstring linetype = RecordName(db.CurrentLinetype());
        if (!linetype.empty())
            e.SetLinetype(linetype);
        const int weight = HeaderInt(db, L"CELWEIGHT", -1);
        if (host::IsValidLineWeight(weight))
            e.SetLineWeight(static_cast<host::LineWeight>(weight));
    } else {
        // Double-line members are drawn continuous whatever the current linetype is; only
        // single-line members follow CELTYPE's counterpart in the drawing.
        e.SetLinetype(L"CONTINUOUS");
        const int weight = slimDoubleLine ? 0 : static_cast<int>(gblComn_lineWeight);
        if (host::IsValidLineWeight(weight))
            e.SetLineWeight(static_cast<host::LineWeight>(weight));
    }
}

int CopyBlock(host::ObjectId source, const wchar_t* newName, host::ObjectId* newId, int flag,
              bool withoutTexts)
{
    if (newName == nullptr)
        return 1;
    // The ids and the origin are copied out so that the source block is closed again before its
    // entities are opened and the block table is written.
    host::ObjectIdList ids;
    auto origin = host::Point3d::kOrigin;
    {
        auto block = host::OpenForRead<host::BlockRecord>(source);
        if (!block)
            return 1;
        ids = block->EntityIds();
        origin = block->Origin();
    }
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    std::vector<std::unique_ptr<host::Entity>> clones;
    for (const auto& id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (withoutTexts && host::Cast<host::Text>(entity.get()) != nullptr)
            continue;
        auto copy = entity->Clone();
        auto* clone = host::Cast<host::Entity>(copy.get());
        if (clone == nullptr)
            continue;
        // Ownership moves to the typed pointer only after the cast has succeeded; on a failed
        // cast, copy still owns the object and frees it.
        copy.release();
        clones.emplace_back(clone);
        if (flag != 0)
            TakeCurrentProperties(*clone, *db, withoutTexts);
    }
    // Tested before the block table is touched, so an empty source leaves no new record behind.
    if (ids.empty())
        return 1;
    host::ObjectId added;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return 1;
        auto record = std::make_unique<host::BlockRecord>(newName);
        // The members keep their block coordinates, so the copy needs the same origin for a
        // reference to it to place them where the source would.
        record->SetOrigin(origin);
        auto result = table->Add(std::move(record));
        if (!result)
            return 1;
        added = *result;
    }
    auto block = host::OpenForWrite<host::BlockRecord>(added);
    if (!block)
        return 1;
    for (auto& clone : clones)
        (void)block->AppendEntity(std::move(clone));
    if (newId != nullptr)
        *newId = added;
    return 0;
}

// Replaces a reference by transformed clones of its block's entities, put into the reference's own
// owner. The checks up to the deep clone leave the drawing as it was; from the erase on, a failure
// leaves a partly finished result.
int Explode(host::ObjectId referenceId, int explodeNested, int depth)
{
    // The outermost call has depth 0, so nesting is followed down to depth 64; a reference reached
    // at depth 65 stays a reference and counts as success.
    if (depth > 64)
        return 0;
    host::Matrix3d transform;
    host::ObjectId blockId, ownerId;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(referenceId);
        if (!reference) {
            // Tells an object that exists but is no writable block reference (-2) from an id that
            // can't be opened at all (-1).
            auto any = host::OpenForRead<host::DbObject>(referenceId);
            return any ? -2 : -1;
        }
        // Unequal scales, such as 2, 1, 1, are refused here, before anything is changed.
        if (!reference->BlockTransform().IsUniScaledOrtho())
            return -3;
        transform = reference->BlockTransform();
        blockId = reference->BlockRecordId();
        ownerId = reference->OwnerId();
    }
    host::ObjectIdList ids;
    {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            return -4;
        ids = block->EntityIds();
    }
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -7;
    host::IdMapping mapping;
    if (db->DeepCloneObjects(ids, ownerId, mapping) != host::Status::Ok)
        return -7;
    // Erased only once the clones exist, so that a failed deep clone does not lose the part.
    if (auto reference = host::OpenForWrite<host::BlockReference>(referenceId))
        reference->Erase();
    std::vector<host::ObjectId> nested;
    for (const auto& pair : mapping.Pairs()) {
        if (!pair.isCloned || !pair.isPrimary)
            continue;
        auto clone = host::OpenForWrite<host::Entity>(pair.value);
        if (!clone)
            return -8;
        if (auto* inner = host::Cast<host::BlockReference>(clone.get())) {
            // Without nested exploding, an inner part gets an anonymous block of its own instead
            // of sharing the one it was cloned with. CopyBlock carries over entities and origin
            // but not the part record, so the name is written again. If the copy fails, the
            // reference keeps the shared block.
            if (explodeNested == 0) {
                std::wstring partName;
                bool recorded = false;
                if (auto innerBlock = host::OpenForRead<host::BlockRecord>(inner->BlockRecordId()))
                    recorded = RecordedPartName(*innerBlock, partName);
                host::ObjectId copyId;
                if (recorded && CopyBlock(inner->BlockRecordId(), L"*U", &copyId, 0, false) == 0) {
                    if (auto copy = host::OpenForWrite<host::BlockRecord>(copyId))
                        WritePartName(*copy, partName);
                    inner->SetBlockRecordId(copyId);
                }
            } else {
                nested.push_back(pair.value);
            }
        }
        // Inner references are moved too, before they are exploded themselves: with an outer shift
        // of 100 and an inner one of 10, the inner reference ends at 110, and its own transform
        // then places its members correctly.
        clone->TransformBy(transform);
    }
    // Run after the loop because Explode opens each reference for writing again, and the loop
    // still holds it open. The results are dropped: an inner reference refused for its scale stays
    // a reference, and the outer call still returns 0.
    for (const auto& id : nested)
        Explode(id, explodeNested, depth + 1);
    return 0;
}

}  // namespace

extern "C" {

int KxComn_Copy_Block(host::ObjectId source, const wchar_t* newName, host::ObjectId* newId,
                      int flag)
{
    return host::Guarded(1, [&] { return CopyBlock(source, newName, newId, flag, false); });
}

int KxComn_Copy_Block2(host::ObjectId source, const wchar_t* newName, host::ObjectId* newId,
                       int flag)
{
    // Texts are left out whatever flag is; the line weight 0 for layer "2" takes effect only with
    // a non-zero flag.
    return host::Guarded(1, [&] { return CopyBlock(source, newName, newId, flag, true); });
}

int KxComn_Explode(host::ObjectId reference, int explodeNested, int refresh)
{
    return host::Guarded(-1, [&] {
        const int result = Explode(reference, explodeNested, 0);
        // One refresh after the whole recursion, and none when the outer explode failed.
        if (result == 0 && refresh != 0)
            RefreshGraphics();
        return result;
    });
}

int KxComn_GetTransformMatrix(host::ObjectId reference, host::Matrix3d* matrix)
{
    return host::Guarded(-1, [&] {
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        if (!ref || matrix == nullptr)
            return -1;
        *matrix = ref->BlockTransform();
        return 0;
    });
}

}  // extern "C"
