// The two-part connection: the picks, the ends read from the parts' ports, and the pipe drawing
// command run over the route's vertices as automatic points.
#include "tarvo/pipe/commands/parts_connect.h"

#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/commands/pipe_make_route.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/route_end_requests.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Joins two picked parts with a new pipe route by feeding prepared points to the ordinary pipe
// drawing command. Each pass picks the parts, orders them and reads their ends, has the route
// planned, and then fills the palette's continuation record and the queue of automatic points
// before drawing starts. The record, the point queue and the notify callback are shared with the
// drawing command, so they must be complete before it runs, and the callback is taken off
// afterwards. The command repeats such passes until the user cancels.
constexpr wchar_t kPickFirstPart[] = L"\n最初の部品を選択:";
constexpr wchar_t kPickOtherPart[] = L"\nもう一方の部品を選択:";
constexpr wchar_t kAskBendPosition[] = L"\n曲がり位置を指示またはENTERで中点:";
constexpr int kEquipmentKind = 0;
constexpr int kRoutePieceKind = 1;
constexpr int kRouteSymbolKind = 8;
constexpr int kCentreReference = 1;
constexpr double kSamePortPoint = 0.1;

// Only linked parts of link kind 0 or 1 that are equipment, route pieces or the "R" route symbol.
int AcceptConnectablePart(host::ObjectId object, const host::Point3d&, void*)
{
    if (object.IsNull())
        return -1;
    const auto link = hostutil::XDataStrings(object, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    // Without a bar find gives npos and substr keeps the whole string, so a link made of the kind
    // alone is still recognised.
    const std::wstring kind = link->front().substr(0, link->front().find(L'|'));
    if (kind != L"0" && kind != L"1")
        return -1;
    const int part = PipeComn_GetPartKind(object);
    // The pick filter answers 0 to accept a part and -1 to refuse it.
    return part == kEquipmentKind || part == kRoutePieceKind || part == kRouteSymbolKind ? 0 : -1;
}

// One pick; 1 cancelled, -1 failed.
int PickOnePart(const wchar_t* prompt, host::ObjectId& part, host::Point3d& point,
                bool unhighlight)
{
    host::ObjectIdList ids;
    std::vector<host::Point3d> points;
    const host::Status status = KxceComn_PickLinkedObjects(
        prompt, ids, {}, 1, unhighlight, 1, &AcceptConnectablePart, nullptr, &points);
    if (status == host::Status::Cancel)
        return 1;
    // The callers use one part with its own pick point, so any other count is treated as a failed
    // pick.
    if (status != host::Status::Normal || ids.size() != 1 || points.size() != 1)
        return -1;
    part = ids.front();
    point = points.front();
    return 0;
}

// "100x50" gives "100"; a text without an x is returned whole.
std::wstring FirstSizeField(host::ObjectId part)
{
    const std::wstring sizes = tarvo::pipe::PartAttribute(part, L"SSP1");
    return sizes.substr(0, sizes.find(L'x'));
}

double BlockRotation(host::ObjectId part)
{
    const auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? reference->RotationRad() : 0.0;
}

bool SamePortPoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) <= kSamePortPoint;
}

// A part's port nearest the pick: the point, its size, its height and its code from a port
// record of seven fields or more (a vertical "E" port three sizes higher, lower for a negative
// offset).
struct PortEnd {
    host::Point3d point;
    std::wstring size;
    double height = 0;
    std::wstring code;
};

