/*
 * Numbers the elements of a handle list and draws the numbers on the check layer. Both drawing
 * entries first erase the last run's numbers, then count from 1 in list order, passing over
 * handles that are zero or give no number point. DrawFramedNumbers places and draws in one pass,
 * so a number that could not be drawn goes to the next element. DrawNumberGroups fixes the numbers
 * in CollectNumberGroups before drawing, so a failed drawing leaves a gap. The phases share one
 * progress meter, which is restored before the next phase starts it again.
 */
#include "AddIn/KxAinReport/numbering/serial_numbers.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/main_texts.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/numbering/check_layer_erasers.h"
#include "AddIn/KxAinReport/numbering/symbol_serial.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/status_progress.h"
#include "hostutil/annotation_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace kxreport {

namespace serial_numbers_local {

// Compared on each axis by itself, in drawing units, so two points may lie slightly further apart
// than this and still share a group.
constexpr double kSamePointTolerance = 0.1;
constexpr double kOtherLeaderAngle = 55;
constexpr double kOtherLeaderSize = 100;
constexpr int kColourByBlock = 0;
constexpr int kColourByLayer = 256;

// NoTextMaker ends the whole run, since the next number would meet the same lack; Failed concerns
// one number and the run goes on.
enum class Drawn { Yes, Failed, NoTextMaker };

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Empty text and text without leading digits both give 0, which the runs pass over as no handle.
std::uint64_t HandleValue(const std::wstring& text)
{
    return text.empty() ? 0 : std::wcstoull(text.c_str(), nullptr, 10);
}

// Colour, linetype and line weight are left to the block reference, so setting them there changes
// frame and text together.
void OnCheckLayerByBlock(host::Entity& entity)
{
    (void)entity.SetLayer(kReportCheckLayer);
    (void)entity.SetLinetype(L"ByBlock");
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
    (void)entity.SetColorIndex(kColourByBlock);
}

double WidthFactor()
{
    const auto style = hostutil::annotation::CurrentTextStyleValues();
    return style ? style->widthFactor : 1.0;
}

// One framed number n at q turned by angleDeg: a COUNTER block of its frame and text.
Drawn DrawFramedNumber(int n, const host::Point3d& q, double angleDeg, const NumberSizes& sizes)
{
    // Tested before the block is made, so a missing text maker adds no block definition to the
    // drawing.
    if (!MainTextMakerFound())
        return Drawn::NoTextMaker;
    std::unique_ptr<host::BlockReference> reference;
    if (TakeOff_CreateCounterBlock(reference, {}) != 0)
        return Drawn::Failed;
    const FrameSize frame = FrameOf(sizes);
    auto outline = std::make_unique<host::Polyline>();
    // The frame is drawn round the block's own origin, which lets the reference alone carry
    // position and rotation. The fifth corner repeats the first to close the outline.
    for (const auto& [x, y] : {std::pair{frame.halfWidth, frame.halfHeight},
                               {-frame.halfWidth, frame.halfHeight},
                               {-frame.halfWidth, -frame.halfHeight},
                               {frame.halfWidth, -frame.halfHeight},
                               {frame.halfWidth, frame.halfHeight}})
        (void)outline->AddVertexAt(outline->NumVerts(), {x, y});
    OnCheckLayerByBlock(*outline);
    auto text = MakeMainText({}, host::Format(L"%d", n), 0, 5, sizes.textSize * sizes.scale,
                             WidthFactor());
    if (!text)
        return Drawn::Failed;
    OnCheckLayerByBlock(*text);
    {
        // The definition is open for writing only within these braces and is closed again before
        // the reference is set up and added.
        auto definition = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        if (!definition || !definition->AppendEntity(std::move(outline)) ||
            !definition->AppendEntity(std::move(text)))
            return Drawn::Failed;
    }
    (void)reference->SetPosition(q);
    (void)reference->SetRotationRad(Radians(angleDeg));
    (void)reference->SetLinetype(L"CONTINUOUS");
    (void)reference->SetLineWeight(host::LineWeight::W000);
    (void)reference->SetLayer(kReportCheckLayer);
    (void)reference->SetColorIndex(kColourByLayer);
    std::unique_ptr<host::Entity> entity = std::move(reference);
    host::ObjectId added;
    return hostutil::AddToModelSpace(entity, added) == hostutil::EntityAdding::Added
               ? Drawn::Yes
               : Drawn::Failed;
}

// The numbering's start: the check layer there, the last run's numbers gone.
void StartRun()
{
    // The layer has to exist before anything is drawn on it. The list the eraser fills is not
    // looked at, so the run goes on whatever it holds.
    EnsureReportCheckLayer();
    std::vector<std::wstring> lockedLayers;
    EraseSerialNumbers(lockedLayers);
}

// Every way out of a drawing run after its meter was started passes through here, the abort
// included, so the status bar is given back and the numbers drawn so far show.
void FinishRun(host::ProgressMeter& meter)
{
    (void)meter.Restore();
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
}

bool Listed(const std::vector<std::uint64_t>& numbered, std::uint64_t handle)
{
    return std::find(numbered.begin(), numbered.end(), handle) != numbered.end();
}

NumberGroup* GroupAt(std::vector<NumberGroup>& groups, const host::Point3d& p)
{
    // Hidden groups have no anchor of their own and must not attract elements. The first match
    // wins. The pointer leads into the vector and holds only until the next group is added.
    for (NumberGroup& group : groups)
        if (group.itemClass != kHiddenGroup &&
            std::fabs(group.anchor.x - p.x) <= kSamePointTolerance &&
            std::fabs(group.anchor.y - p.y) <= kSamePointTolerance &&
            std::fabs(group.anchor.z - p.z) <= kSamePointTolerance)
            return &group;
    return nullptr;
}

NumberGroup NewGroup(const NumberPosition& position, const NumberingInput& input, bool leaders)
{
    NumberGroup group;
    group.itemClass = position.itemClass;
    group.anchor = position.point;
    group.angleDeg = position.angleDeg;
    // Without leaders the anchor stays the number point beside the piece, where the framed numbers
    // are stacked; the leader end is not used.
    if (!leaders)
        return group;
    const double halfHeight = FrameOf(input.sizes).halfHeight;
    double angle = kOtherLeaderAngle;
    double length = kOtherLeaderSize + 3 * halfHeight;
    if (position.itemClass == kRoutePieceClass) {
        // The leader grows with the drawn size, so its end comes clear of the piece: size 100 with
        // text 2.5 at scale 100 gives 100 + 3 x 150 = 550.
        length = position.size + 3 * halfHeight;
        // A piece with fewer than two connection points has no middle: its insertion point.
        if (position.connectPoints.size() >= 2) {
            const host::Point3d& c0 = position.connectPoints[0];
            const host::Point3d& c1 = position.connectPoints[1];
            group.anchor = {(c0.x + c1.x) / 2, (c0.y + c1.y) / 2, (c0.z + c1.z) / 2};
            angle = PieceLeaderAngle(c0, c1);
        } else {
            group.anchor = position.insertion;
        }
    }
    // Kept as an offset from the anchor and flat in plan, so the leader end has the anchor's
    // height.
    group.leaderEnd = {length * std::cos(Radians(angle)), length * std::sin(Radians(angle)), 0};
    return group;
}

bool DrawLeader(const NumberGroup& group, const NumberingInput& input)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The scale is already in this height, which serves the arrow and the text alike; DIMSCALE is
    // set to 1 below so that the arrow is not scaled a second time.
    const double height = input.sizes.textSize * input.sizes.scale;
    const FrameSize frame = FrameOf(input.sizes);
    const host::Point3d end = group.anchor + group.leaderEnd;
    auto leader = std::make_unique<host::Leader>(std::vector<host::Point3d>{group.anchor, end});
    // The database defaults come first, so that the properties set afterwards override them.
    leader->SetDatabaseDefaults(*db);
    (void)leader->SetArrowHead(true);
    (void)leader->SetArrowSize(height);
    (void)leader->SetDimVar(L"DIMSCALE", 1.0);
    (void)leader->SetLayer(kReportCheckLayer);
    (void)leader->SetColorIndex(kColourByLayer);
    (void)leader->SetLinetype(L"CONTINUOUS");
    (void)leader->SetLineWeight(host::LineWeight::W000);
    // All numbers of the point go into one text in the order they were given, such as 3,7,12.
    std::wstring contents;
    for (const int n : group.numbers)
        contents += (contents.empty() ? L"" : L",") + host::Format(L"%d", n);
    auto text = std::make_unique<host::MText>();
    text->SetDatabaseDefaults(*db);
    (void)text->SetLocation({end.x + frame.halfWidth, end.y + 1.3 * frame.halfHeight, end.z});
    (void)text->SetContents(contents);
    (void)text->SetTextHeight(height);
    (void)text->SetAttachment(host::MTextAttachment::BottomLeft);
    (void)text->SetLayer(kReportCheckLayer);
    (void)text->SetColorIndex(kColourByLayer);
    std::unique_ptr<host::Entity> leaderEntity = std::move(leader);
    std::unique_ptr<host::Entity> textEntity = std::move(text);
    host::ObjectId leaderId, textId;
    // Both entities must be in model space before the steps below, which work on their object ids.
    if (hostutil::AddToModelSpace(leaderEntity, leaderId) != hostutil::EntityAdding::Added ||
        hostutil::AddToModelSpace(textEntity, textId) != hostutil::EntityAdding::Added)
        return false;
    // Leader and text carry the same application mark, so each can be recognised by itself as part
    // of a number leader.
    for (const host::ObjectId id : {leaderId, textId})
        (void)hostutil::WriteXDataStrings(id, kNumberLeaderApp, {L"1"});
    // The leader now belongs to the drawing and has to be opened again to be tied to its text. If
    // it cannot be opened, both stay drawn without the tie and the result is still true.
    if (auto opened = host::OpenForWrite<host::Leader>(leaderId))
        (void)opened->AttachAnnotation(textId);
    return true;
}

}  // namespace serial_numbers_local

