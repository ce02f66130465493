// Block-reference reads, unique id lists, duplicates of part blocks and the layer fixes.
#include "tarvo/common/routines/block_routines.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/purge.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <array>
#include <memory>

// Reads block references, keeps id lists free of repeats, duplicates placed parts and tidies
// layers. The duplicate is the central piece: the source reference is cloned in memory, its
// definition copied, the clone pointed at that copy and placed, and the attributes are added last.
// Objects are opened in short scopes and closed before dependent ones are changed, and ids carry
// the results from one step to the next.
double KxceComn_GetBlockRotation(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference ? reference->RotationRad() : 0.0;
}

int KxceComn_GetBlockDefId(host::ObjectId id, host::ObjectId& definition)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    definition = reference ? reference->BlockRecordId() : host::ObjectId{};
    return reference ? 0 : -1;
}

void KxceComn_AddIdUniqueBlock(host::ObjectIdList& ids, host::ObjectId id)
{
    // Checked before the definitions: otherwise an id already listed could also replace an earlier
    // reference to the same definition and stand in the list twice.
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
        return;
    host::ObjectId definition;
    if (KxceComn_GetBlockDefId(id, definition) == 0)
        for (host::ObjectId& listed : ids) {
            host::ObjectId listedDefinition;
            if (KxceComn_GetBlockDefId(listed, listedDefinition) == 0 &&
                listedDefinition == definition) {
                // With A1 and B1 listed, adding B2 of the same definition as B1 gives A1, B2: the
                // list keeps its length and order, and the newest reference stands for the
                // definition.
                listed = id;
                return;
            }
        }
    // Also reached by an id that is no block reference, as it has no definition to compare.
    ids.push_back(id);
}

void KxceComn_AppendUniqueIds(host::ObjectIdList& ids, const host::ObjectIdList& more)
{
    // The test runs against the growing list, so repeats within more are dropped too.
    for (const host::ObjectId id : more)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
}

int KxceComn_FixBlockLayers(host::ObjectId id)
{
    // The ids and the layer name are copied out in a scope of their own, so the reference and its
    // definition are closed before the members are opened for writing and the block is refreshed.
    host::ObjectIdList members;
    std::wstring ownLayer;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return -1;
        ownLayer = reference->Layer();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return -1;
        members = block->EntityIds();
    }
    for (const host::ObjectId member : members) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        // The members belong to the definition, so the change shows in every reference to it. A
        // member that does not open is passed over and the result is still 0.
        if (entity && (entity->Layer() == L"0" ||
                       host::CompareCaseless(entity->Layer(), ownLayer) == 0))
            hostutil::SetEntityLayer(*entity, KXPRIMARY_LAYER);  // made when the drawing lacks it
    }
    (void)RuleComn_blockRefresh(id);
    PipeComn_UpdateDisplay();
    return 0;
}

namespace tarvo {
namespace {

// The extended data a duplicate of a part keeps.
constexpr std::array<const wchar_t*, 4> kDuplicatedApps{kxcomn::kLinkApp, kxcomn::kAttributeApp,
                                                       L"KX_REPORT", kPlaneLinkApp};

// The clone keeps only the duplicated applications' data of the source.
void KeepDuplicatedData(host::Entity& clone, const host::Entity& source)
{
    // A list holding just the 1001 name entry removes that application's data. All of it is
    // cleared first; the kept applications are then filled again from the source.
    for (const std::wstring& app : clone.XDataApplications())
        (void)clone.SetXData(host::CodedList{{1001, app}});
    for (const wchar_t* app : kDuplicatedApps)
        if (host::CodedList data = source.XData(app); !data.empty())
            (void)clone.SetXData(std::move(data));
}

// Takes back a copied definition when a later step fails, so that no unused block stays in the
// drawing.
void EraseBlock(host::ObjectId block)
{
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
}

// Copies of the source's attributes appended to the placed copy.
void CopyAttributes(const host::ObjectIdList& attributes, host::ObjectId copy)
{
    auto placed = host::OpenForWrite<host::BlockReference>(copy);
    if (!placed)
        return;
    for (const host::ObjectId attributeId : attributes) {
        auto attribute = host::OpenForRead<host::Attribute>(attributeId);
        if (!attribute)
            continue;
        std::unique_ptr<host::DbObject> clone = attribute->Clone();
        // Tested while clone still owns the object, so one of another type is freed on the way
        // out. Only after that does ownership pass to the attribute pointer.
        if (host::Cast<host::Attribute>(clone.get()) == nullptr)
            continue;
        (void)placed->AppendAttribute(
            std::unique_ptr<host::Attribute>(static_cast<host::Attribute*>(clone.release())));
    }
}

}  // namespace
}  // namespace tarvo

