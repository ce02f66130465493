// The reducer step every fitting placement ends with, and the two connection-point routines it
// stands on.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/engine/fitting_placements.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace {

using namespace tarvo::pipe;

// Adds a reducer and the short piece leading to it behind a placed fitting when the start part's
// size differs from the palette's. The entities are not created here: they are candidates already
// in the preview set, found by their position counted from its end, then turned, moved and
// enabled. The joint starts at the connection point of the last placed block that faces the new
// segment. Display scale and the default line kind come from the shared drag state. Tags are
// collected along the way and shown after the finishing step.
constexpr int kHeightLockCentre = 2;

// The size of the part the segment leaves: S120, else the second size of its SSP1.
std::wstring StartSize(host::ObjectId part)
{
    std::wstring size = PartAttribute(part, L"S120");
    if (!size.empty())
        return size;
    // An SSP1 of "100x50x25" gives "50", and "100x50" gives "50" as well, since a missing second x
    // means the rest of the text. Without an x the size is empty.
    const std::wstring ports = PartAttribute(part, L"SSP1");
    const size_t first = ports.find(L'x');
    if (first == std::wstring::npos)
        return {};
    const size_t second = ports.find(L'x', first + 1);
    return ports.substr(first + 1, second == std::wstring::npos ? std::wstring::npos
                                                                : second - first - 1);
}

