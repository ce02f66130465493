// Covers of wye fittings: recorded on the fitting, placed at the commit.
#include "tarvo/pipe/engine/fittings/covers.h"

#include "tarvo/pipe/engine/fittings/fitting_palette_values.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/prog_elbows.h"
#include "tarvo/pipe/engine/part_kinds.h"

#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace tarvo::pipe {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool TakesCovers(int bendKind)
{
    return bendKind == 2 || bendKind == 3;
}

// The drive and folder of a path, with its last separator.
std::wstring FolderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::vector<host::Point3d> BlockPorts(const host::BlockReference& reference)
{
    std::vector<host::Point3d> ports;
    auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!definition)
        return ports;
    for (host::ObjectId id : definition->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            if (point->Layer() == KXCONECT_LAYER)
                ports.push_back(point->Position());
    return ports;
}

struct RouteEnds {
    host::Point3d first;
    host::Point3d second;
};

std::optional<RouteEnds> EndsOfRoutePart(host::ObjectId part)
{
    RouteEnds ends;
    if (RuleComn_rootPoint(part, ends.first, ends.second, false) != 0)
        return std::nullopt;
    return ends;
}

// The route end the cover is measured from (step 1): for a slope symbol the last preview line,
// else the one route piece joined to the fitting; for other start parts the start part's ends.
std::optional<RouteEnds> RouteEndAt(const CoverPaletteValues& palette, CDrag& drag,
                                    host::ObjectId fittingId, int startKind)
{
    if (startKind != 7)
        return EndsOfRoutePart(palette.startPart);
    const int last = drag.Length() - 1;
    if (last >= 0)
        if (const auto* line = host::Cast<host::Line>(drag.At(last)))
            return RouteEnds{line->Start(), line->End()};
    if (fittingId.IsNull())
        return std::nullopt;
    host::ObjectIdList joined;
    (void)CPipeRoot().CollectConnectedParts(fittingId, ModelSpaceEntities(), joined, 1, true);
    if (joined.size() != 1)
        return std::nullopt;
    return EndsOfRoutePart(joined.front());
}

host::Point3d Flat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// The cover drawing of the fitting's folder: its CO table's drawing with the view.
std::optional<std::wstring> CoverDrawing(CPipeView* paletteWindow, const std::wstring& path,
                                         const std::wstring& sizeText,
                                         const std::wstring* viewText, bool doubleLine)
{
    const std::wstring table = host::Format(L"%sCO.csv", FolderOf(path));
    std::wstring folder;
    (void)PipeComn_FindPartDrawing(paletteWindow, table, doubleLine, &sizeText, 2, folder, nullptr,
                                   host::ObjectId{}, nullptr);
    if (folder.empty())
        return std::nullopt;
    return folder + L"-" + (viewText != nullptr ? *viewText : std::wstring(L"01")) + L".dxf";
}

int RecordCover(host::BlockReference& fitting, const std::wstring& path)
{
    if (host::Database* db = host::WorkingDatabase())
        (void)host::RegisterApp(*db, kCoverApp);
    (void)KxceComn_SetXData(fitting, kCoverApp, {host::Format(L"%sCO-01.dxf", FolderOf(path))});
    return 0;
}

}  // namespace

std::vector<host::Point3d> SidePorts(const host::BlockReference& fitting)
{
    std::vector<host::Point3d> side;
    for (const host::Point3d& port : BlockPorts(fitting)) {
        if (std::hypot(port.x, port.y) < 1e-9)
            continue;
        double angle = std::atan2(port.y, port.x) / kDegree;
        if (angle < 0)
            angle += 360.0;
        if (std::fabs(angle) < 0.1 || std::fabs(angle - 180.0) < 0.1 ||
            std::fabs(angle - 360.0) < 0.1)
            side.push_back(port);
    }
    return side;
}

std::wstring CoverViewText(const std::wstring& partPath)
{
    int view = 0;
    KxComn_GetPartsInfo(partPath, nullptr, nullptr, nullptr, &view, nullptr);
    if (view == 5)
        view = 1;
    else if (view == 6)
        view = 2;
    return host::Format(L"%02d", view);
}

