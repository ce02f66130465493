// The clipping settings of the running host.
#include "tarvo/routeedit/edit/clip/clip_settings.h"

namespace tarvo::routeedit::clip {

ClipSettings& Settings()
{
    static ClipSettings settings;
    return settings;
}

}  // namespace tarvo::routeedit::clip