// Starts from fallbacks (the pick itself, the first SSP1 size, the S401 height, no code) and
// replaces them as far as the part's port data allows. Example for an "E" port of size 100 on a
// part at 2500: offset 50 gives 2500 + 50 + 300 = 2850, offset -50 gives 2500 - 50 - 300 = 2150.
PortEnd ReadPortEnd(host::ObjectId part, const host::Point3d& pick)
{
    PortEnd end;
    host::ObjectId near = part;
    host::Point3d at = pick;
    // Selects the port record to read, so 2 leads to SPP2; it stays at 1 when the search sets no
    // number.
    int number = 1;
    end.point = pick;
    (void)KxComn_GetNearConnectPoint(near, at, end.point, &number);
    end.size = FirstSizeField(part);
    end.height = host::WtoF(tarvo::pipe::PartAttribute(part, L"S401"));
    const host::StringList record =
        host::Split(CPipeView_GetPortRecord(part, host::Format(L"SPP%d", number)), L",");
    if (record.size() >= 7) {
        end.size = record[4];
        const double offset = host::WtoF(record[5]);
        end.height += offset;
        end.code = record[6].substr(0, 1);
        if (end.code == L"E")
            end.height += (offset < 0 ? -3.0 : 3.0) * host::WtoF(end.size);
    }
    return end;
}

void ChooseListRow(CPipeView& palette, int id, int row)
{
    const host::WindowHandle list = palette.Item(id);
    ctl::Select(list, row);
    ctl::AnnounceSelection(palette.Handle(), id, list);
}

// The palette shows the first size, the first height and the centre reference, remembering the
// reference it had.
void SetUpPaletteForConnection(CPipeView& palette, const std::vector<host::Point3d>& points)
{
    CPipeView::ContinuationRecord& record = palette.m_continuation;
    const host::WindowHandle sizes = palette.Item(ids::kSizeList);
    if (!record.vertexBores.empty()) {
        // A size the list does not offer is left alone, and the palette keeps the one it had.
        const int row = ctl::FindExact(sizes, record.vertexBores.front());
        if (row >= 0) {
            palette.m_strSize = record.vertexBores.front();
            ChooseListRow(palette, ids::kSizeList, row);
        }
    }
    palette.m_strHeight = KxceComn_FormatReal(points.front().z, 2);
    const host::WindowHandle heights = palette.Item(ids::kHeightList);
    int row = ctl::FindExact(heights, palette.m_strHeight);
    // A height missing from the list is added first, so that there is a row to select.
    if (row < 0)
        row = ctl::AddNumber(heights, palette.m_strHeight, 99);
    ChooseListRow(palette, ids::kHeightList, row);
    // Read before the row is changed below; afterwards the old reference could no longer be told.
    record.savedTcbMode = ctl::Selection(palette.Item(ids::kHeightReferenceList));
    if (record.savedTcbMode != kCentreReference)
        ChooseListRow(palette, ids::kHeightReferenceList, kCentreReference);
}

// The pipe drawing command's body with the automatic-connection flag off, so that it keeps the
// connection record.
void DrawThroughAutomaticPoints()
{
    // The member initialiser saves the flag before the constructor body clears it, and the
    // destructor puts it back however the drawing ends.
    struct InteractiveOff {
        bool saved = pipePaletteInteractive;
        InteractiveOff() { pipePaletteInteractive = false; }
        ~InteractiveOff() { pipePaletteInteractive = saved; }
    } off;
    PipeView_MakePipe();
}

}  // namespace

