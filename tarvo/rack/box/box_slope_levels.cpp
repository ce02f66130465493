// Reading and writing the levels of a box route's pipes and pits for the slope dialog.
#include "tarvo/rack/box/box_slope_levels.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/rack/box/box_slope_values.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tarvo::rack::box {
namespace {

// Reads levels from a pipe's attribute record and marks, and writes them back for one pipe and its
// two pits. BoxApplyPipeLevels drives the writing: it settles the pipe's direction, stores centre
// level and ratio, rewrites the height note, then has FollowDeepestPipe set both pits. The pits
// come last because their inverts are worked out again from the stored pipe records, through
// BoxInvertAtPit and BoxPipeLevelAt. Nothing is cached here, so each call sees what the drawing
// holds at that moment.
constexpr wchar_t kSlopeNoSizeRow[] =
    L"\n管の材質 %s にサイズ %s の行がないため、高さを設定できません。";

// A part without a record and a record without the id both give an empty text, so callers cannot
// tell the two apart.
std::wstring SlopeAttribute(host::ObjectId part, const wchar_t* id)
{
    const auto record = hostutil::XDataStrings(part, kxcomn::kAttributeApp);
    if (!record)
        return {};
    return tarvo::AttributeValue(*record, id).value_or(std::wstring());
}

// The value set, or the row "<id>|<value>|6|0|99|0|" appended when the record lacks it.
void PutSlopeAttribute(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    if (!tarvo::SetAttributeValue(record, id, value))
        record.push_back(host::Format(L"%s|%s|6|0|99|0|", id, value));
}

// The first text of the block on the layer, open for write.
host::Opened<host::Text> SlopeNoteText(host::ObjectId block, const std::wstring& layer)
{
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        for (host::ObjectId id : record->EntityIds())
            if (auto text = host::OpenForWrite<host::Text>(id); text && text->Layer() == layer)
                return text;
    // A block without such a text, or a null block, ends here with an empty handle that tests
    // false in the caller.
    return host::Opened<host::Text>(host::Status::NullId);
}

// The pipe's height note shows the centre level with the annotation settings' prefix.
void SetSlopeLevelNote(host::ObjectId pipe, const std::wstring& level)
{
    host::ObjectId block;
    // The reference is open only within this if, so it is released before the note is edited. A
    // pipe that does not open as a block reference leaves block null, and no note is found.
    if (auto reference = host::OpenForRead<host::BlockReference>(pipe))
        block = reference->BlockRecordId();
    const AutoAnnoNoteSettings& notes = AutoAnno_Settings().pipe;
    // The note is a text inside the pipe's block, not beside it, so the reference is refreshed and
    // redrawn after the edit. The note goes out of scope at the end of this if, before that
    // refresh.
    if (auto note = SlopeNoteText(block, KXANNOFL_LAYER)) {
        (void)note->SetTextString(
            host::Format(notes.sizeEntry ? L"  %s%s" : L"%s%s", notes.heightPrefix, level));
    } else {
        return;
    }
    (void)RuleComn_blockRefresh(pipe);
    (void)host::Redraw(pipe, static_cast<int>(host::RedrawMode::Unhighlight));
    PipeComn_UpdateDisplay();
}

// The pit's depth follows the lowest invert of the pipes connected to it.
void FollowDeepestPipe(host::ObjectId pit, const BoxSlopeWrite& write)
{
    host::ObjectIdList pipes;
    (void)RuleComn_getGroupRootIDs(pit, pipes, 0, 1);
    // Kept optional rather than started at 0, since 0 is a valid invert and a start of 0 would
    // hide pipes lying above it.
    std::optional<int> lowest;
    for (host::ObjectId pipe : pipes) {
        if (PipeComn_PgetPartsType(pipe) != 1)
            continue;
        // A pipe whose outer diameter or meeting point cannot be read gives no invert and does not
        // count.
        const std::optional<int> invert = BoxInvertAtPit(pit, pipe, write.reference);
        if (invert && (!lowest || *invert < *lowest))
            lowest = invert;
    }
    // With no usable pipe the pit keeps the depth it has.
    if (!lowest)
        return;
    auto record = hostutil::XDataStrings(pit, kxcomn::kAttributeApp);
    if (!record)
        return;
    // Inverts are held less the reference, so it is added back for S401. With reference 200,
    // lowest invert -850 and allowance 150, S401 becomes 200 - 850 - 150 = -800, SM06 -850 and
    // SSH0 150 + 850 = 1000.
    PutSlopeAttribute(*record, L"S401", host::Format(L"%d", write.reference + *lowest - write.allowance));
    PutSlopeAttribute(*record, L"SM06", host::Format(L"%d", *lowest));
    PutSlopeAttribute(*record, L"SSH0", host::Format(L"%d", write.allowance + std::abs(*lowest)));
    (void)hostutil::WriteXDataStrings(pit, kxcomn::kAttributeApp, *record);
}

}  // namespace

