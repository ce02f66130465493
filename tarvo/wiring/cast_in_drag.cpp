// The cast-in conduit drag: placing, snapping onto the wire, flipping and swapping the part.
#include "tarvo/wiring/cast_in_drag.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/wiring/wiring_cast_in.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/ui/key_state.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace tarvo::wiring {
namespace {

namespace ids = view_ids;
namespace ctl = tarvo::duct::controls;

// Serves both as a distance, for points that coincide, and in FootOnSegment as an overrun of the
// segment parameter.
constexpr double kCastInTouch = 1e-8;
// Both texts have to match entries of the palette's use list, apart from case; ConduitPartOption
// finds the entry by its text.
constexpr wchar_t kCastInConcealed[] = L"天井隠ぺい";  // 1295
constexpr wchar_t kCastInExposed[] = L"露出";          // 1296

// The one place where the flag lives; CastInDragRunning and SetCastInDragRunning go through this
// reference.
bool& CastInDragFlag()
{
    static bool running = false;  // main thread only
    return running;
}

// Does not test the pointer, so each callback checks userData before calling it.
CastInPlacement& PlacementOf(dragdata& data)
{
    return *static_cast<CastInPlacement*>(data.userData);
}

// The preview is the first entity of the drag. Null when the list is empty or the entity is no
// block reference.
host::BlockReference* CastInPreview(dragdata& data)
{
    return data.entities.empty() ? nullptr : host::Cast<host::BlockReference>(data.entities[0]);
}

std::wstring CastInCurrentLayer()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return L"0";
    auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer());
    return layer ? layer->Name() : std::wstring(L"0");
}

// Keeps the trailing separator: "parts\a.csv" gives "parts\", and a bare file name gives an empty
// folder.
std::wstring CastInTableFolder(const std::wstring& table)
{
    const auto cut = table.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : table.substr(0, cut + 1);
}

// Takes the entity itself, because the preview is not in the drawing yet and has no id to look up;
// CastInPiecePoints below does the same by id.
std::vector<host::Point3d> CastInConnectPoints(host::Entity* part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

std::vector<host::Point3d> CastInPiecePoints(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// In degrees, from the first connection point to the second; 0 when there are fewer than two.
double CastInDirectionDeg(const std::vector<host::Point3d>& points)
{
    return points.size() < 2 ? 0.0 : RuleComn_getIntAngle(points[0], points[1]);
}

// The part's KX_LINK (kind 0, view 01, the table's folder) and its first attribute record read
// from the table with the palette's height.
void WriteCastInRecords(host::ObjectId part, const std::wstring& table, const std::wstring& height)
{
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp,
                                      {L"0|||01|" + CastInTableFolder(table) + L"|0|"});
    CAttributeData attributes;
    // Scale and height are set before ReadData2, since the table is read with them.
    attributes.m_dScale = 1.0;
    attributes.m_dHeight = host::WtoF(height);
    (void)attributes.ReadData2(table, 0);
    // The records are held by pointer and released by WriteDataFree at the end, so the first has
    // to be written to the part before that call. An empty record is not written.
    kxcomn::StringListArray records;
    (void)attributes.WriteData(attributes.m_attTable, records);
    if (!records.empty() && records.front() != nullptr && !records.front()->empty())
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, *records.front());
    (void)attributes.WriteDataFree(records);
}

// The preview went into the drawing, which owns it now: the drag's list forgets it without
// disposing of it, and the other previews go.
void ForgetPlacedPreview(dragdata& data)
{
    // The three lists run in parallel, so the same first entry leaves each of them. This has to
    // happen before RemoveAll, which would otherwise also take the entity that the drawing now
    // owns.
    data.entities.erase(data.entities.begin());
    data.entityEnabled.erase(data.entityEnabled.begin());
    data.entityTexts.erase(data.entityTexts.begin());
    data.drag->RemoveAll(0);
}

std::wstring CastInHeight()
{
    const CWiringView* palette = WiringPalette();
    // Without a palette the height is an empty text.
    return palette != nullptr ? palette->Item(ids::kHeight).Text() : std::wstring();
}

