/*
 * Builds the exchange's folder and table paths from settings that are asked for at each call; no
 * value is kept here.
 */
#include "AddIn/KXCeq/tables/exchange_folders.h"

#include "kxcomn/data/settings.h"

namespace kxceq {

std::wstring EnvironmentValue(const wchar_t* key)
{
    return KxComn_GetEnv(KXCE_INIFILE.c_str(), L"環境設定", key);
}

std::wstring SystemFolder()
{
    return EnvironmentValue(L"ｼｽﾃﾑ");
}

std::wstring StandardPartsFolder()
{
    return EnvironmentValue(L"標準部品");
}

std::wstring ExchangeTablePath(std::wstring_view name)
{
    const std::wstring system = SystemFolder();
    // Without the key the backslash goes too; a leading one would make the path start at the
    // drive's root.
    std::wstring path = system.empty() ? std::wstring() : system + L"\\";
    path += L"KXCeq\\";
    path += name;
    return path;
}

const std::wstring& FieldOrEmpty(const host::StringList& fields, std::size_t number)
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::wstring kEmpty;
    return number < fields.size() ? fields[number] : kEmpty;
}

}  // namespace kxceq
