/*
 * Turns the raw settings and files of the tool into values the commands can use directly. The path
 * functions build on each other: the folder setting becomes a full path, and the path is then
 * checked for an existing file. Each failing step shows its own box, so callers only test for an
 * empty or false answer.
 */
#include "AddIn/KX_SWTool/app/swtool_services.h"

#include "AddIn/KX_SWTool/app/main_plugin.h"
#include "AddIn/shared/fields.h"

#include "host/base/paths.h"
#include "host/base/text_file.h"
#include "host/ui/dialogs.h"

std::wstring SWTool_Delimiter()
{
    std::wstring value;
    (void)SWTool_GetConfigData(L"環境設定", L"区切り記号", value);
    return value.empty() ? std::wstring(L"|") : value;
}

std::wstring SWTool_SystemFolder()
{
    std::wstring value;
    (void)SWTool_GetConfigData(L"環境設定", L"ｼｽﾃﾑ", value);
    return value;
}

std::wstring SWTool_SystemFilePath(std::wstring_view fileName)
{
    std::wstring folder = SWTool_SystemFolder();
    if (folder.empty()) {
        SWTool_ErrorBox(kxswtool::kInstallPathMessage);
        return {};
    }
    // Adds the separator only when the setting lacks it: "D:\KX" and "D:\KX\" give the same path.
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder + std::wstring(fileName);
}

std::wstring SWTool_FindSystemFile(std::wstring_view fileName, const wchar_t* head,
                                   bool stopAtUnsetFolder)
{
    const std::wstring path = SWTool_SystemFilePath(fileName);
    if (path.empty() && stopAtUnsetFolder)
        return {};
    const bool found = !path.empty() && host::FindCaseless(path).has_value();
    // The path is returned as it was built, not in the spelling the caseless search found.
    if (found)
        return path;
    if (head != nullptr)
        SWTool_ErrorBox(std::wstring(head) + path + L"）");
    return {};
}

int SWTool_SplitFields(std::wstring_view line, std::wstring_view separator,
                       host::StringList& fields)
{
    return kxaddin::SplitFields(line, separator, fields);
}

std::wstring SWTool_JoinFields(const host::StringList& fields, std::wstring_view separator)
{
    std::wstring joined;
    for (const std::wstring& field : fields) {
        // The test looks at the text so far, not at the position: "a", "", "b" give "a||b", but an
        // empty first field leaves no separator.
        if (!joined.empty())
            joined.append(separator);
        joined.append(field);
    }
    return joined;
}

bool SWTool_ReadListFile(std::wstring_view path, host::StringList& lines,
                         std::wstring_view openErrorLabel)
{
    lines.clear();
    host::TextFile file;
    if (file.Open(std::wstring(path), L"rt") != host::Status::Ok) {
        SWTool_ErrorBox(std::wstring(openErrorLabel) + std::wstring(path) +
                        L"）のOpenが失敗しました");
        return false;
    }
    while (std::optional<std::wstring> line = file.ReadLine()) {
        // Only the very first character counts, so a "#" after a blank, or a line of blanks alone,
        // is kept.
        if (line->empty() || line->front() == L'#')
            continue;
        lines.push_back(std::move(*line));
    }
    (void)file.Close();
    return true;
}

void SWTool_ErrorBox(std::wstring_view text, std::wstring_view caption)
{
    (void)host::ShowMessageBox(host::WindowHandle{}, text, caption, host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::None);
}
