/*
 * Places attribute text, alone or along a leader, through a host drag driven by callbacks.
 * RunPlacementDrag puts two preview entities into fixed slots and passes the shared PlacementState
 * as user data. Moved then positions the previews at the cursor, Option changes contents and
 * sizes, and Accepted extends the leader or adds the result to the drawing. In single-line
 * placement both previews stay hidden, and a multileader built from their data is drawn and
 * finally added instead. The text width cached in the state has to be renewed through Rebuild
 * after a change of contents or height, because Moved positions the text with it.
 */
#include "AddIn/KXToolAddIn/placeatt/place_att_drag.h"

#include "AddIn/KXToolAddIn/placeatt/placement_text.h"
#include "hostutil/annotation.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/jig.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kxtool {

namespace {

constexpr wchar_t kTextLayer[] = L"_KX_属性文字";
constexpr wchar_t kLeaderLayer[] = L"_KX_属性引出線";
constexpr wchar_t kMLeaderLayer[] = L"_KX_属性記入";
// Slots in the drag's entity list. They have to match the order of the Append calls in
// RunPlacementDrag, because LeaderOf and TextOf cast without checking the type.
constexpr int kLeaderPreview = 0;
constexpr int kTextPreview = 1;

PlacementState& StateOf(dragdata* drag)
{
    return *static_cast<PlacementState*>(drag->userData);
}

host::Leader* LeaderOf(dragdata* drag)
{
    return static_cast<host::Leader*>(drag->entities[kLeaderPreview]);
}

host::MText* TextOf(dragdata* drag)
{
    return static_cast<host::MText*>(drag->entities[kTextPreview]);
}

void ByLayer(host::Entity& entity, const wchar_t* layer)
{
    (void)ApiComn_SetLayer(&entity, layer);
    (void)entity.SetColor(host::Color::ByLayer());
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

// Measured on an unrotated copy: the extents of a turned text give its bounding box, not its
// length along the line. Answers 0 when there are no extents.
double TextWidthOf(const host::MText& text)
{
    auto copy = std::unique_ptr<host::MText>(static_cast<host::MText*>(text.Clone().release()));
    (void)copy->SetRotationRad(0.0);
    const auto box = copy->GeomExtents();
    return box ? box->Max().x - box->Min().x : 0.0;
}

// Needs the drag's user data and both entity slots to be set. Contents come first, since the width
// is measured from them.
void Rebuild(dragdata* drag)
{
    PlacementState& state = StateOf(drag);
    host::MText* text = TextOf(drag);
    (void)text->SetContents(PlacementContents(state.titles, state.values, state.namesFlag,
                                              state.joinMode, state.separator));
    state.textWidth = TextWidthOf(*text);
}

// Adds a copy of a preview entity to model space (the preview stays with the drag, which
// disposes of it); true when the drawing took it.
bool AddCopy(const host::Entity& preview)
{
    std::unique_ptr<host::Entity> copy(static_cast<host::Entity*>(preview.Clone().release()));
    host::ObjectId id;
    const int added = ApiComn_AddEntity(copy.get(), &id);
    // Result 0 or 3, or a filled ID, means the pointer must not be deleted here. In the remaining
    // cases the unique_ptr still owns the copy and frees it.
    if (added == 0 || added == 3 || !id.IsNull())
        (void)copy.release();  // the drawing owns it, or freed it
    return added == 0;
}

// Keeps the same ownership rule as AddCopy, but hands over the entity itself instead of a clone.
bool AddEntity(std::unique_ptr<host::Entity> entity)
{
    host::ObjectId id;
    const int added = ApiComn_AddEntity(entity.get(), &id);
    if (added == 0 || added == 3 || !id.IsNull())
        (void)entity.release();
    return added == 0;
}

void Moved(dragdata* drag)
{
    PlacementState& state = StateOf(drag);
    host::Leader* leader = LeaderOf(drag);
    host::MText* text = TextOf(drag);
    const host::Point3d p = drag->point;
    const int n = leader->NumVertices();
    // Without a second vertex there is no segment to align the text to. In leader mode the single
    // vertex then just follows the cursor, so the first pick fixes the leader's start.
    if (state.leaderMode < 0 || n < 2) {
        if (state.leaderMode < 0) {
            (void)text->SetRotationRad(0.0);
            (void)text->SetLocation(p);
            drag->drag->SetEntEnable(kLeaderPreview, 0);
            drag->drag->SetEntEnable(kTextPreview, 1);
        }
        if (n > 0)
            (void)leader->SetVertexAt(n - 1, p);
        return;
    }
    // The last vertex is the one that follows the cursor, so n - 2 is the last picked one. With
    // vertices A, B and a moving C, the text is laid along B to C.
    const host::Point3d from = *leader->VertexAt(n - 2);
    const TextPlace place = TextAlongLeader(from, p, state.textWidth, state.scale);
    (void)text->SetRotationRad(place.rotationDeg * std::numbers::pi / 180.0);
    (void)text->SetLocation(place.location);
    const int shown = state.singleLinePlacement == 1 ? 0 : 1;  // the multileader draws instead
    drag->drag->SetEntEnable(kLeaderPreview, shown);
    drag->drag->SetEntEnable(kTextPreview, shown);
    (void)leader->SetVertexAt(n - 1, p);
}

// The multileader of single-line placement from the leader's first vertex to second.
std::unique_ptr<host::MLeader> MakeMLeader(dragdata* drag, const host::Point3d& second)
{
    PlacementState& state = StateOf(drag);
    const host::Leader* leader = LeaderOf(drag);
    const host::MText* text = TextOf(drag);
    const host::Point3d first = *leader->VertexAt(0);
    const double elevation = host::GetVarReal(L"ELEVATION");
    auto made = std::make_unique<host::MLeader>();
    (void)made->SetContentKind(host::MLeaderContent::MText);
    (void)made->SetTextLeftAttachment(5);
    (void)made->SetTextRightAttachment(5);
    // The dot is used only after AR has switched the toggle to -1 and when the block was found;
    // otherwise the head of a new multileader stays.
    if (state.headToggle < 0 && !state.dotBlock.IsNull())
        (void)made->SetArrowBlockId(state.dotBlock);
    // The direction points away from the first vertex: first x 10 and second x 4 give dx -6 and so
    // -1, while a point straight above gives +1.
    const double dx = second.x - first.x;
    const auto branch = made->AddLeader(second, host::Vector3d(dx < 0 ? -1.0 : 1.0, 0, 0));
    if (branch)
        (void)made->AddLeaderLine(*branch, {first, second});
    (void)made->SetMTextContents(text->Contents());
    (void)made->SetTextHeight(text->TextHeight());
    (void)made->SetRotationRad(0.0);
    (void)made->ArrangeContent();
    (void)made->TransformBy(host::Matrix3d::Translation(host::Vector3d(0, 0, elevation)));
    ByLayer(*made, kMLeaderLayer);
    // Taken from the hidden preview leader, which is where the D keyword stores a new size.
    if (leader->ArrowSize() > 0)
        (void)made->SetArrowSize(leader->ArrowSize());
    return made;
}

// Single-line placement once the leader has its first point: each frame draws the multileader
// that the next point makes, to the cursor, in place of the hidden leader and text.
void DrawMLeaderPreview(dragdata* drag)
{
    if (StateOf(drag).singleLinePlacement != 1 || drag->worldDraw == nullptr ||
        LeaderOf(drag)->NumVertices() < 2)
        return;
    // Built afresh and freed on each call, so changes of contents, head or size by a keyword show
    // in the next frame.
    const std::unique_ptr<host::MLeader> preview = MakeMLeader(drag, drag->point);
    (void)drag->worldDraw->Geometry().Draw(*preview);
}

// Returns 1 while more points are wanted and 0 once the placement is finished. It relies on Moved
// having already put the previews at the accepted point.
int Accepted(dragdata* drag)
{
    PlacementState& state = StateOf(drag);
    host::Leader* leader = LeaderOf(drag);
    if (state.leaderMode < 0) {
        (void)AddCopy(*TextOf(drag));
        return 0;
    }
    if (drag->status == static_cast<int>(host::DragStatus::Null)) {
        if (leader->NumVertices() <= 1)
            return 0;  // Enter before the first pick: nothing is added
        (void)leader->RemoveLastVertex();
        // The vertex following the cursor was never picked, so it is dropped and the text is laid
        // again along the last picked segment. With A, B and a moving C, the point goes back to B
        // and the text follows A to B.
        drag->point = *leader->VertexAt(leader->NumVertices() - 1);
        Moved(drag);
        (void)AddCopy(*TextOf(drag));
        (void)AddCopy(*leader);
        return 0;
    }
    const host::Point3d p = drag->point;
    // Counted before the append, so 1 means the first pick. The picked point already sits in the
    // old last vertex; the new one, a unit to the right, is a placeholder that Moved then carries
    // along.
    const int before = leader->NumVertices();
    (void)leader->AppendVertex(host::Point3d(p.x + 1, p.y, 0));
    if (state.singleLinePlacement != 1)
        return 1;
    // The first pick stores its z in ELEVATION, which MakeMLeader reads for the previews and for
    // the final multileader. The second pick then ends the placement, so this leader has exactly
    // one segment.
    if (before == 1) {
        (void)host::SetVarReal(L"ELEVATION", p.z);
        return 1;
    }
    (void)AddEntity(MakeMLeader(drag, *leader->VertexAt(1)));
    return 0;
}

// The prompt has to contain one %.*g, filled with 15 digits and the current value. Zero and
// negative input is refused, so -1.0 can stand for no answer and callers test for a value above 0.
double AskPositive(const wchar_t* prompt, double current)
{
    host::PromptOptions options;
    options.prompt = host::Format(prompt, 15, current);
    options.flags = host::kNoNull | host::kNoZero | host::kNoNegative;
    const host::Answer<double> answer = host::PromptReal(options);
    return answer.status == host::Status::Normal ? answer.value : -1.0;
}

// The switches flip by changing sign, so their fields must not be 0. joinMode has 0 as its
// default, but RunPlacementDrag sets it to -1 whenever SM is offered.
int Option(dragdata* drag)
{
    PlacementState& state = StateOf(drag);
    const std::wstring& keyword = drag->optionKeyword;
    if (keyword == L"T") {
        state.namesFlag = -state.namesFlag;
        // The new label names what the next use of the keyword will do, not the current state; SM
        // and AR follow the same rule.
        drag->drag->AddOption(
            L"T", state.namesFlag > 0 ? L"項目名を付加しない(T)" : L"項目名を付加する(T)");
        Rebuild(drag);
    } else if (keyword == L"H") {
        // Sizes are asked for and stored unscaled but applied scaled: 2.5 at scale 50 is written
        // as 2.5 and gives a text height of 125.
        const double height =
            AskPositive(L"\n文字高さ <%.*g>: ", TextOf(drag)->TextHeight() / state.scale);
        if (height > 0) {
            (void)WriteLeaderSetting(L"文字高さ", height);
            (void)TextOf(drag)->SetTextHeight(height * state.scale);
            Rebuild(drag);
        }
    } else if (keyword == L"D") {
        const double size =
            AskPositive(L"\n黒丸サイズ <%.*g>: ", LeaderOf(drag)->ArrowSize() / state.scale);
        // No Rebuild here, because the dot size does not change the text width.
        if (size > 0) {
            (void)WriteLeaderSetting(L"黒丸サイズ", size);
            (void)LeaderOf(drag)->SetArrowSize(size * state.scale);
        }
    } else if (keyword == L"SM") {
        state.joinMode = -state.joinMode;
        drag->drag->AddOption(L"SM", state.joinMode > 0 ? L"単行(SM)" : L"複行(SM)");
        Rebuild(drag);
    } else if (keyword == L"AR") {
        state.headToggle = -state.headToggle;
        drag->drag->AddOption(L"AR", state.headToggle > 0 ? L"黒丸(AR)" : L"矢印(AR)");
    }
    return 1;
}

// Answers a null ID when the database, the table or the block is not available; AR is then not
// offered and the dot head not set.
host::ObjectId DotBlock()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto blocks = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return {};
    const auto id = blocks->GetId(L"_DOT");
    return id ? *id : host::ObjectId{};
}

}  // namespace

