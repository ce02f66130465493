#include "AddIn/KXPlotImage/wiring/wire_count_text.h"

#include "AddIn/KXPlotImage/legend/legend_lookups.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/util/library_calls.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cmath>
#include <optional>
#include <vector>

namespace kxplot {

namespace {

constexpr wchar_t kWireCountApp[] = L"KX_WIREJOSU";
constexpr wchar_t kEmptyConduit[] = L"空配管";

struct Stroke {
    host::Point3d start;
    host::Point3d end;
};

struct PieceMarks {
    std::vector<Stroke> strokes;
    int markKind = 0;  // kEmptyConduitMark or kCircleMark when one was met (the last wins)
    std::wstring text;
};

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    double angle = PlanAngleDeg(from, to).value_or(0.0);
    (void)NormaliseAngle(&angle);
    return angle;
}

// The marks of the block on the wire-size layer, tested line, arc or ellipse, circle, text.
std::optional<PieceMarks> ReadMarks(host::ObjectId blockId)
{
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return std::nullopt;
    PieceMarks marks;
    for (host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->Layer() != KXANNO_LAYER)
            continue;
        if (const auto* line = host::Cast<host::Line>(entity.get()))
            marks.strokes.push_back({line->Start(), line->End()});
        else if (host::Cast<host::Arc>(entity.get()) || host::Cast<host::Ellipse>(entity.get()))
            marks.markKind = kEmptyConduitMark;
        else if (host::Cast<host::Circle>(entity.get()))
            marks.markKind = kCircleMark;
        else if (const auto* text = host::Cast<host::Text>(entity.get()))
            marks.text = text->TextString();
    }
    return marks;
}

// The stroke whose line meets the route line nearest to the reference end; stroke 0 when none
// meets it (strokes parallel to the route are passed over).
std::size_t ReferenceStroke(const std::vector<Stroke>& strokes, const host::Point3d& insertion,
                            const host::Point3d& start, const host::Point3d& end,
                            const host::Point3d& referenceEnd)
{
    std::size_t best = 0;
    double nearest = 999999.0;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        // Moved by the insertion point only: the block's rotation and scale are not applied.
        const host::Point3d from(strokes[i].start.x + insertion.x,
                                 strokes[i].start.y + insertion.y, 0.0);
        const host::Point3d to(strokes[i].end.x + insertion.x, strokes[i].end.y + insertion.y,
                               0.0);
        const auto cross = CrossInfiniteLines(from, to, start, end);
        if (!cross)
            continue;
        const double distance = std::hypot(cross->x - referenceEnd.x, cross->y - referenceEnd.y);
        if (distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return best;
}

// Parallel in either sense: the folded difference below 0.5 degrees or within 0.5 of 180.
bool ParallelEitherWay(double a, double b)
{
    double difference = std::abs(a - b);
    (void)NormaliseAngle(&difference);
    return difference < 0.5 || (difference > 179.5 && difference < 180.5);
}

bool ParallelSameWay(double a, double b)
{
    double difference = std::abs(a - b);
    (void)NormaliseAngle(&difference);
    return difference < 0.5 || difference > 359.5;
}

void CountStrokeGroups(const std::vector<Stroke>& strokes, std::size_t reference, int& count1,
                       int& count2)
{
    std::vector<double> directions;
    for (const Stroke& stroke : strokes)
        directions.push_back(DirectionDeg(stroke.start, stroke.end));
    int group1 = 1;
    int group2 = 0;
    std::optional<double> secondDirection;
    for (std::size_t i = 1; i < directions.size(); ++i) {
        if (ParallelEitherWay(directions[i], directions[0]))
            ++group1;
        else if (!secondDirection) {
            secondDirection = directions[i];
            group2 = 1;
        } else if (ParallelSameWay(directions[i], *secondDirection))
            ++group2;
    }
    const bool referenceInFirst = std::abs(directions[0] - directions[reference]) < 0.05;
    count1 = referenceInFirst ? group1 : group2;
    count2 = referenceInFirst ? group2 : group1;
}

std::wstring TextOfCounts(int count1, int count2, const std::wstring& markText)
{
    const bool plain = markText.empty();
    const wchar_t* text = markText.c_str();
    if (count1 == kEmptyConduitMark)
        return plain ? std::wstring(kEmptyConduit) : host::Format(L"空配管-%s", text);
    if (count1 == kCircleMark)
        return plain ? std::wstring(L"maru") : host::Format(L"maru-%s", text);
    if (count2 == 0)
        return plain ? host::Format(L"%d", count1) : host::Format(L"%d-%s", count1, text);
    if (count2 == 1)
        return plain ? host::Format(L"%dE", count1) : host::Format(L"%dE-%s", count1, text);
    return plain ? host::Format(L"%d-%dE", count1, count2)
                 : host::Format(L"%d-%dE-%s", count1, count2, text);
}

std::wstring PieceLinetype(host::ObjectId piece)
{
    auto entity = host::OpenForRead<host::Entity>(piece);
    return entity ? entity->Linetype() : std::wstring();
}

}  // namespace

