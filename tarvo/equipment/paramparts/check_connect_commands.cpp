// The connection-point check commands.
#include "tarvo/equipment/paramparts/check_connect_commands.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/equipment/paramparts/connect_marks.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <optional>
#include <vector>

namespace tarvo::paramparts {
namespace {

// The part picked at the object prompt, a line feed printed after the answer; none on cancel.
// Every other answer asks again.
std::optional<host::Pick> PickPart(bool (*accept)(const host::Pick&))
{
    for (;;) {
        const host::Answer<host::Pick> answer =
            host::PickEntity({LoadText(res::kPickObjectPrompt)});
        host::Print(L"\n");
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
        if (answer.status == host::Status::Normal && accept(answer.value))
            return answer.value;
    }
}

// A part with connection points; the messages for a pick without them.
bool HasConnectPoints(const host::Pick& pick)
{
    if (pick.entity.IsNull()) {
        host::Print(LoadText(res::kNoObjectId));
        return false;
    }
    if (ConnectPointsOfPart(pick.entity).empty()) {
        host::Print(LoadText(res::kNoConnectPoints));
        return false;
    }
    return true;
}

// Marks the point of each number typed until another answer.
void MarkTypedNumbers(const std::vector<host::Point3d>& points, ConnectMark& mark)
{
    const int count = static_cast<int>(points.size());
    const std::wstring prompt = host::Format(LoadText(res::kConnectNumberPrompt), count - 1);
    for (;;) {
        const host::Answer<int> number = host::PromptInt({prompt});
        if (number.status != host::Status::Normal)
            return;
        if (number.value < 0 || number.value >= count)
            host::Print(LoadText(res::kBadConnectNumber));
        else
            mark.Place(points[static_cast<std::size_t>(number.value)]);
    }
}

// The handle of the corresponding object in the paired drawing: element 0 of the part's
// KX_PLANE data.
std::optional<host::Handle> PairedHandle(host::ObjectId part)
{
    const auto plane = hostutil::XDataStrings(part, L"KX_PLANE");
    if (!plane || plane->empty() || plane->front().empty())
        return std::nullopt;
    return host::Handle::FromText(plane->front());
}

bool HasPairedObject(const host::Pick& pick)
{
    return !pick.entity.IsNull() && PairedHandle(pick.entity).has_value();
}

// In the paired drawing: marks point `index` of the object with the handle. False when that
// object has no such point (an object not found is passed over in silence).
bool MarkInPaired(PairedConnectMark& mark, host::Handle handle, int index)
{
    PartnerDocumentScope inPaired(mark.Paired());
    if (!inPaired.IsOpen())
        return true;
    const auto target = mark.Paired().GetDatabase().IdFromHandle(handle);
    if (!target)
        return true;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(*target);
    if (index >= static_cast<int>(points.size()))
        return false;
    mark.PlaceInPaired(points[static_cast<std::size_t>(index)]);
    mark.Paired().FlushGraphics();
    mark.Paired().UpdateDisplay();
    return true;
}

}  // namespace

void CheckConnectNumberCommand()
{
    const std::optional<host::Pick> pick = PickPart(&HasConnectPoints);
    if (!pick)
        return;
    ConnectMark mark;  // erased on every way out, Escape and exceptions included
    MarkTypedNumbers(ConnectPointsOfPart(pick->entity), mark);
}

void CheckConnectSectionCommand()
{
    host::Document* paired = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), paired) ||
        paired == nullptr)
        return;
    PairedConnectMark mark(*paired);  // erased in the paired drawing on every way out
    while (const std::optional<host::Pick> pick = PickPart(&HasPairedObject)) {
        int index = 0;
        if (!GetNearestConnectIndex(pick->entity, pick->point, index))
            continue;
        if (!MarkInPaired(mark, *PairedHandle(pick->entity), index))
            host::Print(LoadText(res::kNoSuchConnectPoint));
    }
}

}  // namespace tarvo::paramparts
