// The launcher's caption.
#include "launcher/launch_context.h"

#include "host/base/paths.h"

namespace kxce {

std::wstring BoxCaption(const LaunchContext& context)
{
    return host::PathToText(context.launcherFile.stem());
}

}  // namespace kxce