namespace tarvo::pipe {

// Settles the order of the parts first, since everything after it speaks of start and end. The
// directions follow, and the check whether the ports can join comes last, so on -1 the connection
// may already be partly filled.
int ReadTwoPartConnection(const PickedPartPair& picked, TwoPartConnection& connection)
{
    host::ObjectId a = picked.first, b = picked.second;
    host::Point3d aPick = picked.firstPick, bPick = picked.secondPick;
    bool swappedBySize = false;
    // Parts and picks are swapped together so that each port is looked up near its own pick. Only
    // the swap by size is reported in swappedBySize.
    if (PipeComn_GetPartKind(a) == kRoutePieceKind) {
        std::swap(a, b);
        std::swap(aPick, bPick);
    } else if (CPipeView_FirstPortIsSmaller(a, b, aPick, bPick)) {
        std::swap(a, b);
        std::swap(aPick, bPick);
        swappedBySize = true;
    }
    const bool endIsPiece = PipeComn_GetPartKind(b) == kRoutePieceKind;
    TwoPartEnds& ends = connection.ends;
    ends.swappedBySize = swappedBySize;
    ends.endIsPiece = endIsPiece;
    ends.alphaRad = BlockRotation(a);
    ends.betaRad = BlockRotation(b);
    const PortEnd start = ReadPortEnd(a, aPick);
    PortEnd end = ReadPortEnd(b, bPick);
    connection.start = a;
    connection.end = b;
    connection.startCode = start.code;
    connection.endCode = end.code;
    connection.startSize = start.size;
    connection.endSize = end.size;
    (void)RootComn_GetOriginPoint(a, connection.startOrigin);
    (void)RootComn_GetOriginPoint(b, connection.endOrigin);
    ends.p1 = start.point;
    ends.startSize = host::WtoF(start.size);
    ends.startHeight = start.height;
    ends.endHeight = end.height;
    // The direction from the part's origin out to the port takes the place of the block's
    // rotation. When both points coincide there is no such direction and the rotation stays.
    if (!SamePortPoint(ends.p1, connection.startOrigin))
        ends.alphaRad = host::AngleOf(connection.startOrigin, ends.p1);
    bool startVertical = start.code == L"E";
    bool endVertical = end.code == L"E";
    bool crank = false;
    if (endIsPiece) {
        if (RuleComn_rootPoint(b, ends.e1, ends.e2, false) != 0)
            return -1;
        // A route piece is joined from the side, not at a port: its centre stands in as the end
        // point, and the direction is square to it. A piece from (0,0) to (100,0) gives (50,0) and
        // 90 degrees.
        ends.p2 = {(ends.e1.x + ends.e2.x) / 2, (ends.e1.y + ends.e2.y) / 2,
                   (ends.e1.z + ends.e2.z) / 2};
        connection.endOrigin = ends.p2;
        ends.betaRad = host::AngleOf(ends.e1, ends.e2) + std::numbers::pi / 2;
    } else {
        ends.p2 = end.point;
        if (!SamePortPoint(ends.p2, connection.endOrigin))
            ends.betaRad = host::AngleOf(connection.endOrigin, ends.p2);
        if (PipeComn_NeedsCrank(ends.alphaRad, ends.betaRad, ends.p1, ends.p2, true)) {
            // Parallel ports beside each other are joined as horizontal ports.
            startVertical = endVertical = false;
            crank = true;
        }
    }
    ends.vertical = startVertical || endVertical;
    // A vertical port has no direction of its own in plan, so one is worked out from both points
    // and the other end's direction. When both ports are vertical, only the start's is set here.
    if (startVertical)
        ends.alphaRad = CPipeView_GetRiserLeaveDirection(ends.p1, ends.p2, ends.betaRad);
    else if (endVertical)
        ends.betaRad = CPipeView_GetRiserLeaveDirection(ends.p2, ends.p1, ends.alphaRad);
    // The check is left out for a vertical port, whose direction was just chosen to suit. A route
    // piece only has to lie ahead of the start, while two ports must also agree in direction.
    if (!ends.vertical || crank) {
        const bool joins = endIsPiece ? PipeComn_IsAhead(ends.alphaRad, ends.p1, ends.p2)
                                      : PipeComn_PortsCanJoin(ends.alphaRad, ends.betaRad,
                                                              ends.p1, ends.p2);
        if (!joins)
            return -1;
    }
    return 0;
}

// Vertices V0, V1, V2 become V0, V1, V1, V2. Fewer than two vertices give an empty list, and
// writing the condition as i + 1 < size keeps the unsigned arithmetic from wrapping on an empty
// one.
std::vector<host::Point3d> AutomaticPointsOf(const std::vector<host::Point3d>& vertices)
{
    std::vector<host::Point3d> points;
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        points.push_back(vertices[i]);
        points.push_back(vertices[i + 1]);
    }
    return points;
}

}  // namespace tarvo::pipe

