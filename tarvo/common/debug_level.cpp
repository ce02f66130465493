// The debug level held for the run.
#include "tarvo/common/debug_level.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/numbers.h"

namespace tarvo {

namespace {

int& HeldLevel()
{
    static int level = 0;
    return level;
}

}  // namespace

int DebugLevel()
{
    return HeldLevel();
}

void SetDebugLevel(int level)
{
    HeldLevel() = level;
}

int ReadDebugLevel()
{
    HeldLevel() = host::WtoI(ReadSetting(res::kEnvironmentSection, res::kDebugKey));
    return HeldLevel();
}

}  // namespace tarvo
