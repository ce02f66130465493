// The level-change pieces of the preview: the up or down slope symbol with its straight piece,
// or the two pairs of a level change made of two pieces, swapped into place and turned to the
// segment.
#include "tarvo/pipe/engine/fitting_placements.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"

#include <utility>

namespace {

using namespace tarvo::pipe;

// Picks the level-change blocks of the preview set by comparing the start part's height S401 with
// the palette's height, or by the palette's slope mode, and turns them to the segment. The blocks
// are found by their index in the set, so exchanges of entries come before the reads and
// placements that rely on an index. The placement functions collect the placed blocks and the tags
// to show, then hand both to the finishing step. They return 0 whether or not anything was placed.
constexpr int kSlopeEquipment = 0;
constexpr int kSlopeRoutePiece = 1;

bool HasSlopeTags(CDrag& set, std::initializer_list<const wchar_t*> tags)
{
    for (const wchar_t* tag : tags)
        if (!HasTag(set, tag))
            return false;
    return true;
}

// A search limited to position 0 tests the beginning alone and does not scan the rest of the text.
bool SlopeNameBegins(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// A name shorter than four letters gives the null character, which matches neither 'L' nor 'T', so
// such a part is turned away by the callers' letter tests.
wchar_t FourthLetter(CDrag& set, int index)
{
    const std::wstring name = PreviewPartName(set, index);
    return name.size() > 3 ? name[3] : L'\0';
}

// Without a palette or its reads the height is 0. A start part at 2400 then counts as higher than
// the palette, and the level change goes down.
int PaletteHeight(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    return palette != nullptr && reads != nullptr ? host::WtoI(reads->HeightText(*palette)) : 0;
}

// Puts preview entity index at its position turned by angle; false when it is no block.
host::BlockReference* Place(CDrag& set, int index, double angle)
{
    host::BlockReference* piece = PreviewBlock(set, index);
    if (piece != nullptr)
        ReorientBlockRef(*piece, angle);
    return piece;
}

// One level change: the straight piece and the up or down symbol (steps shared by a slope class
// end and an equipment start).
void SingleLevelChange(dragdata* drag, CPipeView* palette, host::Line* segment,
                       host::ObjectId startPart, bool up, PlacedPreview& placed,
                       host::StringList& tags)
{
    CDrag& set = *drag->drag;
    const double back = host::AngleOf(segment->End(), segment->Start());
    if (host::BlockReference* piece = Place(set, 1, 0.0))
        placed.insert(placed.begin(), piece);
    // The up and down symbols share entries 0 and 2 around the straight piece at 1. The symbol to
    // place is expected at 2 when the set ends with a line, otherwise at 0. The last entry is read
    // without a length check, so callers make sure of the slope tags first.
    const int k = dynamic_cast<const host::Line*>(set.At(set.Length() - 1)) != nullptr ? 2 : 0;
    double turn = 0.0;
    if (up) {
        // One exchange is enough for either value of k, since k is one of the two entries
        // exchanged. The name is read at k, and the block is fetched from k after the exchange.
        if (!SlopeNameBegins(PreviewPartName(set, k), L"RBSLU"))
            (void)set.Change(0, 2);
        tags.push_back(L"SPU");
        turn = host::kPi;
    } else {
        if (!SlopeNameBegins(PreviewPartName(set, k), L"RBSLD"))
            (void)set.Change(0, 2);
        tags.push_back(L"SPD");
    }
    // The straight piece went to the front of placed and the symbol goes to its end, so the
    // finishing step gets them in the order piece, symbol. An up symbol stands half a turn from
    // where a down symbol would.
    tags.push_back(L"SP");
    if (host::BlockReference* symbol = Place(set, k, turn + back))
        placed.push_back(symbol);
    PipeComn_DragFinishFitting(drag, palette, segment, startPart, placed, tags);
}

// The ends of the start piece, the end the route leaves from second.
void OrderEnds(host::ObjectId part, const host::Point3d& segmentStart, host::Point3d& h,
               host::Point3d& l)
{
    host::Point3d free;
    // With one free end, that end comes first: if it lies within 0.5 of l, the two are exchanged.
    // With two free ends, the one nearer the segment's start comes second. For example, a start 10
    // from h and 90 from l exchanges them. Any other count keeps the order as read.
    const int freeCount =
        RuleComn_isRootParts(part, 0, &free, nullptr, 0, nullptr, nullptr, nullptr);
    if (freeCount == 1 ? free.DistanceTo(l) <= 0.5
                       : freeCount == 2 && segmentStart.DistanceTo(h) < segmentStart.DistanceTo(l))
        std::swap(h, l);
}

}  // namespace

int PipeComn_DragPlaceSlope(dragdata* drag, CPipeView* palette, host::Line* segment,
                            host::ObjectId startPart)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    if (!HasSlopeTags(set, {L"SP", L"SPU", L"SPD"}))
        return 0;
    PlacedPreview placed;
    host::StringList tags;
    // Equal heights count as down: 2400 against 2700 is up, 2700 against 2700 is down.
    const bool up = host::WtoI(PartAttribute(startPart, L"S401")) < PaletteHeight(palette);
    SingleLevelChange(drag, palette, segment, startPart, up, placed, tags);
    ShowTags(set, tags);
    return 0;
}