int CPipeView_ConnectTwoParts(CPipeView& palette)
{
    using namespace tarvo::pipe;
    // Switched off returns the same 0 as a drawn route, so a caller that loops on the result must
    // test the switch itself.
    if (!RouteEnds().twoPartConnection)
        return 0;
    CPipeView::ContinuationRecord& record = palette.m_continuation;
    // Cleared before the picks, so a pass that is cancelled or fails does not leave the previous
    // route's data behind.
    CPipeView_ResetContinuationRecord(record);
    PickedPartPair picked;
    // The first part keeps its highlight while the second is picked, which is why both ways out of
    // the loop below remove it.
    if (const int status = PickOnePart(kPickFirstPart, picked.first, picked.firstPick, false))
        return status;
    const bool firstIsPiece = PipeComn_GetPartKind(picked.first) == kRoutePieceKind;
    for (;;) {
        const int status = PickOnePart(kPickOtherPart, picked.second, picked.secondPick, true);
        if (status != 0) {
            (void)host::Redraw(picked.first, static_cast<int>(host::RedrawMode::Unhighlight));
            return status;
        }
        // A second route piece after a first one is asked again.
        if (!firstIsPiece || PipeComn_GetPartKind(picked.second) != kRoutePieceKind)
            break;
    }
    (void)host::Redraw(picked.first, static_cast<int>(host::RedrawMode::Unhighlight));
    TwoPartConnection connection;
    if (ReadTwoPartConnection(picked, connection) != 0)
        return -1;
    // Handed to the planner, which calls it if it needs a bend position. Enter takes the offered
    // middle, cancel gives no point, and any other answer asks again.
    const auto askBend = [](const host::Point3d& middle) -> std::optional<host::Point3d> {
        for (;;) {
            host::PromptOptions options;
            options.prompt = kAskBendPosition;
            const host::Answer<host::Point3d> answer = host::PromptPoint(options);
            if (answer.status == host::Status::Cancel)
                return std::nullopt;
            if (answer.status == host::Status::None)
                return middle;
            if (answer.status == host::Status::Normal)
                return answer.value;
        }
    };
    const TwoPartPlan plan = PlanTwoPartRoute(connection.ends, askBend);
    if (plan.status != 0)
        return plan.status;
    const std::vector<host::Point3d> points = AutomaticPointsOf(plan.vertices);
    if (points.empty())
        return -6;
    record.startPart = connection.start;
    record.endPart = connection.end;
    record.startPortCode = connection.startCode;
    record.endPortCode = connection.endCode;
    record.startBore = connection.startSize;
    record.endBore = connection.endSize;
    record.points[0] = connection.ends.p1;
    // On a route piece p2 was only its centre, so the real meeting point is the last planned
    // vertex.
    record.points[1] = plan.endsOnPiece ? plan.vertices.back() : connection.ends.p2;
    // Points and sizes are added in step, one size for each point. Three vertices give four
    // points, sized start, start, start, end, so only the last point has the end part's size.
    for (std::size_t i = 0; i < points.size(); ++i) {
        CDrag::AddAuto(points[i], {});
        record.vertexBores.push_back(i + 1 < points.size() ? connection.startSize
                                                           : connection.endSize);
    }
    // The callback goes in once the queue is full and comes out after drawing, so later drags are
    // not answered by the replay.
    CDrag::notifyFunc(&CPipeView_ReplayAutoPoint, nullptr, nullptr, nullptr);
    // Needs vertexBores and the points filled above, because it shows the first size and the first
    // height.
    SetUpPaletteForConnection(palette, points);
    DrawThroughAutomaticPoints();
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
    return 0;
}

namespace tarvo::pipe {

void PipeView_PartsConnect()
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole) {
        host::Print(kPartsConnectInSection);
        return;
    }
    CPipeView* palette = LivePipePalette();
    if (palette == nullptr) {
        host::Print(kPartsConnectNeedsPalette);
        return;
    }
    // Switched off, a pass would be "done" at once and asked for again without end.
    if (!RouteEnds().twoPartConnection) {
        host::Print(kPartsConnectSwitchedOff);
        return;
    }
    // Status 0 and the negative ones both lead to another pass; only a cancel ends the command.
    for (;;) {
        const int status = CPipeView_ConnectTwoParts(*palette);
        if (status == 1)
            return;
        if (status < 0)
            host::Print(kPartsConnectCannotDraw);
    }
}

}  // namespace tarvo::pipe
