// Part drawing paths and the route-end symbol prefix.
#include "tarvo/equipment/palette/kiki_part_paths.h"

#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_values.h"

#include "host/base/text.h"

namespace {

constexpr const wchar_t* kEndSymbolPrefixes[] = {L"RBRD", L"RBL9", L"RBL4", L"RBT9",
                                                 L"RBC",  L"RBT4", L"RBC"};

bool EndsWithCaseless(const std::wstring& text, std::wstring_view end)
{
    return text.size() >= end.size() &&
           host::EqualCaseless(std::wstring_view(text).substr(text.size() - end.size()), end);
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

}  // namespace

void SplitPartFilePath(const std::wstring& path, std::wstring& table, std::wstring& viewSuffix,
                       std::wstring& folder, std::wstring& relativeFolder)
{
    if (EndsWithCaseless(path, L".csv")) {
        table = path;
        return;
    }
    const std::size_t slash = path.rfind(L'\\');
    const std::wstring directory =
        slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
    const std::wstring fileName = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = fileName.rfind(L'.');
    const std::wstring stem = dot == std::wstring::npos ? fileName : fileName.substr(0, dot);
    if (!EndsWithCaseless(path, L".dxf")) {
        table = directory + L"\\" + stem + L".csv";
        return;
    }
    folder = directory + L"\\";
    std::wstring standard;
    const std::size_t standardLength =
        KxComn_GetEnv(standard, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品") == 0
            ? standard.size()
            : 0;
    const std::size_t csk = folder.find(L"cskPath");
    const std::size_t from = csk != std::wstring::npos ? standardLength + csk + 1 : standardLength;
    relativeFolder = from < folder.size() ? folder.substr(from) : std::wstring();
    std::wstring base = stem;
    const std::size_t dash = fileName.rfind(L'-');
    if (dash != std::wstring::npos && dash + 3 < fileName.size() && IsDigit(fileName[dash + 1]) &&
        IsDigit(fileName[dash + 2]) && fileName[dash + 3] == L'.') {
        base = fileName.substr(0, dash);
        viewSuffix = fileName.substr(dash, 3);
    }
    table = directory + L"\\" + base + L".csv";
}

void GetRouteEndSymbolPrefix(std::wstring& prefix)
{
    std::wstring table;
    KxComn_GetPartsInfo(tarvo::equipment::KikiPlacement().currentPart.drawing, nullptr, &table,
                        nullptr, nullptr, nullptr);
    host::StringList fields;
    if (table.empty() || KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return;
    const int number = GetPartFamilyNumber(fields);
    if (number >= 1 && number <= static_cast<int>(std::size(kEndSymbolPrefixes)))
        prefix = kEndSymbolPrefixes[number - 1];
}
