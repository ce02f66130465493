/*
 * Places the parts of one or all unit-rate rows on a grid over a section. RunPlacement first turns
 * rates and area into counts, then lays out one grid for their total and walks through its points
 * row by row. The first part of a row is built from its drawing and the others are copies of it.
 * The bar, section state and placement frame are shared records: they are filled here before the
 * calls that depend on them, so the order of steps matters. Last, the handles of the placed parts
 * are added to the section's record.
 */
#include "AddIn/KXGenTaniDlg/placement/run_placement.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/geometry/placement_frame.h"
#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"
#include "AddIn/KXGenTaniDlg/placement/placed_part.h"
#include "AddIn/KXGenTaniDlg/placement/unit_rate_count.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/outline_vertices.h"
#include "AddIn/KXGenTaniDlg/records/section_frame.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"

#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace gentani {

namespace {

std::wstring StandardPartsFolderText()
{
    return hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kSettingsSection),
                                 LoadText(res::kPartsFolderKey))
        .value_or(std::wstring());
}

// The part of one row: its table, drawing, name, block scale and look.
struct RowPart {
    std::wstring table;
    std::wstring drawing;   // the part file: column 6 with the view suffix
    std::wstring viewCode;  // the two digits of the view suffix
    double blockScale = 0;  // 0 leaves the symbol's own scale
    std::wstring layer;
    std::wstring colourText;
};

// The table belongs to the part and the drawing to one view of it: column 6 "a\P1" with suffix
// "-02" gives "a\P1.csv", "a\P1-02.dxf" and view code "02".
RowPart PartOfRow(const UnitRateRow& row, const std::wstring& partsFolder,
                  const std::wstring& viewSuffix)
{
    RowPart part;
    part.table = partsFolder + row[6] + L".csv";
    const std::wstring name = ReadAttributeFromTable(part.table, L"SSNM");
    double drawingScale = 1.0;
    (void)KxComn_GetScale(&drawingScale);
    const std::wstring value =
        ScaleValueForDrawingScale(ReadAttributeFromTable(part.table, L"SSCL"), drawingScale);
    // A scale value of 2 at drawing scale 50 gives 2 * 50 * 0.01 = 1. A value of 0 gives 0, which
    // Pose takes as no scaling.
    part.blockScale = host::WtoF(value) * drawingScale * 0.01;
    part.drawing = partsFolder + row[6] + viewSuffix + L".dxf";
    part.viewCode = viewSuffix.size() == 3 ? viewSuffix.substr(1) : std::wstring();
    std::array<std::wstring, 5> settings;
    // Layer and colour are filled only when the lookup returns 1. Otherwise both stay empty, and
    // BuildFirstPart skips the steps that would apply them.
    if (GentaniBar().LookupLayerSettings(name, settings, false) == 1) {
        part.layer = settings[0];
        part.colourText = settings[1];
        (void)ColourIndexFromText(part.colourText, GentaniBar().m_layerSettings.packedColour);
    }
    return part;
}

void Pose(host::BlockReference& ref, const host::Point3d& at, double blockScale, double rotationRad)
{
    (void)ref.SetPosition(at);
    // Zero is kept out because scale factors of 0 would collapse the symbol to a point.
    if (blockScale != 0.0)
        (void)ref.SetScaleFactors(host::Scale3d(blockScale, blockScale, blockScale));
    (void)ref.SetRotationRad(rotationRad);
}

