/*
 * Builds the preview of a note, lets a drag move it and turns it into a block reference. Start
 * fills the drag and runs it; the drag calls back into OnMessage, which sends moves to UpdateNote
 * and accepted points to OnDragPoint. m_clickCount holds the stage: at 0 the leader follows the
 * cursor, at 1 the box exists and can change sides. The methods find preview entities by their
 * position in the drag, so the order of appending in Start and AppendBox is a contract between
 * them. Finish empties the preview into the block, and the list modes branch off to their own
 * methods.
 */
#include "AddIn/WireBundle/common/note/draw_note.h"

#include "AddIn/WireBundle/common/note/note_foot.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities_core.h"
#include "hostutil/queries.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/ui/message.h"

#include <numbers>

namespace {

namespace note = wirebundle::note;

constexpr int kCounterWidth = 4;
constexpr wchar_t kNotePrompt[] = L"注記記入";
constexpr int kByLayerColor = 256;

// Wiring equipment takes a note at its position: ETAT not 0 in the general build, 1 or 2 in the
// customer build.
bool IsNoteEquipment(wirebundle::BuildKind build, host::ObjectId target)
{
    const int etat = wirebundle::EtatOf(wirebundle::AttributeItemsOf(target));
    return build == wirebundle::BuildKind::General ? etat != 0 : etat == 1 || etat == 2;
}

void ByLayer(host::Entity& entity)
{
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetColorIndex(kByLayerColor);
}

// Null when the entity at that index is not a line, so a caller tests the result unless it has
// just found the same line.
host::Line* LineAt(CDrag& drag, int index)
{
    return host::Cast<host::Line>(drag.At(index));
}

// The tag is the flip factor that UpdateNote later reads back as a number; entities outside the
// box are given none.
void AppendLine(CDrag& drag, const note::Segment& segment, const wchar_t* tag)
{
    (void)drag.Append(new host::Line(segment.start, segment.end), tag, 1);
}

}  // namespace

namespace wirebundle::note {

host::DialogTemplate DrawNoteTemplate(BuildKind build)
{
    host::DialogTemplate t{.id = build == BuildKind::General ? 203 : 207,
                           .caption = L"ﾀﾞｲｱﾛｸﾞ",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = host::style::kPopup | host::style::kCaption,
                           .rectDlu = {0, 0, 186, 40}};
    t.items.push_back(
        {-1, L"Static", L"このﾀﾞｲｱﾛｸﾞはﾄﾞﾗｯｷﾞﾝｸﾞ用の隠しﾀﾞｲｱﾛｸﾞです。", {7, 7, 180, 30}});
    return t;
}

std::unique_ptr<host::BlockReference> MakeNoteBlock(const host::Point3d& base)
{
    const std::optional<std::wstring> name =
        hostutil::FreeBlockName(kNoteBlockPrefix, kCounterWidth);
    if (!name)
        return nullptr;
    // The record goes in empty, and the insert then refers to it by name. Its content comes later,
    // from Finish for a note or RebuildTable for a table.
    if (hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(*name)) !=
        hostutil::BlockAdding::Added)
        return nullptr;
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, base, 0.0, host::Scale3d(1, 1, 1)) !=
        hostutil::InsertMaking::Made) {
        (void)hostutil::EraseBlockIfUnused(*name);
        return nullptr;
    }
    return reference;
}

}  // namespace wirebundle::note

CDrawNote::CDrawNote(wirebundle::BuildKind build, host::Window* owner)
    : host::Dialog(note::DrawNoteTemplate(build), owner), m_build(build), m_owner(owner)
{
}

