// The annotation settings record and the reading of its files.
#include "tarvo/common/annotation_settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <filesystem>

namespace {

// Adds every "key=value" entry of every section of the file; false when the file is missing.
bool ReadInto(const std::wstring& file, AutoAnnoSettings& settings)
{
    const host::PathArg path(file);
    if (!std::filesystem::exists(host::ProfilePath(path)))
        return false;
    for (const std::wstring& section : host::ReadProfileSectionNames(path))
        for (const std::wstring& entry : host::ReadProfileSection(path, section)) {
            // The first equals sign splits the entry, so "A=B=C" gives key A with value "B=C"; an
            // entry without one is dropped.
            const auto equals = entry.find(L'=');
            if (equals == std::wstring::npos)
                continue;
            // Assigning through operator[] creates the section when needed and overwrites an
            // earlier value, which lets the file read second win.
            settings.fileValues[section][entry.substr(0, equals)] = entry.substr(equals + 1);
        }
    return true;
}

}  // namespace

AutoAnnoSettings& AutoAnno_Settings()
{
    // A reset assigns into this same object, so references handed out earlier stay valid.
    static AutoAnnoSettings settings;
    return settings;
}

void ResetAutoAnnoSettings() { AutoAnno_Settings() = AutoAnnoSettings{}; }

bool BSizeAnnotationSwitch()
{
    return AutoAnno_Settings().pipe.bNotation;
}

int AutoAnno_ReadSettings(const std::wstring& configPath)
{
    AutoAnnoSettings& settings = AutoAnno_Settings();
    // Only the raw file values and the path are renewed here; the typed fields such as pipe and
    // duct keep what they hold.
    settings.fileValues.clear();
    settings.configPath.clear();
    const auto slash = configPath.find_last_of(L"\\/");
    // The separator stays on the folder so that the file name can be appended directly; a bare
    // file name gives an empty folder.
    const std::wstring folder = slash == std::wstring::npos ? L"" : configPath.substr(0, slash + 1);
    (void)ReadInto(folder + L"KXDefault.dat", settings);
    // On failure configPath stays empty, which tells a defaults-only state from a full read.
    if (!ReadInto(configPath, settings))
        return -1;
    settings.configPath = configPath;
    return 0;
}

std::optional<std::wstring> AutoAnno_FileValue(const AutoAnnoSettings& settings,
                                               const std::wstring& section,
                                               const std::wstring& key)
{
    // Uses find because operator[] would add an empty section and cannot be called on a const map.
    const auto found = settings.fileValues.find(section);
    if (found == settings.fileValues.end())
        return std::nullopt;
    const auto entry = found->second.find(key);
    if (entry == found->second.end())
        return std::nullopt;
    return entry->second;
}