// Until the definition is copied nothing has been added to the drawing and a failure can simply
// return null. After that, each failure exit erases the copied definition first.
host::ObjectId KxceComn_DuplicatePartBlock(host::ObjectId id)
{
    std::unique_ptr<host::DbObject> clone;
    host::ObjectId definition;
    host::ObjectIdList attributes;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return {};
        definition = reference->BlockRecordId();
        clone = reference->Clone();
        auto* cloned = host::Cast<host::BlockReference>(clone.get());
        if (cloned == nullptr)
            return {};
        tarvo::KeepDuplicatedData(*cloned, *reference);
        attributes = reference->AttributeIds();
    }
    // Placed parts have anonymous blocks: the name that counts is the part name they record. The
    // copy is the same part: its anonymous definition records that name, which placing it keeps.
    const std::wstring partName = tarvo::HidePartName(id);
    host::ObjectId copiedDefinition;
    if (KxComn_Copy_Block(definition, L"*U", &copiedDefinition, 0) != 0 ||
        copiedDefinition.IsNull())
        return {};
    if (hostutil::WriteXDataStrings(copiedDefinition, kKxElementApp, {partName}) !=
        hostutil::XDataWrite::Written) {
        tarvo::EraseBlock(copiedDefinition);
        return {};
    }
    // The cast is sound because the clone's type was checked when it was made; clone keeps the
    // ownership.
    auto* cloned = static_cast<host::BlockReference*>(clone.get());
    host::ObjectId added;
    // The clone still refers to the source's definition. It is switched to the copy before it is
    // added, so the placed reference does not share the source's block.
    const int placed = cloned->SetBlockRecordId(copiedDefinition) == host::Status::Ok
                           ? RuleComn_addEntity(cloned, &added)
                           : -1;
    // Placed, the drawing owns the clone; otherwise it is still ours.
    if (placed == 0)
        (void)clone.release();
    if (placed != 0) {
        tarvo::EraseBlock(copiedDefinition);
        return {};
    }
    // Needs the id of the placed copy, hence last. An attribute that cannot be cloned is left out
    // and the copy is still returned.
    tarvo::CopyAttributes(attributes, added);
    return added;
}

host::ObjectId KxceComn_DuplicatePartBlockAs(host::ObjectId id, bool visible,
                                             const host::Point3d* position)
{
    const host::ObjectId copy = KxceComn_DuplicatePartBlock(id);
    auto reference = host::OpenForWrite<host::BlockReference>(copy);
    if (!reference)
        return copy;
    (void)reference->SetVisible(visible);
    // Worked out before SetPosition, as afterwards the difference would be zero. From (10, 0) to
    // (25, 5) the attributes move by (15, 5).
    const host::Matrix3d move = host::Matrix3d::Translation(
        position != nullptr ? *position - reference->Position() : host::Vector3d{});
    if (position != nullptr)
        (void)reference->SetPosition(*position);
    const host::ObjectIdList attributes = reference->AttributeIds();
    // The attribute ids were read first, because the reference is not used after closing; each
    // attribute is then opened by itself.
    reference.Close();
    for (const host::ObjectId attributeId : attributes)
        if (auto attribute = host::OpenForWrite<host::Attribute>(attributeId)) {
            (void)attribute->SetVisible(visible);
            // Attributes have their own drawing coordinates and do not follow SetPosition, so they
            // are moved by the same shift.
            if (position != nullptr)
                (void)attribute->TransformBy(move);
        }
    return copy;
}

// Erases layers, whatever its name suggests. Names the table lacks are skipped, and a layer that
// does not open or refuses to be erased is not counted.
int KxceComn_FindLayerIds(const host::StringList& layerNames)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    host::ObjectIdList layers;
    // The table is open for this statement only, so it is closed again before the layer records
    // are erased.
    if (auto table = host::OpenForRead<host::SymbolTable>(db->LayerTableId()))
        for (const std::wstring& name : layerNames)
            if (auto found = table->GetId(name); found)
                layers.push_back(*found);
    int erased = 0;
    for (const host::ObjectId layer : host::Unreferenced(*db, layers))
        if (auto record = host::OpenForWrite<host::SymbolRecord>(layer);
            record && record->Erase() == host::Status::Ok)
            ++erased;
    return erased;
}
