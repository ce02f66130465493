// Pipe route pieces and pipe parts made for add-ins.
#include "tarvo/addin/pipe_create.h"

#include "tarvo/addin/pipe_create_records.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/path_components.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/route_mark_piece.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/fittings/part_view_reload.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tarvo::addin {
namespace {

// Start and end this close in plan: the piece stands upright and becomes a riser.
constexpr double kUprightTolerance = 0.1;
constexpr int kColourByLayer = 256;
constexpr wchar_t kRiserCode[] = L"01";
constexpr wchar_t kRiserPrefix[] = L"RBS";
constexpr wchar_t kPartPrefix[] = L"RBRD";

// The working drawing's current layer, colour, linetype and line weight, given back on every
// path out of the call: the pipe palette made them current for its route, and a call that makes
// pieces for an add-in leaves them so.
class CurrentPropertiesGuard {
public:
    CurrentPropertiesGuard()
    {
        if (host::Database* db = host::WorkingDatabase())
            for (std::size_t i = 0; i < kNames.size(); ++i)
                m_saved[i] = db->HeaderVar(kNames[i]);
    }
    ~CurrentPropertiesGuard()
    {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return;
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (m_saved[i])
                (void)db->SetHeaderVar(kNames[i], *m_saved[i]);
    }
    CurrentPropertiesGuard(const CurrentPropertiesGuard&) = delete;
    CurrentPropertiesGuard& operator=(const CurrentPropertiesGuard&) = delete;

private:
    static constexpr std::array<const wchar_t*, 4> kNames = {L"CLAYER", L"CECOLOR", L"CELTYPE",
                                                             L"CELWEIGHT"};
    std::array<std::optional<host::CodedValue>, 4> m_saved;
};

host::Point3d Flat(const host::Point3d& point)
{
    return host::Point3d(point.x, point.y, 0.0);
}

std::wstring StemOf(const std::wstring& path)
{
    return host::SplitPath(path).baseName;
}

// The product table beside the route attribute table (".csv" made ".pro"): the fields of its
// product row after the two title lines, read by field, so that a row short of its fields takes
// none from the rows after it; empty when it cannot be read or its row is short, which the
// profile reader says naming the file and line.
host::StringList ProductFields(const std::wstring& table)
{
    const host::PathParts parts = host::SplitPath(table);
    const std::wstring product =
        host::MakePath({parts.drive, parts.folder, parts.baseName, L".pro"});
    host::StringList fields;
    if (!tarvo::duct::ReadProductProfile(product, fields))
        fields.clear();
    return fields;
}

double PipeDiameter(const std::wstring& material, const std::wstring& size)
{
    std::wstring drawing;
    double diameter = 0.0;
    if (PipeComn_ReadMaterialTable(drawing, diameter, material, size, nullptr, nullptr) != 0)
        return 0.0;
    return diameter;
}

// KX_LINK and KX_ATTR of the route attribute table on the piece; nothing when its template has no
// items.
void WriteRouteRecords(const std::wstring& table, const PipeRun& run, bool upright,
                       host::ObjectId piece)
{
    host::StringList attributes;
    if (KxceComn_LoadPartAttributes(table, attributes) != 0)
        return;
    RouteLinkParts link;
    KxComn_SplitProduct(link.productKey, 1, table.c_str(), nullptr, 2);
    link.productFields = ProductFields(table);
    link.material = run.material;
    link.lineWidth = static_cast<int>(gblComn_lineWeight);
    link.doubleLine = run.doubleLine;
    RouteAttributeValues values;
    values.height = run.height;
    values.size = run.size;
    values.material = run.material;
    values.lineWeight = KxComn_GetCurLineWeight();
    values.linetype = KxComn_GetCurCeltype();
    values.startHeight = run.start.z;
    values.endHeight = run.end.z;
    values.length3d = run.start.DistanceTo(run.end);
    values.vertical = upright;
    values.tableName = StemOf(table);
    values.diameter = PipeDiameter(run.material, run.size);
    WriteRouteAttributes(attributes, values);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kLinkApp, {RouteLinkElement(link)});
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attributes);
}

