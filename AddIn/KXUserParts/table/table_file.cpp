/*
 * Writes the finished part table and works out where its source files lie. The paths start from
 * the system folder in the main settings and are put together from text resources, so each lookup
 * has to cope with that setting being absent. FindMasterCsv checks that its file exists, while the
 * conversion table setters only fill in names and paths and leave opening to the caller.
 */
#include "AddIn/KXUserParts/table/table_file.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/prep/maker_view_files.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <optional>

namespace kxup {

namespace {

constexpr int kNoSystemFolder = 1;

int SetTablePaths(UserPartsTableFile& table, unsigned nameId, unsigned pathId)
{
    table.name = LoadText(nameId);
    const std::optional<std::wstring> system = MainSetting(res::kSystemKey);
    table.folder = system ? host::Format(LoadText(res::kUserPartsFolder), *system) : L"";
    // The path text is a pattern filled with the folder just set, so the folder has to come first.
    table.path = system ? host::Format(LoadText(pathId), table.folder) : table.name;
    return system ? 0 : kNoSystemFolder;
}

}  // namespace

int WriteTableFile(const UserPartsWizardState& state, const host::StringList& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\r\n";  // a text-mode line feed, as the library's tables end lines
    // CP932, as the parts library ships its tables.
    if (state.tablePath.empty() ||
        host::WriteTextFile(state.tablePath, text, host::TextEncoding::Cp932) != host::Status::Ok) {
        (void)host::ShowMessageBox(
            host::MainWindow(), host::Format(LoadText(res::kCannotSave), state.tablePath),
            LoadText(res::kCaption), host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return -1;
    }
    return 0;
}

std::wstring FindMasterCsv(const UserPartsWizardState& state)
{
    const std::optional<std::wstring> system = MainSetting(res::kSystemKey);
    if (!system)
        return {};
    const std::wstring root = host::Format(LoadText(res::kUserMasterFolder), *system);
    // Counts the names up to the first empty one; a name set after a gap is ignored.
    std::size_t depth = 0;
    while (depth < state.classNames.size() && !state.classNames[depth].empty())
        ++depth;
    // For the names A and B this tries "<root>\A\B\B.csv", then "<root>\A\A.csv". With no names
    // the depth is 0 and the loop does not run. Stopping at 1 also keeps the unsigned level from
    // wrapping and level - 1 a valid index.
    for (std::size_t level = depth; level >= 1; --level) {
        std::wstring candidate = root;
        for (std::size_t i = 0; i < level; ++i)
            candidate += L"\\" + state.classNames[i];
        candidate += L"\\" + state.classNames[level - 1] + L".csv";
        // FileMissing answers 0 when the file can be opened.
        if (FileMissing(candidate) == 0)
            return candidate;
    }
    return {};
}

int SetIdxConversionPaths(UserPartsWizardState& state)
{
    return SetTablePaths(state.idxConversion, res::kIdxConversionName, res::kIdxConversionPath);
}

int SetEquipmentClassPaths(UserPartsWizardState& state)
{
    return SetTablePaths(state.equipmentClasses, res::kEquipmentClassName,
                         res::kEquipmentClassPath);
}

int SetMakerNamePaths(UserPartsWizardState& state)
{
    return SetTablePaths(state.makerNames, res::kMakerNamesName, res::kMakerNamesPath);
}

}  // namespace kxup