FrameSize FrameOf(const NumberSizes& sizes)
{
    const double ts = sizes.textSize, s = sizes.scale;
    // The width does not depend on the digits, so all frames of a run are equal: text 2.5 at scale
    // 100 gives half sizes of 525 and 150.
    return {(ts * 0.8 * 5 + 0.5) * s * 0.5, (0.5 + ts) * s * 0.5};
}

host::Point3d StackedNumberPoint(const host::Point3d& anchor, int j, int k, double halfHeight)
{
    const double step = 2 * halfHeight;
    // The whole-number division of k is intended to work with the half step below. With half
    // height 150, three numbers lie at -300, 0 and 300 from the anchor, and two at -150 and 150.
    double y = anchor.y - (k / 2) * step + j * step;
    if (k % 2 == 0)
        y += halfHeight;
    return {anchor.x, y, anchor.z};
}

double PieceLeaderAngle(const host::Point3d& c0, const host::Point3d& c1)
{
    double angle = std::atan2(c1.y - c0.y, c1.x - c0.x) * 180 / std::numbers::pi;
    if (angle < 0)
        angle += 360;
    // Folding makes the result independent of which connection point comes first: directions 90
    // and 270 both give 35, and 0 and 180 both give 305.
    while (angle >= 180)
        angle -= 180;
    angle -= 55;
    if (angle < 0)
        angle += 360;
    return angle;
}

