// The layer lists of the block repair, read from KXBLKREP.ini beside the module: seven keys of
// section "環境設定", each a ";"-separated list of layer names, and the standard layer each list's
// entities move to. Rebuilt on every run; a missing file or key is an empty list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kxblockrepair {

inline constexpr wchar_t kSettingsFileName[] = L"KXBLKREP.ini";
inline constexpr wchar_t kCentreLineLayer[] = L"_KX_中心線";

// One key of the settings file and where its entities go.
struct RepairList {
    const wchar_t* key;
    const wchar_t* targetLayer;
    bool counted;  // a move onto the target counts as a repair
    std::vector<std::wstring> layers;
};

// The seven lists in matching order: the five counted ones first (the first match decides),
// then DELETELAYER and SNAPLAYER.
struct RepairLists {
    std::vector<RepairList> lists;
};

// Cuts the value at each ";": trailing blanks go from the whole value and from each piece, the
// leading blanks of a piece stay, and empty pieces stay too. An empty value is an empty list.
std::vector<std::wstring> SplitLayerList(std::wstring_view value);

// The lists from the settings file; every list empty when the file is missing.
RepairLists ReadRepairLists(const std::filesystem::path& settingsFile);

}  // namespace kxblockrepair