int NormaliseAngle(double* angleDeg)
{
    if (angleDeg == nullptr)
        return 1;
    double angle = std::fmod(*angleDeg, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    if (angle >= 360.0)
        angle -= 360.0;
    if (std::abs(angle) < 0.01 || std::abs(angle - 360.0) < 0.01)
        angle = 0.0;
    *angleDeg = angle;
    return 0;
}

int ReadWireCountMarks(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                       int& count1, int& count2, std::wstring& text)
{
    count1 = 0;
    count2 = 0;
    text.clear();
    if (const auto data = hostutil::XDataStrings(piece, kWireCountApp); data && data->empty())
        return -9;
    host::Point3d insertion;
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return -1;
        insertion = reference->Position();
        blockId = reference->BlockRecordId();
    }
    const double direction = DirectionDeg(start, end);
    const host::Point3d& referenceEnd = direction > 90.01 && direction < 270.01 ? end : start;
    const auto marks = ReadMarks(blockId);
    if (!marks)
        return -1;
    text = marks->text;
    // An empty-conduit or circle mark wins over strokes.
    if (marks->markKind != 0) {
        count1 = marks->markKind;
        return 0;
    }
    if (marks->strokes.empty())
        return LegendState().wireCountTextsWanted ? 0 : -1;
    if (marks->strokes.size() == 1) {
        count1 = 1;
        return 0;
    }
    const std::size_t reference = ReferenceStroke(marks->strokes, insertion, start, end, referenceEnd);
    CountStrokeGroups(marks->strokes, reference, count1, count2);
    return 0;
}

int MakeWireCountText(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      std::wstring& wireText, std::wstring& linetype, bool& emptyConduit)
{
    wireText.clear();
    emptyConduit = false;
    const auto data = hostutil::XDataStrings(piece, kWireCountApp);
    if (data && !data->empty() && data->front() == kEmptyConduit)
        wireText = kEmptyConduit;
    if (!LegendState().wireCountTextsWanted && wireText.empty())
        return -1;
    int count1 = 0;
    int count2 = 0;
    std::wstring markText;
    if (ReadWireCountMarks(piece, start, end, count1, count2, markText) != 0) {
        emptyConduit = !wireText.empty();
    } else if (count1 == 0) {
        emptyConduit = !wireText.empty();
    } else {
        wireText = TextOfCounts(count1, count2, markText);
    }
    linetype = PieceLinetype(piece);
    std::wstring wireKind;
    if (MapLinetypeToWireKind(linetype, wireKind) == 0)
        linetype = wireKind;
    int kind = -1;
    (void)RootComn_GetBlockRootKind(piece, kind);
    if (kind == 1) {
        const std::wstring name = CAttributeData().GetValueAttID(piece, L"SBNM");
        if (name.find(L"レースウエイ") != std::wstring::npos ||
            name.find(L"レースウェイ") != std::wstring::npos)
            wireText = L"R-" + wireText;
        else if (name.find(L"フロアダクト") != std::wstring::npos)
            wireText = L"F-" + wireText;
    }
    return 0;
}

}  // namespace kxplot
