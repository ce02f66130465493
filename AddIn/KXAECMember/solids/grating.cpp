/*
 * Makes a grating by collecting vertices at the prompt, flattening them to one height and
 * extruding the closed outline. Temporary lines show the sides during picking and are gone before
 * the solid is built. A cancel or failure returns without queuing the command again, so repetition
 * stops there.
 */
#include "AddIn/KXAECMember/solids/grating.h"

#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/solids.h"
#include "hostutil/commands.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/ids.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/solid/solid_model.h"
#include "host/db/entities/opaque_entity.h"

#include <memory>
#include <optional>

namespace aecmember {

namespace {

// The temporary lines of one run, erased on every way out.
class RubberLines {
public:
    // Runs on each return from PickVertices, whether the user finished, cancelled or a line
    // failed.
    ~RubberLines()
    {
        for (const host::ObjectId id : m_ids)
            (void)RuleComn_eraseAll(id);
    }
    bool Add(const host::Point3d& from, const host::Point3d& to)
    {
        auto line = std::make_unique<host::Line>(from, to);
        if (const host::Database* db = host::WorkingDatabase())
            line->SetDatabaseDefaults(*db);
        (void)line->SetColorIndex(256);
        host::Entity* entity = line.release();
        host::ObjectId id;
        // Ownership was released for the call, so a failed add has to delete the line here. Its id
        // is recorded only after success, which limits the cleanup to lines in the drawing.
        if (KxComn_addEntity(entity, &id) != 0) {
            delete entity;
            return false;
        }
        m_ids.push_back(id);
        return true;
    }

private:
    host::ObjectIdList m_ids;
};

// The picked vertices; none when the user cancelled or ended without a vertex.
std::optional<std::vector<host::Point3d>> PickVertices()
{
    RubberLines rubber;
    std::vector<host::Point3d> vertices;
    for (;;) {
        host::PromptOptions options{.prompt = vertices.empty() ? L"\n最初の頂点:" : L"\n次の頂点:"};
        // From the second vertex on, the prompt takes the previous vertex as its base point.
        if (!vertices.empty())
            options.basePoint = vertices.back();
        const host::Answer<host::Point3d> picked = host::PromptPoint(options);
        if (picked.status == host::Status::Cancel)
            return std::nullopt;
        // Ending the input without a point finishes the outline, so a returned list holds at least
        // one vertex.
        if (picked.status == host::Status::None) {
            if (vertices.empty())
                return std::nullopt;
            return vertices;
        }
        // Any other unsuccessful status asks for the same vertex again.
        if (picked.status != host::Status::Normal)
            continue;
        // The first vertex has no side to draw. The closing side gets no temporary line either.
        if (!vertices.empty() && !rubber.Add(vertices.back(), picked.value)) {
            host::Print(L"\n要素の作成に失敗しました");
            return std::nullopt;
        }
        vertices.push_back(picked.value);
    }
}

}  // namespace

std::vector<host::Point3d> GratingOutline(const std::vector<host::Point3d>& vertices,
                                          double height)
{
    std::vector<host::Point3d> outline;
    for (const host::Point3d& vertex : vertices)
        outline.push_back({vertex.x, vertex.y, height});
    // A single vertex is at distance 0 from itself and is not doubled; an empty list stays empty.
    if (!outline.empty() && outline.back().DistanceTo(outline.front()) > kCloseTolerance)
        outline.push_back(outline.front());
    return outline;
}

void AecMember_PlotGrating()
{
    CAECMemberDlg* palette = MemberPalette();
    if (palette == nullptr)
        return;
    const std::optional<std::vector<host::Point3d>> vertices = PickVertices();
    if (!vertices)
        return;
    // Read after the picking, so a mounting height changed meanwhile is the one used.
    const PaletteValues values = AecMember_ReadPalette(*palette);
    // Four corners give five points and four after the removal below. Picking the first corner
    // again within the tolerance also gives five, and the removal drops that repeated pick. The
    // list is never empty here, as PickVertices returns at least one vertex.
    std::vector<host::Point3d> outline = GratingOutline(*vertices, values.mountingHeight);
    // The closed polyline of the outline's sides: its last vertex, the first again, closes it.
    outline.pop_back();
    std::optional<host::SolidRegion> region;
    // One or two distinct vertices enclose no area; the count is tested first, so no polyline is
    // built for them.
    if (outline.size() < 3 || !Steel3D_RegionFromCurve(host::Polyline3d(outline, true), region)) {
        host::Print(kNoRegionMessage);
        return;
    }
    std::unique_ptr<host::Solid3d> solid;
    if (!Steel3D_ExtrudeRegion(*region, State().settings.gratingThickness, solid) || !solid) {
        host::Print(kNoSolidMessage);
        return;
    }
    host::Entity* entity = solid.release();
    // The entity is still ours when the add fails, so it is deleted before returning.
    if (KxComn_addEntity(entity, nullptr) != 0) {
        delete entity;
        host::Print(kNoSolidMessage);
        return;
    }
    (void)ApiComn_sendCommand(L"KX_PLOT_AECGLAYTING", false, true, true);
}

}  // namespace aecmember