// The first part: the preview goes into the drawing with its records, and a new preview of the
// same block, turned by 180 degrees, follows the cursor for the second.
int PlaceFirstCastInPart(dragdata& data, CastInPlacement& record, host::BlockReference& preview)
{
    // Block, rotation and scale are noted while the preview still belongs to the drag; the next
    // preview is built from them once this one is in the drawing.
    const host::ObjectId block = preview.BlockRecordId();
    const double rotation = preview.RotationRad();
    const double scale = CastInDisplayScale();
    host::Entity* shown = &preview;
    (void)KxComn_UpDateSingleDoubleEntity(shown, 0);
    host::ObjectId placed;
    if (RuleComn_addEntity(&preview, &placed) != 0 || placed.IsNull())
        return 1;  // refused: the preview stays the drag's
    // Only after the drawing has taken the preview. On the refusal above the lists have to stay
    // whole, so that the same preview can be dragged on.
    ForgetPlacedPreview(data);
    KxComn_ExChangeProperties(placed, 0);
    record.placed.push_back(placed);
    WriteCastInRecords(placed, record.partTable, CastInHeight());

    // Starts at the origin; the next cursor movement puts it on the wire. It shares the first
    // part's block until the second placement gives it a copy.
    auto next = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    (void)next->SetLinetype(L"CONTINUOUS");
    (void)next->SetLayer(CastInCurrentLayer());
    (void)next->SetRotationRad(rotation + std::numbers::pi);
    (void)next->SetScaleFactors(host::Scale3d(scale));
    (void)data.drag->Append(next.release());
    // 1 keeps the drag going, here for the second part.
    return 1;
}

// The second part: a copy of the first part's block with its KX_ELEMENT record, the first part's
// records, into the drawing; the pair is complete.
int PlaceSecondCastInPart(dragdata& data, CastInPlacement& record, host::BlockReference& preview)
{
    const host::ObjectId first = record.placed.front();
    host::CodedList records;
    host::ObjectId firstBlock;
    {
        // The part is closed at the end of this block, before its block definition is read and
        // copied.
        auto part = host::OpenForRead<host::BlockReference>(first);
        if (!part)
            return 0;
        records = part->XData();
        firstBlock = part->BlockRecordId();
    }
    // Read from the block definition, not from the part: the copy below is a new definition and
    // gets this record written to it separately.
    const std::optional<host::StringList> element =
        hostutil::XDataStrings(firstBlock, kKxElementApp);
    // With "ON" in the QMTOOL option the copy is made from the preview's block, which a swap in
    // the palette may have changed; otherwise from the first part's block.
    const bool ownBlock = host::FindCaseless(tarvo::ReadOption(L"QMTOOL"), L"ON") >= 0;
    host::ObjectId copy;
    // The name "*U" asks for an anonymous block, so the copy cannot clash with a named one. If the
    // copy fails, the preview keeps the block it has.
    if (KxComn_Copy_Block(ownBlock ? preview.BlockRecordId() : firstBlock, L"*U", &copy, 0) == 0 &&
        !copy.IsNull()) {
        if (element)
            (void)hostutil::WriteXDataStrings(copy, kKxElementApp, *element);
        (void)preview.SetBlockRecordId(copy);
    }
    (void)preview.SetXData(records);
    host::ObjectId placed;
    if (RuleComn_addEntity(&preview, &placed) != 0 || placed.IsNull())
        return 0;  // refused: the drag ends with the first part alone
    ForgetPlacedPreview(data);
    KxComn_ExChangeProperties(placed, 0);
    // The second entry in placed; FinishCastIn takes its presence as the sign to make a second
    // cut.
    record.placed.push_back(placed);
    return 0;
}

// The palette chose another part: the preview shows its block from now on.
void SwapCastInPreview(CastInPlacement& record, host::BlockReference& preview,
                       const std::wstring& table)
{
    // Without a drawing the preview and the record's table stay as they are. The tables still
    // differ then, so the next cursor movement tries again.
    const std::optional<std::wstring> drawing = CastInDrawingOfTable(table);
    if (!drawing)
        return;
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity2(&made, drawing->c_str(), L"KK", preview.Position(), 0) != 0 ||
        made == nullptr)
        return;
    // This entity only lends its block; it is disposed of on return, while the preview keeps its
    // place in the drag.
    std::unique_ptr<host::Entity> owned(made);
    const auto* reference = host::Cast<host::BlockReference>(owned.get());
    if (reference == nullptr)
        return;
    // The old block is erased only while nothing is placed. Afterwards the first part in the
    // drawing may be using it.
    const host::ObjectId old = preview.BlockRecordId();
    (void)preview.SetBlockRecordId(reference->BlockRecordId());
    if (record.placed.empty())
        if (auto block = host::OpenForWrite<host::BlockRecord>(old))
            (void)block->Erase();
    host::Entity* shown = &preview;
    (void)KxComn_UpDateSingleDoubleEntity(shown, 0);
    // Last, so that only a completed swap counts as done.
    record.partTable = table;
}