// The layer and colour of the table's folder in the route-layer table, on the piece with the
// route line width; a folder without a row keeps the piece's layer and takes colour ByLayer.
void PutOnRouteLayer(const std::wstring& table, host::ObjectId piece)
{
    if (!CPipeView_Exists()) {
        (void)ShowPipeViewOnce();
        KxComn_SetCurLayer(L"0", 1);
    }
    if (!CPipeView_Exists())
        return;
    const host::PathParts parts = host::SplitPath(table);
    std::wstring layer;
    int colour = kColourByLayer;
    if (CPipeView_FindRouteLayer(parts.drive + parts.folder, layer, colour) != 0) {
        layer.clear();
        colour = kColourByLayer;
    }
    KxComn_ExChangeProperties(piece, layer.c_str(), L"CONTINUOUS",
                              static_cast<int>(gblComn_lineWeight), colour, 0, 0);
}

// The riser that takes the upright piece's place; the null id when none could be made.
host::ObjectId RiserFor(const PipeRun& run, host::ObjectId piece)
{
    host::ObjectId riser;
    const double lower = std::min(run.start.z, run.end.z);
    const double upper = std::max(run.start.z, run.end.z);
    if (PipeComn_InsertSpecialPart(CPipeRoot(), Flat(run.start), piece, lower, upper, kRiserCode,
                                   &riser, false, nullptr, kRiserPrefix) != 0)
        return {};
    return riser;
}

void Erase(host::ObjectId id)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->Erase();
}

std::optional<host::ObjectId> BlockNamed(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
}

std::wstring CurrentLayerName()
{
    host::Database* db = host::WorkingDatabase();
    const auto value = db != nullptr ? db->HeaderVar(L"CLAYER") : std::nullopt;
    return value ? host::TextOf(value->value).value_or(L"0") : L"0";
}

// The block's entities on the current layer go to layer "0": the part stands on its own layer.
void MoveOffCurrentLayer(host::ObjectId block)
{
    const std::wstring current = CurrentLayerName();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return;
    for (const host::ObjectId id : record->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(id);
            entity && host::EqualCaseless(entity->Layer(), current))
            (void)entity->SetLayer(L"0");
}

// The table of a part: a path of the parts library as it stands (the standard-parts folder), or
// one below the route-part index folder.
std::optional<std::wstring> PartTablePath(const std::wstring& table)
{
    if (const auto inParts = PathInsideFolder(tarvo::project::StandardPartsFolder(), table);
        inParts && *inParts == table)
        return inParts;
    return PathInsideFolder(tarvo::RoutePartIndexFolder(), table);
}

}  // namespace

int MakePipe(const PipeRun& run, host::ObjectId& made)
{
    // The material names its route table, which must be one of the material folder.
    if (!tarvo::IsSafePathComponent(run.material))
        return -1;
    const host::Point3d start = Flat(run.start);
    const host::Point3d end = Flat(run.end);
    const host::Point3d lineStart = run.planStart ? Flat(*run.planStart) : start;
    const host::Point3d lineEnd = run.planEnd ? Flat(*run.planEnd) : end;
    tarvo::pipe::PieceDrawing drawing;
    drawing.doubleLine = run.doubleLine;
    drawing.material = run.material;
    drawing.size = run.size;
    drawing.height = run.height;
    host::ObjectId piece;
    if (tarvo::pipe::MakePieceBetween(drawing, {lineStart, lineEnd, start, end}, piece) != 0)
        return -1;
    made = piece;
    return 0;
}

int MakePipeAtt(const std::wstring& table, const PipeRun& run, host::ObjectId& made)
{
    made = {};
    const auto path = PathInsideFolder(tarvo::project::StandardPartsFolder(), table);
    if (!path)
        return 0;
    const CurrentPropertiesGuard keepCurrent;
    host::ObjectId piece;
    if (MakePipe(run, piece) != 0)
        return 0;
    const bool upright = Flat(run.start).DistanceTo(Flat(run.end)) <= kUprightTolerance;
    WriteRouteRecords(*path, run, upright, piece);
    PutOnRouteLayer(*path, piece);
    made = piece;
    if (upright) {
        // The piece is given up only for a riser that stands in its place.
        if (const host::ObjectId riser = RiserFor(run, piece); !riser.IsNull()) {
            Erase(piece);
            made = riser;
        }
    }
    return 0;
}