bool ReducerNameBegins(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The reducer block of the reducer group at the end of the set (before the new segment's
// route-mark block and line).
int ReducerIndex(CDrag& set)
{
    // Counted from the end, the set holds the new line at n - 1, an optional RT block at n - 2 and
    // the reducer before them. With n = 10 the reducer is at 7 when the mark is there and at 8
    // when it is not.
    const int n = set.Length();
    const bool markBefore = ReducerNameBegins(PreviewPartName(set, n - 2), L"RT");
    const int looked = markBefore ? n - 3 : n - 2;
    const bool reducer = ReducerNameBegins(PreviewPartName(set, looked), L"RBRD");
    return n - 1 - (markBefore ? 1 : 0) - (reducer ? 1 : 0);
}

// The line kind after the last "|" of a preview text; fallback without one.
int LineKindOf(const std::wstring& text, int fallback)
{
    // "A|B|2" gives 2; a text without a bar leaves the choice to the fallback.
    const size_t bar = text.rfind(L'|');
    return bar == std::wstring::npos ? fallback : host::WtoI(text.substr(bar + 1));
}

}  // namespace

void PipeComn_DragFinishFitting(dragdata* drag, CPipeView* palette, host::Line* segment,
                                host::ObjectId startPart, PlacedPreview& placed,
                                host::StringList& visibleTags)
{
    if (drag == nullptr || drag->drag == nullptr || segment == nullptr)
        return;
    CDrag& set = *drag->drag;
    PipeDragState& state = PipeDrag();
    const PipePaletteReads* reads = PaletteReads();
    const std::wstring start = StartSize(startPart);
    const std::wstring chosen =
        palette != nullptr && reads != nullptr ? reads->SizeText(*palette) : std::wstring();
    const bool centreForced =
        palette != nullptr && reads != nullptr && reads->HeightLock(*palette) == kHeightLockCentre;
    const host::Point3d a = segment->Start();
    const double m = host::AngleOf(a, segment->End());
    // The start is the smaller side: the reducer is turned round, unless centred by force.
    const double b = host::WtoI(start) < host::WtoI(chosen) && !centreForced ? m + host::kPi : m;
    // An empty start size takes the chosen one, so an unknown start with a numeric palette size
    // asks for no reducer.
    const int startNo = host::WtoI(start.empty() ? chosen : start);
    const int chosenNo = host::WtoI(chosen);
    // Without a palette the reducer counts as switched on, whereas forced centring and automatic
    // input count as off.
    const bool reducerOn = palette == nullptr || reads == nullptr || reads->ReducerOn(*palette);
    // Sizes are compared as numbers; the texts decide only when both read 0. A start of 100
    // against a chosen 50 needs a reducer, while 50 against 50 does not.
    const bool needed = HasTag(set, L"RD") && reducerOn &&
                        (startNo != chosenNo || (startNo == 0 && chosenNo == 0 && start != chosen));
    if (!needed)
        return;
    // This must be worked out before the reducer is appended, because placed.back() has to be the
    // fitting here. With nothing placed, or a last entity that is no block, the segment's own
    // start is used.
    host::Point3d from = a;
    if (!placed.empty())
        if (const auto* last = dynamic_cast<const host::BlockReference*>(placed.back()))
            from = PipeComn_PickDirectionalConnectPoint(*last, a, segment->End());
    // The two entities just before this index belong to the same group: the line at index - 1 and
    // its block form at index - 2.
    const int index = ReducerIndex(set);
    host::BlockReference* reducer = PreviewBlock(set, index);
    if (reducer == nullptr)
        return;
    (void)ClearBlockTransform(*reducer);
    // The left edge is measured before the rotation, as the extents of the turned block would give
    // another value. An xMin of -3 puts the far point 5 units along the segment; without extents
    // the distance is 2.
    double xMin = 0.0;
    if (const auto box = reducer->GeomExtents())
        xMin = box->Min().x;
    (void)reducer->TransformBy(host::Matrix3d::Rotation(b, host::Vector3d::kZAxis));
    const bool automatic = palette != nullptr && reads != nullptr && reads->AutomaticInput(*palette);
    // During automatic input the reducer stays at the fitting's end.
    const host::Point3d far(from.x + (2.0 - xMin) * std::cos(m), from.y + (2.0 - xMin) * std::sin(m),
                            from.z);
    Settle(*reducer, automatic ? from : far, state.m_displayScale);
    visibleTags.push_back(L"RD");
    placed.push_back(reducer);
    // The reducer's piece runs from the fitting's end to the reducer.
    std::wstring text;
    auto* line = dynamic_cast<host::Line*>(set.At(index - 1, nullptr, &text));
    if (line == nullptr)
        return;
    (void)line->SetStart(from);
    (void)line->SetEnd(far);
    // The two forms of the piece exclude each other: a kind other than 0 shows the block and hides
    // the line, and kind 0 does the reverse. The tag added, RDM or RDS, must match the form
    // enabled, because the caller shows the candidates by these tags.
    if (LineKindOf(text, state.m_doubleLine) != 0) {
        set.SetEntEnable(index - 1, 0);
        host::BlockReference* piece = PreviewBlock(set, index - 2);
        if (piece == nullptr)
            return;
        set.SetEntEnable(index - 2, 1);
        (void)PipeComn_UpdateSizeHeightNotes({from, far, from, far}, *piece, 1, nullptr, nullptr,
                                             nullptr, 1, nullptr);
        placed.push_back(piece);
        visibleTags.push_back(L"RDM");
    } else {
        set.SetEntEnable(index - 1, 1);
        set.SetEntEnable(index - 2, 0);
        placed.push_back(line);
        visibleTags.push_back(L"RDS");
    }
}

host::Point3d PipeComn_PickDirectionalConnectPoint(const host::BlockReference& part,
                                                   const host::Point3d& segmentStart,
                                                   const host::Point3d& segmentEnd)
{
    std::vector<host::Point3d> ports;
    (void)KxComn_GetConnectPoint(const_cast<host::BlockReference*>(&part), ports,
                                 KXCONECT_LAYER.c_str(), nullptr);
    // A part without connection points still yields a usable joint, the start of the segment.
    if (ports.empty())
        return segmentStart;
    if (ports.size() == 1)
        return ports.front();
    const host::Point3d at = part.Position();
    // A port within 0.5 of the part's position is passed over, since so short a distance gives no
    // dependable direction. The first port that fits wins, so the order of the ports matters when
    // several do.
    for (const host::Point3d& port : ports)
        if (port.DistanceTo(at) > 0.5 &&
            RuleComn_isDirection(at, port, segmentStart, segmentEnd, false))
            return port;
    return ports.front();
}

int PipeComn_GetBlockLayerPoints(const host::BlockReference& reference,
                                 std::vector<host::Point3d>& points, const wchar_t* layer,
                                 bool flatOnly)
{
    // The list is emptied before the checks, so earlier contents are gone even when the answer is
    // -1.
    points.clear();
    const auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block || layer == nullptr)
        return -1;
    const host::Point3d origin = block->Origin();
    for (const host::ObjectId id : block->EntityIds()) {
        const auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point || host::CompareCaseless(point->Layer(), layer) != 0)
            continue;
        // The points stay in the block's own coordinates, without the reference's position,
        // rotation or scale. With the origin at (10, 0), a point at (60, 5) becomes (50, 5).
        const host::Point3d p = point->Position();
        points.emplace_back(p.x - origin.x, p.y - origin.y, 0.0);
    }
    if (points.empty())
        return -1;
    // A single point is kept whatever its angle, even with flatOnly.
    if (points.size() == 1 || !flatOnly)
        return 0;
    // Going from the back keeps the indexes still to be visited valid after an erase. Of the
    // points (50, 0), (0, 40) and (-50, 0), at 0, 90 and 180 degrees, the middle one is dropped.
    for (size_t i = points.size(); i-- > 0;) {
        const int degrees = RuleComn_getIntAngle(host::Point3d::kOrigin, points[i]);
        if (degrees != 0 && degrees != 180)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return 0;
}

namespace tarvo::pipe {

void FinishAndShow(dragdata* drag, CPipeView* palette, host::Line* segment, host::ObjectId part,
                   PlacedPreview& placed, host::StringList& visibleTags)
{
    // The finishing step may append reducer tags, so it has to run before the tags are shown. When
    // it adds none, the tags the caller collected are still shown.
    PipeComn_DragFinishFitting(drag, palette, segment, part, placed, visibleTags);
    if (drag != nullptr && drag->drag != nullptr)
        ShowTags(*drag->drag, visibleTags);
}

}  // namespace tarvo::pipe