int PlaceCover(const CoverPaletteValues& palette, CPipeView* paletteWindow, CDrag& drag, int index,
               host::BlockReference& fitting, const std::wstring& path,
               const std::wstring* viewText, bool doubleLine)
{
    if (!TakesCovers(palette.bendKind))
        return 1;
    if (index <= 0)
        return RecordCover(fitting, path);

    const int startKind = PipeComn_GetPartKind(palette.startPart);
    const auto ends = RouteEndAt(palette, drag, fitting.Id(), startKind);
    const host::Point3d middle =
        ends ? Flat(ends->first + (ends->second - ends->first) / 2.0) : host::Point3d::kOrigin;
    const std::vector<host::Point3d> ports = SidePorts(fitting);
    if (ports.empty())
        return 1;
    const host::Matrix3d transform = fitting.BlockTransform();
    host::Point3d cover = Flat(transform * ports.front());
    for (const host::Point3d& port : ports) {
        const host::Point3d world = Flat(transform * port);
        if (world.DistanceTo(middle) > cover.DistanceTo(middle))
            cover = world;
    }

    const auto drawing = CoverDrawing(paletteWindow, path, palette.sizeText, viewText, doubleLine);
    if (!drawing)
        return 1;
    std::unique_ptr<host::BlockReference> made;
    if (PipeComn_InsertPartProgElbow(made, *drawing, L"RBRD", cover, false, doubleLine, nullptr) !=
            0 ||
        made == nullptr)
        return 1;
    (void)made->SetScaleFactors(fitting.ScaleFactors());
    double rotation = fitting.RotationRad();
    if (ends && (startKind == 1 || startKind == 7)) {
        const bool firstNearer = Flat(ends->first).DistanceTo(cover) <
                                 Flat(ends->second).DistanceTo(cover);
        const host::Point3d from = firstNearer ? ends->second : ends->first;
        const host::Point3d to = firstNearer ? ends->first : ends->second;
        rotation = std::atan2(to.y - from.y, to.x - from.x);
    }
    if (palette.jointDirection)
        rotation += std::numbers::pi;
    (void)made->SetRotationRad(rotation);
    const std::vector<host::Point3d> coverPorts = BlockPorts(*made);
    if (!coverPorts.empty()) {
        const host::Point3d at = Flat(made->BlockTransform() * coverPorts.front());
        (void)made->SetPosition(made->Position() + (cover - at));
    }
    if (drag.Insert(index, made.get()) == 0)
        return 1;
    (void)made.release();  // the preview set owns it now
    drag.SetEntAttributes(index, (L"COVER " + path).c_str());
    return 0;
}

}  // namespace tarvo::pipe

int PipeComn_PlaceCover(dragdata* drag, int index, host::BlockReference& fitting,
                        CPipeView* palette, const std::wstring& path, const std::wstring* viewText)
{
    if (drag == nullptr || drag->drag == nullptr)
        return 1;
    return tarvo::pipe::PlaceCover(tarvo::pipe::CoverPaletteValuesOf(palette), palette,
                                   *drag->drag, index, fitting, path, viewText,
                                   PipeDrag().m_doubleLine != 0);
}

int PipeComn_PlaceStoredCover(dragdata* drag, int index, host::ObjectId fitting,
                              CPipeView* palette, const std::wstring& partPath)
{
    if (!tarvo::pipe::TakesCoversNow(palette))
        return -1;
    const auto stored = hostutil::XDataStrings(fitting, tarvo::pipe::kCoverApp);
    if (!stored || stored->empty())
        return -1;
    int result = -1;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(fitting);
        if (!reference)
            return -1;
        const std::wstring view = tarvo::pipe::CoverViewText(partPath);
        result = PipeComn_PlaceCover(drag, index, *reference, palette, stored->front(), &view);
    }
    PipeComn_RemoveXData(fitting, tarvo::pipe::kCoverApp);
    return result;
}