int PipeComn_DragPlaceSlopeSection(dragdata* drag, CPipeView* palette, host::Line* segment,
                                   host::ObjectId startPart)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    PlacedPreview placed;
    host::StringList tags;
    // While fittings are suspended, the empty tag list is still passed on, so the display is
    // updated with no tag chosen.
    if (FittingsSuspended(palette)) {
        ShowTags(set, tags);
        return 0;
    }
    // Heights come from the start part and the palette; the heights of linked plan counterparts
    // are not read.
    const int d = host::WtoI(PartAttribute(startPart, L"S401"));
    const int e = PaletteHeight(palette);
    if (PipeComn_GetPartKind(startPart) == kSlopeEquipment) {
        if (!HasSlopeTags(set, {L"SP", L"SPU", L"SPD"}))
            return 0;
        const PipePaletteReads* reads = PaletteReads();
        const int riser =
            palette != nullptr && reads != nullptr ? reads->RiserSelection(*palette) : 0;
        // Equal heights need no level change here, and without a palette the riser choice is 0.
        // SingleLevelChange fills tags by reference, so ShowTags must come after it.
        if (riser > 0 && d != e)
            SingleLevelChange(drag, palette, segment, startPart, d < e, placed, tags);
        ShowTags(set, tags);
        return 0;
    }
    host::Point3d h;
    host::Point3d l;
    if (!RoutePieceEnds(startPart, h, l))
        return 0;
    // The order matters later: the first block is turned to the direction from h to l, and the
    // side test uses h.
    OrderEnds(startPart, segment->Start(), h, l);
    const wchar_t fourth = FourthLetter(set, 0);
    if ((fourth != L'L' && fourth != L'T') ||
        !HasSlopeTags(set, {L"SP", L"SPU1", L"SPD1", L"SPU2", L"SPD2"}))
        return 0;
    // Brings the up pair to entries 0 and 1 and the down pair to 3 and 4; entry 2, the straight
    // piece, stays between them.
    if (!SlopeNameBegins(PreviewTag(set, 0), L"SPU")) {
        (void)set.Change(0, 3);
        (void)set.Change(1, 4);
    }
    double v = 0.0;
    if (e < d) {
        // Going down uses the second block of both pairs. The order SPU1, SPU2, SP, SPD1, SPD2
        // becomes SPU2, SPU1, SP, SPD2, SPD1, which puts the blocks to place at 0 and 3.
        if (PreviewTag(set, 0) != L"SPU2") {
            (void)set.Change(0, 1);
            (void)set.Change(3, 4);
        }
        tags.push_back(L"SPU2");
        tags.push_back(L"SPD2");
        v = host::kPi;
    } else {
        tags.push_back(L"SPU1");
        tags.push_back(L"SPD1");
    }
    // Read after the exchanges, because they decide which blocks stand at 0 and 3. A tee at either
    // place adds half a turn to the rule; going down, this makes 180 + 180 degrees, a full turn.
    const bool teeFirst = FourthLetter(set, 0) == L'T' || FourthLetter(set, 3) == L'T';
    const double teeRule = teeFirst ? v + host::kPi : v;
    const PipePaletteReads* reads = PaletteReads();
    const PipeDragState& state = PipeDrag();
    double u = v;
    // When the segment ends at a route piece and the option contains "ON", the side test decides
    // alone: if h and the end pick point are on the same side, u stays v and the checked joint
    // direction is not asked. In the other cases the check decides.
    if (palette != nullptr && reads != nullptr &&
        reads->JointDirectionOption(*palette).find(L"ON") != std::wstring::npos &&
        !state.m_endPartID.IsNull() && PipeComn_GetPartKind(state.m_endPartID) == kSlopeRoutePiece) {
        const host::Point3d s = segment->Start();
        const host::Point3d t = segment->End();
        if (RuleComn_isSide(s, t, h) != RuleComn_isSide(s, t, state.m_endPickPoint))
            u = teeRule;
    } else if (JointDirectionChecked(palette)) {
        u = teeRule;
    }
    tags.push_back(L"SP");
    // The first block follows the start piece with u, the last one follows the segment with v. The
    // joint direction therefore turns the first block alone.
    if (host::BlockReference* first = Place(set, 0, u + host::AngleOf(h, l)))
        placed.insert(placed.begin(), first);
    if (host::BlockReference* piece = Place(set, 2, 0.0))
        placed.push_back(piece);
    if (host::BlockReference* last =
            Place(set, 3, v + host::AngleOf(segment->End(), segment->Start())))
        placed.push_back(last);
    FinishAndShow(drag, palette, segment, startPart, placed, tags);
    return 0;
}

