// A cable-rack route between the documents of a linked plan/section pair.
#include "tarvo/rack/rack_hand_over.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/combo_box_numbers.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/document_guards.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_handle_erase.h"
#include "tarvo/rack/rack_palette_height.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_slopes.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/common/routines/route_group_merge.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "host/ui/combo_box.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::rack {

// Carries a cable-rack route across a linked plan/section pair, and reads a piece's counterpart
// back into the palette. HandOverRackRoute takes its direction from the current document's role: a
// section drawing leads to plan pieces through the rack route entry, a plan with sections to a
// drawn section through the shared Sections().work. The two palette functions both go through
// PartnerOfCurrent and ReadCounterpart, which copies what they need into plain values while the
// partner is locked. Their angle tests are exact comparisons, so they rely on the rounding in
// DirectionDeg.
bool RackHandOverFlag = false;

namespace {

// The flag set for the scope's length.
class HandOverFlagScope {
public:
    HandOverFlagScope() { RackHandOverFlag = true; }
    // Writes false rather than the value found at construction, so scopes must not be nested: the
    // inner one would end the flag for the outer one too.
    ~HandOverFlagScope() { RackHandOverFlag = false; }
    HandOverFlagScope(const HandOverFlagScope&) = delete;
    HandOverFlagScope& operator=(const HandOverFlagScope&) = delete;
};

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    // atan2 yields -180 to 180, so a direction straight down enters the two helpers as -90.
    // Callers compare the result by == with 0, 90, 180 and 270; a change in rounding or
    // normalising here changes which of their cases match.
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    return KXComn_AngleAptitude(KxComn_C4O5I(degrees));
}

double ViewAngleOfLetter(const std::wstring& letter)
{
    if (letter == L"B")
        return 270.0;
    if (letter == L"C")
        return 180.0;
    if (letter == L"D")
        return 90.0;
    // "A", "F", an empty text and unknown letters all end here.
    return 0.0;
}

int LastIndexWithPrefix(const host::ObjectIdList& pieces, const wchar_t* prefix)
{
    // The index is unsigned, so the decrement sits in the condition: three pieces are visited as
    // 2, 1, 0, and an empty list never enters the loop.
    for (std::size_t i = pieces.size(); i-- > 0;)
        if (host::StartsWithCaseless(duct::PartNameOf(pieces[i]), prefix))
            return static_cast<int>(i);
    return -1;
}

host::Document* PartnerOfCurrent()
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked))
        return nullptr;
    return linked;
}

// The linked counterpart of a piece in the partner, read with the partner locked and its drawing
// the working one: its first two connection points, how many symbols and equipment of its route
// group are joined at each, and the direction letter of its link record.
struct Counterpart {
    host::ObjectId id;
    host::Point3d first, second;
    int joinedAtFirst = 0;
    int joinedAtSecond = 0;
    std::wstring letter;
};

// A total of 0 is what the callers take as a free end. The size of each returned list is counted;
// the call's result and its count output are not used.
int JoinedCount(host::ObjectId group, host::ObjectId part, const host::Point3d& at)
{
    int total = 0;
    for (const int partClass : {kRackSymbolClass, kRackEquipmentClass}) {
        host::ObjectIdList joined;
        int count = 0;
        (void)RootComn_GetConnectBlock5(group, part, at, joined, &count, partClass, kRackRouteKind);
        total += static_cast<int>(joined.size());
    }
    return total;
}

