// The arrow reversal of riser notes: the arrows found through KX_ARROWLINK, their reference
// segments, and the turn and move that puts each at the other end pointing the other way.
#include "tarvo/annotation/riser_note_arrow_reversal.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/section/plan_links.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>

namespace {

namespace res = tarvo::res;

constexpr wchar_t kArrowLinkRecord[] = L"KX_ARROWLINK";

std::wstring TrimBlanks(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    const std::size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// Field 0 and 1 of the object's KX_ARROWLINK; nullopt without the record.
std::optional<std::vector<std::wstring>> ArrowLinkFields(host::ObjectId id)
{
    const std::optional<host::StringList> link = hostutil::XDataStrings(id, kArrowLinkRecord);
    if (!link || link->empty())
        return std::nullopt;
    std::vector<std::wstring> fields;
    (void)SplitTrimmed(link->front(), fields, L',');
    return fields;
}

// The arrows of the selection, each once, in selection order.
std::vector<host::ObjectId> ArrowsOf(const host::ObjectIdList& selected)
{
    std::vector<host::ObjectId> arrows;
    for (const host::ObjectId id : selected) {
        const std::optional<std::vector<std::wstring>> fields = ArrowLinkFields(id);
        if (!fields || fields->empty())
            continue;
        std::optional<host::ObjectId> arrow;
        if ((*fields)[0] == L"0")
            arrow = id;
        else if ((*fields)[0] == L"1" && fields->size() > 1)
            arrow = ObjectOfWorkingHandle((*fields)[1]);
        if (arrow && std::find(arrows.begin(), arrows.end(), *arrow) == arrows.end())
            arrows.push_back(*arrow);
    }
    return arrows;
}

struct Segment {
    host::Point3d start, end;
};

// The arrow's reference segment: its target line, or the target route piece's two connection
// points. nullopt after the message of the failure (none for a target that is no line).
std::optional<Segment> ReferenceSegment(host::ObjectId arrow)
{
    const std::optional<std::vector<std::wstring>> fields = ArrowLinkFields(arrow);
    const std::optional<host::ObjectId> target =
        fields && fields->size() > 1 ? ObjectOfWorkingHandle((*fields)[1]) : std::nullopt;
    if (!target) {
        host::Print(tarvo::LoadText(res::kArrowNoSegment));
        return std::nullopt;
    }
    if (!hostutil::HasXData(*target, kxcomn::kAttributeApp)) {
        auto line = host::OpenForRead<host::Line>(*target);
        if (!line)
            return std::nullopt;
        return Segment{line->Start(), line->End()};
    }
    host::ObjectId piece = *target;
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr) != 0) {
        host::Print(tarvo::LoadText(res::kArrowNoConnectPoints));
        return std::nullopt;
    }
    if (points.size() != 2) {
        host::Print(tarvo::LoadText(res::kArrowNoConnectPoints + 1));
        return std::nullopt;
    }
    return Segment{points[0], points[1]};
}

host::Point3d Flat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// Turns the arrow about its third vertex and puts its first vertex on the segment's end farther
// from where that vertex was.
void ReverseArrow(host::ObjectId arrowId)
{
    const std::optional<Segment> segment = ReferenceSegment(arrowId);
    if (!segment)
        return;
    auto arrow = host::OpenForWrite<host::Polyline>(arrowId);
    if (!arrow) {
        host::Print(tarvo::LoadText(res::kArrowNotPolyline));
        return;
    }
    if (arrow->NumVerts() != 3) {
        host::Print(tarvo::LoadText(res::kArrowNotPolyline + 1));
        return;
    }
    const host::Point3d tip = Flat(arrow->PointAt(0).value());
    const host::Point3d pivot = Flat(arrow->PointAt(2).value());
    const host::Point3d far = Flat(segment->start).DistanceTo(tip) < Flat(segment->end).DistanceTo(tip)
                                  ? Flat(segment->end)
                                  : Flat(segment->start);
    (void)arrow->TransformBy(
        host::Matrix3d::Rotation(std::numbers::pi, host::Vector3d(0, 0, 1), pivot));
    const host::Point3d turned = Flat(arrow->PointAt(0).value());
    (void)arrow->TransformBy(host::Matrix3d::Translation(
        host::Vector3d(far.x - turned.x, far.y - turned.y, 0.0)));
}

// The arrow's three vertices (z 0); nullopt after message -3 or -4.
std::optional<std::array<host::Point3d, 3>> ArrowVertices(host::ObjectId arrowId)
{
    auto arrow = host::OpenForRead<host::Polyline>(arrowId);
    if (!arrow) {
        host::Print(tarvo::LoadText(res::kArrowNotPolyline));
        return std::nullopt;
    }
    if (arrow->NumVerts() != 3) {
        host::Print(tarvo::LoadText(res::kArrowNotPolyline + 1));
        return std::nullopt;
    }
    return std::array{Flat(arrow->PointAt(0).value()), Flat(arrow->PointAt(1).value()),
                      Flat(arrow->PointAt(2).value())};
}

bool SamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.IsEqualTo(b);
}

void StoreVertices(VizaArrowLists& lists, std::size_t i, const host::Polyline& arrow)
{
    lists.v0[i] = Flat(arrow.PointAt(0).value());
    lists.v1[i] = Flat(arrow.PointAt(1).value());
    lists.v2[i] = Flat(arrow.PointAt(2).value());
}

