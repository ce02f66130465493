/*
 * Builds an extruded solid from each usable box record and places it in model space through a
 * block. A record's texts are parsed to numbers, the profile becomes a region, and the extruded
 * body is set in the object's axes before its block is made. The first record of a group keeps its
 * reference and gets the attributes; the next ones are copied into its block and their own block
 * and reference erased. A record is compared only with the group before it, so the records of one
 * object must be adjacent in the box list.
 */
#include "AddIn/KXIfc/import/box_solids.h"

#include "AddIn/KXIfc/import/box_records.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/placement_system.h"
#include "AddIn/KXIfc/ui/progress_window.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>

namespace kxifc {

namespace box_solid_steps {

// Reads comma-separated numbers up to the first field that is not one: "3500,0,0,1" gives four
// numbers, "5,,1" only the 5, and an empty text none. Callers therefore check the size before they
// index.
std::vector<double> Numbers(const std::wstring& text)
{
    std::vector<double> numbers;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t comma = text.find(L',', from);
        if (comma == std::wstring::npos)
            comma = text.size();
        const std::wstring field = text.substr(from, comma - from);
        wchar_t* end = nullptr;
        const double value = std::wcstod(field.c_str(), &end);
        if (end == field.c_str())
            break;  // a field that is no number ends the list
        numbers.push_back(value);
        from = comma + 1;
    }
    return numbers;
}

// wcstod stops at the first character that cannot belong to a number, so "0,4,9" reads as 0, which
// Profile needs to recognise a polygon; a text without a number gives 0 too.
double Number(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

// Gives all three components or the fallback, never a mixture. Positions count from 0, so the
// direction in "d,x,y,z" is at 1 and needs four numbers.
host::Vector3d VectorAt(const std::vector<double>& n, std::size_t at, host::Vector3d fallback)
{
    if (n.size() < at + 3)
        return fallback;
    return {n[at], n[at + 1], n[at + 2]};
}

// The profile region of fields 1 and 2; none skips the record.
std::optional<host::SolidRegion> Profile(const host::StringList& record,
                                         const std::vector<host::Point3d>& store)
{
    // The two leading numbers pick the shape: 600 and 300 a rectangle, 0 and 150 a circle of
    // radius 150, 0 and 0 a polygon, since "0,4,9" in both fields reads as 0.
    const double a = Number(record[box_field::kProfileA]);
    const double b = Number(record[box_field::kProfileB]);
    if (a != 0 && b == 0)
        return std::nullopt;
    if (a == 0 && b != 0) {
        auto disc = host::SolidRegion::FromCircle(host::Point3d::kOrigin, {0, 0, 1}, b);
        return disc ? std::optional(std::move(disc).value()) : std::nullopt;
    }
    std::vector<host::Point3d> points;
    if (a != 0) {
        // Centred on the origin, with the first corner repeated to close the chain: 600 by 300
        // runs from -300,-150 to 300,150.
        points = {{-a / 2, -b / 2, 0},
                  {a / 2, -b / 2, 0},
                  {a / 2, b / 2, 0},
                  {-a / 2, b / 2, 0},
                  {-a / 2, -b / 2, 0}};
    } else {
        // The end is exclusive: "0,4,9" takes points 4 to 8 and needs at least 9 points in the
        // store.
        const std::vector<double> range = Numbers(record[box_field::kProfileA]);
        if (range.size() != 3 || range[1] < 0 || range[2] > static_cast<double>(store.size()) ||
            range[1] >= range[2])
            return std::nullopt;  // a range outside the store is never read
        points.assign(store.begin() + static_cast<std::ptrdiff_t>(range[1]),
                      store.begin() + static_cast<std::ptrdiff_t>(range[2]));
    }
    auto chain = host::SolidRegion::FromClosedChain(points);
    return chain ? std::optional(std::move(chain).value()) : std::nullopt;
}

// Finds the layer or adds it; one already in the drawing keeps its colour. Boxes without a surface
// colour are coloured by layer, so they show the index given here to a new _IFC_OTHER.
host::ObjectId LayerFor(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForWrite<host::LayerTable>(db.LayerTableId());
    if (!table)
        return {};
    if (auto found = table->GetId(name))
        return *found;
    auto layer = std::make_unique<host::LayerRecord>(name);
    std::wstring upper = name;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    if (upper == L"_IFC_OTHER")
        (void)layer->SetColor(host::Color::FromIndex(2));
    auto added = table->Add(std::move(layer));
    return added ? *added : host::ObjectId{};
}

// A null id tells the caller to skip the box. The table handle ends with the inner scope, before
// the extended data is written to the new block.
host::ObjectId NewAnonymousBlock(host::Database& db)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return {};
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return {};
        block = *added;
    }
    (void)hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {L"IFC_:_;_*_3D"});
    return block;
}

