// CDrawNote's list modes: the customer build's list table, built once as a block and dragged.
// A click places it at the cursor at its natural size; Enter asks a first corner, and the table
// is then scaled into the rectangle the user drags open from it. The preview holds the
// rectangle's rubber band (0) and the table reference (1); a cancel leaves nothing behind.
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "AddIn/WireBundle/common/note/list_table_block.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/editor/command_line.h"
#include "host/editor/jig.h"
#include "host/editor/prompts.h"

namespace {

namespace note = wirebundle::note;

// These indexes follow the order in which StartList appends the two entities; OnListMove and
// OnListAccept find them by it.
constexpr int kBandIndex = 0;
constexpr int kTableIndex = 1;
// Four corners and the first one again, which closes the outline.
constexpr int kBandVertices = 5;
constexpr int kTableByLayerColor = 256;
constexpr wchar_t kLegendLayer[] = L"_KX_凡例記入";
constexpr wchar_t kPlacePrompt[] = L"配置点を指示 または Enterで矩形配置";
constexpr wchar_t kFirstCornerPrompt[] = L"\n矩形の始点:";
constexpr wchar_t kOtherCornerPrompt[] = L"矩形の終点を指示";
constexpr wchar_t kNoBand[] = L"\n[ERROR]矩形要素が取得出来ません.\n";

void TableLooks(host::BlockReference& reference)
{
    (void)reference.SetLinetype(L"ByLayer");
    (void)reference.SetLineWeight(host::LineWeight::ByLayer);
    (void)reference.SetColorIndex(kTableByLayerColor);
    (void)reference.SetLayer(KXANNO_LAYER);
}

// The band from the first corner round the rectangle to the cursor and back.
void SpanBand(host::Polyline& band, const host::Point3d& cursor)
{
    // Vertex 0 is the memory of the fixed corner: it is read here and written back unchanged. From
    // (0, 0) with the cursor at (40, 30) the band runs (0, 0), (0, 30), (40, 30), (40, 0), (0, 0).
    const host::Point3d first = band.PointAt(0).ValueOr(host::Point3d{});
    const host::Point2d points[kBandVertices] = {{first.x, first.y},
                                                 {first.x, cursor.y},
                                                 {cursor.x, cursor.y},
                                                 {cursor.x, first.y},
                                                 {first.x, first.y}};
    for (int i = 0; i < kBandVertices; ++i)
        (void)band.SetPointAt(i, points[i]);
}

}  // namespace

wirebundle::ListTableSettings CDrawNote::CurrentListSettings() const
{
    const wirebundle::ListSettings values =
        listValues ? listValues() : wirebundle::ReadListSettings(settingsFile);
    return {.textHeight = values.textHeight,
            .textWidth = values.textWidth,
            .rowHeight = values.rowHeight,
            .margin1 = values.leftMargin,
            .margin2 = values.rightMargin,
            .scale = scale};
}

// Fills the block definition behind the reference from m_listSettings, so that field must be up to
// date before the call. The reference itself stays the same object, which lets the drag go on with
// it after a rebuild.
bool CDrawNote::RebuildTable(host::BlockReference& reference)
{
    const bool built = wirebundle::BuildListTable(
        reference.BlockRecordId(), records, mode == note::NoteMode::TrunkList, m_listSettings);
    TableLooks(reference);
    return built;
}

bool CDrawNote::StartList()
{
    m_placed = {};
    (void)KxComn_createLayer(KXANNO_LAYER.c_str(), nullptr);
    (void)KxComn_createLayer(KXTABLE_LAYER.c_str(), nullptr);
    (void)KxComn_createLayer(kLegendLayer, nullptr);
    // Also the state that OnListMove compares with to notice a change.
    m_listSettings = CurrentListSettings();
    if (records.empty())
        return false;
    CDrag drag(0);
    drag.Data().drag = &drag;
    auto* band = new host::Polyline();
    // All five vertices must exist from the start, since later code only sets their points. At the
    // origin with no extent, the band shows nothing until a corner is given.
    for (int i = 0; i < kBandVertices; ++i)
        (void)band->AddVertexAt(i, {0, 0});
    (void)drag.Append(band, nullptr, 1);
    std::unique_ptr<host::BlockReference> reference = note::MakeNoteBlock({0, 0, 0});
    if (!reference) {
        drag.RemoveAll(1);
        return false;
    }
    // The drag takes the pointer over in the next statement; this name for the object stays usable
    // for as long as the drag holds it.
    host::BlockReference& table = *reference;
    (void)drag.Append(reference.release(), nullptr, 1);
    drag.EnableBlkErase(1);  // a table not placed takes its block with it
    // Comes after the block erasing is switched on, so that RemoveAll on failure takes the
    // half-built block as well.
    if (!RebuildTable(table)) {
        drag.RemoveAll(1);
        return false;
    }
    m_rectangle = false;
    drag.DistEnabled(0, 15.0, 1, 10.0, 10.0, 1, nullptr, 1);
    (void)drag.Dynamic(this, kPlacePrompt, true, nullptr, 0.0, 1.0, 1.0, 1.0);
    return true;
}