CDrawNote::~CDrawNote()
{
    // The window may not exist here: Create may not have been called, or may have failed.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

bool CDrawNote::Create()
{
    return CreateModeless(m_owner);  // never shown: the template has no visible style
}

bool CDrawNote::Start()
{
    if (mode != note::NoteMode::Note)
        return StartList();
    // Cleared first because a cancelled drag also makes Start return true; a null PlacedNote is
    // what tells the caller that nothing was added.
    m_placed = {};
    (void)KxComn_createLayer(KXANNO_LAYER.c_str(), nullptr);
    (void)KxComn_createLayer(KXTABLE_LAYER.c_str(), nullptr);
    m_sizes = sizes ? *sizes : note::ReadNoteSizes(m_build, settingsFile);
    m_equipment = IsNoteEquipment(m_build, target);
    CDrag drag(0);
    // OnMessage receives just the drag's data and gets back to the drag through this pointer.
    // Without it, moves and clicks would be answered without touching the preview.
    drag.Data().drag = &drag;
    if (m_equipment) {
        if (RootComn_GetOriginPoint(target, m_base) != 0)
            return false;
        // For equipment the preview starts as the leader alone, at index 0, with no length until
        // the cursor moves.
        AppendLine(drag, {m_base, m_base}, nullptr);
    } else {
        std::vector<host::Point3d> ends;
        host::ObjectId piece = target;
        (void)KxComn_GetConnectPoint(piece, ends, KXCONECT_LAYER.c_str(), nullptr);
        if (ends.size() != 2)
            return false;
        const auto foot = note::NoteFoot(m_build, ends[0], ends[1], pickPoint);
        if (!foot)
            return false;
        // A route piece gives three entities in this order: arc 0, tick 1, leader 2. UpdateLeader
        // looks for the tick just before the leader, and UpdateNote counts on the box starting at
        // 3.
        const auto marks = note::RouteMarksAt(*foot, ends[0], ends[1], scale, m_sizes);
        m_base = marks.base;
        host::Ellipse* arc = nullptr;
        if (RootComn_CreateEllipse(&arc, m_base, marks.arcMajorRadius, marks.arcMinorRadius,
                                   marks.arcMajorAxisDeg, 0.0, std::numbers::pi) != 0 ||
            arc == nullptr)
            return false;
        (void)drag.Append(arc, nullptr, 1);
        AppendLine(drag, marks.tick, nullptr);
        AppendLine(drag, {marks.leaderStart, pickPoint}, nullptr);
    }
    // One object serves many placements, so the stage, width and side of the previous one must be
    // reset before the drag starts sending messages.
    m_clickCount = 0;
    m_width = 0;
    m_side = 1;
    drag.DistEnabled(0, 15.0, 1, 10.0, 10.0, 1, nullptr, 1);
    (void)drag.Dynamic(this, prompt.empty() ? kNotePrompt : prompt.c_str(), true, nullptr, 0.0,
                       1.0, 1.0, 1.0);
    return true;
}

// Valid only before AppendBox, while the leader is still the last entity. False means that an
// expected line is missing.
bool CDrawNote::UpdateLeader(CDrag& drag, const host::Point3d& cursor)
{
    const int count = drag.Length();
    host::Line* leader = LineAt(drag, count - 1);
    if (leader == nullptr)
        return false;
    host::Point3d start = leader->Start();
    if (!m_equipment) {
        const host::Line* tick = LineAt(drag, count - 2);
        if (tick == nullptr)
            return false;
        // The leader can change to the tick's other end as the cursor crosses the route piece.
        // With equipment it keeps its start at the equipment's position.
        start = note::NearerTickEnd({tick->Start(), tick->End()}, cursor);
        (void)leader->SetStart(start);
    }
    (void)leader->SetEnd(note::LeaderEnd(start, cursor, m_sizes));
    return true;
}

// Used for moves with finish false and for the second accepted point with finish true, when the
// result is that of Finish. The callers pass the result on as the enabled state of entity 0.
bool CDrawNote::UpdateNote(CDrag& drag, const host::Point3d& cursor, bool finish)
{
    if (m_clickCount == 0) {
        if (!UpdateLeader(drag, cursor))
            return false;
    } else {
        const int side = note::SideOfCursor(m_anchor, cursor);
        // The shift is relative to where the box is now, so it may be applied only when the side
        // changes; repeating it at every move would push the box further away.
        if (side != m_side) {
            // Everything of the box with a flip factor moves; the near border (last) stays.
            const int first = m_equipment ? 1 : 3;
            for (int i = first; i < drag.Length() - 1; ++i) {
                std::wstring tag;
                host::Entity* entity = drag.At(i, nullptr, &tag);
                // A box that changes sides about a fixed near border, 30 wide, has to carry its
                // rows by 30 and its far border by 60, hence the tags "1" and "2". The near
                // border's "0" fails the test below.
                const double factor = host::WtoF(tag);
                if (entity != nullptr && factor > 0)
                    (void)entity->TransformBy(host::Matrix3d::Translation(
                        {note::SideShift(factor, m_width, side), 0, 0}));
            }
            m_side = side;
        }
    }
    return !finish || Finish(drag);
}

// Measures a row on a temporary text that is not put into the drawing. The added "W" leaves room
// of one wide letter beside the row.
double CDrawNote::RowWidth(const std::wstring& row) const
{
    host::Text text;
    (void)text.SetTextString(row + L"W");
    (void)text.SetHeight(m_sizes.textHeight * scale);
    (void)text.SetWidthFactor(m_sizes.widthFactor);
    // The style and the width factor must be the ones AppendBox gives the real texts, or the box
    // would not fit them.
    if (const host::Database* db = host::WorkingDatabase())
        (void)text.SetTextStyleId(db->CurrentTextStyle());
    std::vector<host::Point3d> corners;
    // A row that cannot be measured counts as 0 wide, and the other rows then decide the width.
    if (ApiComn_GetEntityRang(&text, corners) != 0 || corners.size() < 2)
        return 0;
    return corners[1].x - corners[0].x;
}

void CDrawNote::AppendBox(CDrag& drag)
{
    std::vector<double> widths;
    for (const std::wstring& row : rows)
        widths.push_back(RowWidth(row));
    const note::NoteBox box = note::LayoutNoteBox(m_anchor, widths, m_sizes, scale);
    // Kept for UpdateNote, which needs the width at every later change of side.
    m_width = box.width;
    for (const note::Segment& line : box.lines)
        AppendLine(drag, line, L"1");
    const host::ObjectId style = host::WorkingDatabase() != nullptr
                                     ? host::WorkingDatabase()->CurrentTextStyle()
                                     : host::ObjectId();
    // Widths were collected in the order of rows, so position i of the layout belongs to row i.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* text = new host::Text();
        (void)text->SetTextString(rows[i]);
        (void)text->SetPosition(box.textPositions[i]);
        (void)text->SetAlignmentPoint(box.textPositions[i]);
        (void)text->SetHeight(box.textHeight);
        (void)text->SetRotationRad(0);
        (void)text->SetWidthFactor(m_sizes.widthFactor);
        (void)text->SetHorizontalMode(host::TextHorzMode::Left);
        (void)text->SetVerticalMode(host::TextVertMode::Base);
        (void)text->SetTextStyleId(style);
        (void)text->SetLayer(KXANNO_LAYER);
        ByLayer(*text);
        (void)drag.Append(text, L"1", 1);
    }
    AppendLine(drag, box.farBorder, L"2");
    // Must stay the last entity appended, because the loop in UpdateNote stops one short of the
    // end to leave it in place.
    AppendLine(drag, box.nearBorder, L"0");
}

