/*
 * Connects the file dialogs, the settings file and the layer-set reader and writer. Opening and
 * saving share one remembered path, so each starts where the other last went. The path is
 * remembered as soon as it is chosen, before the file is read or written, and so stays remembered
 * when that step fails.
 */
#include "AddIn/KxXrefCommands/layerdialog/file_operations.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_opening.h"
#include "AddIn/KxXrefCommands/layersets/layer_set_file.h"
#include "AddIn/KxXrefCommands/ui/chosen_file_path.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"
#include "host/ui/framework.h"

#include <filesystem>

namespace kxxref {

namespace {

// The one path the file dialog answered; nullopt on cancel.
std::optional<std::wstring> ChosenPath(const host::FileDialogSpec& spec)
{
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty())
        return std::nullopt;
    return ChosenFilePath(chosen->front());
}

// A failure is printed and goes no further: the chosen file is still opened or saved.
void Remember(const std::wstring& path, const wchar_t* failedLine)
{
    if (!WriteXrefSetting(kPathSection, kOpenPathKey, path))
        host::Print(failedLine);
}

// A file that is there without write permission is refused whoever runs, as the platform
// refuses it; a missing file may be made.
bool MayWrite(const std::wstring& path)
{
    // With an error code the query does not throw. A file that is missing or cannot be queried
    // passes here, and the write itself then decides.
    std::error_code error;
    const auto status = std::filesystem::status(host::NormalizePath(path), error);
    if (error || !std::filesystem::exists(status))
        return true;
    // Something there that is no regular file, such as a directory, is refused too. Of the
    // permissions, the owner's write bit alone counts.
    return std::filesystem::is_regular_file(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) !=
               std::filesystem::perms::none;
}

}  // namespace

std::optional<std::wstring> OpenLayerSetFileFromDialog(LayerSetModel& model)
{
    std::wstring start = ReadXrefSetting(kPathSection, kOpenPathKey);
    if (start.empty())
        start = DefaultLayerSetFile();
    const auto path = ChosenPath({.file = start,
                                  .extension = L"csv",
                                  .filter = L"Data Files(*.csv)|*.csv|",
                                  .mustExist = true});
    if (!path)
        return std::nullopt;
    Remember(*path, kOpenPathFailedLine);
    if (!ReadLayerSetFile(host::PathArg(*path), model))
        host::Print(kReadFailedLine);
    // The path comes back after a failed read as well, so a value tells that a file was chosen,
    // not that the model was filled from it.
    return path;
}

std::optional<std::wstring> SaveLayerSetFileFromDialog(host::Window* owner,
                                                       const LayerSetModel& model)
{
    const auto path = ChosenPath({.save = true,
                                  .file = ReadXrefSetting(kPathSection, kOpenPathKey),
                                  .extension = L"csv",
                                  .filter = L"CSV file (*.csv)|*.csv|All files (*.*)|*.*||",
                                  .overwritePrompt = true});
    if (!path)
        return std::nullopt;
    Remember(*path, kSavePathFailedLine);
    // The permission test stands first: when it refuses, the short circuit keeps the writer from
    // being called at all.
    if (!MayWrite(*path) || WriteLayerSetFile(host::PathArg(*path), model) != host::Status::Ok) {
        (void)host::ShowMessageBox(owner != nullptr ? owner->Handle() : host::WindowHandle{},
                                   host::Format(kCannotSaveMessage, *path), L"KxXrefCommands",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return std::nullopt;
    }
    return path;
}

}  // namespace kxxref
