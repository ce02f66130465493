#include "AddIn/KXUserParts/pages/part_name_rules.h"

#include "AddIn/KXUserParts/app/path_names.h"
#include "AddIn/KXUserParts/app/strings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <filesystem>
#include <system_error>

namespace kxup {

namespace {

void ShowOk(unsigned textId)
{
    (void)host::ShowMessageBox(host::MainWindow(), LoadText(textId), LoadText(res::kCaption),
                               host::MessageBoxButtons::Ok);
}

// The make-directory call: 0 made, else the message that says why not.
unsigned MakeFolder(const std::wstring& folder)
{
    std::error_code error;
    const std::filesystem::path path = host::NormalizePath(folder);
    if (std::filesystem::create_directory(path, error))
        return 0;
    if (!error || std::filesystem::exists(path))
        return res::kFolderExists;
    if (error == std::errc::no_such_file_or_directory)
        return res::kPathNotFound;
    return res::kFolderFailed;
}

void DeriveNames(PartNameFields& fields)
{
    fields.tableFileName = host::Format(L"%s.csv", fields.partName);
    fields.partNameCopy = fields.partName;
    fields.tablePath = host::Format(L"%s\\%s.csv", fields.resultFolder, fields.partName);
    fields.partPath = host::Format(L"%s\\%s", fields.resultFolder, fields.partName);
}

}  // namespace

std::array<std::wstring, 3> CloseLevelGaps(const std::array<std::wstring, 3>& levels)
{
    std::array<std::wstring, 3> closed;
    std::size_t next = 0;
    for (const std::wstring& level : levels)
        if (!level.empty())
            closed[next++] = level;
    return closed;
}

bool IsPlainName(std::wstring_view name)
{
    return name.find(L"..") == std::wstring_view::npos &&
           name.find_first_of(L"\\/") == std::wstring_view::npos;
}

std::optional<int> AcceptPartName(PartNameFields& fields)
{
    bool plain = IsPlainName(fields.partName);
    for (const std::wstring& level : fields.levels)
        plain = plain && IsPlainName(level);
    if (!plain) {
        ShowOk(res::kBadFolderName);
        return std::nullopt;
    }
    fields.levels = CloseLevelGaps(fields.levels);
    fields.resultFolder = fields.baseFolder;
    fields.folderDisplayName = StripFolder(fields.baseFolder);
    std::wstring parent = fields.baseFolder;
    int deepest = 0;
    bool deepestFailed = false;
    for (int level = 1; level <= 3; ++level) {
        const std::wstring& name = fields.levels[static_cast<std::size_t>(level - 1)];
        if (name.empty())
            break;  // the entered levels follow each other from level 1
        parent = fields.resultFolder;
        fields.resultFolder = host::Format(L"%s\\%s", fields.resultFolder, name);
        fields.folderDisplayName = name;
        deepest = level;
        const unsigned failure = MakeFolder(fields.resultFolder);
        deepestFailed = failure != 0;
        if (failure != 0)
            ShowOk(failure);
    }
    if (deepestFailed) {
        fields.resultFolder = parent;
        fields.folderDisplayName = StripFolder(parent);
    }
    DeriveNames(fields);
    return deepestFailed ? 10 + deepest : 1;
}

int PartNamePageStepResult(int endCode, const PartNameFields& fields)
{
    switch (endCode) {
        case 1:
            if (!fields.partName.empty())
                return 0;
            ShowOk(res::kNoPartName);
            return 1;
        case 2:
            return -1;
        case 3:
            return 2;
        default:
            return 1;
    }
}

}  // namespace kxup
