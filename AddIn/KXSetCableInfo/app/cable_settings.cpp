/*
 * Loads, interprets and saves the add-in's settings record. Loading takes the system folder from
 * the main settings file, builds the project root on it, and then passes a reader for the add-in's
 * own section to the key rules, which fill the other fields. Saving turns part of the same fields
 * back into text under the same key names, so a key renamed on one side must be renamed on the
 * other.
 */
#include "AddIn/KXSetCableInfo/app/cable_settings.h"

#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <utility>
#include <vector>

namespace cableinfo {

namespace {

// For switches that are off by default: a missing key reads as empty, which is not ON.
bool IsOn(const std::wstring& value)
{
    return host::EqualCaseless(value, L"ON");
}

// Its callers negate it, so a missing or misspelt value leaves the switch on.
bool IsOff(const std::wstring& value)
{
    return host::EqualCaseless(value, L"OFF");
}

std::wstring WithTrailingBackslash(std::wstring folder)
{
    // The empty test must come first, because back() on an empty string is undefined. An empty
    // folder becomes a lone "\".
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

std::wstring OnOff(bool on)
{
    return on ? L"ON" : L"OFF";
}

}  // namespace

std::wstring ProjectRootFolder(const std::wstring& systemFolder, const std::wstring& projectDir)
{
    if (projectDir.empty())
        return systemFolder + CableText(text::kProjectFolder) + L"\\";
    std::wstring dir = projectDir;
    if (dir.front() == L'\\')
        dir.erase(0, 1);
    // With system folder "C:\Kx\" and ProjectDir "\Jobs" the result is "C:\Kx\Jobs\".
    return systemFolder + WithTrailingBackslash(dir);
}

void ApplySettingKeys(const SettingReader& read, CableInfoSettings& s)
{
    // Switches are assigned at every read, so removing a key brings back its default. The number
    // and text fields below instead keep what the record already holds, which at a second load is
    // the value of the first.
    s.showOptionButton = IsOn(read(L"ShowOptionButton"));
    s.showDeleteAttButton = IsOn(read(L"ShowDeleteAttButton"));
    s.showInitLengthButton = IsOn(read(L"ShowInitLengthButton"));
    s.outLog = IsOn(read(L"OutLog"));
    s.readDefaultOutFile = IsOn(read(L"ReadDefaultOutFile"));
    s.oneMarkDialog = !IsOff(read(L"OneMarkDialog"));
    if (std::wstring v = read(L"OutCableListName"); !v.empty())
        s.outCableListName = v;
    s.subNumberInMarks = !IsOff(read(L"NO_DRAW"));
    // A missing separator becomes one blank, so the record's initial "-" does not outlast the
    // first load.
    const std::wstring separator = read(L"NO_DEVIDESTRING");
    s.subNumberSeparator = separator.empty() ? L" " : separator;
    s.subNumberInNotes = IsOn(read(L"NO_ANNO"));
    s.shortestRoute = !IsOff(read(L"MOST_SHORT_DIST"));
    const auto real = [&](const wchar_t* key, double& field) {
        if (std::wstring v = read(key); !v.empty())
            field = host::WtoF(v);
    };
    const auto whole = [&](const wchar_t* key, int& field) {
        if (std::wstring v = read(key); !v.empty())
            field = host::WtoI(v);
    };
    const auto textKey = [&](const wchar_t* key, std::wstring& field) {
        if (std::wstring v = read(key); !v.empty())
            field = v;
    };
    real(L"KIGO_HEIGHT", s.markHeight);
    real(L"KIGO_WIDTHFACTOR", s.markWidthFactor);
    real(L"KIGO_OFFSET", s.markOffset);
    textKey(L"KIGO_LAYER", s.markLayer);
    whole(L"KIGO_COLOR", s.markColor);
    whole(L"CONFIRM_COLOR", s.checkColor);
    whole(L"CONFIRM_LINEWEIGHT", s.checkLineWeight);
    real(L"CINFO_TEXTHEIGHT", s.noteTextHeight);
    real(L"CINFO_TEXTWIDTH", s.noteTextWidth);
    real(L"CINFO_TEXTROWINTERVAL", s.noteRowInterval);
    real(L"CINFO_TEXTSTARTOFFSET", s.noteStartOffset);
    s.leaderAngleCorrection = !IsOff(read(L"CINFO_TEXTLEADERREVISION"));
    real(L"CINFO_TEXTLEADERDEGREE", s.leaderAngleStepDeg);
    real(L"CINFO_TEXTARCMAJORAXIS", s.noteArcMajorRadius);
    real(L"CINFO_TEXTARCMINORAXIS", s.noteArcMinorRadius);
    textKey(L"CINFO_TEXTFORMAT", s.noteTextFormat);
}

void LoadCableInfoSettings(CableInfoSettings& settings)
{
    std::wstring system = KxComn_GetEnv(KXCE_INIFILE.c_str(), CableText(text::kEnvSection).c_str(),
                                        CableText(text::kSystemKey).c_str());
    settings.systemFolder = WithTrailingBackslash(system);
    const std::wstring section = CableText(text::kSection);
    // The reader holds section by reference and must not be kept beyond this function.
    const SettingReader read = [&](const std::wstring& key) {
        return KxComn_readConfig(L"", section.c_str(), key.c_str());
    };
    // Needs settings.systemFolder already filled and ending in a backslash, since the parts are
    // simply joined.
    settings.projectRootFolder = ProjectRootFolder(settings.systemFolder, read(L"ProjectDir"));
    ApplySettingKeys(read, settings);
}

bool SaveCableInfoSettings(const CableInfoSettings& s)
{
    // %g writes six significant digits and no trailing zeros: 2.0 is stored as "2", 0.1234567 as
    // "0.123457".
    const auto real = [](double v) { return host::Format(L"%g", v); };
    const auto whole = [](int v) { return host::Format(L"%d", v); };
    const std::vector<std::pair<const wchar_t*, std::wstring>> keys = {
        {L"KIGO_HEIGHT", real(s.markHeight)},
        {L"KIGO_WIDTHFACTOR", real(s.markWidthFactor)},
        {L"KIGO_OFFSET", real(s.markOffset)},
        {L"KIGO_LAYER", s.markLayer},
        {L"KIGO_COLOR", whole(s.markColor)},
        {L"CONFIRM_COLOR", whole(s.checkColor)},
        {L"CONFIRM_LINEWEIGHT", whole(s.checkLineWeight)},
        {L"CINFO_TEXTHEIGHT", real(s.noteTextHeight)},
        {L"CINFO_TEXTWIDTH", real(s.noteTextWidth)},
        {L"CINFO_TEXTROWINTERVAL", real(s.noteRowInterval)},
        {L"CINFO_TEXTSTARTOFFSET", real(s.noteStartOffset)},
        {L"CINFO_TEXTLEADERREVISION", OnOff(s.leaderAngleCorrection)},
        {L"CINFO_TEXTLEADERDEGREE", real(s.leaderAngleStepDeg)},
        {L"CINFO_TEXTARCMAJORAXIS", real(s.noteArcMajorRadius)},
        {L"CINFO_TEXTARCMINORAXIS", real(s.noteArcMinorRadius)},
        {L"CINFO_TEXTFORMAT", s.noteTextFormat},
        {L"NO_DRAW", OnOff(s.subNumberInMarks)},
        {L"NO_DEVIDESTRING", s.subNumberSeparator},
        {L"NO_ANNO", OnOff(s.subNumberInNotes)},
    };
    const std::wstring section = CableText(text::kSection);
    bool allWritten = true;
    // The write stands left of &&, so it is still made after an earlier key failed. With the
    // operands swapped, the first failure would skip all the keys after it.
    for (const auto& [key, value] : keys)
        allWritten =
            KxComn_writeConfig(section.c_str(), key, value.c_str(), L"") != 0 && allWritten;
    return allWritten;
}

bool IsPlainFileName(const std::wstring& name)
{
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/") == std::wstring::npos;
}

}  // namespace cableinfo
