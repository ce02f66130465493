// The edition the launcher is started for: its first argument, the edition string itself
// ("MEAEEEE2017", "CEMDDEE2012ADTP"), checked against the editions that exist, and the names and
// host release derived from it.
#pragma once

#include <optional>
#include <string>

namespace kxce {

struct Edition {
    std::wstring package;   // "ME", "CE" or "DE"
    std::wstring grade;     // "E", "M", "A" or "K"
    std::wstring options;   // four letters, each "D" or "E"
    std::wstring release;   // "2009" ... "2018", with "ADT" for the architecture variant
    bool pFlag = false;     // a "P" after the release
    std::wstring text;      // the edition string as given
};

// The edition an argument names; nullopt when it is none of the editions that exist (package
// with its grades, four option letters, one of the 20 releases, an optional "P"; exact case).
std::optional<Edition> ParseEdition(const std::wstring& argument);

// "QZ" + edition string + ".ini": the bare name of the main settings file.
std::wstring SettingsFileName(const Edition& edition);
// The settings file name up to and including its last "." ("QZMEAEEEE2017.").
std::wstring SettingsBaseName(const Edition& edition);

// The host's registry key of a release ("Software\Host\Hostcad\R21.0" for "2017" and
// "2017ADT"); nullopt for a release outside the table.
std::optional<std::wstring> HostKeyOfRelease(const std::wstring& release);
// The releases 2014 to 2018, plain and "ADT": their start-up script carries the folder list and
// their folder list leaves out folders that hold the shared libraries.
bool IsNewerRelease(const std::wstring& release);
// "AutoCADﾊﾞｰｼﾞｮﾝ = AC2017", or "ACA" + year for an "ADT" release.
std::wstring HostVersionLogText(const std::wstring& release);

}  // namespace kxce
