/*
 * Exports the current drawing through a work copy, so that the destructive preparation never
 * touches the user's own drawing. RunSingleExport asks its questions, saves the drawing, copies it
 * to a work file beside it and opens that; PrepareAndConvert strips the work drawing, saves it and
 * runs the converter. The work files are removed afterwards whatever the outcome.
 * SingleExportCommand only finds the module folder.
 */
#include "AddIn/KXJWTrans/app/single_export.h"

#include "AddIn/KXJWTrans/app/batch_flow.h"
#include "AddIn/KXJWTrans/app/centre_command.h"
#include "AddIn/KXJWTrans/app/converter_run.h"
#include "AddIn/KXJWTrans/app/inplace_preparation.h"
#include "AddIn/KXJWTrans/app/jw_state.h"
#include "AddIn/KXJWTrans/app/purge_layers.h"
#include "AddIn/KXJWTrans/app/side_preparation.h"
#include "AddIn/KXJWTrans/app/user_messages.h"
#include "AddIn/KXJWTrans/app/work_files.h"
#include "AddIn/KXJWTrans/ui/confirm_dialogs.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/format.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <system_error>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;
using host::DocumentManager;

// Steps on the work drawing, open and locked: prepared in place, saved as the converter's copy
// and over itself, then converted. False where the user has been told why (or, for a layer
// table that cannot be opened, silently).
bool PrepareAndConvert(host::Document& work, const fs::path& workPath, const fs::path& target,
                       const fs::path& moduleFolder, const std::vector<std::wstring>& purgeLayers)
{
    host::Database& db = work.GetDatabase();
    // Only Failed stops the export; NothingToDo is a drawing without references and goes on like
    // Done.
    if (ExplodeReferencesInPlace(db, purgeLayers) == BlockStep::Failed) {
        Warn(L"ＫＸ→ＪＷＣＡＤ変換前処理に失敗しました。");
        host::Print(L"ＫＸ→ＪＷＣＡＤ変換前処理に失敗しました。\n");
        return false;
    }
    // Must follow the explode, which can bring points into the spaces, and come before the purge,
    // which takes only layers without users.
    EraseWorkEntities(db, purgeLayers);
    if (!PurgeUnusedLayers(db))
        return false;
    // The copy is written as ".dxf", while the converter is given the ".dwg" name of the same copy
    // further down.
    fs::path copyFile = PreparedCopyPath(workPath);
    copyFile.replace_extension(L".dxf");
    const bool copySaved = host::dxf::Write(db, copyFile, {.version = PreparedCopyVersion(db)}).HasValue();
    // The work drawing is saved over itself only when the copy was written; either failure gives
    // the same message.
    if (!copySaved || !DocumentManager::Get().Save(work)) {
        Warn(L"図面保存に失敗しました。 ");
        return false;
    }
    const RunResult run =
        RunConversion(ReadConverterSetup(moduleFolder), Direction::SingleExport, PreparedCopyPath(workPath), target);
    if (!run.succeeded) {
        Warn(run.message);
        return false;
    }
    Inform(L"ＫＸ→ＪＷＣＡＤ変換処理が正常終了しました。  ");
    // The centre window closes only after a successful conversion; after a failure it is left
    // alone.
    CloseCentreWindow();
    return true;
}

}  // namespace

void RunSingleExport(const fs::path& moduleFolder)
{
    const std::vector<std::wstring> purgeLayers = ReadPurgeLayers(moduleFolder / kSettingsFileName);
    DocumentManager& documents = DocumentManager::Get();
    host::Document* doc = documents.Current();
    if (doc == nullptr)
        return;
    fs::path target;
    {
        // This lock covers the questions and the save, and is released before the work drawing is
        // opened and locked in its turn.
        host::DocumentLock lock(*doc);
        // DWGTITLED is 0 while the drawing has no name of its own; the target and the work file
        // both take their place from that name.
        if (host::GetVarInt(L"DWGTITLED") == 0) {
            Warn(L"図面を保存してから実行して下さい。 ");
            return;
        }
        const fs::path drawing = host::ToPath(doc->FileName());
        // No type means the user did not confirm, and the export ends without a message.
        const std::optional<JwType> type = ConfirmExport(false);
        if (!type)
            return;
        target = ExportTarget(drawing, std::nullopt, *type);
        std::error_code error;
        // Asked before the save, so a "no" leaves the drawing's file as it was.
        if (fs::exists(target, error) &&
            !AskYes(host::Format(L"ＪＷＣＡＤファイル ( %s ) が存在します。上書きしますか？ ",
                                 host::PathToText(target))))
            return;
        // The work file is copied from the drawing's file, so unsaved edits would be missing from
        // the export without this save.
        if (!documents.Save(*doc)) {
            Warn(L"図面保存に失敗しました。 ");
            return;
        }
    }
    const fs::path drawing = host::ToPath(doc->FileName());
    const fs::path workPath = drawing.parent_path() / kWorkFileName;
    if (!CopyToWorkFile(drawing, workPath)) {
        Warn(host::Format(L"ＫＸ→ＪＷＣＡＤ変換用作業ファイル(%s)を作成できませんでした。　\n"
                          L"図面がオープンされていないか確認して下さい。",
                          host::PathToText(workPath)));
        return;
    }
    (void)documents.EnableActivation();
    const auto opened = documents.Open(workPath);
    if (!opened) {
        Warn(L"ＫＸ→ＪＷＣＡＤ変換用作業ファイルをオープンできませんでした。　");
        // The work file already exists at this point and would be left behind by a plain return.
        RemoveDrawingFiles(workPath);
        return;
    }
    host::Document& work = **opened;
    {
        // The lock ends with this scope, before the work drawing is closed. The result is not
        // needed, as both outcomes go on to the same cleanup.
        host::DocumentLock lock(work);
        (void)PrepareAndConvert(work, workPath, target, moduleFolder, purgeLayers);
    }
    (void)documents.Close(work, true);
    RemoveDrawingFiles(workPath);
    // The prepared copy has its own name, so it needs its own removal; it may not exist when the
    // preparation stopped early.
    RemoveDrawingFiles(PreparedCopyPath(workPath));
}

void SingleExportCommand()
{
    // The folder is empty until KX_JWTRANS has run; the command then uses this module's own
    // folder, and does nothing if that is empty too.
    fs::path folder = State().moduleFolder;
    if (folder.empty())
        folder = host::ModuleFileName(host::ThisModule()).parent_path();
    if (!folder.empty())
        RunSingleExport(folder);
}

}  // namespace kxjwtrans
