// The load-time annotation defaults: the system folder's files when the settings name one, else
// the plug-in's own table.
#include "tarvo/app/annotation_defaults.h"

#include "tarvo/annotation/annotation_settings.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/app/records/current_project.h"
#include "tarvo/app/resources.h"
#include "tarvo/app/settings_access.h"

#include <map>
#include <string>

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

using FileValues = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

// The value of the key in the section of what the files gave; fallback when either is missing.
std::wstring FileValue(const FileValues& values, const wchar_t* section, const wchar_t* key,
                       const wchar_t* fallback)
{
    const auto s = values.find(section);
    if (s == values.end())
        return fallback;
    const auto k = s->second.find(key);
    return k == s->second.end() ? fallback : k->second;
}

// How the pipe notes write heights, from the files: the defaults file's "配管" first, then the
// user's "配管注記" when that section is there (it counts only with its size key). Elevations
// are written as "EL" only when the main settings' EL_ANO_DISP allows them; a flag is on only as
// the exact text "ON".
void ReadPipeHeightNotation(AutoAnnoSettings& settings)
{
    const FileValues& values = settings.fileValues;
    AutoAnnoNoteSettings& pipe = settings.pipe;
    pipe.heightPrefix = FileValue(values, L"配管", L"自動注記_高さ付加文字", L"FL");
    pipe.elevation = FileValue(values, L"配管", L"自動注記_EL高さ記入", L"OFF") == L"ON";
    if (FileValue(values, L"配管注記", L"ｻｲｽﾞ記入", L"NO_DATA") == L"NO_DATA")
        return;
    pipe.heightPrefix = FileValue(values, L"配管注記", L"高さ付加文字", L"FL");
    pipe.elevation = tarvo::ReadOption(L"EL_ANO_DISP").starts_with(L"ON") &&
                     FileValue(values, L"配管注記", L"EL", L"OFF") == L"ON";
}

}  // namespace

void LoadAnnotationDefaults()
{
    if (tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey)) {
        (void)AutoAnno_ReadSettings(tarvo::ConfigFile());
        ReadPipeHeightNotation(AutoAnno_Settings());
        DuctNote_Settings() = DuctNote_ReadSettings(AutoAnno_Settings());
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
    DuctNote_Settings() = DuctNote_FromTable(settings.duct);
}
