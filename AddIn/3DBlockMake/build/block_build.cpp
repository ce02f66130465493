/*
 * Runs the block-making command from selection to finished attributes. Command3DBC01 collects the
 * entities and a base point, BuildEquipmentBlock moves copies of them into a new definition and
 * replaces the originals with one reference, and StampEquipmentBlock then writes the data onto
 * that reference. Stamping needs the finished reference, because it reads the connection points
 * back out of its definition. The module state supplies the master table path and receives the new
 * current block, while the palette supplies height, elevation and floor.
 */
#include "AddIn/3DBlockMake/build/block_build.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/build/attribute_items.h"
#include "AddIn/3DBlockMake/build/size_tables.h"
#include "AddIn/3DBlockMake/entities/entity_ops.h"
#include "AddIn/3DBlockMake/palette/block_create_dialog.h"
#include "AddIn/3DBlockMake/palette/palette_commands.h"
#include "AddIn/3DBlockMake/points/point_record.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/blocks.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace block3d {

namespace {

// DXF class names that may go into a block, compared exactly. INSERT is not among them, so block
// references never pass this filter.
constexpr std::array<std::wstring_view, 18> kBlockKinds = {
    L"3DSOLID", L"BODY",  L"LWPOLYLINE", L"POLYLINE", L"ARC",   L"CIRCLE",
    L"ELLIPSE", L"LINE",  L"RAY",        L"SPLINE",   L"XLINE", L"3DFACE",
    L"MLINE",   L"POINT", L"REGION",     L"SHAPE",    L"SOLID", L"TRACE"};

void Say(unsigned textId)
{
    (void)host::ShowMessageBox({}, BlockText(textId), L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

bool IsReference(host::ObjectId id)
{
    return static_cast<bool>(host::OpenForRead<host::BlockReference>(id));
}

bool IsBlockKind(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return false;
    const std::wstring_view name = entity->Class().DxfName();
    return std::find(kBlockKinds.begin(), kBlockKinds.end(), name) != kBlockKinds.end();
}

// The kept entities of the selection; nullopt after a message (or a cancelled selection).
std::optional<host::ObjectIdList> SelectEntities()
{
    host::SelectionPrompts prompts{.select = BlockText(text::kSelectPrompt), .remove = L""};
    host::SelectionSetName name{};
    if (host::SelectionGet(L":$", nullptr, nullptr, nullptr, name, &prompts) !=
        host::Status::Normal)
        return std::nullopt;
    const host::ObjectIdList selected = host::SelectionSet(name).Ids();
    // all_of is true for an empty range, so without the empty test a selection of nothing would
    // get the message about blocks instead of the one about an empty selection.
    if (!selected.empty() && std::all_of(selected.begin(), selected.end(), IsReference)) {
        Say(text::kBlocksRefused);
        return std::nullopt;
    }
    host::ObjectIdList kept;
    // In a mixed selection the unlisted kinds are dropped without a message: a line picked
    // together with a block reference leaves just the line.
    std::copy_if(selected.begin(), selected.end(), std::back_inserter(kept), IsBlockKind);
    if (kept.empty()) {
        Say(text::kNothingSelected);
        return std::nullopt;
    }
    return kept;
}

// The entities stay highlighted while the prompt is open, and the highlight is taken off before
// the answer is looked at, so it goes away on a cancel too. Any status other than Normal gives the
// origin as base point.
host::Point3d AskBasePoint(const host::ObjectIdList& entities)
{
    for (host::ObjectId id : entities)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
    const auto answer = host::PromptPoint({.prompt = BlockText(text::kBasePrompt)});
    for (host::ObjectId id : entities)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
    return answer.status == host::Status::Normal ? answer.value : host::Point3d{};
}

// The connection points inside the block's definition, in definition order.
std::vector<std::pair<PointValues, double>> BlockPoints(host::ObjectId reference)
{
    std::vector<std::pair<PointValues, double>> points;
    host::ObjectId definition;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        definition = opened->BlockRecordId();
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return points;
    for (host::ObjectId id : block->EntityIds()) {
        double z = 0.0;
        if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            if (!host::EqualCaseless(point->Layer(), kConnectLayer))
                continue;
            // This is the height inside the definition, where the base point is the origin, so it
            // does not depend on where the reference stands.
            z = point->Position().z;
        } else {
            continue;
        }
        // A point without a readable record still takes a place with blank values, which keeps the
        // numbering in step with the points of the definition.
        points.emplace_back(ReadPointRecord(id).value_or(BlankPointValues()), z);
    }
    return points;
}

// SNN<k> for each point whose nozzle has a prefix: new numbers from the main plug-in, asked once
// per distinct nozzle for as many as the points that have it.
void SetNozzleNumbers(host::StringList& record, const std::vector<std::wstring>& nozzles)
{
    (void)ReadSizeTables();
    // A vector keeps the nozzles in the order they first appear. The texts A, B, A give (A, 2) and
    // (B, 1), so the export is called once for two numbers and once for one.
    std::vector<std::pair<std::wstring, int>> distinct;
    for (const std::wstring& nozzle : nozzles) {
        auto found = std::find_if(distinct.begin(), distinct.end(),
                                  [&](const auto& entry) { return entry.first == nozzle; });
        if (found == distinct.end())
            distinct.emplace_back(nozzle, 1);
        else
            ++found->second;
    }
    const auto next = kxaddin::MainExportAs<kxaddin::exports::DataIndexNozzleNumberFn>(
        L"KXAddinDataIndexNozzleNumber");
    host::StringList numbers;
    for (const auto& [nozzle, count] : distinct) {
        // The prefixes come from the pairs ReadSizeTables has just filled; its returned sizes are
        // not needed here, but the call has to come first.
        const std::wstring prefix = NozzlePrefixOf(nozzle);
        if (prefix.empty() || next == nullptr)
            continue;
        host::StringList made;
        (void)next(prefix.c_str(), count, 0, &made);
        numbers.insert(numbers.end(), made.begin(), made.end());
    }
    // The nozzle list has one entry per connection point, empty ones included, so k + 1 is the
    // same number as in the point's SPP item. If point 2 has no prefix, points 1 and 3 get SNN1
    // and SNN3.
    for (std::size_t k = 0; k < nozzles.size(); ++k) {
        const std::wstring prefix = NozzlePrefixOf(nozzles[k]);
        if (prefix.empty())
            continue;
        // The hyphen keeps prefix N from taking a number such as NA-1. A number is removed from
        // the pool once used, so two points with the same nozzle get different ones.
        const auto found = std::find_if(numbers.begin(), numbers.end(), [&](const std::wstring& n) {
            return n.starts_with(prefix + L"-");
        });
        if (found == numbers.end())
            continue;
        const std::wstring number = TrimmedNumber(*found);
        numbers.erase(found);
        const std::wstring id = host::Format(L"SNN%d", static_cast<int>(k + 1));
        SetItem(record, id, number, id + host::Format(L"|%s|6|1|99|1|", number));
    }
}

}  // namespace

host::ObjectId BuildEquipmentBlock(const host::ObjectIdList& entities, const host::Point3d& base)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    wchar_t name[256] = L"KK";
    if (ApiComn_SpaceBlockName(name, 4) != 0)
        return {};
    auto definition = std::make_unique<host::BlockRecord>(name);
    // With base (100, 200, 0) a corner at (150, 200, 0) moves to (50, 0, 0) in the definition; the
    // reference inserted at the base shows it at its old place.
    const host::Matrix3d toOrigin = host::Matrix3d::Translation(host::Point3d{} - base);
    std::vector<std::unique_ptr<host::Entity>> clones;
    for (host::ObjectId id : entities) {
        auto source = host::OpenForRead<host::Entity>(id);
        if (!source)
            continue;
        std::unique_ptr<host::DbObject> copy = source->Clone();
        auto* entity = dynamic_cast<host::Entity*>(copy.get());
        // Until the cast has succeeded the copy is still owned by its first pointer, which deletes
        // it on this exit. Afterwards ownership passes to the clones list.
        if (entity == nullptr)
            continue;
        (void)entity->TransformBy(toOrigin);
        (void)copy.release();
        clones.emplace_back(entity);
    }
    // The definition gets its id by joining the block table. The inner scope closes the table
    // before the definition is opened to receive the clones.
    host::ObjectId definitionId;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return {};
        auto added = table->Add(std::move(definition));
        if (!added)
            return {};
        definitionId = *added;
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(definitionId);
        for (auto& clone : clones)
            (void)block->AppendEntity(std::move(clone));
    }
    (void)KxComn_createLayer(kEquipmentLayer, nullptr);
    auto reference = std::make_unique<host::BlockReference>(base, definitionId);
    (void)reference->SetLayer(kEquipmentLayer);
    (void)reference->SetLinetype(L"ByLayer");
    (void)reference->SetLineWeight(host::LineWeight::ByLayer);
    (void)reference->SetColorIndex(256);
    host::ObjectId referenceId;
    // On failure the unique_ptr still owns the reference and deletes it, and the source entities
    // have not been touched.
    if (KxComn_addEntity(reference.get(), &referenceId) != 0)
        return {};
    (void)reference.release();  // the drawing owns it now
    // The originals go last, once the reference that replaces them is in the drawing.
    for (host::ObjectId id : entities)
        (void)RuleComn_eraseAll(id);
    return referenceId;
}

