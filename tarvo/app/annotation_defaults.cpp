// The load-time annotation settings: the built-in values without a system folder, the system
// folder's KXDefault.dat and KxConfig.ini with one.
#include "tarvo/app/annotation_defaults.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

namespace {

// GCC 12 at -O3 sees the strings of the fresh record moved into the settings and calls them
// uninitialized (a false positive).
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void SetBuiltInValues(AutoAnnoSettings& settings)
{
    settings = AutoAnnoSettings{};
    settings.rack.sizeEntry = true;
    settings.rack.heightEntry = true;
    settings.readout.fontName.clear();  // the system's default GUI font
    settings.readout.dispMode = 1;
    settings.readout.firstDistance = 50.0;
    settings.readout.secondDistance = 50.0;
    settings.readout.thirdValue = 50.0;
    for (const int value : {45, 15, 45})
        settings.readout.values.push_back(value);
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

void InitAutoAnnoSettings()
{
    // Both ways start from a fresh record, so the current text heights start at its 2.0.
    AutoAnnoSettings& settings = AutoAnno_Settings();
    if (tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey)) {
        CAutoAnno::LoadSettings(tarvo::ConfigFile());
        tarvo::CurrentProjectName().clear();
        return;
    }
    SetBuiltInValues(settings);
}
