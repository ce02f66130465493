// The debug display of the two lists a rework has gathered before it changes them. Main thread
// only.
#pragma once

#include "host/db/ids.h"

// With the key DEBUG2 of section 環境設定 of the main settings file missing or 0: false at once.
// Otherwise the main list is shown highlighted while the route-part pick asks "ﾒｲﾝ経路を表示",
// then the sub list while it asks "ｻﾌﾞ経路を表示"; each highlight is removed after its answer.
// True (the rework stops) unless the second answer was an empty input.
bool ConfirmMainSubRoutes(const host::ObjectIdList& main, const host::ObjectIdList& sub);