// A Ctrl-click turns every collected arrow once more; a plain click ends the drag.
int VizaAccept(dragdata*)
{
    if (!host::HeldModifiers().ctrl)
        return 0;
    VizaArrowLists& lists = RiserNote_VizaArrows();
    for (std::size_t i = 0; i < lists.arrows.size(); ++i)
        FlipArrow(lists, i);
    return 1;
}

int VizaCancel(dragdata*)
{
    RiserNote_VizaArrows().stopped = true;
    return 0;
}

void VizaMove(dragdata*) {}

// The drag over an empty anchor block in which the user turns the collected arrows.
void RunVizaDrag()
{
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"ARROW", 4);
    host::Database* db = host::WorkingDatabase();
    if (!name || db == nullptr)
        return;
    host::ObjectId block;
    {
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return;
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return;
        block = *added;
    }
    {
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(new host::BlockReference(host::Point3d(0, 0, 0), block));
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        const std::wstring prompt = tarvo::LoadText(res::kArrowMovePrompt);
        (void)drag.Dynamic(prompt.c_str(), &VizaAccept, &VizaCancel, &VizaMove, nullptr, nullptr,
                           nullptr);
    }
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
}

void ReverseArrowsViza(const host::ObjectIdList& picked)
{
    VizaArrowLists& lists = RiserNote_VizaArrows();
    lists = VizaArrowLists{};
    for (const host::ObjectId arrow : ArrowsOf(picked)) {
        const std::optional<Segment> segment = ReferenceSegment(arrow);
        if (!segment)
            continue;
        const auto vertices = ArrowVertices(arrow);
        if (!vertices)
            continue;
        lists.arrows.push_back(arrow);
        lists.lineStarts.push_back(Flat(segment->start));
        lists.lineEnds.push_back(Flat(segment->end));
        lists.v0.push_back((*vertices)[0]);
        lists.v1.push_back((*vertices)[1]);
        lists.v2.push_back((*vertices)[2]);
    }
    if (!lists.arrows.empty() && host::OpenForRead<host::Polyline>(lists.arrows.front()))
        RunVizaDrag();
    const bool stopped = lists.stopped;
    lists = VizaArrowLists{};
    if (!stopped)
        (void)hostutil::SendCommandLine(L"KX_ANNO_REVERSEARROW", false, true, false);
}

}  // namespace

VizaArrowLists& RiserNote_VizaArrows()
{
    static VizaArrowLists lists;
    return lists;
}

void FlipArrow(VizaArrowLists& lists, std::size_t i)
{
    if (i >= lists.arrows.size())
        return;
    auto arrow = host::OpenForWrite<host::Polyline>(lists.arrows[i]);
    if (!arrow || arrow->NumVerts() != 3)
        return;
    const host::Point3d s = lists.lineStarts[i];
    const host::Point3d e = lists.lineEnds[i];
    const host::Point3d v0 = lists.v0[i];
    const double x = v0.DistanceTo(s);
    std::optional<host::Point3d> target;
    if (SamePoint(lists.v0[i], s) || SamePoint(lists.v1[i], s) || SamePoint(lists.v2[i], s))
        target = e;
    else if (SamePoint(lists.v0[i], e) || SamePoint(lists.v1[i], e) || SamePoint(lists.v2[i], e))
        target = s;
    lists.arrowAtEnd = SamePoint(e, lists.v2[i]);
    const host::Point3d pivot = lists.v2[i];
    (void)arrow->TransformBy(
        host::Matrix3d::Rotation(std::numbers::pi, host::Vector3d(0, 0, 1), pivot));
    StoreVertices(lists, i, *arrow);
    host::Vector3d shift;
    if (x == 0.0)
        shift = s - lists.v2[i];
    else if (lists.arrowAtEnd)
        shift = e - lists.v0[i];
    else if (SamePoint(s, lists.v2[i]))
        shift = target.value_or(lists.v2[i]) - lists.v2[i];
    else
        shift = target.value_or(lists.v0[i]) - lists.v0[i];
    (void)arrow->TransformBy(host::Matrix3d::Translation(host::Vector3d(shift.x, shift.y, 0.0)));
    StoreVertices(lists, i, *arrow);
}

int SplitTrimmed(const std::wstring& text, std::vector<std::wstring>& fields, wchar_t separator)
{
    fields.clear();
    if (text.find(separator) == std::wstring::npos) {
        fields.push_back(text);
        return 1;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        fields.push_back(TrimBlanks(text.substr(from, at - from)));
        if (at == std::wstring::npos)
            break;
        from = at + 1;
    }
    return static_cast<int>(fields.size());
}

std::optional<host::ObjectId> ObjectOfWorkingHandle(const std::wstring& text)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    const host::ObjectId id = tarvo::IdOfHandleText(*db, text);
    if (id.IsNull() || !host::OpenForRead<host::DbObject>(id))
        return std::nullopt;
    return id;
}

void RiserNote_ReverseArrowsCommand()
{
    const bool viza = tarvo::ReadSetting(res::kOptionSection, res::kRiserVizaKey) == L"ON";
    host::Result<host::SelectionSet> selection = host::SelectionSet::Select(L"");
    if (!selection)
        return;
    const host::ObjectIdList picked = selection->Ids();
    if (picked.empty())
        return;
    if (viza) {
        ReverseArrowsViza(picked);
        return;
    }
    for (const host::ObjectId arrow : ArrowsOf(picked))
        ReverseArrow(arrow);
    (void)hostutil::SendCommandLine(L"KX_ANNO_REVERSEARROW", false, true, false);
}
