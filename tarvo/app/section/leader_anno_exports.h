// The leader-annotation exports the add-ins bind by name in Tarvo.arx: thin firewalls over the
// plug-in's own routines (leader_annotations.h), which code inside the plug-in calls instead.
#pragma once

#include "host/db/ids.h"

extern "C" {
// KxceComn_LeaderAnnoWork (object, object, 1): removes the object's item from its annotation.
// 0 done, 1 nothing to do, -1 failure (also when the call fails).
[[gnu::visibility("default")]] int KxceComn_EraseLeaderAnno(host::ObjectId object) noexcept;
// KxceComn_LeaderAnnoWork (object, replacement, 0): re-makes the object's item from the
// replacement's size text. Results as above.
[[gnu::visibility("default")]] int KxceComn_ReMakeLeaderAnno(host::ObjectId object,
                                                             host::ObjectId replacement) noexcept;
// Asks for objects (Enter: the whole drawing) and re-makes the annotations of their pipe and duct
// route segments.
[[gnu::visibility("default")]] void KxceComn_UpdateLeaderAnno() noexcept;
}