int PipeComn_DragPlaceSlopeByChoice(dragdata* drag, CPipeView* palette, host::Line* segment,
                                    host::ObjectId startPart, int turnFlag)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return 0;
    CDrag& set = *drag->drag;
    PlacedPreview placed;
    host::StringList tags;
    // The palette's slope mode, cycled: 0 level, 1 up, 2 down; its button shows which.
    const PipePaletteReads* reads = PaletteReads();
    const int mode = palette != nullptr && reads != nullptr ? reads->SlopeMode(*palette) : 0;
    // The remainder of a negative number is negative in C++, so 3 is added before the second
    // remainder: mode -1 gives 2 (down), mode 4 gives 1 (up).
    const int s = ((mode % 3) + 3) % 3;
    const wchar_t* tag = s == 0 ? L"SPU1" : s == 1 ? L"SPU" : L"SPD";
    const double turn = s == 2 ? host::kPi : 0.0;
    tags.push_back(tag);
    // Set before the symbol is searched, so the button shows the mode even when the preview has no
    // block for it.
    if (palette != nullptr && reads != nullptr)
        reads->SetSlopeButtonText(*palette, tarvo::LoadText(s == 0   ? tarvo::res::kLevelCaptionMiddle
                                                             : s == 1 ? tarvo::res::kLevelCaptionUp
                                                                      : tarvo::res::kLevelCaptionDown));
    const int index = RuleComn_isDragFind(tag, &set);
    if (index < 0) {
        ShowTags(set, tags);
        return 0;
    }
    const double back = host::AngleOf(segment->End(), segment->Start());
    if (host::BlockReference* piece =
            Place(set, index, (turnFlag != 0 ? turn : turn + host::kPi) + back))
        placed.insert(placed.begin(), piece);
    // Cuts three characters around the last bar, one before it, the bar and one after it, then
    // looks at what ends the text: "11|0" leaves "1" and the fitting is finished, "01|0" leaves
    // "0" and it is not. A bar at position 0 is excluded because bar - 1 would wrap and erase
    // would throw.
    std::wstring rest = PreviewRest(set, index);
    if (const size_t bar = rest.rfind(L'|'); bar != std::wstring::npos && bar > 0)
        rest.erase(bar - 1, 3);
    if (!rest.empty() && rest.back() == L'1')
        PipeComn_DragFinishFitting(drag, palette, segment, startPart, placed, tags);
    ShowTags(set, tags);
    return 0;
}