std::optional<Counterpart> ReadCounterpart(host::ObjectId piece, host::Document& partner)
{
    Counterpart found;
    // A failed lookup and a null id both mean that there is no counterpart.
    if (KxceComn_GetPlaneLink(piece, partner, nullptr, &found.id) != 0 || found.id.IsNull())
        return std::nullopt;
    // The guards are destroyed in reverse order, so the working database goes back before the
    // partner's lock is released.
    const host::DocumentLock lock(partner);
    CurrentDocumentGuard working;
    working.UseDatabaseOf(partner);
    const host::StringList plane =
        hostutil::XDataStrings(found.id, kPlaneLinkApp).value_or(host::StringList{});
    // A record without a second string leaves the letter empty, and each caller then applies its
    // own default: the palette's direction or "A".
    if (plane.size() > 1)
        found.letter = plane[1];
    std::vector<host::Point3d> points;
    // A copy is passed, so found.id stays as the link lookup gave it whatever the call does with
    // its argument.
    host::ObjectId counterpart = found.id;
    (void)KxComn_GetConnectPoint(counterpart, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.size() < 2)
        return std::nullopt;
    found.first = points[0];
    found.second = points[1];
    const host::ObjectId group = RuleComn_getGroupID(found.id, kRackRouteKind);
    found.joinedAtFirst = JoinedCount(group, found.id, found.first);
    found.joinedAtSecond = JoinedCount(group, found.id, found.second);
    return found;
}

double LevelListValue(const CCRackView& palette)
{
    const host::ComboBox& list = palette.LevelList();
    // A negative selection means that no list row is chosen; the palette's own height text is read
    // then.
    const int selected = list.Selection();
    return host::WtoF(selected >= 0 ? list.ItemText(selected) : palette.currentHeightText);
}

void SetUpDown(CCRackView& palette, int state)
{
    // State and caption change together. Any state but 0 gets the down caption; the caller here
    // passes 0 or 3.
    palette.slopeDirectionState = state;
    palette.upDownCaption = LoadText(state == 0 ? res::kLevelCaptionUp : res::kLevelCaptionDown);
}

// Drawn in the section: the rack route entry builds the plan pieces, which then form one route
// group in the plan with their slopes recomputed.
void BuildPlanFromSection(dragdata& drag, const host::ObjectIdList& pieces, CCRackView& palette,
                          host::Document& section)
{
    host::ObjectIdList collected;
    {
        // This block ends before the slopes are recomputed, so the grouping still runs under the
        // suspension but UpdateRackPieceSlopes does not.
        const Rack3DSuspension suspended;
        {
            // The plan is open as the partner when this runs. The route entry needs the section
            // current again, and the end of this block brings the plan back for the grouping. If
            // the switch fails, nothing is built.
            CurrentDocumentGuard back;
            if (!back.SwitchTo(section))
                return;
            host::ObjectIdList sectionList = pieces;
            if (RackRouteEntry != nullptr)
                (void)RackRouteEntry(drag, sectionList, palette, nullptr, 0, 0, &collected);
        }
        if (!collected.empty()) {
            // Taken once before the loop, so all merges aim at the same group although they change
            // memberships as they go.
            const host::ObjectId group = RuleComn_getGroupID(collected.front(), kRackRouteKind);
            for (const host::ObjectId id : collected)
                MergeRouteGroups(group, id);
        }
    }
    (void)UpdateRackPieceSlopes(collected);
}

