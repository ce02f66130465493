/*
 * Exports the drawing to IFC by running the host's own export command and rewriting the file it
 * leaves. Beforehand each part's single 3D reference goes onto a layer named after the part's
 * handle, because the rewrite finds the part of an element by that layer name. ExportIfcFile keeps
 * the order: choose the file, move the references, start the command watch, run the export, then
 * issue an undo. The callbacks take no arguments, so the path reaches them through the module
 * state and the result comes back through a static flag. RewriteChosenIfcFile rewrites an existing
 * file without a host export.
 */
#include "AddIn/KXIfc/export/export_commands.h"

#include "AddIn/KXIfc/app/module_state.h"
#include "AddIn/KXIfc/export/export_rewrite.h"
#include "AddIn/KXIfc/export/property_sets.h"

#include "hostutil/command_state_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <ctime>
#include <filesystem>
#include <optional>

namespace kxifc {

namespace {

constexpr wchar_t kHostExport[] = L"-AecifcExport";
constexpr wchar_t kPartLayerPrefix[] = L"_KX_3D";

std::wstring ExportTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    if (localtime_r(&now, &t) == nullptr)
        return host::Format(L"%04d%02d%02d%02d%02d", 0, 0, 0, -1, -1);
    // tm_year counts from 1900 and tm_mon from 0, so year 100 and month 0 print as 2000 and 01.
    return host::Format(L"%04d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                        t.tm_hour, t.tm_min);
}

// Whether the rewrite after the host export failed; the command that started the export reads
// it once the host export has returned.
bool& ExportRewriteFailed()
{
    static bool failed = false;
    return failed;
}

void OnHostExportEnded()
{
    // The watch is ended before the rewrite starts, so it no longer applies to anything that runs
    // from here on.
    hostutil::EndCommandWatch();
    ExportRewriteFailed() = !RewriteExport(ModuleState().exportFileName);
}

void OnHostExportCancelled()
{
    // The failure flag stays false here: no rewrite was tried, and ExportIfcFile tells these
    // endings by the command's status.
    hostutil::EndCommandWatch();
}

std::optional<std::wstring> AskIfcFile(bool save, const wchar_t* dialogName)
{
    host::FileDialogSpec spec;
    spec.save = save;
    spec.title = L"IFC";
    spec.extension = L"IFC";
    spec.filter = std::wstring(L"IFC (*.ifc)|*.ifc||");
    spec.mustExist = !save;
    (void)dialogName;  // the platform's name of the dialog's remembered place
    const auto chosen = host::RunFileDialog(spec);
    // A cancelled dialog, an empty name and more than one file all count as no choice.
    if (!chosen || chosen->size() != 1 || chosen->front().empty())
        return std::nullopt;
    // The path is made absolute, so it still names the same file if the current folder changes
    // before the rewrite.
    return host::PathToText(std::filesystem::absolute(host::NormalizePath(chosen->front())));
}

// The part layer of one program part's 3D reference, and the reference (its attributes too) on it.
void MovePartReference(host::Database& db, const std::wstring& handle)
{
    // The part's 3D block and its layer bear the same name, so one text serves for both the lookup
    // and the move.
    const std::wstring name = kPartLayerPrefix + handle;
    host::ObjectIdList references;
    {
        // The inner scope closes the table and the block record before a layer is made and
        // entities are opened for writing.
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        if (!table)
            return;
        const auto block = table->GetId(name);
        if (!block)
            return;
        auto record = host::OpenForRead<host::BlockRecord>(*block);
        if (!record)
            return;
        references = record->BlockReferenceIds(true);
    }
    // A layer name can lead back to a part only while one reference stands for it; with none or
    // several the part is left as it is.
    if (references.size() != 1)
        return;
    if (KxComn_createLayer(name.c_str(), nullptr) < 0)
        return;
    host::ObjectIdList parts = {references.front()};
    // Attributes are entities with a layer of their own and do not follow the reference, so they
    // are listed too. The reference opened for reading closes with this statement, before the loop
    // below opens it for writing.
    if (auto reference = host::OpenForRead<host::BlockReference>(references.front()))
        for (const host::ObjectId attribute : reference->AttributeIds())
            parts.push_back(attribute);
    for (const host::ObjectId id : parts)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->SetLayer(name);
}

// The handles of model space's program parts (entities with KX_ATTR and KX_LINK records); nullopt
// when model space cannot be read.
std::optional<host::StringList> ProgramPartHandles(host::Database& db)
{
    // Unreadable model space gives nullopt, while a readable one without parts gives an empty
    // list; ExportIfcFile treats the two differently. A single entity that cannot be opened is
    // just skipped.
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return std::nullopt;
    host::StringList handles;
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (hostutil::XDataStrings(*entity, L"KX_ATTR") &&
            hostutil::XDataStrings(*entity, L"KX_LINK"))
            handles.push_back(id.GetHandle().ToText());
    }
    return handles;
}

}  // namespace