// The first part of a row: its symbol made by the bar, styled, posed and appended; null on
// failure. A part whose table fixes the symbol scale takes the bar's, into part.blockScale.
host::ObjectId BuildFirstPart(RowPart& part, const PlacementRequest& request,
                              const host::Point3d& at, double rotationRad)
{
    CGentaniJob01& bar = GentaniBar();
    // MakePartSymbol reads these three bar fields, so they have to be set before it is called.
    bar.m_partFile = part.drawing;
    bar.m_partTable = part.table;
    bar.m_equipmentLayer = part.layer;
    host::Entity* made = nullptr;
    if (bar.MakePartSymbol(&made) != 0 || made == nullptr)
        return {};
    // Taking ownership here frees the symbol on each early return below, until the drawing has
    // accepted it.
    std::unique_ptr<host::Entity> entity(made);
    auto* ref = host::Cast<host::BlockReference>(entity.get());
    if (ref == nullptr)
        return {};
    // part is passed by reference, so the scale taken here also reaches the copies that
    // RunPlacement makes later.
    if (bar.m_scaleFixed)
        part.blockScale = bar.m_symbolScale;
    (void)ref->SetLineWeight(gblComn_kikiLineWeight);
    if (!part.colourText.empty())
        (void)ref->SetColorIndex(host::WtoI(part.colourText));
    Pose(*ref, at, part.blockScale, rotationRad);
    host::ObjectId id;
    if (KxComn_addEntity(entity.get(), &id) != 0)
        return {};
    (void)entity.release();  // the drawing owns it now
    // Layer and linetype are set through the object id, which exists only once the part has been
    // appended.
    if (!part.layer.empty())
        (void)PutOnLayer(id, part.layer, std::nullopt, std::nullopt, false);
    if (!request.linetype.empty())
        (void)SetPartLinetype(id, request.linetype);
    KxComn_ExChangeProperties(id, 0);
    // After the members took the block's display, so that the hatch pieces keep weight 0.
    ExplodeBlockHatches(id);
    return id;
}

// The copy is posed anew at its own grid point with the row's scale and rotation, then given the
// row's column 3 under the unit-rate application name.
host::ObjectId CopyPart(host::ObjectId first, const UnitRateRow& row, const host::Point3d& at,
                        double blockScale, double rotationRad)
{
    const host::ObjectId copy = DuplicatePartBlock(first);
    if (copy.IsNull())
        return {};
    if (auto ref = host::OpenForWrite<host::BlockReference>(copy))
        Pose(*ref, at, blockScale, rotationRad);
    (void)hostutil::WriteXDataStrings(copy, kUnitRateApp, {row[3]});
    return copy;
}

// KX_GENTANI_KIKI: the handles still in the drawing, then the new parts in placement order.
void RecordPlacedParts(host::ObjectId section, const host::ObjectIdList& placed)
{
    const host::Database* db = host::WorkingDatabase();
    host::StringList handles = hostutil::XDataStrings(section, kPlacedPartsApp).value_or(
        host::StringList{});
    // Walking from the end means that erasing an entry does not shift the ones still to be
    // checked.
    for (std::size_t i = handles.size(); i-- > 0;) {
        const auto handle = host::Handle::FromText(handles[i]);
        const auto id = db != nullptr && handle ? db->IdFromHandle(*handle)
                                                : host::Result<host::ObjectId>(host::Status::NullId);
        // A handle is dropped when its text does not parse, when the drawing does not know it, or
        // when its object can no longer be opened, as after an erase.
        if (!id || !host::OpenForRead<host::DbObject>(*id))
            handles.erase(handles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const host::ObjectId id : placed)
        handles.push_back(GetHandleText(id));
    (void)hostutil::WriteXDataStrings(section, kPlacedPartsApp, handles);
}

}  // namespace

// Gives the index of the first matching row, or -1. The last four characters of the path are cut
// off as the extension, so "a\P1.csv" is compared as "a\P1", without regard to case.
int FindUnitRateRow(const std::vector<UnitRateRow>& rows, const std::wstring& partTablePath)
{
    const std::wstring path =
        partTablePath.size() > 4 ? partTablePath.substr(0, partTablePath.size() - 4) : partTablePath;
    const std::wstring folder = StandardPartsFolderText();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (host::CompareCaseless(path, folder + rows[i][6]) == 0)
            return static_cast<int>(i);
    return -1;
}

