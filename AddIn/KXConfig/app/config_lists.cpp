#include "AddIn/KXConfig/app/config_lists.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"

#include <cwctype>

namespace kxconfig {

namespace {

constexpr std::size_t kFolderChars = 1024;

bool IsHexDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// "\U+XXXX" as the one character it stands for, as the host's text-file reader reads ANSI text.
std::wstring DecodeEscapes(const std::wstring& line)
{
    std::wstring out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 3, L"\\U+") == 0 && i + 7 <= line.size() && IsHexDigit(line[i + 3]) &&
            IsHexDigit(line[i + 4]) && IsHexDigit(line[i + 5]) && IsHexDigit(line[i + 6])) {
            out.push_back(static_cast<wchar_t>(std::stoul(line.substr(i + 3, 4), nullptr, 16)));
            i += 6;
            continue;
        }
        out.push_back(line[i]);
    }
    return out;
}

}  // namespace

std::wstring ProjectDefinitionFolder(const std::wstring& mainFile)
{
    if (mainFile.empty())
        return {};
    const std::wstring folder =
        host::ReadProfileString(mainFile, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"定義ﾃﾞｰﾀ", L"", kFolderChars);
    if (!folder.empty())
        return folder;
    const std::wstring system = KxComn_GetEnv(mainFile.c_str(), L"環境設定", L"ｼｽﾃﾑ");
    return system.empty() ? std::wstring() : system + L"\\プロジェクト定義データ";
}

std::vector<std::wstring> ReadListFile(const std::wstring& path)
{
    std::vector<std::wstring> entries;
    const auto text = host::ReadTextFile(path);
    if (!text)
        return entries;
    std::size_t start = 0;
    const std::wstring& all = text->text;
    while (start <= all.size()) {
        std::size_t end = all.find(L'\n', start);
        if (end == std::wstring::npos)
            end = all.size();
        std::wstring line = all.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (!line.empty() && line.front() != L'#')
            entries.push_back(DecodeEscapes(line));
        start = end + 1;
    }
    return entries;
}

bool IsValidSize(const std::wstring& text)
{
    if (text.empty())
        return false;
    for (const wchar_t c : text)
        if (c < L'0' || c > L'9')
            return false;
    return text == L"0" || text.front() != L'0';
}

}  // namespace kxconfig
