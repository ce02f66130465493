/*
 * Gathers the part geometry of the working drawing, adds whichever of the three marks is missing
 * and writes a moved copy as DXF. SelectPartGeometry notes in one walk which marks exist, and
 * WritePartDxf acts on that record before it copies anything out. Added marks must join the id
 * list, since only listed entities reach the file. The naming functions only build strings, and
 * SetMakerViewNames stores the base path that the wizard form of WritePartDxf reads.
 */
#include "AddIn/KXUserParts/prep/part_dxf_output.h"

#include "AddIn/KXUserParts/prep/code_layers.h"
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "hostutil/entities.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_drawing_export.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <optional>

namespace kxup {

namespace {

// What one walk over the part geometry finds: the ids to write, the candidates for the origin and
// how many connection and hidden-line entities there are. Only whether a count is zero matters
// later.
struct PartWriteList {
    host::ObjectIdList ids;
    std::optional<host::Point3d> pointOrigin;   // the first point on "6"
    std::optional<host::Point3d> circleOrigin;  // the first circle on "6"
    int connections = 0;
    int hiddenLines = 0;
};

PartWriteList SelectPartGeometry()
{
    PartWriteList list;
    host::ObjectIdList all;
    (void)CollectModelSpaceEntities(all);
    list.ids = kxcomn::PartGeometryOf(all);
    for (const host::ObjectId id : list.ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring& layer = entity->Layer();
        // A point and a circle on the origin layer are kept apart because a point wins over a
        // circle even when the circle comes first in the list.
        if (const auto* point = host::Cast<host::PointEntity>(entity.get())) {
            if (host::EqualCaseless(layer, kOriginLayer) && !list.pointOrigin)
                list.pointOrigin = point->Position();
            else if (host::EqualCaseless(layer, kConnectionLayer))
                ++list.connections;
        } else if (const auto* circle = host::Cast<host::Circle>(entity.get())) {
            if (host::EqualCaseless(layer, kOriginLayer) && !list.circleOrigin)
                list.circleOrigin = circle->Center();
        }
        // Tested for every kind of entity, points and circles included, so a hidden-line mark left
        // by an earlier call counts and no second one is added.
        if (host::EqualCaseless(layer, kHiddenLineLayer))
            ++list.hiddenLines;
    }
    return list;
}

void AddHiddenLineMark(host::ObjectIdList& ids)
{
    (void)KxComn_createLayer(kHiddenLineLayer, nullptr);
    host::Circle* raw = nullptr;
    if (ApiComn_CreateCircle(&raw, host::Point3d::kOrigin, kHiddenLineMarkRadius) != 0 || !raw)
        return;
    // Takes ownership at once, so that a failed add frees the circle; it is released only when the
    // drawing has it.
    std::unique_ptr<host::Circle> mark(raw);
    (void)mark->SetLayer(kHiddenLineLayer);
    (void)mark->SetLineWeight(host::LineWeight::ByLayer);
    (void)mark->SetColorIndex(256);
    (void)mark->SetLinetype(L"ByLayer");
    host::ObjectId id;
    if (KxComn_addEntity(mark.get(), &id) != 0)
        return;
    (void)mark.release();  // the drawing owns it now
    ids.push_back(id);
}

}  // namespace

int WritePartDxf(std::wstring_view dxfBasePath, int view)
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    PartWriteList list = SelectPartGeometry();
    // Order of choice: first point, first circle, then (0, 0, 0). The last case agrees with the
    // point added just below, which also lies at (0, 0, 0).
    const host::Point3d origin =
        list.pointOrigin.value_or(list.circleOrigin.value_or(host::Point3d::kOrigin));
    if (!list.pointOrigin && !list.circleOrigin)
        (void)AddPointOnLayer(list.ids, kOriginLayer);
    if (list.connections == 0)
        (void)AddPointOnLayer(list.ids, kConnectionLayer);
    if (list.hiddenLines == 0)
        AddHiddenLineMark(list.ids);
    const std::wstring file = kxcomn::PartDrawingFileName(dxfBasePath, view);
    // Runs after the marks are added, as it works from the id list at this moment.
    host::Result<host::Database> part = kxcomn::MovedPartDrawing(list.ids, origin);
    if (!part) {
        host::LogLine(part.error().message);
        return -4;
    }
    const host::Result<std::size_t> written =
        host::dxf::Write(*part, host::NormalizePath(file), kxcomn::PartDrawingWriteOptions());
    if (!written) {
        host::LogLine(written.error().message);
        return -5;
    }
    return 0;
}

int WritePartDxf(const UserPartsWizardState& state)
{
    return WritePartDxf(state.dxfBasePath, state.view);
}

std::wstring MakeViewFileName(int view, std::wstring_view fileName)
{
    const std::size_t dot = fileName.rfind(L'.');
    // The dot must not be at 0, or the length dot - 1 below would wrap to a huge value. A
    // one-character stem is allowed and leaves nothing before the dash: "1.dxf" for view 2 gives
    // "-02.dxf".
    if (fileName.empty() || dot == std::wstring_view::npos || dot == 0)
        return {};
    return host::Format(L"%s-0%d%s", std::wstring(fileName.substr(0, dot - 1)), view,
                        std::wstring(fileName.substr(dot)));
}

void SetMakerViewNames(UserPartsWizardState& state, int view, std::wstring_view registrationName)
{
    if (view < 1 || view > 6)
        return;
    const std::size_t dash = registrationName.rfind(L'-');
    // Only the last dash cuts, so "P-100-01" gives "P-100"; a name without a dash is used whole.
    const std::wstring_view stem =
        dash == std::wstring_view::npos ? registrationName : registrationName.substr(0, dash);
    state.dxfBasePath = host::Format(L"%s\\%s", state.targetFolder, std::wstring(stem));
    // All views of a part share one table, so its names are set by view 1, and later views change
    // only the DXF base path.
    if (view != 1)
        return;
    state.tablePath = state.dxfBasePath + L".csv";
    state.tableFileName = StripFolder(state.tablePath);
    state.partName = StripExtension(state.tableFileName);
}

}  // namespace kxup
