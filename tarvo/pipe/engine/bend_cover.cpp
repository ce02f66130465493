// The bend cover of the pipe drag.
#include "tarvo/pipe/engine/bend_cover.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/prog_elbows.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <memory>

namespace {

constexpr double kBendTolerance = 1.0;

// Dropping z makes the bend test a plan distance, so a piece's height cannot keep it from matching
// the line's start.
host::Point3d Flat(const host::Point3d& point)
{
    return {point.x, point.y, 0.0};
}

}  // namespace

std::wstring PipeComn_BendCoverTable(const std::wstring& partsFolder, const std::wstring& size,
                                     const std::wstring& sizeLimit, const std::wstring& folderLarge,
                                     const std::wstring& folderSmall)
{
    // The sizes are compared as whole numbers and the limit itself counts as large: with a limit
    // of 100, size 100 takes the large folder and 80 the small one.
    const bool large = host::WtoI(size) >= host::WtoI(sizeLimit);
    return partsFolder + L"\\" + (large ? folderLarge : folderSmall) + L"\\M.csv";
}

// CommitLine passes the index after its own line, and the commit loop reads the set's length on
// each turn, so the cover is committed next. Every false return leaves the set as it was.
bool PipeComn_DragPlaceBendCover(dragdata* drag, int index, const host::Entity* line,
                                 CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    const auto* segment = dynamic_cast<const host::Line*>(line);
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr || palette == nullptr ||
        reads == nullptr)
        return false;
    const tarvo::pipe::PaletteBendCover cover = reads->BendCover(*palette);
    if (cover.option.find(L"ON") == std::wstring::npos)
        return false;
    const host::ObjectIdList& placed = reads->PlacedParts(*palette);
    if (placed.empty())
        return false;
    host::Point3d a;
    host::Point3d b;
    if (RuleComn_rootPoint(placed.back(), a, b, false) != 0)
        return false;
    const host::Point3d start = Flat(segment->Start());
    const double toA = Flat(a).DistanceTo(start);
    const double toB = Flat(b).DistanceTo(start);
    if (toA > kBendTolerance && toB > kBendTolerance)
        return false;
    // The end nearer the line's start is where the piece turns.
    const host::Point3d first = toA <= toB ? Flat(b) : Flat(a);
    // Ordered so that first to second runs towards the bend. For a piece from (0,0) to (1000,0)
    // and a line starting at (1000,0), the angle is 0 whichever end is reported first.
    const host::Point3d second = toA <= toB ? Flat(a) : Flat(b);

    const std::wstring size = reads->SizeText(*palette);
    const std::wstring table =
        PipeComn_BendCoverTable(tarvo::pipe::RoutePartsFolder(), size, cover.sizeLimit,
                                cover.folderLarge, cover.folderSmall);
    const bool doubleLine = PipeDrag().m_doubleLine != 0;
    std::wstring base;
    (void)PipeComn_FindPartDrawing(palette, table, doubleLine, &size, 2, base, nullptr,
                                   placed.back(), nullptr);
    if (base.empty())
        return false;
    std::unique_ptr<host::BlockReference> made;
    if (PipeComn_InsertPartProgElbow(made, base + L"-01.dxf", L"RB", start, false, doubleLine,
                                     nullptr) != 0 ||
        made == nullptr)
        return false;
    // A display scale of zero or less falls back to 1, since a block scaled by zero would have no
    // extent.
    const double scale = PipeDrag().m_displayScale > 0.0 ? PipeDrag().m_displayScale : 1.0;
    (void)made->SetScaleFactors({scale, scale, scale});
    (void)made->SetRotationRad(std::atan2(second.y - first.y, second.x - first.x));
    CDrag& set = *drag->drag;
    // A result of 0 means the set did not take the block; it still belongs to the pointer here and
    // is freed on return.
    if (set.Insert(index, made.get()) == 0)
        return false;
    (void)made.release();  // the preview set owns it now
    // PipeComn_ParsePreviewText reads this back as tag and table path. With no bar in the text,
    // the commit gives the cover the route's own line kind.
    set.SetEntAttributes(index, (L"COVER " + table).c_str());
    return true;
}