int MakePipeParts(const PipePartPlacement& placement, host::ObjectId& made)
{
    // The code and the size name the drawing's file ("<name><size>-<code>.dxf").
    if (placement.code.empty() || !tarvo::IsSafePathComponent(placement.code) ||
        !tarvo::IsSafePathComponent(placement.size))
        return -1;
    const auto table = PartTablePath(placement.table);
    if (!table)
        return -1;
    // The part is still made from its drawing, but without the table's attributes: said, as an
    // add-in rebuilding a drawing would otherwise get a part without its records unseen.
    if (!host::IsRegularFile(*table))
        kxcomn::WarnDataOnce(*table + L": not found; the part takes no attributes from it");
    const std::wstring height = host::Format(L"%g", placement.point.z);
    const host::StringList link{PartLinkElement(placement.code)};
    const host::StringList pairs{L"SSP1", placement.size, L"S401", height};
    PipePartRequest request;
    request.table = *table;
    request.doubleLine = placement.mode != 0;
    request.viewCode = placement.code;
    request.sizeSuffix = placement.size;
    request.link = &link;
    request.attributePairs = &pairs;
    request.position = Flat(placement.point);
    request.blockName = kPartPrefix;
    host::ObjectId part;
    if (KxceComn_MakePipePartBlock(part, request).IsNull())
        return -1;
    if (auto attributes = hostutil::XDataStrings(part, kxcomn::kAttributeApp)) {
        CompletePartAttributes(*attributes, height, StemOf(*table));
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, *attributes);
    }
    host::ObjectId block;
    if (auto reference = host::OpenForWrite<host::BlockReference>(part)) {
        if (placement.rotationRad != 0.0)
            (void)reference->SetRotationRad(placement.rotationRad);
        block = reference->BlockRecordId();
    }
    if (const auto element =
            PartElementName(placement.code, tarvo::pipe::PartAttribute(part, L"SSCL"));
        element && !block.IsNull())
        (void)hostutil::WriteXDataStrings(block, kKxElementApp, {*element});
    made = part;
    return 0;
}

int MakePipeVert(host::ObjectId part)
{
    host::ObjectId block;
    std::wstring layer;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        block = reference->BlockRecordId();
        layer = reference->Layer();
    }
    const std::wstring material = tarvo::pipe::PartAttribute(part, L"S040");
    const std::wstring size = tarvo::pipe::PartAttribute(part, L"S120");
    if (!tarvo::IsSafePathComponent(material))
        return -1;
    std::wstring drawing, vertical;
    double diameter = 0.0;
    if (PipeComn_ReadMaterialTable(drawing, diameter, material, size, nullptr, &vertical) != 0)
        return -1;
    // The drawing goes into a block of its own first: one that cannot be read changes nothing.
    const auto scratch = hostutil::FreeBlockName(kRiserPrefix, 4);
    if (!scratch)
        return -1;
    const bool doubleLine = CPipeRoot().IsRootSD(part) == 1;
    const int status = PipeComn_MakeBlockFromDxf(*scratch, vertical, doubleLine, doubleLine ? 1 : 0);
    const auto made = BlockNamed(*scratch);
    if (status != 0 || !made) {
        if (made)
            if (auto record = host::OpenForWrite<host::BlockRecord>(*made))
                (void)record->Erase();
        return -1;
    }
    if (!PipeComn_MoveBlockEntities(*made, block))
        return -1;
    if (!host::EqualCaseless(layer, CurrentLayerName()))
        MoveOffCurrentLayer(block);
    KxComn_ExChangeProperties(part, 1);
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
    return 0;
}

}  // namespace tarvo::addin