// Drawn in the plan: the route's section drawn into the section document, the palette linked to
// the counterpart of the last piece, the section view centred there with a floor-level line.
void DrawSectionFromPlan(const host::ObjectIdList& pieces, CCRackView& palette,
                         host::Document& plan, host::Document& section, const std::wstring& letter)
{
    SectionDrawing drawing;
    {
        // The section is the open partner here, so the plan's database has to be the working one
        // while types and groups of plan pieces are read. The block ends before anything is drawn.
        CurrentDocumentGuard working;
        working.UseDatabaseOf(plan);
        host::ObjectId first = pieces.front();
        for (const host::ObjectId piece : pieces)
            if (GetRackPartType(piece) == kRackStraightType) {
                // The first straight piece names the route group: for elbow, straight, elbow it is
                // the second piece. Without a straight piece the front one serves.
                first = piece;
                break;
            }
        (void)RootComn_GetGroupMember(RuleComn_getGroupID(first, kRackRouteKind), drawing.objects);
        // A piece whose group yields no members is drawn alone.
        if (drawing.objects.empty())
            drawing.objects = {first};
    }
    // Looks for a route group that already exists in the section: the first plan piece with a
    // grouped counterpart decides, and with none drawing.group keeps its initial value.
    for (const host::ObjectId piece : drawing.objects) {
        host::ObjectId linked;
        if (KxceComn_GetPlaneLink(piece, section, nullptr, &linked) != 0 || linked.IsNull())
            continue;
        const host::ObjectId group = RuleComn_getGroupID(linked, kRackRouteKind);
        if (!group.IsNull()) {
            drawing.group = group;
            break;
        }
    }
    drawing.angleDeg = ViewAngleOfLetter(letter);
    DrawCableRackSection(drawing, Sections().work);
    host::Point3d point;
    host::ObjectId linked;
    if (KxceComn_GetPlaneLink(pieces.back(), section, &point, &linked) == 0 && !linked.IsNull()) {
        palette.linkedObject = linked;
        palette.linkedPoint = point;
        (void)host::CentreDocumentViewOn(section, point);
        KxceComn_DrawSectionLevelLine(point, host::WtoI(palette.currentHeightText),
                                      Sections().intervalMm, &section);
    }
    // The work state is shared, so it is emptied for the next drawing.
    Sections().work.Clear();
}

}  // namespace

void HandOverRackRoute(dragdata& drag, const host::ObjectIdList& pieces,
                       const host::StringList& erase, CCRackView& palette)
{
    // Cleared before the first return, so a hand-over that does nothing cannot leave an earlier
    // route's target for RackCore_MirrorCommitted to record.
    palette.linkedObject = {};
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* const other = PartnerOfCurrent();
    if (current == nullptr || other == nullptr)
        return;
    const HandOverFlagScope handingOver;
    const int role = CSecCtrl::GetDocumentRole(current);
    // The ladder steps by the interval the section was made with, as its first levels did.
    if (role == CSecCtrl::kSectionDrawingRole)
        KxceComn_DrawSectionLevelLine(drag.point, static_cast<int>(drag.point.y),
                                      Sections().intervalMm, current);
    // Copied before the partner is opened, so the section is drawn with the direction the palette
    // holds at this point.
    const std::wstring letter = palette.sectionDirectionCode;
    const PartnerDocumentScope partner(*other);
    if (!partner.IsOpen())
        return;
    // Has to follow the opening of the partner: the handles are looked up in the working database,
    // and before that they would be resolved against the plan.
    if (role == CSecCtrl::kPlanWithSectionsRole)
        (void)EraseObjectsByHandles(erase);
    const bool namedPiece =
        LastIndexWithPrefix(pieces, L"KK") >= 0 || LastIndexWithPrefix(pieces, L"RB") >= 0;
    // Two pieces without a "KK" or "RB" name build nothing, three pieces always do, and a single
    // "RB" piece is enough.
    if (role == CSecCtrl::kSectionDrawingRole &&
        (pieces.size() > 2 || (!pieces.empty() && namedPiece)))
        BuildPlanFromSection(drag, pieces, palette, *current);
    else if (role == CSecCtrl::kPlanWithSectionsRole && !pieces.empty())
        DrawSectionFromPlan(pieces, palette, *current, *other, letter);
}