void CDrawNote::OnListMove(CDrag& drag, const host::Point3d& cursor)
{
    auto* table = host::Cast<host::BlockReference>(drag.At(kTableIndex));
    if (table == nullptr)
        return;
    const wirebundle::ListTableSettings now = CurrentListSettings();
    // Rebuilding at every cursor move would be wasted work, so it happens only when a value
    // differs. The new settings are stored first because RebuildTable reads them from the member.
    if (!(now == m_listSettings)) {
        m_listSettings = now;
        (void)RebuildTable(*table);
    }
    if (!m_rectangle) {
        (void)table->SetPosition(cursor);
        return;
    }
    auto* band = host::Cast<host::Polyline>(drag.At(kBandIndex));
    if (band == nullptr)
        return;
    SpanBand(*band, cursor);
    const host::Point3d first = band->PointAt(0).ValueOr(host::Point3d{});
    // A result of 0 means that the table fits. Otherwise it is disabled, and a later move to a
    // usable rectangle enables it again.
    const bool fits = wirebundle::FitTableToRectangle(first, cursor, *table, false) == 0;
    drag.SetEntEnable(kTableIndex, fits ? 1 : 0);
}

// Returns 0 to end the drag and -1 to continue it. When it ends without a table, m_placed is still
// null from StartList.
host::LResult CDrawNote::OnListAccept(CDrag& drag, dragdata& data)
{
    auto* table = host::Cast<host::BlockReference>(drag.At(kTableIndex));
    if (table == nullptr)
        return 0;
    // Enter without a point asks for the first corner, but only while no rectangle has been
    // started.
    if (data.status == static_cast<int>(host::DragStatus::Null) && !m_rectangle) {
        const host::Answer<host::Point3d> corner =
            host::PromptPoint({.prompt = kFirstCornerPrompt});
        if (corner.status != host::Status::Normal) {
            host::Print(note::kListCancelled);
            return 0;
        }
        auto* band = host::Cast<host::Polyline>(drag.At(kBandIndex));
        if (band == nullptr) {
            host::Print(kNoBand);
            return 0;
        }
        // Collapses the band onto the corner, which puts it into vertex 0, where SpanBand and
        // OnListMove read it. This has to be done before m_rectangle lets moves stretch the band.
        for (int i = 0; i < kBandVertices; ++i)
            (void)band->SetPointAt(i, {corner.value.x, corner.value.y});
        m_rectangle = true;
        data.prompt = kOtherCornerPrompt;
        return -1;  // the drag goes on without taking the point
    }
    host::ObjectId id;
    // A plain click: the table keeps its natural size, and the id is recorded only if adding it
    // succeeds.
    if (!m_rectangle) {
        (void)table->SetPosition(data.point);
        if (KxComn_addEntity(table, &id) != 0)
            return 0;
        m_placed = id;
        return 0;
    }
    auto* band = host::Cast<host::Polyline>(drag.At(kBandIndex));
    if (band == nullptr) {
        host::Print(kNoBand);
        return 0;
    }
    SpanBand(*band, data.point);
    const host::Point3d first = band->PointAt(0).ValueOr(host::Point3d{});
    // The same fitting as during the move, but with the last argument true for the accepted point.
    // This path has no KxComn_addEntity call; the id is taken from the table itself afterwards.
    if (wirebundle::FitTableToRectangle(first, data.point, *table, true) != 0) {
        drag.SetEntEnable(kTableIndex, 0);
        return -1;  // no table fits there: another end point
    }
    m_placed = table->Id();
    return 0;
}
