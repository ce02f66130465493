#include "AddIn/KXGenTaniDlg/parts/part_file_path.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/files_core.h"


namespace gentani {

namespace {

std::wstring LowerAscii(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

std::size_t StandardPartsFolderLength()
{
    const auto folder = hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kSettingsSection),
                                              LoadText(res::kPartsFolderKey));
    return folder ? folder->size() : 0;
}

}  // namespace

void SplitPartFilePath(const std::wstring& path, std::wstring& table, std::wstring& viewSuffix,
                       std::wstring& folder, std::wstring& relativeFolder)
{
    const std::wstring extension = path.size() >= 4 ? LowerAscii(path.substr(path.size() - 4)) : L"";
    if (extension == L".csv") {
        table = path;
        return;
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring parent = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
    const std::wstring fileName = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = fileName.rfind(L'.');
    const std::wstring baseName = dot == std::wstring::npos ? fileName : fileName.substr(0, dot);
    table = parent + L"\\" + baseName + L".csv";
    if (extension != L".dxf")
        return;
    folder = parent + L"\\";
    const std::size_t marker = folder.find(L"cskPath");
    const long from = static_cast<long>(StandardPartsFolderLength()) +
                      (marker == std::wstring::npos ? -1L : static_cast<long>(marker)) + 1;
    relativeFolder = from >= 0 && static_cast<std::size_t>(from) <= folder.size()
                         ? folder.substr(static_cast<std::size_t>(from))
                         : std::wstring();
    const std::size_t hyphen = fileName.rfind(L'-');
    if (hyphen != std::wstring::npos && hyphen + 3 < fileName.size() &&
        IsDigit(fileName[hyphen + 1]) && IsDigit(fileName[hyphen + 2]) &&
        fileName[hyphen + 3] == L'.') {
        table = parent + L"\\" + fileName.substr(0, hyphen) + L".csv";
        viewSuffix = fileName.substr(hyphen, 3);
    }
}

bool IsUnicodeEscape(const char* text)
{
    unsigned short code = 0;
    return ParseUnicodeEscape(text, code);
}

bool ParseUnicodeEscape(const char* text, unsigned short& code)
{
    if (text == nullptr || text[0] != '\\' || (text[1] != 'U' && text[1] != 'u') || text[2] != '+')
        return false;
    code = 0;
    for (int i = 3; i < 7; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return false;
        code = static_cast<unsigned short>(code << 4 | digit);
    }
    return true;
}

}  // namespace gentani