std::wstring FormatG(double value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%g", value);
    return buffer;
}

// The first record of EquipmentBox.csv with the box's values, and the group key entry.
void WriteAttributeRecord(host::ObjectId reference, const host::StringList& record, double z,
                          double depth)
{
    CAttributeData data;
    data.m_dScale = 1.0;
    data.m_dHeight = 0.0;
    const std::wstring table = ImportSystemFolder() + L"\\IFC\\EquipmentBox.csv";
    (void)data.ReadData2(table, 0);
    kxcomn::StringListArray lists;
    (void)data.WriteData(data.m_attTable, lists);
    // A copy, because the lists are freed on the next line while the items are still changed
    // below.
    host::StringList items = lists.empty() ? host::StringList{} : *lists.front();
    data.WriteDataFree(lists);
    if (items.empty()) {
        // ReadData2 says nothing of a missing or empty table.
        kxcomn::WarnDataOnce(table + L": no attribute record (missing, empty or not readable); "
                                     L"the boxes take the record 0|EquipmentBox|1.00| and carry no "
                                     L"size or height attribute, only their IFC group key");
        items.push_back(L"0|EquipmentBox|1.00|");
    }
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L"S401", FormatG(z)},
        {L"SSL0", record[box_field::kProfileA]},
        {L"SSW0", record[box_field::kProfileB]},
        {L"SSH0", FormatG(depth)}};
    for (const auto& [id, value] : values)
        (void)data.SetAtAtt(&items, std::wstring(id) + L"|", value);
    items.push_back(L"$IFC|" + record[box_field::kGroupKey] + L"|6|0|99|0|");
    // The leading number of the first item counts the items after it, so it is written last, once
    // the group entry is in: the fallback record plus that entry starts with
    // "1|EquipmentBox|1.00|".
    const std::size_t bar = items.front().find(L'|');
    items.front() = std::to_wstring(items.size() - 1) +
                    (bar == std::wstring::npos ? L"|" : items.front().substr(bar));
    (void)hostutil::WriteXDataStrings(reference, kxcomn::kAttributeApp, items);
}

// Copies rather than moves: the originals stay until EraseWithBlock removes them. Coordinates are
// taken over unchanged, so the copies follow the placement of the target block's reference.
void MoveBlockInto(host::ObjectId from, host::ObjectId into)
{
    auto source = host::OpenForWrite<host::BlockRecord>(from);
    auto target = host::OpenForWrite<host::BlockRecord>(into);
    if (!source || !target)
        return;
    for (const host::ObjectId id : source->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        // Release comes before the new pointer is made, so the entity has one owner at a time; a
        // clone that is no entity is still deleted by copy.
        if (auto* e = dynamic_cast<host::Entity*>(copy.get())) {
            (void)copy.release();
            (void)target->AppendEntity(std::unique_ptr<host::Entity>(e));
        }
    }
}

void EraseWithBlock(host::ObjectId reference, host::ObjectId block)
{
    if (auto r = host::OpenForWrite<host::Entity>(reference))
        (void)r->Erase();
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return;
    for (const host::ObjectId id : record->EntityIds())
        if (auto e = host::OpenForWrite<host::Entity>(id))
            (void)e->Erase();
    (void)record->Erase();
}

}  // namespace box_solid_steps

