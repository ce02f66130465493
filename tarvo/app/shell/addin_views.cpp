// The start of the add-in views, at most once per load of the plug-in.
#include "tarvo/app/shell/addin_views.h"

#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/common/settings_access.h"

#include "host/base/modules.h"

namespace tarvo {
namespace {

constexpr wchar_t kAnnotationAddIn[] = L"KxAinAnnotation.arx";
constexpr wchar_t k3dViewAddIn[] = L"kx3dview.arx";

// Set by the first InitAddinViews; main thread only.
bool& ViewsStarted()
{
    static bool started = false;
    return started;
}

}  // namespace

void StartAddinViews()
{
    (void)EnsureAnnoModifyDialog();
    if (auto show = host::FindLoadedExportAs<void (*)()>(kAnnotationAddIn, "AinAnnoDialog"))
        show();
    if (auto realTime = host::FindLoadedExportAs<void (*)(bool)>(k3dViewAddIn, "setkx3DRealTime");
        realTime != nullptr && !Contains(ReadOption(L"DRAWING_MANAGER"), L",3D=OFF"))
        realTime(true);
}

int InitAddinViews()
{
    if (ViewsStarted())
        return 0;
    ViewsStarted() = true;
    StartAddinViews();
    return 1;
}

void ResetAddinViews()
{
    ViewsStarted() = false;
}

}  // namespace tarvo
