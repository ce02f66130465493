#include "AddIn/KXOKikiNo/numbers/panel_lists.h"

#include "AddIn/shared/frame_state.h"
#include "hostutil/files.h"
#include "hostutil/files_core.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"

namespace okikino {

namespace {

constexpr wchar_t kSeparator[] = L"|";

std::vector<host::StringList> ReadRows(const std::wstring& path)
{
    std::vector<host::StringList*> rows;
    std::vector<host::StringList> copied;
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, kSeparator, 0) == 0)
        for (const host::StringList* row : rows)
            copied.push_back(row != nullptr ? *row : host::StringList{});
    KxComn_RemoveAllFree(rows);
    return copied;
}

std::wstring WithClosingBackslash(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

}  // namespace

std::wstring SystemFolder()
{
    const std::wstring& settings = kxaddin::State().settingsFile;
    if (settings.empty())
        return {};
    return WithClosingBackslash(
        hostutil::ReadEnvText(settings, L"環境設定", L"ｼｽﾃﾑ").value_or(std::wstring()));
}

std::wstring ConfigPath()
{
    return SystemFolder() + L"KxConfig.ini";
}

std::wstring ListFolder()
{
    return SystemFolder() + L"機器番号設定\\Custom\\";
}

SymbolTextSize ReadSymbolTextSize(const std::wstring& configPath)
{
    SymbolTextSize size;
    const std::wstring height =
        hostutil::ReadEnvText(configPath, kConfigSection, kHeightKey).value_or(L"3");
    size.height = host::WtoF(height.empty() ? std::wstring(L"3") : height);
    // An empty width factor is 0.8 here, while the text-size dialog shows 1 for it.
    const std::wstring width =
        hostutil::ReadEnvText(configPath, kConfigSection, kWidthKey).value_or(L"1.0");
    size.widthFactor = host::WtoF(width.empty() ? std::wstring(L"0.8") : width);
    return size;
}

host::StringList ReadFlatList(const std::wstring& path)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, kSeparator, 0) != 0)
        fields.clear();
    return fields;
}

PanelLists ReadPanelLists(const std::wstring& listFolder)
{
    PanelLists lists;
    for (const host::StringList& row : ReadRows(listFolder + L"形状.dat"))
        if (row.size() >= 2)
            lists.shapes.push_back(
                {listFolder + row[0], static_cast<unsigned>(host::WtoI(row[1]))});
    for (const host::StringList& row : ReadRows(listFolder + L"工事項目.dat"))
        if (row.size() >= 2) {
            lists.itemCodes.push_back(row[0]);
            lists.itemNames.push_back(row[1]);
        }
    lists.loadNames = ReadFlatList(listFolder + L"盤・負荷名称.dat");
    lists.numbers = ReadFlatList(listFolder + L"番号.dat");
    lists.subNumbers = ReadFlatList(listFolder + L"追番.dat");
    return lists;
}

}  // namespace okikino