bool PrepareExportLayers()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The handles are collected as text first, so model space is closed again before any reference
    // is changed.
    const auto handles = ProgramPartHandles(*db);
    if (!handles)
        return false;
    for (const std::wstring& handle : *handles)
        MovePartReference(*db, handle);
    // True means that model space was read, not that every reference was moved; MovePartReference
    // gives up on a part without a report.
    return true;
}

void ExportIfcFile()
{
    host::Database* db = host::WorkingDatabase();
    const auto parts = db != nullptr ? ProgramPartHandles(*db) : std::nullopt;
    // Only a drawing that was read and has no parts stops here. An unreadable one goes on and is
    // reported after PrepareExportLayers fails.
    if (parts && parts->empty()) {
        // A drawing without parts (a 3D document, say) would give a file of its project alone.
        host::Print(L"\nIFC: 図面に書き出す部品がありません。IFCファイルは書きません。\n");
        return;
    }
    const auto chosen = AskIfcFile(true, L"保存");
    if (!chosen)
        return;
    // Set before the command runs, since OnHostExportEnded reads the path from here.
    ModuleState().exportFileName = *chosen;
    const std::filesystem::path file = host::NormalizePath(*chosen);
    // an earlier file is not removed first: the host export replaces it through a temporary file
    // only when it has written the new one, so a cancelled or failed export leaves it whole
    std::error_code error;
    // CanReplaceFile also answers false for a file that does not exist, so it may be asked only
    // after this test; a new name would otherwise be reported as in use.
    if (std::filesystem::exists(file, error)) {
        if (!CanReplaceFile(*chosen)) {
            (void)host::ShowMessageBox(host::MainWindow(),
                                       host::Format(L"%sは使用中です、確認してください。", *chosen),
                                       L"IFC", host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Error);
            host::ReportExchangeFailed(*chosen, L"the IFC export failed: the file is in use");
            return;
        }
    }
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    // The moves of all parts lie between the begin and end of one undo group, so they count as a
    // single step.
    const bool prepared = PrepareExportLayers();
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
    // Tested only after the group is closed, so a failure does not leave an undo group open.
    if (!prepared) {
        host::ReportExchangeFailed(*chosen, L"the IFC export failed: the drawing cannot be read");
        return;
    }
    const std::wstring stamp = ExportTimeStamp();
    hostutil::CommandContinuations continuations;
    continuations.normalEnd = OnHostExportEnded;
    continuations.cancel = OnHostExportCancelled;
    continuations.error = OnHostExportCancelled;
    // The watch has to be running before the command starts, or its end would not lead to the
    // rewrite.
    hostutil::BeginCommandWatch(kHostExport, continuations);
    // The flag is static and keeps its value between exports, so a failure of the last one has to
    // be cleared.
    ExportRewriteFailed() = false;
    const host::Status exported = host::RunCommandTokens(std::vector<std::wstring>{
        kHostExport, stamp, L"Korvex Tarvo", ModuleState().exportFileName, L""});
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"UNDO", L"1"});
    // the host export said why on the command line
    if (exported == host::Status::Error) {
        host::ReportExchangeFailed(*chosen,
                                   L"the IFC export failed: the host export wrote no file");
    } else if (exported == host::Status::Ok && ExportRewriteFailed()) {
        host::Print(L"\n" + *chosen +
                    L": the exported file could not be read back and rewritten.\n");
        // The flag is asked only when the command ended with Ok. A status other than Ok or Error
        // is passed over in silence.
        host::ReportExchangeFailed(*chosen,
                                   L"the IFC export failed: the file could not be "
                                   L"rewritten");
    }
}

void RewriteChosenIfcFile()
{
    // With a scratch path RewriteExport saves there and leaves the chosen file unchanged. Leave
    // also keeps it from adding parts that have no element in the file.
    const std::wstring scratch = IfcSystemFolder() + L"\\qzw.ifc";
    const auto chosen = AskIfcFile(false, L"読込");
    if (!chosen)
        return;
    (void)RewriteExport(*chosen, scratch, PartsWithoutElement::Leave);
}

}  // namespace kxifc
