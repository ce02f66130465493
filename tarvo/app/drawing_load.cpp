// What the plug-in does when the host loads or closes a drawing.
#include "tarvo/app/drawing_load.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/log_options.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/quick_selection.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/windows/palette_registry.h"

#include "hostutil/commands.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/dimension.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"

namespace tarvo {
namespace {

// Drawings made by the isometric add-in carry this revision number and are left as they are.
bool IsIsometricDrawing(const host::Database& db)
{
    return host::CompareCaseless(db.GetSummaryInfo().revisionNumber,
                                 LoadText(res::kIsometricRevision)) == 0;
}

void BuildSelectionDataOnce(host::Document& doc)
{
    if (KxceComn_FindDocSelData(&doc) >= 0)
        return;
    AppendSelectionData(BuildSelectionData(doc));
    MakeSelectionDataCurrent(&doc);
    // The program's selections answer from the record from now on.
    ApiComn_ssgetFunc(&kxedSSGet);
}

void AttachDatabaseReactor(ShellObjects& shell, host::Database& db)
{
    if (!shell.databaseReactor)
        shell.databaseReactor = std::make_unique<CKXDatabaseReactor>();
    db.AddReactor(shell.databaseReactor.get());
}

// The annotation scale of the drawing; with [ｵﾌﾟｼｮﾝ] DRAWING_ERASE on, without marking the drawing
// as changed.
void SetDrawingAnnotationScaleKeepingDbmod(host::Document* doc)
{
    const bool keepDbmod = doc != nullptr && Contains(ReadOption(L"DRAWING_ERASE"), L"ON");
    if (keepDbmod)
        doc->PushDbmod();
    SetDrawingAnnotationScale(true);
    if (keepDbmod)
        (void)doc->PopDbmod();
}

// Queues the drawing set-up command to run after the current one.
void QueueSetUpExpression()
{
    (void)host::QueueExpression(L"(command \"KX_MAIN_AWAKU\")");
}

void QueueMainSetUp(host::Document& doc)
{
    WriteKxceLog(L"dwgLoad 0...", 2, 0);
    if (ReleaseYearOf(Settings().settingsFile) < 2011 &&
        doc.SendString(L"_KX_MAIN_AWAKU ", {.activate = true, .wrapUpInactive = false,
                                            .echo = false}) == host::Status::Ok)
        return;
    WriteKxceLog(L"dwgLoad 2...", 2, 0);
    QueueSetUpExpression();
}

}  // namespace

void OnDrawingLoaded()
{
    ShellObjects& shell = Shell();
    if (shell.editorReactor && shell.editorReactor->IsIfcImportRunning())
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || IsIsometricDrawing(*db))
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    SetDrawingAnnotationScaleKeepingDbmod(doc);
    if (doc != nullptr)
        BuildSelectionDataOnce(*doc);
    if (!drawingLoadEnabled) {
        drawingLoadEnabled = true;
        return;
    }
    AttachDatabaseReactor(shell, *db);
    // A section drawing a palette has asked for gets its set-up from that palette.
    if (CSecCtrl::PendingFlag() != 0 || doc == nullptr)
        return;
    QueueMainSetUp(*doc);
}

void OnDrawingUnloaded()
{
    ShellObjects& shell = Shell();
    if (!shell.databaseReactor)
        return;
    if (host::Database* db = host::WorkingDatabase())
        db->RemoveReactor(shell.databaseReactor.get());
    // The closing document still counts; it is the last one when it is alone.
    const auto documents = host::DocumentManager::Get().All();
    if (documents.size() <= 1)
        shell.databaseReactor.reset();
}

void RegisterDoubleClickEdit()
{
    if (ReadOption(L"自動ｺﾏﾝﾄﾞ") != L"ON")
        return;
    ShellObjects& shell = Shell();
    if (shell.dimensionDoubleClick)
        return;
    shell.filterDoubleClick = std::make_unique<CKXDbDoubleClickEdit>();
    shell.dimensionDoubleClick = std::make_shared<CKXDbDoubleClickEdit>();
    shell.dimensionDoubleClick->previousDimensionEdit =
        host::AddDoubleClickHandler(host::Dimension::Type(), shell.dimensionDoubleClick);
}

void ShowDialogBarPage(bool closing)
{
    // Nothing until the main dialog bar has registered itself.
    const PaletteCalls* bar = FindPaletteCalls(PaletteKind::MainDialogBar);
    if (bar == nullptr)
        return;
    const std::size_t documents = host::DocumentManager::Get().All().size();
    if (!closing && documents == 1 && bar->showSectionPage)
        bar->showSectionPage();
    else if (closing && documents <= 1 && bar->hidePages)
        bar->hidePages();
}

}  // namespace tarvo
