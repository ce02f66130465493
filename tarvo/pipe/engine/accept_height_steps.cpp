// The height steps of the segment callback's accepted point.
#include "tarvo/pipe/engine/accept_height_steps.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/committed_part_rows.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"
#include "tarvo/pipe/engine/route_joins.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/common/routines/route_edit_routines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::pipe {
namespace {

// Kind a part must have before a keyed height or a level change works on it; with another kind
// those steps leave the route as it is.
constexpr int kStepRoutePiece = 1;

std::wstring TwoDecimals(double value)
{
    return host::Format(L"%.2f", value);
}

// Reads the part's whole attribute list, sets one row and writes the list back, so the other rows
// survive. A part whose list cannot be read is left alone.
void SetRow(host::ObjectId part, const wchar_t* id, const std::wstring& value)
{
    host::StringList rows;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    PipeComn_SetRow(rows, id, value);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

void SetPaletteHeight(CPipeView* palette, double height)
{
    const auto* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return;
    std::wstring text = TwoDecimals(height);
    TrimDecimalZeros(text, 2);
    reads->SetHeightText(*palette, text);
}

bool Erase(host::ObjectId id, bool erase)
{
    // The second argument is true only when an object is brought back: it is erased at that
    // moment, so the open has to accept erased objects.
    auto object = host::OpenForWrite<host::DbObject>(id, !erase);
    return object && object->Erase(erase) == host::Status::Ok;
}

std::vector<host::Point3d> PointsOn(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

// Plan direction from -180 to 180 degrees; z plays no part. The opposite direction differs by 180,
// which callers must fold away themselves.
double DirectionDegrees(const host::Point3d& from, const host::Point3d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
}

}  // namespace

void TurnHeaderPart(const host::ObjectIdList& routeParts)
{
    if (routeParts.size() != 1)
        return;
    const host::ObjectId part = routeParts.front();
    if (host::WtoI(PartAttribute(part, L"SHDR")) != 1)
        return;
    const double height = host::WtoF(PartAttribute(part, L"S401"));
    // Heights up to 1.0 apart count as equal, so a header at 2500.5 on a route at 2500 is not
    // turned.
    if (std::fabs(height - PipeDrag().m_height) <= 1.0)
        return;
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return;
    host::StringList fields = host::Split(link.front(), L"|");
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();  // the blank after the last "|"
    // Item 5 is the sixth field, so a shorter record is left untouched rather than extended.
    if (fields.size() < 6)
        return;
    fields[5] = height > PipeDrag().m_height ? L"03" : L"04";
    std::wstring record;
    // Each field gets its bar back, the last one too. Had the trailing blank been kept above,
    // "a|b|" would come back as "a|b||" and grow with each turn.
    for (const std::wstring& field : fields)
        record += field + L"|";
    link.front() = record;
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, link);
    // The link is already written when the drawing is rebuilt. With no rebuild call set, the link
    // still changes and the drawing stays.
    if (const auto rebuild = DrawingCalls().rebuildReducingElbow)
        (void)rebuild(part, PartAttribute(part, L"SSP1"));
}

void FollowSlopeInProgress(dragdata* drag, const host::ObjectIdList& routeParts,
                           CPipeView* palette, host::Line& band)
{
    const auto* reads = PaletteReads();
    if (PipeDrag().m_slopeSteps != 2 || routeParts.empty() || palette == nullptr ||
        reads == nullptr)
        return;
    const double height = host::WtoF(reads->HeightText(*palette));
    const double d = height - host::WtoF(reads->StartHeight(*palette));
    if (d != 0.0) {
        host::Point3d first;
        host::Point3d second;
        // An end pair at one point has no direction, so it is refused before the vector is
        // normalised.
        if (RuleComn_rootPoint(routeParts.back(), first, second, false) != 0 ||
            first.DistanceTo(second) == 0.0)
            return;
        const host::Vector3d along = (second - first).Normal();
        // d keeps its sign: a start height of 2300 and a palette height of 2500 put the point 200
        // beyond the second end, while 2100 puts it 200 back towards the first. The palette height
        // is not changed on this path.
        drag->point = second + along * d;
        (void)band.SetEnd(drag->point);
        (void)PipeComn_DragOffsetPreview(drag, palette, &band, nullptr, nullptr);
        return;
    }
    const double run = band.Start().DistanceTo(drag->point);
    // With a height of 2500 and a segment of 1200, the palette goes to 3700 when the direction is
    // 1 and to 1300 otherwise. The result becomes the starting value for the next segment.
    const double next = reads->SlopeDirection(*palette) == 1 ? height + run : height - run;
    std::wstring text = host::Format(L"%.1f", next);
    TrimDecimalZeros(text, 1);
    reads->SetHeightText(*palette, text);
}

bool ApplyKeyedHeight(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                      const host::Line& band)
{
    PipeDragState& state = PipeDrag();
    const auto* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return false;
    // The entry is taken ahead of the route checks, so a false return below does not put it back.
    const auto [kind, value] = reads->TakeKeyedHeight(*palette);
    if (kind == 0 || routeParts.empty() ||
        PipeComn_GetPartKind(routeParts.back()) != kStepRoutePiece)
        return false;
    const host::ObjectId last = routeParts.back();
    double height = value;
    // Kind 1 is an angle in degrees, and the rise over the band is added to the last piece's own
    // height: 45 degrees over 1000 from 2500 gives 3500. Other kinds are the height itself, and
    // only those are negated under plusMinusMode.
    if (kind == 1)
        height = band.Length() * std::tan(value * std::numbers::pi / 180.0) +
                 host::WtoF(PartAttribute(last, L"S401"));
    else if (AddInSettings().plusMinusMode != 0)
        height = -value;
    const auto rejoin = DrawingCalls().rejoinPair;
    if (rejoin == nullptr) {
        // Nothing rejoins a copy at the new height yet: the height goes to the palette for the
        // segment and those after it.
        SetPaletteHeight(palette, height);
        state.m_height = height;
        return false;
    }
    const host::Point3d at = drag->point;
    // The copy stands at the drag point and gets the new height in its row before the rejoin,
    // which has to connect two pieces of different heights.
    host::ObjectId copy = KxceComn_DuplicatePartBlockAs(last, true, &at);
    if (copy.IsNull())
        return false;
    SetRow(copy, L"S401", TwoDecimals(height));
    const host::ObjectId end = state.m_endPartID;
    // The end part is out of the drawing while the rejoin runs and comes back whether or not it
    // succeeds. The flag keeps a part that could not be erased from being restored.
    const bool endErased = !end.IsNull() && Erase(end, true);
    host::ObjectId first = last;
    host::ObjectIdList made;
    const bool rejoined = rejoin(first, copy, made);
    if (endErased)
        (void)Erase(end, false);
    // The second part the rejoin hands back goes with its dependents; an unjoined copy too.
    if (!copy.IsNull())
        (void)RuleComn_eraseAll(copy);
    state.m_sectionStartKind = -1;
    if (!end.IsNull() && rejoined && !made.empty()) {
        // The higher part is passed first and the lower second. With the end at 2000 and a new
        // height of 2500, the made part comes first; at equal heights the end does.
        const bool endLower = host::WtoF(PartAttribute(end, L"S401")) < height;
        (void)KxceComn_HideUnderObject(endLower ? made.front() : end,
                                       endLower ? end : made.front(), nullptr, false);
        int count = 0;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
        (void)RootComn_GetRootGroups5(end, count, groups, names, kinds, 0, 0);
        for (const host::ObjectId group : groups)
            reads->RouteGroups(*palette).push_back(group);
        // The end is used up once it has been joined. When the rejoin fails or makes nothing, this
        // is skipped and the state keeps its end part.
        state.m_endPartID = host::ObjectId{};
    }
    // Once the copy exists the route ends here, even if the rejoin failed; false is returned only
    // before that point.
    return true;
}

bool TryDiagonalAssist(dragdata* drag, const host::ObjectIdList& routeParts, CPipeView* palette,
                       host::Line& band)
{
    const PipeDragState& state = PipeDrag();
    const auto* reads = PaletteReads();
    const auto assist = DrawingCalls().autoRouteDiagonal;
    // The assist runs only while the route is nothing but its start part and automatic input is
    // still off. That second condition gives the final test its meaning.
    if (assist == nullptr || palette == nullptr || reads == nullptr || routeParts.size() != 1 ||
        routeParts.front() != state.m_startPartID || reads->AutomaticInput(*palette))
        return false;
    const int kind = PipeComn_GetPartKind(state.m_startPartID);
    if (kind != 0 && kind != 8)
        return false;
    (void)assist(*palette, state.m_startPartID, band.Start(), drag->samplePoint, band);
    // Automatic input was off on entry, so finding it on now shows that the assist switched it on.
    // The assist's own result is not used.
    return reads->AutomaticInput(*palette);
}

bool BeginLevelChange(dragdata* drag, const host::ObjectIdList& routeParts, CPipeView* palette,
                      host::Line& band, double height, const host::Point3d& bandEnd)
{
    const auto* reads = PaletteReads();
    // A level change already under way blocks a new one, since its kind is what FinishLevelChange
    // acts on after the commit.
    if (palette == nullptr || reads == nullptr || routeParts.empty() ||
        reads->LevelChangeKind(*palette) != 0 ||
        PipeComn_GetPartKind(routeParts.back()) != kStepRoutePiece)
        return false;
    CDrag& set = *drag->drag;
    const std::wstring name = set.Length() > 0 ? PreviewPartName(set, 0) : std::wstring();
    // The third character of the first preview part's name selects the case. An empty set or a
    // shorter name gives the null character, which matches no case and returns false.
    const wchar_t letter = name.size() > 2 ? name[2] : L'\0';
    const host::ObjectId last = routeParts.back();
    if (letter == L'L' || letter == L'S') {
        const InsertedPieceTexts texts{TwoDecimals(height), reads->SizeText(*palette),
                                       TwoDecimals(reads->SecondDiameter(*palette))};
        // The insertion works on a copy of the list, so the caller's route list does not change
        // here.
        host::ObjectIdList placed = routeParts;
        if (PipeComn_InsertPartInRoute(palette, 0, drag->point, texts, {band.Start(), band.End()},
                                       placed, nullptr) == 0) {
            drag->point = band.Start();
        } else {
            // When the piece cannot be cut in now, the height is kept in the palette with its
            // controls locked, and kind 1 carries the change over to FinishLevelChange.
            SetRow(last, L"$P40", texts.outer);
            SetPaletteHeight(palette, height);
            reads->EnableHeightControls(*palette, false);
            reads->SetLevelChangeKind(*palette, 1);
        }
        // Emptied on both outcomes, so the commit finds no preview element to turn into a part.
        set.RemoveAll(1);
        return true;
    }
    if (letter != L'T' || DrawingCalls().makeLevelChange45 == nullptr)
        return false;
    (void)band.SetEnd(bandEnd);
    const std::vector<host::Point3d> ends = PointsOn(last, KXCONECT_LAYER);
    if (ends.size() >= 2) {
        // The remainder by 180 makes a direction equal to its reverse: 170 and -100 degrees differ
        // by 270, which folds to 90 and counts as square.
        const double apart = std::fmod(std::fabs(DirectionDegrees(ends[0], ends[1]) -
                                                 DirectionDegrees(band.Start(), band.End())),
                                       180.0);
        if (std::fabs(apart - 90.0) <= 0.5) {
            // The tee's level change is turned into a 45-degree offset after the commit.
            reads->SetLevelChangeKind(*palette, 3);
            // The preview set is kept here, unlike in the branch above, because the tee must first
            // be committed before it can be turned.
            return true;
        }
    }
    return false;
}

void FinishLevelChange(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                       double height)
{
    const auto* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return;
    // The kind is read once, so one call makes one step: 1 becomes 2, 2 completes the change and
    // returns to 0, and 3 becomes 0 or, when the offset was made, 2. Kind 0 does nothing.
    const int kind = reads->LevelChangeKind(*palette);
    if (kind == 1) {
        reads->SetLevelChangeKind(*palette, 2);
        return;
    }
    if (kind == 2) {
        // Unlocked before the pieces are checked, so the user gets the height controls back even
        // when nothing can be inserted.
        reads->EnableHeightControls(*palette, true);
        drag->point.z = 0.0;
        const std::size_t count = routeParts.size();
        if (count >= 2 &&
            PipeComn_GetPartKind(routeParts[count - 1]) == kStepRoutePiece &&
            PipeComn_GetPartKind(routeParts[count - 2]) == kStepRoutePiece) {
            const host::ObjectId before = routeParts[count - 2];
            const std::vector<host::Point3d> lengths = PointsOn(before, KXLENGTH_LAYER);
            const std::vector<host::Point3d> lastLengths =
                PointsOn(routeParts[count - 1], KXLENGTH_LAYER);
            const std::vector<host::Point3d> ports = PointsOn(before, KXCONECT_LAYER);
            if (lengths.size() >= 2 && !lastLengths.empty() && ports.size() >= 2) {
                const host::Point3d& from = lastLengths.front();
                // Picks the earlier piece's length point farther from the last piece: distances of
                // 1000 and 50 choose the first point. A tie also takes the first.
                const host::Point3d at =
                    lengths[0].DistanceTo(from) >= lengths[1].DistanceTo(from) ? lengths[0]
                                                                               : lengths[1];
                // Size and outer diameter come from the earlier piece's records, as the palette
                // may have moved on since that piece was drawn.
                const InsertedPieceTexts texts{TwoDecimals(height),
                                               PartAttribute(before, L"S120"),
                                               PartAttribute(before, L"$P40")};
                (void)PipeComn_InsertPartInRoute(palette, 1, at, texts, {ports[0], ports[1]},
                                                 routeParts, nullptr);
            }
        }
        reads->SetLevelChangeKind(*palette, 0);
        return;
    }
    if (kind != 3)
        return;
    // Cleared before the checks, so an early return leaves no announced offset to be tried again
    // at the next commit.
    reads->SetLevelChangeKind(*palette, 0);
    const auto turn = DrawingCalls().makeLevelChange45;
    if (turn == nullptr || routeParts.empty())
        return;
    host::ObjectIdList path;
    host::ObjectIdList others;
    // The 45-degree offset is only made on a last part that stands in a pipe route run.
    if (tarvo::routeedit::SearchRouteNetwork(1, 1, 1, routeParts.back(), host::ObjectId{}, drag->point, 0, path,
                              others, 0, 0) != 0 ||
        path.empty())
        return;
    // The call with 0 below pairs with this one. The failure return therefore stands after it; a
    // return in between would leave the suspension in force.
    KxceComn_Suspend3D(1, true);
    host::ObjectId made;
    const bool turned = turn(routeParts.back(), height, made) == 0 && !made.IsNull();
    // The route list must name the new part, because the next segment continues from its last
    // entry.
    if (turned)
        routeParts.back() = made;
    KxceComn_Suspend3D(0, true);
    if (!turned)
        return;
    SetPaletteHeight(palette, height);
    reads->EnableHeightControls(*palette, false);
    // The offset still needs its far end, so the next commit completes it through the kind 2
    // branch.
    reads->SetLevelChangeKind(*palette, 2);
}

}  // namespace tarvo::pipe