host::Color BoxRecordColor(double red, double green, double blue)
{
    if (red == -1 || green == -1 || blue == -1)
        return host::Color::ByLayer();
    double rgb[3] = {red, green, blue};
    int whole[3];
    for (int n = 0; n < 3; ++n) {
        // Fractions 0.2, 0.4, 0.6 become 51, 102, 153: 0.2 * 255 + 0.5 is 51.5, and the cast cuts
        // it. Values of 1 and above count as already being on the 0-255 scale.
        if (rgb[n] > 0 && rgb[n] < 1)
            rgb[n] = rgb[n] * 255 + 0.5;
        whole[n] = static_cast<int>(rgb[n]);
    }
    if (whole[0] <= 1 && whole[1] <= 1 && whole[2] <= 1)
        return host::Color::FromIndex(7);
    if (whole[0] >= 254 && whole[1] >= 254 && whole[2] >= 254)
        return host::Color::FromIndex(7);
    // Clamped before the cast, which would otherwise wrap: 300 would become 44 instead of 255.
    const auto byte = [](int v) {
        return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    return host::Color::FromRgb(byte(whole[0]), byte(whole[1]), byte(whole[2]));
}

std::wstring CleanLayerName(std::wstring_view name)
{
    static constexpr std::wstring_view kBanned = L"<>/\\\":;?*|,='";
    std::wstring out;
    for (const wchar_t c : name)
        if (kBanned.find(c) == std::wstring_view::npos)
            out += c;
    return out;
}

int MakeBoxSolids(host::Database& db, CProgressWnd* progress)
{
    using namespace box_solid_steps;
    ImportState& lists = ImportLists();
    int references = 0;
    std::wstring previousGroup;
    host::ObjectId groupBlock;
    if (progress)
        progress->SetText(L"箱型 オブジェクトを作成中.....");
    for (const host::StringList& record : lists.boxList) {
        if (progress)
            progress->StepIt();
        // The fields below are indexed without further checks, so a short record must be dropped
        // here.
        if (record.size() < box_field::kCount)
            continue;
        const std::vector<double> placement = Numbers(record[box_field::kPlacement]);
        if (placement.size() < 3)
            continue;
        const host::Point3d position{placement[0], placement[1], placement[2]};
        const std::optional<host::SolidRegion> profile = Profile(record, lists.profilePoints);
        if (!profile)
            continue;
        const std::vector<double> extrusion = Numbers(record[box_field::kExtrusion]);
        if (extrusion.empty())
            continue;
        const double depth = extrusion[0];
        auto model = host::SolidModel::Extrude(*profile, depth, 0.0);
        if (!model)
            continue;
        // Coloured by block, the solid shows the colour of the reference that inserts it.
        auto solid = std::make_unique<host::Solid3d>(std::move(model).value());
        (void)solid->SetColor(host::Color::ByBlock());
        const std::wstring layer = CleanLayerName(record[box_field::kLayer]);
        (void)LayerFor(db, layer);
        (void)solid->SetLayer(layer);
        // The order matters: the solid is first turned from the profile plane towards the
        // extrusion direction, then set at its placement in the object. The object's own placement
        // is left to the block reference.
        const std::vector<double> solidPlace = Numbers(record[box_field::kSolidPlacement]);
        (void)solid->TransformBy(host::Matrix3d::PlaneToWorld(VectorAt(extrusion, 1, {0, 0, 1})));
        if (solidPlace.size() >= 3)
            (void)solid->TransformBy(PlacementSystem({solidPlace[0], solidPlace[1], solidPlace[2]},
                                                     VectorAt(solidPlace, 3, {0, 0, 1}),
                                                     VectorAt(solidPlace, 6, {1, 0, 0})));
        // Made only once the solid exists, so a record with an unusable profile or extrusion
        // leaves no empty block.
        const host::ObjectId block = NewAnonymousBlock(db);
        if (block.IsNull())
            continue;
        {
            auto record3 = host::OpenForWrite<host::BlockRecord>(block);
            if (!record3 || !record3->AppendEntity(std::move(solid)))
                continue;
        }
        auto insert = std::make_unique<host::BlockReference>(position, block);
        (void)insert->SetColor(BoxRecordColor(Number(record[box_field::kRed]),
                                              Number(record[box_field::kGreen]),
                                              Number(record[box_field::kBlue])));
        (void)insert->SetLayer(layer);
        host::ObjectId reference;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            if (!space)
                continue;
            auto added = space->AppendEntity(std::move(insert));
            if (!added)
                continue;
            reference = *added;
        }
        const std::wstring& key = record[box_field::kGroupKey];
        // "G5,#120" gives "G5"; a key without a comma is taken whole.
        const std::wstring group = key.substr(0, key.find(L','));
        if (group != previousGroup || groupBlock.IsNull()) {
            previousGroup = group;
            groupBlock = block;
            // The turn is about the world origin and carries the insertion point along: a quarter
            // turn about Z takes 1000,0,0 to 0,1000,0. The position is therefore set again
            // afterwards.
            if (auto r = host::OpenForWrite<host::BlockReference>(reference)) {
                (void)r->TransformBy(PlacementSystem(host::Point3d::kOrigin,
                                                     VectorAt(placement, 3, {0, 0, 1}),
                                                     VectorAt(placement, 6, {1, 0, 0})));
                (void)r->SetPosition(position);
            }
            if (auto b = host::OpenForWrite<host::BlockRecord>(block)) {
                // Keeps the number of the anonymous name: *U12 becomes IFC_12.
                std::wstring name = b->Name();
                if (name.starts_with(L"*U"))
                    (void)b->SetName(L"IFC_" + name.substr(2));
            }
            WriteAttributeRecord(reference, record, position.z, depth);
            ++references;
        } else {
            // The solid already lies in the object's axes, so it fits the group block as it is;
            // the reference just made for it is dropped and not counted.
            MoveBlockInto(block, groupBlock);
            EraseWithBlock(reference, block);
        }
    }
    // Polygon records index the point store, so the two are emptied together.
    lists.boxList.clear();
    lists.profilePoints.clear();
    host::Regen();
    return references;
}

}  // namespace kxifc
