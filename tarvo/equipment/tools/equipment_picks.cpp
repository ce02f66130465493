// The batch move's picks and selections.
#include "tarvo/equipment/tools/equipment_picks.h"

#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/tools/kiki_copy_commands.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>

namespace tarvo::equipment::tools {
namespace {

// Gathers what the batch move works on: single picks confirmed with Enter, a filtered selection,
// and a list of parts to hide, show or erase. PickEntityConfirm holds the prompt loop and the
// highlight; PickEquipmentBlock and PickReferenceLine run it in mode 1 and start it afresh when
// the confirmed entity is of the wrong kind. IsEquipmentBlock decides what counts as equipment for
// both the pick and the selection.
constexpr int kConfirmPickEnterErrno = 52;
constexpr int kConfirmPickMissErrno = 7;

void MarkConfirmPick(host::ObjectId id, bool on)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(on ? host::RedrawMode::Highlight
                                                  : host::RedrawMode::Unhighlight));
}

}  // namespace

bool IsEquipmentBlock(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return false;
    // The element name takes precedence: the block's name is read only when it is empty, so a part
    // with another element name is refused even if its block begins with "KK".
    std::wstring name = tarvo::ElementNameOf(id);
    if (name.empty())
        name = reference->BlockName();
    return host::StartsWithCaseless(name, L"KK");
}

int PickEntityConfirm(int mode, host::ObjectId& id, host::Point3d& point,
                      const std::wstring& prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    host::ObjectId current;
    host::Point3d at;
    // Each way out of the loop goes through here, which is what keeps a highlight from staying
    // behind. After Esc the caller's point is unchanged; after Enter without a pick it is
    // overwritten with the default point.
    const auto end = [&](int result) {
        MarkConfirmPick(current, false);
        id = result == kPickCancelled ? host::ObjectId{} : current;
        if (result != kPickCancelled)
            point = at;
        return result;
    };
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Normal && !answer.value.entity.IsNull()) {
            // The old mark goes off before the new one goes on, so picking the same entity twice
            // leaves it highlighted.
            MarkConfirmPick(current, false);
            current = answer.value.entity;
            at = answer.value.point;
            MarkConfirmPick(current, true);
            continue;
        }
        if (answer.status == host::Status::Error) {
            const int error = host::GetVarInt(L"ERRNO");
            // In mode 0 a miss also confirms an earlier pick, just as Enter does.
            if (error == kConfirmPickEnterErrno || (error == kConfirmPickMissErrno && mode == 0))
                return end(current.IsNull() ? kPickNone : kPickConfirmed);
            continue;
        }
        // A normal answer without an entity asks again; any status left after this counts as
        // cancelling.
        if (answer.status == host::Status::Normal)
            continue;
        return end(kPickCancelled);
    }
}

int PickEquipmentBlock(host::ObjectId& id, const std::wstring& prompt)
{
    for (;;) {
        host::Point3d point;
        const int result = PickEntityConfirm(1, id, point, prompt);
        if (result == kPickCancelled) {
            id = {};
            return kPickCancelled;
        }
        // A refused entity is not carried into the next round, so Enter alone then gives kPickNone
        // and the prompt returns once more.
        if (result == kPickConfirmed && IsEquipmentBlock(id))
            return kPickConfirmed;
    }
}

int PickReferenceLine(host::ObjectId& id, double& angleDeg, const std::wstring& prompt)
{
    for (;;) {
        host::Point3d point;
        const int result = PickEntityConfirm(1, id, point, prompt);
        if (result == kPickCancelled) {
            id = {};
            return kPickCancelled;
        }
        if (result != kPickConfirmed)
            continue;
        auto line = host::OpenForRead<host::Line>(id);
        if (!line)
            continue;
        const host::Vector3d along = line->End() - line->Start();
        // Only X and Y count. A line from (0,0) to (-10,10) measures 135°, folds to -45° and is
        // returned as 315°, the same as when drawn the other way round.
        angleDeg = FoldFrontageAngle(host::RadToDeg(std::atan2(along.y, along.x)));
        return kPickConfirmed;
    }
}

int SelectEquipmentBlocks(host::ObjectIdList& list)
{
    // The filter accepts parts with either application, equipment or not, so each one is tested
    // again below.
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return -1;
    const host::ObjectIdList selected = host::SelectionSet(name).Ids();
    if (selected.empty())
        return -1;
    int count = 0;
    for (const host::ObjectId id : selected)
        if (IsEquipmentBlock(id)) {
            list.push_back(id);
            ++count;
        }
    // This is 0 when parts were selected but none is equipment, so callers have to test for less
    // than 1, not just for -1.
    return count;
}

void ShowHideEraseList(int mode, const host::ObjectIdList& list)
{
    for (const host::ObjectId id : list) {
        // The redraw codes differ from the modes: hiding is mode 0 here but code 2 there, while
        // showing is 1 in both. Other modes do nothing.
        if (mode == 2)
            (void)RuleComn_eraseAll(id);
        else if (mode == 0 || mode == 1)
            (void)KxceComn_Redraw(id, mode == 0 ? 2 : 1);
    }
}

}  // namespace tarvo::equipment::tools
