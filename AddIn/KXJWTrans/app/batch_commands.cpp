#include "AddIn/KXJWTrans/app/batch_commands.h"

#include "AddIn/KXJWTrans/app/batch_flow.h"
#include "AddIn/KXJWTrans/app/centre_command.h"
#include "AddIn/KXJWTrans/app/jw_state.h"
#include "AddIn/KXJWTrans/app/purge_layers.h"
#include "AddIn/KXJWTrans/app/user_messages.h"
#include "AddIn/KXJWTrans/ui/confirm_dialogs.h"
#include "AddIn/KXJWTrans/ui/file_list_dialog.h"

#include "host/base/modules.h"
#include "host/editor/document_manager.h"
#include "host/ui/clock.h"

#include <memory>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;

fs::path ModuleFolder()
{
    fs::path folder = State().moduleFolder;
    if (folder.empty())
        folder = host::ModuleFileName(host::ThisModule()).parent_path();
    return folder;
}

BatchCallbacks CallbacksFor(bool exporting)
{
    return {.askOverwrite = [exporting](const fs::path& target) { return AskOverwrite(exporting, target); },
            .warn = [](const std::wstring& message) { Warn(message); }};
}

// The summary of a batch that ran to its end, then the centre's window goes.
void Finish(const BatchOutcome& outcome, const wchar_t* converted, const wchar_t* failed)
{
    if (outcome.cancelled)
        return;
    if (outcome.summary == Summary::Converted)
        Inform(converted);
    else if (outcome.summary == Summary::Errors)
        Warn(failed);
    CloseCentreWindow();
}

void RunBatch(const fs::path& moduleFolder, bool exporting)
{
    const std::vector<std::wstring> purgeLayers = ReadPurgeLayers(moduleFolder / kSettingsFileName);
    std::unique_ptr<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock = std::make_unique<host::DocumentLock>(*doc);
    const std::optional<BatchRequest> request = ChooseBatchFiles(exporting);
    if (!request || request->files.empty())
        return;
    const ConverterSetup setup = ReadConverterSetup(moduleFolder);
    const fs::path log = moduleFolder / kLogFileName;
    if (exporting) {
        Finish(RunBatchExport(setup, log, host::WallClockTime(), *request, purgeLayers,
                              State().decision, CallbacksFor(true)),
               L"ＫＸ→ＪＷＣＡＤ一括変換処理が正常終了しました。  ",
               L"ＫＸ→ＪＷＣＡＤ一括変換処理中にエラーが発生しました。  ");
    } else {
        Finish(RunBatchImport(setup, log, host::WallClockTime(), *request, State().decision,
                              CallbacksFor(false)),
               L"ＪＷＣＡＤ→ＫＸ一括変換処理が正常終了しました。  ",
               L"ＪＷＣＡＤ→ＫＸ一括変換処理中にエラーが発生しました。  ");
    }
}

}  // namespace

void RunBatchExportCommand(const fs::path& moduleFolder)
{
    RunBatch(moduleFolder, true);
}

void RunBatchImportCommand(const fs::path& moduleFolder)
{
    RunBatch(moduleFolder, false);
}

void BatchExportCommand()
{
    if (const fs::path folder = ModuleFolder(); !folder.empty())
        RunBatchExportCommand(folder);
}

void BatchImportCommand()
{
    if (const fs::path folder = ModuleFolder(); !folder.empty())
        RunBatchImportCommand(folder);
}

}  // namespace kxjwtrans