std::vector<host::Point3d> BoxSlopeMarks(host::ObjectId part, const std::wstring& layer)
{
    // The lookup's status is dropped; callers judge success by the number of points they get.
    std::vector<host::Point3d> marks;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, marks, layer.c_str(), nullptr);
    return marks;
}

std::optional<int> BoxSlopeOuterDiameter(host::ObjectId pipe)
{
    std::wstring drawing;
    double outer = 0.0;
    if (PipeComn_ReadMaterialTable(drawing, outer, SlopeAttribute(pipe, L"S040"),
                                   SlopeAttribute(pipe, L"S120"), nullptr, nullptr) != 0)
        return std::nullopt;
    // The fraction is cut, not rounded: 114.3 gives 114.
    return static_cast<int>(outer);
}

std::vector<host::Point3d> BoxPipeLengthPoints(host::ObjectId pipe)
{
    std::vector<host::Point3d> marks = BoxSlopeMarks(pipe, KXLENGTH_LAYER);
    host::Point3d start, end;
    // Without two marks or readable route ends the marks go back as found, so the caller must
    // check the count and cannot rely on their order.
    if (marks.size() < 2 || RuleComn_rootPoint(pipe, start, end, false) != 0)
        return marks;
    // Picks the mark closest to a route end; on a tie the earlier mark stays.
    auto nearest = [&](const host::Point3d& p) {
        host::Point3d best = marks.front();
        for (const host::Point3d& m : marks)
            if (m.DistanceTo(p) < best.DistanceTo(p))
                best = m;
        return best;
    };
    // The order follows the route's start and end, not the order of the marks, which is what gives
    // the ratio its direction. Both may be the same mark, and BoxPipeLevelAt guards against the
    // zero length that follows.
    return {nearest(start), nearest(end)};
}

int BoxPipeLevelAt(host::ObjectId pipe, const host::Point3d& point)
{
    const int centre = static_cast<int>(host::WtoF(SlopeAttribute(pipe, L"S401")));
    const double slope = host::WtoF(SlopeAttribute(pipe, L"S402"));
    const std::vector<host::Point3d> ends = BoxPipeLengthPoints(pipe);
    if (ends.size() < 2)
        return centre;
    const host::Point3d& d = ends[0];
    const host::Point3d& e = ends[1];
    const double dx = e.x - d.x;
    const double dy = e.y - d.y;
    // The length is measured in plan; differences in z do not count.
    const double length = std::hypot(dx, dy);
    if (length <= 0.0)
        return centre;
    // The foot of the perpendicular from the point lies at distance m from the start (either
    // line extended).
    const double m = std::abs(((point.x - d.x) * dx + (point.y - d.y) * dy) / length);
    // The stored centre level holds at mid-length, hence the half. With centre 1000, ratio 0.01
    // and length 4000, the start (m = 0) gives 1000 - 20 = 980 and the end (m = 4000) gives 1020.
    return BoxSlopeLevelAlong(centre, slope, length / 2.0, m);
}

std::optional<int> BoxInvertAtPit(host::ObjectId pit, host::ObjectId pipe, int reference)
{
    const std::vector<host::Point3d> points = BoxSlopeMarks(pit, KXCONECT_LAYER);
    const std::optional<int> outer = BoxSlopeOuterDiameter(pipe);
    if (points.empty() || !outer)
        return std::nullopt;
    // Half the diameter is cut to a whole number just as in BoxSlopeCentreLevel, so the two cancel
    // when a written invert is read back. Level 1000, reference 200 and diameter 165 give 1000 -
    // 200 - 82 = 718.
    return BoxPipeLevelAt(pipe, points.front()) - reference -
           static_cast<int>(std::trunc(*outer * 0.5));
}