NumberingInput CurrentNumberingInput()
{
    // The values are copied into the input once, so a run works with the same sizes from its first
    // number to its last.
    const TakeOffWorkRecord& work = TakeOffWork();
    NumberingInput input;
    input.sizes.textSize = work.numberTextHeight;
    input.sizes.scale = KxComn_GetGlobalScale();
    input.sizes.frameMargin = work.frameMargin;
    input.sizes.numberClearance = work.numberClearance;
    input.sizes.pipeBSize = AddInState().pipeBSize;
    input.additions = work.additions != 0;
    return input;
}

std::vector<NumberGroup> CollectNumberGroups(const std::vector<std::wstring>& handles,
                                             const NumberingInput& input, bool leaders)
{
    using namespace serial_numbers_local;
    std::vector<NumberGroup> groups;
    std::vector<std::uint64_t> numbered;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kNumberingCollect), 0, static_cast<int>(handles.size()));
    // The next number to give. It moves on only when a row takes one, so rows that are passed over
    // leave no gap.
    int n = 1;
    for (const std::wstring& text : handles) {
        const std::uint64_t handle = HandleValue(text);
        if (handle == 0)
            continue;
        if (Listed(numbered, handle)) {
            // With additions, the handles 5, 5, 7 get 1, a hidden 2 and 3; without them the second
            // 5 is passed over and 7 gets 2. A handle counts as repeated only once an earlier row
            // of it was numbered.
            if (!input.additions)
                continue;
            NumberGroup hidden;
            hidden.itemClass = kHiddenGroup;
            hidden.numbers.push_back(n++);
            groups.push_back(std::move(hidden));
            numbered.push_back(handle);
            continue;
        }
        NumberPosition position;
        if (NumberPositionOf(ElementOfHandleText(text), input.sizes, position) != 0)
            continue;
        // An element at a known point joins that group, which keeps the angle and leader of its
        // first element.
        if (NumberGroup* group = GroupAt(groups, position.point))
            group->numbers.push_back(n);
        else {
            groups.push_back(NewGroup(position, input, leaders));
            groups.back().numbers.push_back(n);
        }
        numbered.push_back(handle);
        ++n;
        (void)meter.SetPosition(n);
    }
    (void)meter.Restore();
    return groups;
}