// Returns 1 after the first point so that the drag goes on to a second, and 0 to end it, whether
// the note was made or not.
host::LResult CDrawNote::OnDragPoint(CDrag& drag, const host::Point3d& point)
{
    if (m_clickCount > 0) {
        drag.SetEntEnable(0, UpdateNote(drag, point, true) ? 1 : 0);
        return 0;
    }
    if (!UpdateLeader(drag, point))
        return 0;  // the preview lost its lines: no note
    // Read before AppendBox, after which the last entity is the near border. UpdateLeader has just
    // found this line, so it needs no test for null.
    m_anchor = LineAt(drag, drag.Length() - 1)->End();
    m_clickCount = 1;
    AppendBox(drag);
    // AppendBox lays the box out for side 1, and UpdateNote compares the cursor's side with this
    // value.
    m_side = 1;
    drag.SetEntEnable(0, UpdateNote(drag, m_anchor, false) ? 1 : 0);
    return 1;
}

bool CDrawNote::Finish(CDrag& drag)
{
    std::unique_ptr<host::BlockReference> reference = note::MakeNoteBlock(m_base);
    if (!reference)
        return false;
    // Taken now because the undo below needs the name after the reference is gone.
    const std::wstring name = hostutil::BlockNameOf(*reference).value_or(std::wstring());
    {
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return false;
        // The definition is stored relative to the base and the reference puts it back. With the
        // base at (100, 50, 0), a preview point at (130, 70, 0) is stored as (30, 20, 0).
        const host::Matrix3d toOrigin =
            host::Matrix3d::Translation({-m_base.x, -m_base.y, -m_base.z});
        dragdata& data = drag.Data();
        // The definition takes the preview entities over; the drag forgets them.
        std::vector<host::Entity*> entities = std::move(data.entities);
        // A moved-from vector has no promised content, so it is cleared explicitly, together with
        // the lists that go with it.
        data.entities.clear();
        data.entityEnabled.clear();
        data.entityTexts.clear();
        for (host::Entity* raw : entities) {
            std::unique_ptr<host::Entity> entity(raw);
            // Texts go to the annotation layer, lines and the arc to the table layer, both created
            // in Start.
            const bool isText = host::Cast<host::Text>(entity.get()) != nullptr;
            (void)entity->SetLayer(isText ? KXANNO_LAYER : KXTABLE_LAYER);
            (void)entity->TransformBy(toOrigin);
            ByLayer(*entity);
            (void)block->AppendEntity(std::move(entity));
        }
    }
    (void)reference->SetLayer(KXTABLE_LAYER);
    host::ObjectId id;
    // The reference is added after the scope above has closed the block record.
    if (KxComn_addEntity(reference.get(), &id) != 0) {
        reference.reset();
        (void)hostutil::EraseBlockIfUnused(name);  // nothing of the note stays behind
        return false;
    }
    (void)reference.release();  // the drawing has it now
    m_placed = id;
    return true;
}

host::LResult CDrawNote::OnMessage(host::Message& m)
{
    // Lets only the drag's own messages through, because for others lParam does not point to a
    // dragdata.
    switch (m.id) {
        case DRAGMSG_MOVE:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_CANCEL:
        case DRAGMSG_LOCATE:
            break;
        default:
            return host::Dialog::OnMessage(m);
    }
    dragdata* data = host::PointerFromParam<dragdata>(m.lParam);
    CDrag* drag = data != nullptr ? data->drag : nullptr;
    if (drag == nullptr)
        return m.id == DRAGMSG_CANCEL ? 0 : 1;
    switch (m.id) {
        case DRAGMSG_MOVE:
            if (mode != note::NoteMode::Note)
                OnListMove(*drag, data->point);
            else
                drag->SetEntEnable(0, UpdateNote(*drag, data->point, false) ? 1 : 0);
            return 1;
        case DRAGMSG_ACCEPT:
            return mode != note::NoteMode::Note ? OnListAccept(*drag, *data)
                                                : OnDragPoint(*drag, data->point);
        // Nothing to undo at either stage: the preview still belongs to the drag, and m_placed has
        // been null since Start.
        case DRAGMSG_CANCEL:
            return 0;
        default:
            return 1;
    }
}