// A point on the wire with the direction of its piece in degrees, before any turn for the second
// part or a flip.
struct CastInSnap {
    host::Point3d at;
    double directionDeg = 0.0;
};

// With several candidates the nearest route piece of them under the cursor, else the current
// piece's line across the cursor.
std::optional<CastInSnap> CastInSnapPoint(CastInPlacement& record, const host::Point3d& cursor)
{
    if (record.candidates.size() > 1) {
        double best = std::numeric_limits<double>::max();
        std::optional<host::Point3d> at;
        host::ObjectId winner;
        std::vector<host::Point3d> winnerPoints;
        // Measures each straight piece that still exists from the cursor. On equal distances the
        // earlier candidate stays, because the comparison is strict.
        for (const host::ObjectId id : record.candidates) {
            if (id.IsErased() || PipeComn_PgetPartsType(id) != 1)
                continue;
            const std::vector<host::Point3d> points = CastInPiecePoints(id);
            if (points.size() < 2)
                continue;
            // The foot may lie beyond the piece, and then the nearer end is used. For a piece from
            // (0,0) to (1000,0) and the cursor at (1200,50) the candidate is (1000,0).
            const SegmentFoot foot = FootOnSegment(cursor, points[0], points[1]);
            host::Point3d candidate = foot.foot;
            if (!foot.within)
                candidate = cursor.DistanceTo(points[0]) <= cursor.DistanceTo(points[1])
                                ? points[0]
                                : points[1];
            const double distance = cursor.DistanceTo(candidate);
            if (distance < best) {
                best = distance;
                at = candidate;
                winner = id;
                winnerPoints = points;
            }
        }
        if (!at)
            return std::nullopt;
        // The record moves on to the winning piece, since SnapConduitPart then keeps the part
        // within these points.
        record.piece = winner;
        record.piecePoints = winnerPoints;
        return CastInSnap{*at, CastInDirectionDeg(winnerPoints)};
    }
    // A single candidate is treated as an endless line, without stopping at the ends: for the
    // piece and cursor of the example above the result is (1200,0). CastInKeptOnPiece deals with
    // the overrun.
    if (record.piecePoints.size() < 2)
        return std::nullopt;
    const host::Point3d& s = record.piecePoints[0];
    const host::Point3d& t = record.piecePoints[1];
    const host::Vector3d along = t - s;
    if (along.Length() <= kCastInTouch)
        return std::nullopt;
    // The crossing of the piece's line with the cursor's perpendicular is the foot.
    return CastInSnap{FootOnSegment(cursor, s, t).foot, CastInDirectionDeg(record.piecePoints)};
}

// Goes the given length from one point in the direction from a to b: from (1000,0), with a at
// (500,0), b at (400,0) and 60, the result is (940,0). When a and b coincide there is no
// direction, and the starting point is returned.
host::Point3d CastInStep(const host::Point3d& from, const host::Point3d& a, const host::Point3d& b,
                         double length)
{
    host::Vector3d direction = b - a;
    const double size = direction.Length();
    if (size <= kCastInTouch)
        return from;
    direction = direction * (1.0 / size);
    return from + direction * length;
}

