// The debug display of a rework's main and sub lists.
#include "tarvo/routeedit/rework/route_list_confirm.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/routeedit/edit/route_highlight.h"

#include "host/base/numbers.h"

#include <string_view>

namespace {

// Shows the parts highlighted while the user answers the prompt; the pick's status.
int ShowWhilePicking(const host::ObjectIdList& parts, std::wstring_view prompt)
{
    RouteEdit_HighlightParts(parts);
    host::ObjectId picked;
    host::ObjectId holder;
    host::Point3d point;
    const int status = PickRoutePart(picked, holder, point, prompt);
    RouteEdit_UnhighlightParts(parts);
    return status;
}

}  // namespace

bool ConfirmMainSubRoutes(const host::ObjectIdList& main, const host::ObjectIdList& sub)
{
    if (host::WtoI(tarvo::ReadSetting(L"環境設定", L"DEBUG2")) == 0)
        return false;
    (void)ShowWhilePicking(main, L"ﾒｲﾝ経路を表示");
    return ShowWhilePicking(sub, L"ｻﾌﾞ経路を表示") != kPickNone;
}
