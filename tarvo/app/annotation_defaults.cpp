// The load-time annotation defaults: the system folder's files when the settings name one, else
// the plug-in's own table.
#include "tarvo/app/annotation_defaults.h"

#include "tarvo/annotation/annotation_settings.h"
#include "tarvo/app/records/current_project.h"
#include "tarvo/app/resources.h"
#include "tarvo/app/settings_access.h"

namespace {

// Text heights for the scales 1, 20, 30, 50, 100, 200: smaller letters on smaller-scale plans.
constexpr std::array<double, 6> kTextHeights = {3.0, 3.0, 3.0, 3.0, 2.5, 2.0};

AutoAnnoNoteSettings Notes(bool useEntry, const wchar_t* sizeSuffix, int extras)
{
    AutoAnnoNoteSettings notes;
    notes.sizeEntry = true;
    notes.heightEntry = true;
    notes.useEntry = useEntry;
    notes.sizeSuffix = sizeSuffix;
    notes.heightPrefix = L"FL";
    notes.textHeights = kTextHeights;
    notes.routeDistance = 0.5;
    notes.furtherSwitch = false;
    notes.firstExtra = extras;
    notes.secondExtra = extras;
    return notes;
}

}  // namespace

void LoadAnnotationDefaults()
{
    if (tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey)) {
        (void)AutoAnno_ReadSettings(tarvo::ConfigFile());
        tarvo::CurrentProjectName().clear();
        return;
    }
    AutoAnnoSettings& settings = AutoAnno_Settings();
    settings.pipe = Notes(false, L"A", 2);
    settings.duct = Notes(true, L"", 2);
    settings.rack = Notes(false, L"", 0);
    settings.readout.fontName.clear();  // the system's default GUI font
    settings.readout.dispMode = 1;
    settings.readout.firstDistance = 50.0;
    settings.readout.secondDistance = 50.0;
    settings.readout.thirdValue = 50.0;
    for (const int value : {45, 15, 45})
        settings.readout.values.push_back(value);
}
