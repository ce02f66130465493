/*
 * Takes one JW file from the open-file dialog to a finished drawing. The chosen name fixes the
 * target, an existing target needs the user's consent, and then the converter writes the drawing
 * and the host re-saves it. Each step returns early when it cannot go on, so the re-save, the
 * offer to open and the closing of the centre window are reached only after a successful run.
 */
#include "AddIn/KXJWTrans/app/single_import.h"

#include "AddIn/KXJWTrans/app/batch_flow.h"
#include "AddIn/KXJWTrans/app/centre_command.h"
#include "AddIn/KXJWTrans/app/converter_run.h"
#include "AddIn/KXJWTrans/app/import_resave.h"
#include "AddIn/KXJWTrans/app/jw_state.h"
#include "AddIn/KXJWTrans/app/user_messages.h"
#include "AddIn/KXJWTrans/app/work_files.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;

// Opens the converted drawing with the current document locked around it.
void OpenConverted(const fs::path& target)
{
    // Without a current document there is nothing to lock, so the converted drawing is not opened.
    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* current = documents.Current();
    if (current == nullptr)
        return;
    host::DocumentLock lock(*current);
    if (const auto opened = documents.Open(target); !opened)
        host::Print(opened.error().message + L"\n");
}

}  // namespace

void RunSingleImport(const fs::path& moduleFolder)
{
    const auto chosen = host::RunFileDialog({.extension = L".jww",
                                             .filter = L"JWW Files (*.jww)|*.jww|JWC Files (*.jwc)|*.jwc||",
                                             .overwritePrompt = true});
    // A dialog that gives no result ends the command silently; a result with an empty first name
    // gets the warning below.
    if (!chosen)
        return;
    if (chosen->empty() || chosen->front().empty()) {
        Warn(L"ＪＷＣＡＤ→ＫＸ変換処理を中止しました。");
        return;
    }
    const fs::path source = host::ToPath(chosen->front());
    // With no save folder the drawing lands beside its source: "/d/plan.jww" gives "/d/plan.DWG".
    const fs::path target = ImportTarget(source, std::nullopt);
    if (DrawingExists(target) &&
        !AskYes(host::Format(L"ＤＷＧファイル ( %s ) が存在します。上書きしますか？ ",
                             host::PathToText(target))))
        return;
    const RunResult run =
        RunConversion(ReadConverterSetup(moduleFolder), Direction::SingleImport, source, target);
    if (!run.succeeded) {
        Warn(run.message);
        return;
    }
    // A drawing the host cannot re-save stays as the converter wrote it; the reason is logged.
    (void)ResaveImported(target);
    if (AskYes(L"ＪＷＣＡＤ→ＫＸ変換処理が正常終了しました。  \n変換したＤＷＧファイルをオープンしますか？"))
        OpenConverted(target);
    // Reached whether or not the user opened the drawing, while a cancelled or failed import
    // leaves the centre window as it was.
    CloseCentreWindow();
}

void SingleImportCommand()
{
    fs::path folder = State().moduleFolder;
    if (folder.empty())
        folder = host::ModuleFileName(host::ThisModule()).parent_path();
    if (!folder.empty())
        RunSingleImport(folder);
}

}  // namespace kxjwtrans
