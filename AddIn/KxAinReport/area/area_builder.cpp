/*
 * Builds areas as block references: a block definition receives a label, a closed outline and a
 * hatch, and a reference to it goes into the drawing. BuildArea keeps the points in drawing
 * coordinates and tries to write the kind's attributes; BuildRoomArea stores the points relative
 * to the label point and applies a transform to the reference. ChosenAreaKind takes the name and
 * colour from the shared area state and works out the attribute file. Neither builder creates the
 * area layer, so EnsureAreaLayer belongs before them.
 */
#include "AddIn/KxAinReport/area/area_builder.h"

#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/area/area_geometry.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "AddIn/KxAinReport/area/area_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"

#include <array>
#include <memory>

namespace kxreport {

namespace {

using CreateTextFn = void (*)(host::Entity**, host::Point3d, const wchar_t*, double, int, double,
                              double, bool) noexcept;

constexpr wchar_t kAreaBase[] = L"KUKAKU";
constexpr int kAreaNameWidth = 6;
constexpr wchar_t kContinuous[] = L"CONTINUOUS";

std::optional<std::wstring> UniqueAreaName()
{
    // ApiComn_SpaceBlockName changes the name in place, so the base goes into a larger, zeroed
    // buffer. The copy runs to the end of the constant's array and takes the terminator along.
    std::array<wchar_t, 64> name{};
    std::copy(std::begin(kAreaBase), std::end(kAreaBase), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), kAreaNameWidth) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

void StyleAreaEntity(host::Entity& entity, const wchar_t* layer, int colour)
{
    (void)entity.SetLayer(layer);
    (void)entity.SetLinetype(kContinuous);
    (void)entity.SetLineWeight(host::LineWeight::W000);
    (void)entity.SetColorIndex(colour);
}

double CurrentTextWidthFactor(host::Database& db)
{
    if (auto style = host::OpenForRead<host::TextStyleRecord>(db.CurrentTextStyle()))
        return style->WidthFactor();
    // Without a readable current style the label gets the neutral width factor.
    return 1.0;
}

// The kind name as a single-line text above the label point, made by the main plug-in; null
// when its export is missing.
std::unique_ptr<host::Entity> AreaLabel(host::Database& db, const host::Point3d& labelPoint,
                                        const std::wstring& kind)
{
    const auto create = kxaddin::MainExportAs<CreateTextFn>(L"KXAddinCreateText");
    if (create == nullptr)
        return nullptr;
    host::Entity* text = nullptr;
    // The offset of 20 is fixed, while the height follows the global scale: at a scale of 100 the
    // text is 200 high.
    const host::Point3d at(labelPoint.x, labelPoint.y + 20.0, 0.0);
    create(&text, at, kind.c_str(), 0.0, 7, 2.0 * KxComn_GetGlobalScale(),
           CurrentTextWidthFactor(db), true);
    std::unique_ptr<host::Entity> label(text);
    if (label) {
        StyleAreaEntity(*label, kReportCheckLayer, 256);
    }
    return label;
}

std::unique_ptr<host::Polyline> AreaOutline(const std::vector<host::Point3d>& points, int colour)
{
    auto outline = std::make_unique<host::Polyline>();
    // Inserting at the current vertex count keeps the points in order. Their z is dropped, and
    // SetClosed supplies the edge from the last vertex back to the first.
    for (const host::Point3d& p : points)
        (void)outline->AddVertexAt(outline->NumVerts(), host::Point2d(p.x, p.y));
    (void)outline->SetClosed(true);
    StyleAreaEntity(*outline, kAreaLayer, colour);
    return outline;
}

std::unique_ptr<host::Hatch> AreaHatch(const std::vector<host::Point3d>& points, int colour)
{
    // The hatch is not associative: it keeps its own loop and does not follow later changes to the
    // outline.
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetNormal(host::Vector3d(0, 0, 1));
    (void)hatch->SetElevation(0.0);
    (void)hatch->SetAssociative(false);
    (void)hatch->SetHatchStyle(0);
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, L"ANSI31");
    (void)hatch->SetPatternScale(100.0);
    std::vector<host::Point2d> loop;
    for (const host::Point3d& p : points)
        loop.emplace_back(p.x, p.y);
    // One zero bulge per vertex makes the edges straight. If the loop is refused, the hatch is
    // freed and the builders go on without it.
    if (hatch->AppendLoop(host::hatch_loop::kExternal | host::hatch_loop::kPolyline, loop,
                          std::vector<double>(loop.size(), 0.0)) != host::Status::Ok)
        return nullptr;
    (void)hatch->EvaluateHatch();
    StyleAreaEntity(*hatch, kAreaLayer, colour);
    return hatch;
}

}  // namespace

std::optional<AreaKind> ChosenAreaKind()
{
    const AreaState& state = Areas();
    // The negative test comes before the cast, because -1 would turn into a huge unsigned index.
    // With three names the valid choices are 0 to 2.
    if (state.kindNames.empty() || state.chosenKind < 0 ||
        static_cast<std::size_t>(state.chosenKind) >= state.kindNames.size())
        return std::nullopt;
    AreaKind kind;
    kind.name = state.kindNames[static_cast<std::size_t>(state.chosenKind)];
    kind.colour = KindColour({state.kindNames, state.kindColours}, state.chosenKind);
    // Without a system folder the file name stays empty; WriteKindAttributes then returns -1, and
    // BuildArea keeps the area all the same.
    if (const auto folder = SystemFolder())
        kind.attributeFile = KindAttributeFile(*folder, kind.name);
    return kind;
}