bool BoxPipeStartsAtPit(host::ObjectId pipe, host::ObjectId pit)
{
    const std::vector<host::Point3d> pitPoints = BoxSlopeMarks(pit, KXCONECT_LAYER);
    const std::vector<host::Point3d> ends = BoxSlopeMarks(pipe, KXCONECT_LAYER);
    // When either part has no connection point the pipe counts as starting here, so
    // BoxApplyPipeLevels leaves its direction alone.
    if (pitPoints.empty() || ends.empty())
        return true;
    host::Point3d nearest = ends.front();
    for (const host::Point3d& p : ends)
        if (p.DistanceTo(pitPoints.front()) < nearest.DistanceTo(pitPoints.front()))
            nearest = p;
    // Compared by distance, not by index, so a nearest point within 0.5 of the first one also
    // counts as the first.
    return nearest.DistanceTo(ends.front()) <= 0.5;
}

bool BoxReversePipe(host::ObjectId pipe)
{
    const std::vector<host::Point3d> ends = BoxSlopeMarks(pipe, KXCONECT_LAYER);
    const std::vector<host::Point3d> lengths = BoxPipeLengthPoints(pipe);
    if (ends.size() < 2 || lengths.size() < 2)
        return false;
    // The neighbours are looked up while the pipe still stands with its old ends; their hidden
    // lines are redone only once the rebuild has succeeded.
    host::ObjectIdList atStart, atEnd;
    (void)RuleComn_getGroupRootIDs(ends[0], pipe, atStart, 0, 5);
    (void)RuleComn_getGroupRootIDs(ends[1], pipe, atEnd, 0, 5);
    // Passing the end before the start, for both connection and length points, is what turns the
    // pipe.
    if (PipeComn_rootReplaceBlock(pipe, ends[1], ends[0], lengths[1], lengths[0]) != 0)
        return false;
    for (const host::ObjectIdList* parts : {&atStart, &atEnd})
        if (!parts->empty())
            (void)KxceComn_HideUnderObject(parts->front(), pipe, nullptr, false);
    return true;
}

bool BoxApplyPipeLevels(const BoxSlopeWrite& write)
{
    if (write.startPit.IsNull() || write.pipe.IsNull() || write.endPit.IsNull())
        return false;
    const std::optional<int> outer = BoxSlopeOuterDiameter(write.pipe);
    if (!outer) {
        host::Print(host::Format(kSlopeNoSizeRow, SlopeAttribute(write.pipe, L"S040"),
                                 SlopeAttribute(write.pipe, L"S120")));
        return false;
    }
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return false;
    double ratio = write.ratio;
    if (!BoxPipeStartsAtPit(write.pipe, write.startPit)) {
        // The direction is always aligned: the pipe is turned so that it runs from the start pit.
        const host::DocumentLock lock(*doc);
        // S402 runs from the pipe's own start. If the pipe cannot be turned, a rise of 0.01 from
        // the start pit is stored as -0.01 from its other end; the centre level needs no such
        // change.
        if (!BoxReversePipe(write.pipe))
            ratio = -ratio;
    }
    // The lock taken for the turn has ended with its block; this one covers the record, the note
    // and both pits.
    const host::DocumentLock lock(*doc);
    const int centre = BoxSlopeCentreLevel(*outer, write.startInvert, write.endInvert,
                                           ratio != 0.0, write.reference);
    // Read after the turn, so the rows are changed in the record the pipe has now.
    auto record = hostutil::XDataStrings(write.pipe, kxcomn::kAttributeApp);
    if (!record)
        return false;
    const std::wstring level = host::Format(L"%d", centre);
    PutSlopeAttribute(*record, L"S401", level);
    // Written as a whole row because its trailing fields differ from those PutSlopeAttribute
    // appends. Fifteen significant digits keep the ratio close enough for levels to be recomputed
    // from it.
    const std::wstring slope = host::Format(L"S402|%.*g|6|1|99|1|", 15, ratio);
    bool replaced = false;
    // The loop does not stop at the first match, so repeated S402 rows all end up with the same
    // ratio.
    for (std::wstring& row : *record)
        if (row.starts_with(L"S402|")) {
            row = slope;
            replaced = true;
        }
    if (!replaced)
        record->push_back(slope);
    (void)hostutil::WriteXDataStrings(write.pipe, kxcomn::kAttributeApp, *record);
    SetSlopeLevelNote(write.pipe, level);
    // Needs the pipe's new record already written, since the pit's lowest invert is computed from
    // it.
    FollowDeepestPipe(write.startPit, write);
    FollowDeepestPipe(write.endPit, write);
    return true;
}

}  // namespace tarvo::rack::box
