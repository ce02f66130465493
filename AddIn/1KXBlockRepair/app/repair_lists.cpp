#include "AddIn/1KXBlockRepair/app/repair_lists.h"

#include "host/base/profile.h"

namespace kxblockrepair {

namespace {

constexpr wchar_t kSection[] = L"環境設定";
constexpr std::size_t kValueChars = 1024;

struct ListKey {
    const wchar_t* key;
    const wchar_t* targetLayer;
    bool counted;
};

constexpr ListKey kKeys[] = {
    {L"HIDELAYER", L"_KX_HIDE", true},
    {L"CONNECTLAYER", L"_KX_CONNECT", true},
    {L"ANNOELEVLAYER", L"_KX_高さ", true},
    {L"ANNOSIZELAYER", L"_KX_経路サイズ", true},
    {L"CENTERLAYER", kCentreLineLayer, true},
    {L"DELETELAYER", L"_KX_OTHERS", false},
    {L"SNAPLAYER", L"_KX_SNAP", false},
};

std::wstring_view TrimRight(std::wstring_view text)
{
    const std::size_t end = text.find_last_not_of(L' ');
    return end == std::wstring_view::npos ? std::wstring_view() : text.substr(0, end + 1);
}

}  // namespace

std::vector<std::wstring> SplitLayerList(std::wstring_view value)
{
    std::vector<std::wstring> layers;
    value = TrimRight(value);
    if (value.empty())
        return layers;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = value.find(L';', start);
        const std::wstring_view piece =
            value.substr(start, cut == std::wstring_view::npos ? std::wstring_view::npos : cut - start);
        layers.emplace_back(TrimRight(piece));
        if (cut == std::wstring_view::npos)
            break;
        start = cut + 1;
    }
    return layers;
}

RepairLists ReadRepairLists(const std::filesystem::path& settingsFile)
{
    RepairLists lists;
    for (const ListKey& key : kKeys) {
        const std::wstring value =
            host::ReadProfileString(settingsFile, kSection, key.key, L"", kValueChars);
        lists.lists.push_back({key.key, key.targetLayer, key.counted, SplitLayerList(value)});
    }
    return lists;
}

}  // namespace kxblockrepair