// Keeps the part on the piece near its ends: X the snapped point, the part's connection points
// u and v after the move, the piece from s to t.
std::optional<host::Point3d> CastInKeptOnPiece(const host::Point3d& x, const host::Point3d& u,
                                               const host::Point3d& v, const host::Point3d& s,
                                               const host::Point3d& t, bool onePlaced,
                                               bool cursorOff)
{
    // f is the length of the part between its connection points; d and e are the distances of the
    // snapped point from each. All the clearances below are multiples of f.
    const double f = u.DistanceTo(v);
    const double d = x.DistanceTo(u);
    const double e = x.DistanceTo(v);
    // The connection point farther from the snapped point. The line through the two gives the
    // direction of each step.
    const host::Point3d& w = e <= d ? u : v;
    const bool nearT = x.DistanceTo(t) <= x.DistanceTo(s);
    const host::Point3d& nearEnd = nearT ? t : s;
    const bool off = !FootOnSegment(u, s, t).within || !FootOnSegment(v, s, t).within;
    // (T, none) and (S, one) step one way, (T, one) and (S, none) the other.
    const bool forward = nearT != onePlaced;
    // The part sits with one connection point on the snapped point. Near an end it is put 2 or 3
    // part lengths from that end. Example: the piece ends at t (1000,0), the snapped point and u
    // are at (990,0), v is at (970,0) and nothing is placed. Then f is 20, w is v, k is 2, and the
    // part goes to (960,0).
    if ((d <= kCastInTouch || e <= kCastInTouch) &&
        (x.DistanceTo(s) < 3 * f || x.DistanceTo(t) < 2 * f || off)) {
        const double k = nearT ? (onePlaced ? 3.0 : 2.0) : (onePlaced ? 2.0 : 3.0);
        return forward ? CastInStep(nearEnd, x, w, k * f) : CastInStep(nearEnd, w, x, k * f);
    }
    // One connection point is at the snapped point, but the part is clear of the ends: nothing to
    // correct.
    if (d <= 0 || e <= 0)
        return std::nullopt;
    // Here the snapped point lies apart from both connection points, so their own distances from
    // the ends are tested.
    const bool close = u.DistanceTo(s) < 2 * f || u.DistanceTo(t) < 2 * f ||
                       v.DistanceTo(s) < 2 * f || v.DistanceTo(t) < 2 * f;
    if (close || off) {
        // Three part lengths plus the distance from the snapped point to one connection point:
        // near t, with f 40 and d 10, the step is 130.
        const double length = 3 * f + (nearT ? d : e);
        return forward ? CastInStep(nearEnd, w, x, length) : CastInStep(nearEnd, x, w, length);
    }
    // Both connection points are clear of the ends, but the cursor is past one of them.
    if (cursorOff) {
        const double length = (nearT ? e : d) - 2 * f;
        return forward ? CastInStep(nearEnd, x, w, length) : CastInStep(nearEnd, w, x, length);
    }
    return std::nullopt;
}

}  // namespace

bool CastInDragRunning()
{
    return CastInDragFlag();
}

void SetCastInDragRunning(bool running)
{
    CastInDragFlag() = running;
}

// Asks for the global scale on every call, so each preview gets the scale in force when it is
// made.
double CastInDisplayScale()
{
    return CastInPartScale(KxComn_GetGlobalScale());
}

std::optional<std::wstring> CastInDrawingOfTable(const std::wstring& table)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    std::wstring ssnm;
    // The table is a flat list in which a value follows its key: after "SSNM" comes the name. The
    // bound i + 1 keeps a key in last place from reading past the end, and an empty list is
    // skipped. Without the key the name passed on is empty.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == L"SSNM") {
            ssnm = fields[i + 1];
            break;
        }
    return CastInPartDrawing(table, ssnm);
}

// Projects the point onto the line through a and b. With a (0,0) and b (10,0), the point (4,3)
// gives t = 40/100 = 0.4 and the foot (4,0), within. The point (12,3) gives t = 1.2 and the foot
// (12,0), not within. The foot is not drawn back to the segment; callers look at within.
SegmentFoot FootOnSegment(const host::Point3d& point, const host::Point3d& a,
                          const host::Point3d& b)
{
    const host::Vector3d along = b - a;
    const double squared = along.DotProduct(along);
    // A segment without length would divide by zero. Its foot is a, and it counts as within only
    // if the point is there too.
    if (squared <= kCastInTouch * kCastInTouch)
        return {a, point.DistanceTo(a) <= kCastInTouch};
    const double t = (point - a).DotProduct(along) / squared;
    return {a + along * t, t >= -kCastInTouch && t <= 1.0 + kCastInTouch};
}

// The distance to the segment including its ends: past an end the nearer end is measured. For a
// segment from (0,0) to (10,0) the point (12,0) is 2 away, so a tolerance of 0.1 rejects it.
bool SegmentHolds(const host::Point3d& a, const host::Point3d& b, const host::Point3d& point,
                  double tolerance)
{
    const SegmentFoot foot = FootOnSegment(point, a, b);
    const host::Point3d nearest = foot.within                                  ? foot.foot
                                  : point.DistanceTo(a) <= point.DistanceTo(b) ? a
                                                                               : b;
    return point.DistanceTo(nearest) <= tolerance;
}

