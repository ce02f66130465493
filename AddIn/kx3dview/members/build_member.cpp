// The member builder: rows of the member table, the girder's path and the column's base, the
// section outlines swept or extruded, and the solids with their records added to the 3D
// document.
#include "AddIn/kx3dview/members/build_member.h"

#include "AddIn/kx3dview/app/att_plane.h"
#include "AddIn/kx3dview/blocks/locked_3d_document.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/context/record_routines.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/context/shared_3d_routines.h"
#include "AddIn/kx3dview/members/member_profiles.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <memory>
#include <numbers>
#include <optional>

namespace kx3d::members {

namespace {

// Untyped because the signature depends on the row: the first is called as GirderAxisExport or
// ColumnBaseExport, the second as SectionExport for both. The cast must fit the row name that was
// asked for.
struct RowExports {
    void* first = nullptr;
    void* second = nullptr;
};

// The row's two exports when it is of the member's name, its module is loaded and has both.
std::optional<RowExports> ExportsOfRow(const std::vector<std::wstring>& row, const wchar_t* name)
{
    // A row holds the member's name, the module and the names of its two exports, in that order;
    // shorter rows are passed over.
    if (row.size() < 4 || row[0] != name)
        return std::nullopt;
    // Only looks the module up and does not load it, so the addresses found are good only while
    // something else keeps it loaded.
    const host::ModuleHandle module = host::FindLoadedModule(row[1]);
    if (!module)
        return std::nullopt;
    RowExports found{host::FindExport(module, host::ToUtf8(row[2])),
                     host::FindExport(module, host::ToUtf8(row[3]))};
    if (found.first == nullptr || found.second == nullptr)
        return std::nullopt;
    return found;
}

// A solid made, with the record elements (2 to 4) it adds.
struct MadeSolid {
    // Owns the solid until AddToDocument hands it to the drawing; a solid that never gets there is
    // freed with this struct.
    std::unique_ptr<host::Solid3d> solid;
    std::vector<std::wstring> elements;
};

// The caller must make sure that dims has at least two values from first on; only the third and
// fourth are optional and become 0. A column's {300, 600} with floor height 3500 appended gives
// {300, 600, 3500, 0}.
SectionSizes SizesFrom(const std::vector<double>& dims, std::size_t first)
{
    return {dims[first], dims[first + 1], dims.size() > first + 2 ? dims[first + 2] : 0.0,
            dims.size() > first + 3 ? dims[first + 3] : 0.0};
}

// The girder's path: its axis crossed with the third and fourth auxiliary entities, else the
// axis's two vertices.
std::vector<host::Point3d> GirderPath(host::ObjectId member, GirderAxisExport axisExport)
{
    host::Polyline* axisOut = nullptr;
    std::vector<host::Entity*> auxiliaries;
    // The result is only noted here, so that whatever the export returned is taken into ownership
    // below and freed even when it reports failure.
    const bool answered = axisExport(member, &axisOut, &auxiliaries) == 0;
    const std::unique_ptr<host::Polyline> axis(axisOut);
    std::vector<std::unique_ptr<host::Entity>> owned(auxiliaries.begin(), auxiliaries.end());
    std::vector<host::Point3d> path;
    if (answered && axis != nullptr)
        for (std::size_t i = 2; i < 4 && i < owned.size(); ++i)
            if (owned[i] != nullptr)
                (void)host::IntersectWith(*axis, *owned[i], host::Intersect::ExtendThis, path);
    // Anything but exactly two crossings is given up for the axis's own vertices, also when the
    // export reported failure but still gave an axis. An axis with another vertex count keeps the
    // crossings found, so the caller must still check for two points.
    if (path.size() != 2 && axis != nullptr && axis->NumVerts() == 2) {
        path.clear();
        for (int i = 0; i < 2; ++i)
            if (auto vertex = axis->PointAt(i))
                path.push_back(*vertex);
    }
    return path;
}

// Gives one solid, or an empty list when the path, the section or the solid cannot be had.
std::vector<MadeSolid> GirderSolids(host::ObjectId member, const RowExports& exports,
                                    const MemberPlace& place, int kind)
{
    std::vector<host::Point3d> path = GirderPath(member, reinterpret_cast<GirderAxisExport>(exports.first));
    std::vector<double> dims;
    // The section export is called only when the path has its two points.
    if (path.size() != 2 || reinterpret_cast<SectionExport>(exports.second)(member, &dims) != 0)
        return {};
    // Kind 1 needs two sizes and kind 2 four. Any other kind leaves 0, which the next test turns
    // into no solid.
    const std::size_t needed = kind == 1 ? 2 : kind == 2 ? 4 : 0;
    if (needed == 0 || dims.size() < needed)
        return {};
    const int direction = GirderDirectionDegrees(path[0], path[1]);
    // Both ends rise by the same ground height, so a sloping girder keeps its slope.
    for (host::Point3d& p : path)
        p.z += place.ground.z;
    const SectionSizes sizes = SizesFrom(dims, 0);
    const std::vector<host::Point3d> outline =
        kind == 1 ? GirderRectangle(path[0], sizes) : GirderHSection(path[0], sizes);
    MadeSolid made;
    if (!memberSolid(place.floorHeight, made.solid, outline, path[0], path[1], 0.0, true))
        return {};
    made.elements = {host::Format(L"%d %d", kGirderType, kind),
                     GirderPlacementText(direction, path[0], path[1]),
                     kind == 1 ? RectangleText(sizes) : SectionText(sizes)};
    std::vector<MadeSolid> solids;
    solids.push_back(std::move(made));
    return solids;
}

// Null tells the caller that no solid was made; keep in ColumnSolids then leaves it out.
std::unique_ptr<host::Solid3d> UprightSolid(const std::vector<host::Point3d>& outline,
                                            const host::Point3d& bottom, const host::Point3d& top,
                                            double angleDeg)
{
    std::unique_ptr<host::Solid3d> solid;
    if (!memberSolid(0.0, solid, outline, bottom, top, angleDeg, false))
        return nullptr;
    return solid;
}

std::vector<MadeSolid> ColumnSolids(host::ObjectId member, const RowExports& exports,
                                    const MemberPlace& place, int kind)
{
    host::Point3d base;
    double angleRad = 0.0;
    std::vector<double> dims;
    if (reinterpret_cast<ColumnBaseExport>(exports.first)(member, &base, &angleRad) != 0 ||
        reinterpret_cast<SectionExport>(exports.second)(member, &dims) != 0)
        return {};
    dims.push_back(place.floorHeight);
    // Base height 0, ground 200 and floor height 3500 put the bottom at 200 and the top at 3700.
    const host::Point3d bottom(base.x, base.y, base.z + place.ground.z);
    const host::Point3d top(bottom.x, bottom.y, bottom.z + place.floorHeight);
    // The export gives radians while UprightSolid takes degrees.
    const double angleDeg = angleRad * 180.0 / std::numbers::pi;
    const std::wstring typeText = host::Format(L"%d %d", kColumnType, kind);
    // Written from the base as the export gave it, without the ground height that bottom includes.
    const std::wstring baseText = ColumnPlacementText(base);
    std::vector<MadeSolid> solids;
    // Drops a null solid, so when one of two solids fails the other is still returned.
    auto keep = [&](std::unique_ptr<host::Solid3d> solid, std::wstring sizeText) {
        if (solid != nullptr)
            solids.push_back({std::move(solid), {typeText, baseText, std::move(sizeText)}});
    };
    // The appended floor height is the last dimension; a section needs its own before it.
    const std::size_t given = dims.size() - 1;
    // Kinds 1 and 3 share one shape, as do 2 and 4; the record still tells them apart because
    // typeText carries the kind itself.
    switch (kind) {
    case 1:
    case 3:
        if (given >= 2)
            keep(UprightSolid(ColumnRectangle(bottom, SizesFrom(dims, 0)), bottom, top, angleDeg),
                 RectangleText(SizesFrom(dims, 0)));
        break;
    case 2:
    case 4:
        if (given >= 1) {
            // dims[0] is used as the radius. A circle looks the same at any rotation, so the
            // column's angle is not needed and the curve is extruded directly.
            const host::Circle circle(bottom, host::Vector3d::kZAxis, dims[0]);
            std::unique_ptr<host::Solid3d> solid;
            // A floor height of 0 is refused beforehand because it would give a solid without
            // volume.
            if (place.floorHeight != 0.0 && ExtrudeCurve(circle, place.floorHeight, solid))
                keep(std::move(solid), CircleText(dims[0]));
        }
        break;
    case 5:
        if (given >= 4)
            keep(UprightSolid(ColumnHSection(bottom, SizesFrom(dims, 0)), bottom, top, angleDeg),
                 SectionText(SizesFrom(dims, 0)));
        break;
    case 6:
        if (given >= 4)
            keep(UprightSolid(ColumnChannel(bottom, SizesFrom(dims, 0)), bottom, top, angleDeg),
                 SectionText(SizesFrom(dims, 0)));
        break;
    case 7:
        // Two crossed H sections, each a solid of its own: sizes 0 to 3 at the column's angle and
        // sizes 4 to 7 a quarter turn further, so 30 degrees gives 30 and 120.
        if (given >= 8) {
            keep(UprightSolid(ColumnHSection(bottom, SizesFrom(dims, 0)), bottom, top, angleDeg),
                 SectionText(SizesFrom(dims, 0)));
            keep(UprightSolid(ColumnHSection(bottom, SizesFrom(dims, 4)), bottom, top, angleDeg + 90.0),
                 SectionText(SizesFrom(dims, 4)));
        }
        break;
    default:
        break;
    }
    return solids;
}

// A member outside any reference needs no transform. A reference that cannot be opened is treated
// the same way, leaving the solid in the member's own coordinates.
host::Matrix3d PlacementOf(host::ObjectId enclosingReference)
{
    if (enclosingReference.IsNull())
        return host::Matrix3d::Identity();
    auto reference = host::OpenForRead<host::BlockReference>(enclosingReference);
    return reference ? reference->BlockTransform() : host::Matrix3d::Identity();
}

// Records, layers and places the solid in the 3D document's model space.
void AddToDocument(MadeSolid made, host::StringList& record, const std::wstring& layer,
                   const host::Color& colour, const host::Matrix3d& placement)
{
    record.insert(record.end(), made.elements.begin(), made.elements.end());
    (void)SetRecordOnEntity(*made.solid, kPlaneApp, record);
    // An empty name means that no layer was copied, and the solid keeps the layer it has.
    if (!layer.empty())
        (void)made.solid->SetLayer(layer);
    (void)made.solid->SetColor(colour);
    (void)made.solid->TransformBy(placement);
    // Only an answer of 0 means that the drawing took the solid over. Otherwise made still owns it
    // and frees it on return.
    host::ObjectId added;
    if (KxComn_addEntity(made.solid.get(), &added) == 0)
        (void)made.solid.release();  // the drawing has it
}

}  // namespace

void BuildMember(C3dPartContext& /*context*/, const MemberPlace& place, host::ObjectId member,
                 const MemberTable& table, int memberType, int memberKind)
{
    if (memberType != kGirderType && memberType != kColumnType)
        return;
    // The placement and the source document are read before the 3D document is opened, while the
    // drawing that was current on entry still is.
    const host::Matrix3d placement = PlacementOf(place.enclosingReference);
    host::Document* source = host::DocumentManager::Get().Current();
    // Every record starts with the member's handle and the identity of its drawing, or 0 without a
    // current document; AddToDocument appends the solid's own elements.
    host::StringList record{HandleTextOfId(member),
                            std::to_wstring(source != nullptr ? DocumentIdentity(*source) : 0L)};
    host::Document* separate = OpenSeparate3dDocument();
    if (separate == nullptr)
        return;
    // Held to the end of the function, so that it covers every solid added below.
    const Locked3dDocument working(*separate);
    const wchar_t* name = memberType == kGirderType ? kGirderRow : kColumnRow;
    // The search does not stop at the first fitting row: each row of the right name with a loaded
    // module and both exports builds its own solids.
    for (const auto& row : table) {
        const std::optional<RowExports> exports = ExportsOfRow(row, name);
        if (!exports)
            continue;
        std::wstring layer;
        host::Color colour;
        // Without a source document layer and colour keep their initial values, and the solids are
        // still built.
        if (source != nullptr)
            copyLayerToWorkingDrawing(member, *source, layer, colour);
        std::vector<MadeSolid> solids = memberType == kGirderType
                                            ? GirderSolids(member, *exports, place, memberKind)
                                            : ColumnSolids(member, *exports, place, memberKind);
        for (MadeSolid& made : solids)
            AddToDocument(std::move(made), record, layer, colour, placement);
    }
}

}  // namespace kx3d::members