host::ObjectIdList RunPlacement(host::ObjectId section, const PlacementRequest& request)
{
    host::ObjectIdList placed;
    SectionState& state = Section();
    CGentaniJob01& bar = GentaniBar();
    // The rows and their counts.
    std::vector<std::size_t> rowIndexes;
    // A negative selectedRow places all rows, each with its own rate from column 4. Otherwise one
    // row is placed with selectedRate, and an index past the end leaves no rows, so the total is 0
    // and nothing is placed.
    if (request.selectedRow < 0) {
        for (std::size_t i = 0; i < request.rows.size(); ++i)
            rowIndexes.push_back(i);
    } else if (static_cast<std::size_t>(request.selectedRow) < request.rows.size()) {
        rowIndexes.push_back(static_cast<std::size_t>(request.selectedRow));
    }
    std::vector<UnitRateCount> counts;
    int total = 0;
    for (const std::size_t i : rowIndexes) {
        const std::wstring& rate = request.selectedRow < 0 ? request.rows[i][4] : request.selectedRate;
        counts.push_back(CountPartsForRate(rate, state.areaM2));
        // A negative count adds nothing to the total. counts runs parallel to rowIndexes, so both
        // are read with the same index below.
        total += std::max(counts.back().count, 0);
    }
    PointList outline;
    // Leaves before the shared angle, corners and grid are changed when there is nothing to place
    // or the section has no outline.
    if (total == 0 || GetSectionVertices(section, outline) != 0 || outline.empty())
        return placed;
    // The grid over the section.
    int sign = 1;
    host::Point3d corner1, corner2, corner3, corner4;
    const double angle = GetSectionFrame(section, sign, corner1, corner2, corner3, corner4);
    state.angleDeg = angle;
    PlacementFrame& frame = Placement();
    frame.angleDeg = angle;
    frame.corners[1] = corner2;
    bar.m_baseCorner = corner1;
    bar.m_oppositeCorner = corner2;
    // The grid is sized for the total over all rows. Angle, corners and grid size are set before
    // LayOutGrid, and gridPoints is read only after it.
    GridSizeFor(state.widthM, total, frame.columns, frame.rows);
    bar.LayOutGrid();
    const double rotationRad = PartRotationDeg(angle) * std::numbers::pi / 180.0;
    // The parts, row by row, one grid point each.
    const std::wstring partsFolder = StandardPartsFolderText();
    // The point index runs on across rows: with counts 3 and 2, the first row takes points 0 to 2
    // and the second points 3 and 4.
    std::size_t point = 0;
    for (std::size_t r = 0; r < rowIndexes.size() && point != static_cast<std::size_t>(total); ++r) {
        const UnitRateRow& row = request.rows[rowIndexes[r]];
        RowPart part = PartOfRow(row, partsFolder, request.viewSuffix);
        for (std::size_t c = 0; c < row.size(); ++c)
            bar.m_currentRow[c] = row[c];
        bar.m_count = counts[r].count;
        bar.m_countBeforeRounding = counts[r].beforeRounding;
        host::ObjectId first;
        for (int n = 0; n < counts[r].count; ++n, ++point) {
            if (point >= frame.gridPoints.size())
                continue;  // more parts than points: the rest are not placed
            const host::Point3d& at = frame.gridPoints[point];
            // While no first part exists, each further point tries to build it again. A point
            // whose attempt failed stays empty, because the index moves on either way.
            if (first.IsNull()) {
                first = BuildFirstPart(part, request, at, rotationRad);
                if (first.IsNull())
                    continue;
                WritePartRecords(first, part.table, row, part.viewCode);
                placed.push_back(first);
                // The section's unit-rate lines and record are brought up to date once per row,
                // when its first part is in place; copies do not repeat this.
                ReadUnitRateLines(section);
                (void)WriteSectionRecord(section);
                continue;
            }
            const host::ObjectId copy = CopyPart(first, row, at, part.blockScale, rotationRad);
            if (!copy.IsNull())
                placed.push_back(copy);
        }
    }
    // With nothing placed, the section's list of part handles is left as it was.
    if (!placed.empty())
        RecordPlacedParts(section, placed);
    return placed;
}

}  // namespace gentani
