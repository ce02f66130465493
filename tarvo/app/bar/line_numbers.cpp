#include "tarvo/app/bar/line_numbers.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/app/settings_access.h"

#include "host/base/text.h"
#include "host/base/text_file.h"

#include <algorithm>

namespace tarvo::bar {

std::wstring PipeLineNoPath()
{
    const std::wstring system = SystemFolder();
    if (system.empty())
        return {};
    return system + L"\\経路作図\\PipeLineNo.dat";
}

bool AddLineNumberFromText(std::wstring_view text, int position, std::vector<std::wstring>& list)
{
    if (position < 0 || text.find(L'-') == std::wstring_view::npos)
        return false;
    host::StringList fields;
    const std::wstring whole(text);
    if (KxComn_GetSplitString(whole.c_str(), fields, nullptr, L"-") != 0 ||
        static_cast<std::size_t>(position) >= fields.size())
        return false;
    const std::wstring& number = fields[static_cast<std::size_t>(position)];
    if (std::find(list.begin(), list.end(), number) != list.end())
        return false;
    list.push_back(number);
    return true;
}

std::vector<std::wstring> ReadPipeLineNoFile()
{
    const std::wstring path = PipeLineNoPath();
    if (path.empty())
        return {};
    std::vector<std::wstring> entries = ReadAllFields(path);
    std::erase_if(entries, [](const std::wstring& e) { return e.empty(); });
    return entries;
}

}  // namespace tarvo::bar

int WritePipeLineNoFile(CTarvoDlgBar* /*bar*/, const std::vector<std::wstring>& list)
{
    const std::wstring path = tarvo::bar::PipeLineNoPath();
    if (path.empty())
        return -1;
    host::TextFile file;
    if (file.Open(path, L"w", host::TextFile::kAnsi) != host::Status::Ok)
        return 0;
    for (const std::wstring& entry : list) {
        if (file.Write(entry + L"\n") != host::Status::Ok) {
            (void)file.Close();
            return -1;
        }
    }
    return file.Close() == host::Status::Ok ? 1 : -1;
}

int ClearPipeLineNoFile(CTarvoDlgBar* bar)
{
    return WritePipeLineNoFile(bar, {});
}
