// The leader-annotation exports over their C++ routines.
#include "tarvo/app/section/leader_anno_exports.h"

#include "tarvo/common/section/leader_annotations.h"

#include "host/base/result.h"

// Wraps the leader-annotation routines for callers with C linkage: erase and re-make share
// KxceComn_LeaderAnnoWork, told apart by its last argument, and host::Guarded supplies the
// fallback result when a call fails.
int KxceComn_EraseLeaderAnno(host::ObjectId object) noexcept
{
    return host::Guarded(-1, [&] { return KxceComn_LeaderAnnoWork(object, object, 1); });
}

int KxceComn_ReMakeLeaderAnno(host::ObjectId object, host::ObjectId replacement) noexcept
{
    return host::Guarded(-1, [&] { return KxceComn_LeaderAnnoWork(object, replacement, 0); });
}

void KxceComn_UpdateLeaderAnno() noexcept
{
    (void)host::Guarded(0, [] { return tarvo::UpdateLeaderAnno(); });
}