int UpdateRackPaletteFromSectionPiece(host::ObjectId piece, CCRackView& palette)
{
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return 0;
    // Read before the list selection changes below; read later, the up/down test would compare the
    // new level with itself.
    const double shown = LevelListValue(palette);  // a
    std::wstring letter = palette.sectionDirectionCode;
    host::Document* const other = PartnerOfCurrent();
    if (other == nullptr)
        return 0;
    const std::optional<Counterpart> linked = ReadCounterpart(piece, *other);
    if (!linked)
        return 0;
    if (!linked->letter.empty())
        letter = linked->letter;
    const double halfHeight = RackMainHeight / 2.0;
    double angle = 0.0;
    double level = 0.0;     // e
    double farLevel = 0.0;  // d
    // The level comes from the free end and the angle points from there to the other end; with
    // both ends free the second one wins. With RackMainHeight 100, second.y 3050 and first.y 3400,
    // level is 3000 and farLevel 3400, since only the free end is lowered by half the height.
    if (linked->joinedAtSecond == 0) {
        angle = DirectionDeg(linked->second, linked->first);
        level = linked->second.y - halfHeight;
        farLevel = linked->first.y;
    } else if (linked->joinedAtFirst == 0) {
        angle = DirectionDeg(linked->first, linked->second);
        level = linked->first.y - halfHeight;
        farLevel = linked->second.y;
    } else {
        angle = DirectionDeg(linked->second, linked->first);
        level = farLevel = host::WtoF(GetRackPaletteHeightText(palette));
    }
    // With a nonzero digit setting the current height text is just selected again and
    // RackRouteLevel stays as it is; the counterpart's level then serves only the up/down test.
    if (RackRealDigits() != 0) {
        (void)palette.SelectLevelEntry(palette.currentHeightText);
    } else {
        // The cast cuts the fraction off: 2999.6 becomes 2999.
        RackRouteLevel = static_cast<int>(level);
        SetRackHeightValue(palette, level, 0);
        const int index =
            KxComn_ComboBoxAdd(&palette.LevelList(), palette.currentHeightText.c_str(), 0);
        (void)palette.LevelList().SetSelection(index);
    }
    const bool known =
        letter == L"A" || letter == L"B" || letter == L"C" || letter == L"D" || letter == L"F";
    // One of the two levels below the shown one is enough for up. With level 3000 and farLevel
    // 3400, a shown 3200 gives 0 and a shown 2800 gives 3.
    if (known && (angle == 90.0 || angle == 270.0))
        SetUpDown(palette, shown > level || shown > farLevel ? 0 : 3);
    return 0;
}

bool GetRackSectionSlopeDirection(host::ObjectId piece, CCRackView& palette)
{
    host::Document* const other = PartnerOfCurrent();
    if (other == nullptr)
        return false;
    const std::optional<Counterpart> linked = ReadCounterpart(piece, *other);
    if (!linked)
        return false;
    const std::wstring letter = linked->letter.empty() ? std::wstring(L"A") : linked->letter;
    const bool bothJoined = linked->joinedAtFirst > 0 && linked->joinedAtSecond > 0;
    // Only a free first end with a joined second end turns the direction round; both ends joined
    // or both free run from second to first.
    const double angle = linked->joinedAtFirst == 0 && linked->joinedAtSecond > 0
                             ? DirectionDeg(linked->first, linked->second)
                             : DirectionDeg(linked->second, linked->first);
    // Per letter the angle whose state is 1 when both ends are joined (3 otherwise) and the one
    // whose state is 2 (0 otherwise).
    struct Rule {
        const wchar_t* letter;
        double towards;
        double away;
    };
    static constexpr Rule kRules[] = {
        {L"A", 90, 270}, {L"B", 180, 0}, {L"C", 270, 90}, {L"D", 0, 180}, {L"F", 90, 270}};
    double tested = angle;
    // "F" is measured from the base angle, so with a base of 30 a direction of 120 is tested as
    // 90. The difference can be negative, hence the second normalising.
    if (letter == L"F") {
        std::wstring base;
        DuctCore_GetBaseAngleText(base);
        tested = KXComn_AngleAptitude(KxComn_C4O5I(angle - host::WtoF(base)));
    }
    for (const Rule& rule : kRules) {
        if (letter != rule.letter)
            continue;
        // For "B" with first (0,0) free and second (-10,0) joined the angle is 180 and the state
        // 3; with both joined it is 0 and the state 2. An angle that matches neither value leaves
        // the palette's state unchanged.
        if (tested == rule.towards)
            palette.slopeDirectionState = bothJoined ? 1 : 3;
        else if (tested == rule.away)
            palette.slopeDirectionState = bothJoined ? 2 : 0;
    }
    return bothJoined;
}

void ResetRackHandOver()
{
    RackHandOverFlag = false;
}

}  // namespace tarvo::rack
