// The pack drag: clones of the picked equipment on the shared drag, and its option, OK and cancel
// functions.
#include "tarvo/app/pack_move.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"
#include "host/ui/key_state.h"

#include <cmath>
#include <optional>
#include <utility>

namespace tarvo {

namespace {

// The part type PipeComn_PgetPartsType returns for equipment.
constexpr int kEquipment = 0;
// The mode is a set of bits: PackRotation uses 1, PackMove uses 1 | 2 = 3. The callbacks test each
// bit separately.
constexpr int kRotateBit = 1;
constexpr int kMoveBit = 2;

constexpr wchar_t kSegmentPrompt[] = L"\n線分を選択:";    // 791
constexpr wchar_t kAnglePrompt[] = L"回転角:";            // 792
constexpr wchar_t kBasePointPrompt[] = L"\n原点を指示:";  // 793
constexpr wchar_t kRotateOption[] = L"回転(IR)";          // 794
constexpr wchar_t kLineAngleOption[] = L"角度取得(LR)";   // 795
constexpr wchar_t kPackPrompt[] = L"機器一括移動";        // 796

// The user data of the pack drag.
struct PackDrag {
    int mode = 0;
    host::ObjectIdList parts;  // the drawn parts; clone i of the drag previews parts[i]
    // Set and read only when the move bit is on.
    host::Point3d basePoint;
};

// Gives null for an index past the drag's entities or for an entity that is not a block reference,
// so callers must test the result.
host::BlockReference* CloneAt(dragdata& data, std::size_t i)
{
    return i < data.entities.size() ? host::Cast<host::BlockReference>(data.entities[i]) : nullptr;
}

// With add false, all clones get the same absolute angle and lose their differences; with add
// true, each turns from its own angle. Clones at 0 and 45 degrees both go to 30 when 30 is set,
// but to 90 and 135 when 90 is added.
void SetCloneRotations(dragdata& data, double angleRad, bool add)
{
    for (std::size_t i = 0; i < data.entities.size(); ++i)
        if (host::BlockReference* clone = CloneAt(data, i))
            (void)clone->SetRotationRad(add ? clone->RotationRad() + angleRad : angleRad);
}

void ShowParts(const host::ObjectIdList& parts)
{
    for (const host::ObjectId id : parts)
        if (auto part = host::OpenForWrite<host::Entity>(id))
            (void)part->SetVisible(true);
}

void PackSample(dragdata* data)
{
    const auto* pack = static_cast<PackDrag*>(data->userData);
    // Without the move bit the clones stay in place, and their rotation changes only through the
    // options and SHIFT.
    if ((pack->mode & kMoveBit) == 0)
        return;
    // The offset is applied to the hidden part's unchanged position, not to the clone's, so
    // repeated calls do not add up. With base (10,0) and cursor (15,5), a part at (100,100) shows
    // its clone at (105,105).
    const host::Vector3d offset = data->point - pack->basePoint;
    for (std::size_t i = 0; i < pack->parts.size(); ++i) {
        host::BlockReference* clone = CloneAt(*data, i);
        auto part = host::OpenForRead<host::BlockReference>(pack->parts[i]);
        if (clone != nullptr && part)
            (void)clone->SetPosition(part->Position() + offset);
    }
}

// A line, or the line segment of a polyline under the pick, also inside a block; asked again
// until one is picked; nullopt on cancel.
std::optional<std::pair<host::Point3d, host::Point3d>> PickSegment()
{
    host::PromptOptions options;
    options.prompt = kSegmentPrompt;
    for (;;) {
        const auto answer = host::PickNested(options);
        // Only a cancel leaves the loop without a segment; a pick that misses or any other answer
        // asks again.
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
        if (answer.status != host::Status::Normal)
            continue;
        const host::NestedPick& pick = answer.value;
        {
            // The entity is open only within this block, so it is closed again before
            // GetPLinePoint receives its id.
            auto entity = host::OpenForRead<host::Entity>(pick.entity);
            if (!entity)
                continue;
            if (const auto* line = host::Cast<host::Line>(&*entity)) {
                host::Point3d start = line->Start();
                host::Point3d end = line->End();
                // The ends are stored in the coordinates of the block holding the line; the pick's
                // transform brings them out to those of the drawing.
                start.TransformBy(pick.xform);
                end.TransformBy(pick.xform);
                return std::pair{start, end};
            }
        }
        const double at[3] = {pick.point.x, pick.point.y, pick.point.z};
        host::Point3d start;
        host::Point3d end;
        if (CDrag::GetPLinePoint(pick.entity, at, start, end) == 0)
            return std::pair{start, end};
    }
}

int PackOption(dragdata* data)
{
    if (host::EqualCaseless(data->optionKeyword, L"IR")) {
        host::PromptOptions options;
        options.prompt = kAnglePrompt;
        const auto angle = host::PromptReal(options);
        // An angle prompt that is cancelled or left empty keeps the clones as they are, and the
        // drag continues.
        if (angle.status == host::Status::Normal)
            SetCloneRotations(*data, host::DegToRad(angle.value), false);
    } else if (host::EqualCaseless(data->optionKeyword, L"LR")) {
        if (const auto segment = PickSegment()) {
            const auto& [start, end] = *segment;
            SetCloneRotations(*data, std::atan2(start.y - end.y, start.x - end.x), false);
        }
    }
    return 1;  // the drag goes on
}

int PackAccept(dragdata* data)
{
    const auto* pack = static_cast<PackDrag*>(data->userData);
    // A negative key state means the key is down. The -1 returned keeps the drag running with
    // nothing written to the parts, so each further OK with SHIFT adds another 90 degrees.
    if ((pack->mode & kRotateBit) != 0 && host::KeyState(host::kVirtualKeyShift) < 0) {
        SetCloneRotations(*data, host::DegToRad(90.0), true);
        return -1;
    }
    // Clone i belongs to part i, a pairing RunPackDrag sets up by dropping the parts it could not
    // clone.
    for (std::size_t i = 0; i < pack->parts.size(); ++i) {
        const host::BlockReference* clone = CloneAt(*data, i);
        auto part = host::OpenForWrite<host::BlockReference>(pack->parts[i]);
        if (clone == nullptr || !part)
            continue;  // a part that cannot be opened keeps its state
        // The clone started with its part's rotation, so without a turn this writes the same angle
        // back.
        if ((pack->mode & kRotateBit) != 0)
            (void)part->SetRotationRad(clone->RotationRad());
        if ((pack->mode & kMoveBit) != 0)
            (void)part->SetPosition(clone->Position());
        (void)part->SetVisible(true);
    }
    return 0;
}

int PackCancel(dragdata* data)
{
    // The parts were only hidden during the drag, so showing them again is all a cancel has to
    // restore.
    ShowParts(static_cast<PackDrag*>(data->userData)->parts);
    return 0;
}

void RunPackDrag(PackDrag& pack)
{
    CDrag drag;
    if ((pack.mode & kMoveBit) != 0) {
        drag.DistEnabled(1, 1.0, 1, 0.0, 0.0, 0, nullptr, 1);
        drag.SetBasePoint(pack.basePoint);
    } else {
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        drag.SetSnapAngle(15.0, nullptr);
    }
    host::ObjectIdList shown;
    for (const host::ObjectId id : pack.parts) {
        auto part = host::OpenForWrite<host::BlockReference>(id);
        if (!part)
            continue;
        // The clone is taken while the part is still visible; hiding the part first would give the
        // drag an invisible copy.
        auto clone = part->Clone();
        // The cast leaves ownership with the smart pointer, so a clone of another kind is freed on
        // the way out and its part stays visible. Ownership is given up only right before the
        // clone goes to the drag.
        auto* reference = host::Cast<host::BlockReference>(clone.get());
        if (reference == nullptr)
            continue;
        (void)clone.release();
        (void)drag.Append(reference);
        (void)part->SetVisible(false);
        shown.push_back(id);
    }
    // The list shrinks to the parts that have a clone. If B of A, B, C cannot be opened, it
    // becomes A, C, and clone 1 previews C; with the old list it would be matched to B.
    pack.parts = shown;
    // No part has been hidden in this case, so there is nothing to show again.
    if (pack.parts.empty())
        return;
    // The options and their function must be in place before Dynamic starts. It hands the
    // callbacks a pointer to the caller's pack, which therefore has to outlive the drag.
    drag.AddOption(L"IR", kRotateOption);
    drag.AddOption(L"LR", kLineAngleOption);
    drag.SetOptionFunc(&PackOption);
    (void)drag.Dynamic(kPackPrompt, &PackAccept, &PackCancel, &PackSample, nullptr, &pack, nullptr);
}

}  // namespace

host::ObjectIdList PickedEquipment()
{
    host::ObjectIdList picked;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        picked = doc->PickFirst();
    if (picked.empty()) {
        const host::CodedList filter{{0, std::wstring(L"INSERT")}};
        if (auto set = host::SelectionSet::Select(L"", &filter))
            picked = set->Ids();
    }
    host::ObjectIdList equipment;
    // The data checks come first, so the part type is asked only of objects carrying both records.
    // A pick-first set can hold other kinds of entity.
    for (const host::ObjectId id : picked)
        if (hostutil::HasXData(id, L"KX_LINK") && hostutil::HasXData(id, L"KX_ATTR") &&
            PipeComn_PgetPartsType(id) == kEquipment)
            equipment.push_back(id);
    return equipment;
}

void PackMove()
{
    PackDrag pack;
    pack.mode = kRotateBit | kMoveBit;
    pack.parts = PickedEquipment();
    if (pack.parts.empty())
        return;
    host::PromptOptions options;
    options.prompt = kBasePointPrompt;
    const auto base = host::PromptPoint(options);
    // Leaving here changes nothing in the drawing, as parts are hidden only once RunPackDrag
    // starts.
    if (base.status != host::Status::Normal)
        return;
    pack.basePoint = base.value;
    RunPackDrag(pack);
}

void PackRotation()
{
    PackDrag pack;
    // With the move bit off, the base point stays unset and is not read during the drag.
    pack.mode = kRotateBit;
    pack.parts = PickedEquipment();
    if (pack.parts.empty())
        return;
    RunPackDrag(pack);
}

}  // namespace tarvo