// Called on a click. A result of 1 keeps the drag going and 0 ends it, so a missing record, an
// empty input or no preview ends it.
int PlaceConduitPart(dragdata* data)
{
    if (data == nullptr || data->userData == nullptr)
        return 0;
    if (data->status == static_cast<int>(host::DragStatus::Null))
        return 0;
    host::BlockReference* preview = CastInPreview(*data);
    if (preview == nullptr)
        return 0;
    CastInPlacement& record = PlacementOf(*data);
    // A negative key state means that Shift is held: the click turns the part instead of placing
    // it. The flag changes along with the rotation, because SnapConduitPart works the rotation out
    // afresh from the flag.
    if (host::KeyState(host::kVirtualKeyShift) < 0) {
        record.flipped = !record.flipped;
        (void)preview->SetRotationRad(preview->RotationRad() + std::numbers::pi);
        return 1;
    }
    // One part is already in the drawing, so this click completes the pair.
    if (record.placed.size() == 1)
        return PlaceSecondCastInPart(*data, record, *preview);
    return PlaceFirstCastInPart(*data, record, *preview);
}

// Has nothing to undo: a first part already placed stays in the record, and the command goes on to
// cut the wire at it.
int CancelConduitPart(dragdata* /*data*/)
{
    return 0;
}

void SnapConduitPart(dragdata* data)
{
    if (data == nullptr || data->userData == nullptr)
        return;
    host::BlockReference* preview = CastInPreview(*data);
    if (preview == nullptr)
        return;
    CastInPlacement& record = PlacementOf(*data);
    // The swap comes before the snapping, because the connection points read below have to be
    // those of the new block.
    if (const CWiringView* palette = WiringPalette();
        palette != nullptr && !palette->m_strConduitCsv.empty() &&
        !host::EqualCaseless(palette->m_strConduitCsv, record.partTable))
        SwapCastInPreview(record, *preview, palette->m_strConduitCsv);

    const host::Point3d cursor = data->point;
    const std::optional<CastInSnap> snap = CastInSnapPoint(record, cursor);
    if (!snap)
        return;
    const bool onePlaced = !record.placed.empty();
    // Worked out from the piece's direction on each movement, not added to the last rotation, so
    // half turns do not pile up. At 90 degrees, with one part placed and the flip on, the sum is
    // 450, the same direction as 90.
    double angle = snap->directionDeg + (onePlaced ? 180.0 : 0.0) + (record.flipped ? 180.0 : 0.0);
    angle = KXComn_AngleAptitude(angle);
    (void)preview->SetPosition(snap->at);
    (void)preview->SetRotationRad(host::DegToRad(angle));
    if (record.piecePoints.size() < 2)
        return;
    // Read only after the preview was moved and turned, since CastInKeptOnPiece needs the
    // connection points where the part now stands.
    const std::vector<host::Point3d> ends = CastInConnectPoints(preview);
    if (ends.size() < 2)
        return;
    const bool cursorOff =
        !FootOnSegment(cursor, record.piecePoints[0], record.piecePoints[1]).within;
    // No result means that the snapped position set above stays.
    if (const auto kept = CastInKeptOnPiece(snap->at, ends[0], ends[1], record.piecePoints[0],
                                            record.piecePoints[1], onePlaced, cursorOff))
        (void)preview->SetPosition(*kept);
}

// Each path returns 1, so choosing an option does not end the drag.
int ConduitPartOption(dragdata* data)
{
    if (data == nullptr)
        return 1;
    // The preview turns at once and the flag is toggled with it; without the flag the next cursor
    // movement would turn the part back.
    if (host::EqualCaseless(data->optionKeyword, L"R")) {
        if (host::BlockReference* preview = CastInPreview(*data)) {
            (void)preview->SetRotationRad(preview->RotationRad() + std::numbers::pi);
            if (data->userData != nullptr)
                PlacementOf(*data).flipped = !PlacementOf(*data).flipped;
        }
        return 1;
    }
    // E1 stands for the concealed use and E2 for the exposed one; another keyword changes nothing.
    const bool concealed = host::EqualCaseless(data->optionKeyword, L"E1");
    if (!concealed && !host::EqualCaseless(data->optionKeyword, L"E2"))
        return 1;
    if (CWiringView* palette = WiringPalette()) {
        const host::WindowHandle list = palette->Item(ids::kUse);
        const std::wstring wanted = concealed ? kCastInConcealed : kCastInExposed;
        // The first entry with the wanted text is selected and announced to the palette. If the
        // list has none, the use stays as it was.
        for (int i = 0; i < ctl::Count(list); ++i)
            if (host::EqualCaseless(ctl::ItemText(list, i), wanted)) {
                ctl::Select(list, i);
                ctl::AnnounceSelection(palette->Handle(), ids::kUse, list);
                break;
            }
    }
    return 1;
}

}  // namespace tarvo::wiring