void EnsureAreaLayer()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto layers = db->OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!layers || layers->GetId(kAreaLayer))
        return;
    // The read handle has to be closed before the same table is opened for writing.
    layers.Close();
    auto writable = db->OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (writable)
        (void)writable->Add(std::make_unique<host::LayerRecord>(kAreaLayer));
}

int WriteKindAttributes(host::ObjectId area, const std::wstring& attributeFile)
{
    if (attributeFile.empty())
        return -1;
    CAttributeData attributes;
    attributes.InitData(0);
    if (attributes.ReadData2(attributeFile, 0) != 0 || attributes.m_attTable.empty())
        return -1;
    // WriteData fills lists that WriteDataFree has to release, so the outcome is kept in a
    // variable and nothing returns between the two calls. Only the first list is written to the
    // area.
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    int result = -1;
    if (!lists.empty() && lists.front() != nullptr && !lists.front()->empty())
        result = hostutil::WriteXDataStrings(area, L"KX_ATTR", *lists.front()) ==
                         hostutil::XDataWrite::Written
                     ? 0
                     : -1;
    (void)attributes.WriteDataFree(lists);
    return result;
}

int BuildArea(const std::vector<host::Point3d>& closedPoints, const AreaKind& kind,
              host::ObjectId& area)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || closedPoints.size() < 2)
        return -1;
    // This name serves to add the block record to the table; SetName with *U below then makes the
    // block an anonymous one.
    const auto name = UniqueAreaName();
    if (!name)
        return -1;
    host::ObjectId block;
    {
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto added = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return -1;
        block = *added;
    }
    // Inserted at the origin, so points inside the block equal drawing coordinates.
    auto reference = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        if (!definition)
            return -1;  // the reference is dropped unadded
        definition->SetName(L"*U");
        // Label and hatch are optional: a null pointer leaves that part out and the area is still
        // built.
        if (auto label = AreaLabel(*db, AreaLabelPoint(closedPoints), kind.name))
            (void)definition->AppendEntity(std::move(label));
        (void)definition->AppendEntity(AreaOutline(closedPoints, kind.colour));
        if (auto hatch = AreaHatch(closedPoints, kind.colour))
            (void)definition->AppendEntity(std::move(hatch));
    }
    StyleAreaEntity(*reference, kAreaLayer, kind.colour);
    host::ObjectId added;
    // The reference gives up its pointer here and must not be used afterwards; the later steps
    // work with the id in added.
    if (ApiComn_AddEntity(reference.release(), &added) != 0)
        return -1;
    (void)WriteKindAttributes(added, kind.attributeFile);
    // Both ids are set before the KX_ELEMENT step, so they name the new reference even when that
    // step makes the result -1.
    area = added;
    Areas().lastArea = added;
    // A second unique name goes on the block definition, whereas the KX_ATTR data above belongs to
    // the reference.
    const auto elementName = UniqueAreaName();
    if (!elementName)
        return -1;
    if (hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {*elementName}) !=
        hostutil::XDataWrite::Written)
        return -1;
    return 0;
}

// Takes the kind as a name and a colour, writes no KX_ATTR record and leaves lastArea in the
// shared state alone, unlike BuildArea.
int BuildRoomArea(const std::vector<host::Point3d>& closedPoints, const std::wstring& kindName,
                  int colour, const host::Matrix3d& transform, host::ObjectId& area)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || closedPoints.size() < 2)
        return -1;
    const auto name = UniqueAreaName();
    if (!name)
        return -1;
    const host::Point3d labelPoint = AreaLabelPoint(closedPoints);
    std::vector<host::Point3d> moved;
    // With the label point at (500, 300) a vertex at (700, 300) is stored as (200, 0). The
    // reference inserted at (500, 300) brings it back to its place before the transform is
    // applied.
    for (const host::Point3d& p : closedPoints)
        moved.emplace_back(p.x - labelPoint.x, p.y - labelPoint.y, 0.0);
    host::ObjectId block;
    {
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto added = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return -1;
        block = *added;
    }
    // A failure past this point takes the new block away again.
    auto dropBlock = [&block] {
        // Opens the record anew, so it may be called only after the scope that fills the
        // definition has closed it.
        if (auto definition = host::OpenForWrite<host::BlockRecord>(block))
            (void)definition->Erase();
        return -1;
    };
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        if (!definition)
            return -1;
        definition->SetName(L"*U");
        // The block's origin is the label point, so the text itself sits at (0, 20) inside the
        // block.
        if (auto label = AreaLabel(*db, host::Point3d(0, 0, 0), kindName))
            (void)definition->AppendEntity(std::move(label));
        (void)definition->AppendEntity(AreaOutline(moved, colour));
        if (auto hatch = AreaHatch(moved, colour))
            (void)definition->AppendEntity(std::move(hatch));
    }
    auto reference = std::make_unique<host::BlockReference>(labelPoint, block);
    StyleAreaEntity(*reference, kAreaLayer, colour);
    (void)reference->TransformBy(transform);
    host::ObjectId added;
    if (ApiComn_AddEntity(reference.release(), &added) != 0)
        return dropBlock();
    const auto elementName = UniqueAreaName();
    if (!elementName || hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {*elementName}) !=
                            hostutil::XDataWrite::Written) {
        (void)RuleComn_eraseAll(added);
        return -1;
    }
    // Set as the last step, so after a failure the caller's id is unchanged.
    area = added;
    return 0;
}

}  // namespace kxreport