void StampEquipmentBlock(host::ObjectId reference, const host::Point3d& base)
{
    WriteEquipmentLink(reference);
    const std::wstring& master = State().masterTablePath;
    // Without a master table the block carries just the link; without a palette it also keeps the
    // master's attributes as they are.
    if (master.empty())
        return;
    WriteMasterAttributes(reference, master);
    CBlockCreateDlg* palette = Palette();
    if (palette == nullptr)
        return;
    CAttributeData attributes;
    // Holds the record just written from the master. The edits below are made on this copy and
    // reach the reference in the single append at the end.
    host::StringList record;
    (void)attributes.GetExtensionElementData(reference, record);
    const std::wstring height = palette->Item(block_dialog::kHeight).Text();
    const std::wstring elevation = palette->Item(block_dialog::kElevation).Text();
    const std::wstring floor = palette->Item(block_dialog::kFloor).Text();
    // The empty fallback means a height is stored only if the master record already has an S401
    // item.
    SetItem(record, L"S401", height, L"");
    if (!elevation.empty()) {
        const std::wstring el = TrimmedNumber(elevation);
        SetItem(record, L"SELV", el, host::Format(L"SELV|%s|6|1|99|1|", el));
        // Elevation less height: 3500 with a height of 1000 gives 2500.
        const std::wstring below =
            TrimmedNumber(KxComn_RealFormat(host::WtoF(elevation) - host::WtoF(height), 0, 1));
        SetItem(record, L"SELD", below, host::Format(L"SELD|%s|6|1|99|1|", below));
    }
    if (!floor.empty())
        SetItem(record, L"SFLN", floor, host::Format(L"SFLN|%s|2|1|99|1|", floor));
    // The palette's height replaces the z of the base point: base (100, 200, 50) with height 2500
    // moves the reference to (100, 200, 2500). The write handle closes with this statement, before
    // BlockPoints opens the same reference for reading.
    if (auto moved = host::OpenForWrite<host::BlockReference>(reference))
        (void)moved->SetPosition({base.x, base.y, host::WtoF(height)});
    std::vector<std::wstring> nozzles;
    int number = 0;
    for (const auto& [values, z] : BlockPoints(reference)) {
        const ConnectionCondition condition = ConditionOf(++number, values, z);
        const std::wstring id = host::Format(L"SPP%d", number);
        SetItem(record, id, condition.value, condition.item);
        nozzles.push_back(condition.nozzle);
    }
    // Runs after the loop because the numbers are requested per nozzle with the total count of its
    // points.
    SetNozzleNumbers(record, nozzles);
    SetItem(record, L"S3DK", L"1", L"S3DK|1|6|1|99|1|");
    (void)ApiComn_appendAttributesArray(reference, kxcomn::kAttributeApp, &record, true);
}

void Command3DBC01()
{
    const std::optional<host::ObjectIdList> entities = SelectEntities();
    if (!entities)
        return;
    const host::Point3d base = AskBasePoint(*entities);
    // Cleared before the build, so a failed build leaves no current block; a selection that ended
    // without entities has returned earlier and keeps the previous one.
    State().currentBlock = host::ObjectId{};
    const host::ObjectId reference = BuildEquipmentBlock(*entities, base);
    if (reference.IsNull())
        return;
    State().currentBlock = reference;
    StampEquipmentBlock(reference, base);
}

}  // namespace block3d