int DrawFramedNumbers(const std::vector<std::wstring>& handles, const NumberingInput& input)
{
    using namespace serial_numbers_local;
    StartRun();
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kNumbering), 0, static_cast<int>(handles.size()));
    std::vector<std::uint64_t> numbered;
    int n = 1;
    for (const std::wstring& text : handles) {
        const std::uint64_t handle = HandleValue(text);
        // A repeated handle is passed over here whatever the additions setting says; only the
        // grouped run looks at that.
        if (handle == 0 || Listed(numbered, handle))
            continue;
        NumberPosition position;
        if (NumberPositionOf(ElementOfHandleText(text), input.sizes, position) != 0)
            continue;
        const Drawn drawn = DrawFramedNumber(n, position.point, position.angleDeg, input.sizes);
        if (drawn == Drawn::NoTextMaker) {
            FinishRun(meter);
            return -1;
        }
        // Neither the handle nor the number is used up, so the next element takes the same n and a
        // later row of this handle is tried again.
        if (drawn != Drawn::Yes)
            continue;
        numbered.push_back(handle);
        ++n;
        (void)meter.SetPosition(n);
    }
    FinishRun(meter);
    return 0;
}

int DrawNumberGroups(const std::vector<std::wstring>& handles, const NumberingInput& input,
                     bool leaders)
{
    using namespace serial_numbers_local;
    StartRun();
    // The collecting pass runs its own meter over the handles and restores it; the meter below
    // counts groups instead.
    const std::vector<NumberGroup> groups = CollectNumberGroups(handles, input, leaders);
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kNumbering), 0, static_cast<int>(groups.size()));
    const double halfHeight = FrameOf(input.sizes).halfHeight;
    int done = 0;
    for (const NumberGroup& group : groups) {
        (void)meter.SetPosition(++done);
        // Its number was used up while collecting, which is all a repeated row has to do.
        if (group.itemClass == kHiddenGroup)
            continue;
        if (leaders) {
            (void)DrawLeader(group, input);
            continue;
        }
        const int k = static_cast<int>(group.numbers.size());
        for (int j = 0; j < k; ++j) {
            const host::Point3d at = StackedNumberPoint(group.anchor, j, k, halfHeight);
            // A number that merely failed to draw leaves its place in the stack empty, as the
            // others' places depend on k and j alone.
            if (DrawFramedNumber(group.numbers[static_cast<std::size_t>(j)], at, group.angleDeg,
                                 input.sizes) == Drawn::NoTextMaker) {
                FinishRun(meter);
                return -1;
            }
        }
    }
    FinishRun(meter);
    return 0;
}

int ListNumberOf(std::uint64_t handle)
{
    // Reads the lists of the work record as they stand at the call, not those of the last
    // numbering run.
    const TakeOffWorkRecord& work = TakeOffWork();
    return ListNumberOfHandle(handle, work.itemHandles, work.listNumbers);
}

}  // namespace kxreport
