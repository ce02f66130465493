// The area kinds: the list file "<system folder>\区画設定\区画種類.csv" ("|" fields: 1 the kind
// name, 2 its colour index) and one attribute file per kind beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxreport {

struct AreaKinds {
    std::vector<std::wstring> names;    // file order; rows with an empty name add none
    std::vector<std::wstring> colours;  // file order; rows with an empty colour add none
};

// The kinds of the list file; empty lists when the file is missing or gives no row.
AreaKinds ReadAreaKinds(const std::wstring& systemFolder);

// The colour of the kind at position index: the colour list's entry there as an integer; 0 when
// the colour list has no such entry.
int KindColour(const AreaKinds& kinds, int index);

// "<system folder>\区画設定\<kind>.csv".
std::wstring KindAttributeFile(const std::wstring& systemFolder, const std::wstring& kind);

// The system folder: key ｼｽﾃﾑ of section 環境設定 through the main plug-in; nullopt when the
// export is missing or the key is not set.
std::optional<std::wstring> SystemFolder();

}  // namespace kxreport
