#include "AddIn/KXToolAddIn/click/click_filter.h"

#include "AddIn/KXToolAddIn/click/click_choice.h"
#include "AddIn/KXToolAddIn/click/click_dispatch.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/profile.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"

#include <cmath>
#include <cwctype>
#include <optional>

namespace kxtool {

namespace {

constexpr long long kLongPressMs = 250;
constexpr int kAltKey = 0x12;
constexpr double kMsPerDay = 86400000.0;

// The press that SPA_EDIT holds back until its release; main thread only.
struct LongPress {
    bool armed = false;
    double startDays = 0;  // TDUSRTIMER at the press
} gLongPress;

struct Target {
    host::ObjectId id;
    host::Point3d point;  // on the plane z = 0
};

// The first program block in the pick box at the message's point.
std::optional<Target> TargetAt(const host::Message& message, host::Document& doc)
{
    const host::PointPx client = doc.ViewHandle().ToClient(message.pos);
    host::Point3d world = host::PixelToWorld(host::GetVarInt(L"CVPORT"), client);
    world.z = 0;
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto set = host::SelectionSet::Select(L":E", &filter, &world);
    if (!set)
        return std::nullopt;
    const host::ObjectIdList ids = set->Ids();
    host::StringList link;
    if (ids.empty() ||
        hostutil::ReadXDataStrings(ids.front(), L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return std::nullopt;
    return Target{ids.front(), world};
}

// The leading number of the first KX_LINK element; -1 when it has none.
int RouteKind(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty() || link.front().empty() || !std::iswdigit(link.front().front()))
        return -1;
    return static_cast<int>(std::wcstol(link.front().c_str(), nullptr, 10));
}

ClickedBlock Describe(const Target& target, const host::Document& doc)
{
    ClickedBlock block;
    block.kind = RouteKind(target.id);
    (void)hostutil::ReadXDataStrings(target.id, L"KX_ATTR", block.attributes);
    host::ObjectId part = target.id;
    host::Point3d at = target.point;
    host::Point3d nearest;
    int number = 0;
    if (KxComn_GetNearConnectPoint(part, at, nearest, &number) == 0)
        block.nearestPoint = number;
    block.sectionDrawing = doc.GetDatabase().GetSummaryInfo().revisionNumber == L"断面図";
    return block;
}

double NowDays()
{
    return host::GetVarReal(L"TDUSRTIMER");
}

}  // namespace

bool FilterClick(const host::Message& message, const std::wstring& settingsFile)
{
    const bool down = message.id == host::msg::kLeftButtonDown;
    if (!down && message.id != host::msg::kLeftButtonUp)
        return false;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || message.window != doc->ViewHandle())
        return false;
    const bool holdToEdit =
        !settingsFile.empty() &&
        host::ReadProfileString(settingsFile, L"ｵﾌﾟｼｮﾝ", L"SPA_EDIT", L"") == L"ON";
    if (!down && !holdToEdit)
        return false;
    const std::optional<Target> target = TargetAt(message, *doc);
    if (!target) {
        gLongPress.armed = false;
        return false;
    }
    if (down && holdToEdit) {
        gLongPress = {true, NowDays()};
        return false;
    }
    if (!down) {
        if (!gLongPress.armed)
            return false;
        gLongPress.armed = false;
        const long long heldMs = std::llround((NowDays() - gLongPress.startDays) * kMsPerDay);
        if (heldMs >= kLongPressMs)
            return StartRouteEdit(target->id, target->point);
        doc->SetPickFirst({});
    }
    const ClickedBlock block = Describe(*target, *doc);
    if (host::KeyState(kAltKey) < 0)
        return DispatchAltClick(target->id, target->point, block.kind, block.sectionDrawing);
    return DispatchClick(target->id, target->point, ChooseClick(block));
}

}  // namespace kxtool
