// Reading script files line by line.
#include "host/app/script_lines.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace host {

std::wstring StripScriptComment(std::wstring_view line)
{
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == L'"')
            inQuotes = !inQuotes;
        else if (line[i] == L';' && !inQuotes)
            return std::wstring(line.substr(0, i));
    }
    return std::wstring(line);
}

std::vector<std::wstring> CheckScriptFile(const std::filesystem::path& script)
{
    std::vector<std::wstring> problems;
    const std::wstring name = PathToText(script);
    auto text = ReadTextFile(script);
    if (!text) {
        const std::wstring& reason = text.error().message;
        problems.push_back(reason.find(name) != std::wstring::npos
                               ? L"cannot read the script: " + reason
                               : L"cannot read the script: " + name + L": " + reason);
        return problems;
    }
    std::wstring body = text->text;
    ReplaceAll(body, L"\r\n", L"\n");
    const StringList lines = Split(body, L"\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::wstring command = Trim(StripScriptComment(lines[i]));
        if (!command.empty())
            problems.push_back(name + L":" + std::to_wstring(i + 1) +
                               L": no command processor for: " + command);
    }
    return problems;
}

}  // namespace host