PlacementState& Placement()
{
    static PlacementState state;
    return state;
}

// Expects the caller to have set titles, values, leaderMode and namesFlag in the shared state.
bool RunPlacementDrag(const host::Point3d& base)
{
    PlacementState& state = Placement();
    const LeaderSettings settings = ReadLeaderSettings();
    state.scale = KxComn_GetGlobalScale();
    // The state outlives the drag, so head, placement mode and dot block are reset to keep an
    // earlier run from showing through.
    state.headToggle = 1;
    state.singleLinePlacement = 0;
    state.dotBlock = {};

    std::wstring separatorValue;
    (void)KxComn_readEnvConfig(separatorValue, L"属性値区切り記号");
    const SeparatorSetting separator = ParseSeparatorSetting(separatorValue);
    const bool withLeader = state.leaderMode == 1;
    if (separator.on) {
        state.separator = separator.separator;
        state.joinMode = -1;
        state.singleLinePlacement = 1;
        (void)host::SetVarInt(L"OSMODE", host::GetVarInt(L"OSMODE") & ~16384);
    }

    auto text =
        std::make_unique<host::MText>(base,
                                      PlacementContents(state.titles, state.values, state.namesFlag,
                                                        state.joinMode, state.separator),
                                      settings.textHeight * state.scale);
    (void)text->SetWidth(0.0);
    (void)text->SetAttachment(host::MTextAttachment::BottomLeft);
    ByLayer(*text, kTextLayer);

    dimdata description{};
    description.kind = 0;
    description.arrow1 = 1;
    description.arrowSize = settings.dotSize * state.scale;
    description.textGap = state.scale / 5.0;
    description.textAbove = 2;
    description.text = nullptr;
    // Receives raw pointers that have to be freed here: all of them on failure, and those after
    // the first on success.
    std::vector<host::Entity*> made;
    if (ApiComn_CreateLeader(made, {base, host::Point3d(base.x + 1, base.y, base.z)},
                             &description) != 0 ||
        made.empty()) {
        for (host::Entity* entity : made)
            delete entity;
        return false;
    }
    // Owned from here on, so the early return below frees the entity if it is no leader.
    std::unique_ptr<host::Entity> leaderEntity(made.front());
    for (std::size_t i = 1; i < made.size(); ++i)
        delete made[i];
    auto* leader = dynamic_cast<host::Leader*>(leaderEntity.get());
    if (leader == nullptr)
        return false;
    (void)leader->RemoveLastVertex();  // the drag starts from the one vertex at the base
    ByLayer(*leader, kLeaderLayer);
    // Looked for after the leader is made, whose dot arrow may have brought the block in.
    if (separator.on && withLeader)
        state.dotBlock = DotBlock();

    // Leader first, text second, as the slot constants require. In leader mode only the leader is
    // enabled at first; Moved shows the text once there is a segment to lay it on.
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(leaderEntity.release(), nullptr, withLeader ? 1 : 0);
    (void)drag.Append(text.release(), nullptr, withLeader ? 0 : 1);
    // Has to be set before Rebuild, which reaches the state through it.
    drag.Data().userData = &state;
    Rebuild(&drag.Data());
    drag.SetLocate(0, 0, nullptr, nullptr);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    for (const auto& [keyword, display] :
         PlacementKeywords(withLeader, separator.on, !state.dotBlock.IsNull()))
        drag.AddOption(keyword.c_str(), display.c_str());
    drag.SetOptionFunc(&Option);
    drag.SetWorldDrawFunc(&DrawMLeaderPreview);
    const int result =
        drag.Dynamic(L"属性値を記入", &Accepted, nullptr, &Moved, nullptr, &state, nullptr);
    return result == 0;
}

}  // namespace kxtool
