/*
 * Runs the 3D model commands on the current drawing, from choosing plan parts to building,
 * linking, checking and deleting their 3D blocks. The insert run and the whole-drawing run both
 * hand a list of plan part handles to Rebuild3dParts; the latter first sorts model space into
 * lists and copies those. The mode integers in ModeState decide what a run does, so they must be
 * set before it starts. InsertRun can call itself once for a second pass, and the handles reach
 * that pass through the stored list in ModelRuns. Its exits put the integers back to 0, directly
 * or through the nested call.
 */
#include "AddIn/kx3dview/commands/model_commands.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/blocks/display_settings.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/dialogs/wait_dialog.h"
#include "AddIn/kx3dview/document/drawing_copies.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/document/other_entities.h"
#include "AddIn/kx3dview/document/sleeves.h"
#include "AddIn/kx3dview/interfere/interference_check.h"
#include "AddIn/kx3dview/layers/manager_dialog.h"
#include "AddIn/kx3dview/links/floor_links.h"
#include "AddIn/kx3dview/parts/part_record.h"

#include "aecutil/aec_objects_core.h"
#include "hostutil/commands_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/frame_reference.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/xref_content.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <cwchar>
#include <unordered_set>

namespace kx3d {

namespace {

constexpr wchar_t kNoInterference[] = L"干渉する要素はありません。\u3000";
constexpr wchar_t kInterferenceFound[] = L"干渉箇所が %d 箇所見つかりました。  ";

// The four values steer InsertRun together. Were one left set, the next insert could start as the
// second pass of a run that has already ended.
void ResetConversionRequest()
{
    Mode& mode = ModeState();
    mode.conversionMode = 0;
    mode.insulationPass = 0;
    mode.insulationRequested = 0;
    mode.secondPass = 0;
}

// The kept handles of route parts (KX_LINK kind other than 0); the list is emptied.
host::StringList TakeStoredRouteParts(host::Database& db)
{
    host::StringList taken;
    for (const std::wstring& text : ModelRuns().storedHandles) {
        const auto handle = host::Handle::FromText(text);
        // Text that is no handle becomes a KeyNotFound result, so the single test below drops it
        // together with handles the drawing cannot resolve.
        const auto id = handle ? db.IdFromHandle(*handle) : host::Result<host::ObjectId>(host::Status::KeyNotFound);
        if (!id)
            continue;
        // Starting at -1 makes a part whose kind is not filled in fail the test below, which is
        // why the return code can be ignored.
        int kind = -1;
        (void)RootComn_GetBlockRootKind(*id, kind);
        if (kind > 0)
            taken.push_back(text);
    }
    // The stored handles serve one second pass; a later run has to store its own.
    ModelRuns().storedHandles.clear();
    return taken;
}

void ShowInterferenceOutcome(int found, const host::ObjectIdList& marks, const host::StringList& texts)
{
    if (found < 1) {
        (void)host::ShowMessageBox(host::MainWindow(), kNoInterference, L"干渉チェック",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
        return;
    }
    // The format has one %d, and a 32-bit int prints as at most 11 characters, so 128 is ample for
    // the whole message.
    wchar_t text[128];
    std::swprintf(text, std::size(text), kInterferenceFound, found);
    (void)host::ShowMessageBox(host::MainWindow(), text, L"干渉チェック", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    // The hook called below takes no arguments, so the marks, their texts and the position 0 must
    // already be in ModelRuns when it runs.
    ModelRunState& runs = ModelRuns();
    runs.interferenceIds = marks;
    runs.interferenceTexts = texts;
    runs.interferencePosition = 0;
    if (ModelViews().showFirstInterference)
        ModelViews().showFirstInterference();
}

// The three lists of the whole-drawing run: AEC objects; sleeves, entities other than block
// references and external references; existing 3D references with the handles they stand for.
struct DrawingLists {
    host::ObjectIdList aec;
    host::ObjectIdList others;
    host::ObjectIdList references3d;
    host::StringList handles3d;
};

// Puts an entity in at most one list, testing for AEC objects first, then for other entities, then
// for 3D references. A plain block reference without _KX_3D in its name goes in none of them; that
// leaves the plan parts to the selection in InsertAllRun.
DrawingLists SortDrawing(host::Database& db)
{
    DrawingLists lists;
    host::ObjectIdList ids;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (const host::ObjectId& id : ids) {
        // An object whose check leaves kind alone counts as not AEC and goes on to the tests
        // below.
        int kind = aecutil::kNotAec;
        (void)aecutil::CheckObject(id, kind);
        if (kind != aecutil::kNotAec) {
            lists.aec.push_back(id);
            continue;
        }
        auto reference = host::OpenForRead<host::BlockReference>(id);
        // The null test comes before BlockRecordId is read, so an entity that is no block
        // reference is listed here without being dereferenced.
        if (SleeveOf(id) || !reference || host::IsXrefBlock(reference->BlockRecordId())) {
            lists.others.push_back(id);
            continue;
        }
        const std::wstring name = reference->BlockName();
        if (name.find(L"_KX_3D") != std::wstring::npos) {
            lists.references3d.push_back(id);
            // The prefix _KX_3D is 6 characters long, so a block named _KX_3D1A2F stands for the
            // plan part with handle 1A2F. A name of just the prefix gives an empty handle, which
            // keeps both lists the same length.
            lists.handles3d.push_back(name.size() > 6 ? name.substr(6) : std::wstring());
        }
    }
    return lists;
}

// Steps shared by the whole-drawing and identity runs: the copies of the three lists.
DrawingLists CopyDrawingLists(host::Database& db)
{
    DrawingLists lists = SortDrawing(db);
    C3dPartContext context(&db);
    if (!lists.aec.empty())
        (void)CopyAecObjects(lists.aec);
    if (!lists.others.empty())
        ConvertOtherEntities(context, lists.others, DrawingFloorHeight(db));
    Copy3dReferencesToDocument(context, lists.references3d);
    // InsertAllRun still needs handles3d after the copies, to leave out the parts that are already
    // built.
    return lists;
}

void PrintSwitch(unsigned what, bool on)
{
    host::Print(L"\n" + LoadText(what) + (on ? L"On" : L"Off") + LoadText(res::kSwitchedTo) + L"\n");
}

}  // namespace

// A plain insert goes through once. In modes 1 and 2 the first pass may set secondPass to 1 and
// call this function again; the nested call takes the stored handles, and the 1 keeps it from
// starting a third pass. With mode 1 and insulationRequested 1, for example, secondPass goes from
// 0 to 1, the nested call rebuilds the route parts, and its last line sets it back to 0.
void InsertRun()
{
    host::Database* db = CurrentModelDatabase();
    if (db == nullptr) {
        ResetConversionRequest();
        return;
    }
    Purge3dBlocks();
    Mode& mode = ModeState();
    const bool twoPasses = mode.conversionMode == 1 || mode.conversionMode == 2;
    host::StringList handles;
    if (twoPasses && mode.secondPass != 0) {
        // The second pass asks for no new selection; it narrows the first pass's parts to the
        // route parts among them.
        handles = TakeStoredRouteParts(*db);
    } else if (Select2dParts(handles, nullptr) && twoPasses) {
        // Stored before the rebuild, because Rebuild3dParts drops entries from the list it is
        // given. The second pass thus starts from the whole selection.
        ModelRuns().storedHandles = handles;
    }
    // Reached after a cancelled or empty selection, and also in a second pass when no stored
    // handle was a route part.
    if (handles.empty()) {
        ResetConversionRequest();
        return;
    }
    // Marks from an earlier run are cleared once, before the first rebuild; the second pass leaves
    // them alone.
    if (mode.conversionMode == 2 && mode.secondPass == 0) {
        C3dPartContext context(db);
        EraseInterferenceMarks(context);
    }
    {
        // The inner scope ends the wait window before the links are made and before a message box
        // can appear.
        const WaitWindowScope wait;
        (void)Rebuild3dParts(*db, handles);
    }
    // Rebuild3dParts makes the links itself when LinksInsideRebuild is true, so this test keeps
    // them from being made twice. By now handles holds only the parts that loaded and dispatched.
    if (MainSettingsFile() && !LinksInsideRebuild()) {
        LinkFloors(handles);
        LinkElevations(handles);
    }
    if (mode.conversionMode == 1 && mode.insulationRequested == 1 && mode.secondPass == 0) {
        // Both flags must be set before the nested call, which reads them on entry. The windows
        // are refreshed once it returns, so they show the result of both passes.
        mode.secondPass = 1;
        mode.insulationPass = 1;
        InsertRun();
        if (ModelViews().refreshWindows)
            ModelViews().refreshWindows();
        return;
    }
    if (mode.conversionMode == 2) {
        // This pass returns without checking for interference; the nested run does so after its
        // own rebuild, not between the two.
        if (InsulationTransparency().on && mode.insulationRequested == 1 && mode.secondPass == 0) {
            mode.secondPass = 1;
            mode.insulationPass = 1;
            InsertRun();
            return;
        }
        C3dPartContext context(db);
        host::ObjectIdList marks;
        host::StringList texts;
        const int found = CheckInterference(context, marks, texts);
        ShowInterferenceOutcome(found, marks, texts);
    }
    ResetConversionRequest();
}

void InsertAllRun()
{
    Model3dDocumentFreshlyOpened() = false;
    host::Database* db = CurrentModelDatabase();
    if (db == nullptr)
        return;
    Purge3dBlocks();
    WaitWindowScope wait;
    const DrawingLists lists = CopyDrawingLists(*db);
    host::StringList handles;
    if (!Select2dParts(handles, L"X"))
        return;
    if (ModeState().conversionMode == 0) {
        // A part whose 3D reference the plan holds already is not built again; looked up in a
        // set, as a list scanned for every part grew with the square of the plan.
        const std::unordered_set<std::wstring> built(lists.handles3d.begin(),
                                                     lists.handles3d.end());
        // With 1A2F in the set, taken from the block _KX_3D1A2F, the plan part whose handle is
        // 1A2F is dropped. In the other modes nothing is taken out here.
        std::erase_if(handles, [&](const std::wstring& handle) { return built.contains(handle); });
    }
    (void)Rebuild3dParts(*db, handles);
    CopyDrawingSolids(*db);
    CopyXrefSolids(*db);
    // Closed by hand, ahead of the end of its scope, so that the window is gone before the
    // interference check starts.
    wait.Close();
    if (ModeState().conversionMode == 2) {
        C3dPartContext context(db);
        host::ObjectIdList marks;
        host::StringList texts;
        (void)CheckInterference(context, marks, texts);
    }
}

void InsertIdentityRun()
{
    host::Database* db = CurrentModelDatabase();
    if (db == nullptr)
        return;
    const WaitWindowScope wait;
    (void)CopyDrawingLists(*db);
}

double DrawingFloorHeight(host::Database& db)
{
    const host::ObjectId frame = kxcomn::FindFrameReference(db);
    if (frame.IsNull())
        return 0.0;
    const auto floor = hostutil::XDataStrings(frame, L"KX_FLOOR");
    if (!floor || floor->size() < 2)
        return 0.0;
    // The conversion stops at the first character that is no digit, so "3500.7" gives 3500 and
    // text that starts with no number gives 0.
    return static_cast<double>(std::wcstol((*floor)[1].c_str(), nullptr, 10));
}

namespace {

// Works in the order entity, block definition, layer, so that model space holds no entity on the
// layer by the time the layer record is erased.
void EraseLayerContentsIn(host::Database& db, const std::wstring& layer)
{
    host::ObjectIdList ids;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (const host::ObjectId& id : ids) {
        // Kept outside the inner scope because the definition is looked at after the entity is
        // closed; it stays null for an entity that is no block reference.
        host::ObjectId block;
        {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (!entity || entity->Layer() != layer)
                continue;
            if (const auto* reference = host::Cast<host::BlockReference>(entity.get()))
                block = reference->BlockRecordId();
            (void)entity->Erase();
        }
        // Only a definition that nothing uses any more is erased. With two references on the
        // layer, the first erase leaves a count of 1 and the definition stays; the second brings
        // it to 0 and it goes.
        if (auto record = host::OpenForWrite<host::BlockRecord>(block); record && record->ReferenceCount() == 0)
            (void)record->Erase();
    }
    auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
    const auto found = layers ? layers->GetId(layer) : host::Result<host::ObjectId>(host::Status::KeyNotFound);
    // Only the id is needed from here on, so the table is closed before the layer record is opened
    // for writing.
    layers.Close();
    if (found)
        if (auto record = host::OpenForWrite<host::LayerRecord>(*found))
            (void)record->Erase();
}

}  // namespace

void EraseLayerContents(const std::wstring& layer)
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        EraseLayerContentsIn(doc->GetDatabase(), layer);
    if (host::Document* separate = OpenSeparate3dDocument()) {
        // The lock is held for the whole erase in the separate document and released at the end of
        // this block.
        const host::DocumentLock lock(*separate);
        EraseLayerContentsIn(separate->GetDatabase(), layer);
    }
}

void Insert3dPartsCommand()
{
    // InsertRun takes its mode from the shared state, which the dialogs that enter the same run
    // also use, so a plain insert has to set 0 itself.
    ModeState().conversionMode = 0;
    InsertRun();
}

void Insert3dPartsAllCommand()
{
    ModeState().conversionMode = 0;
    InsertAllRun();
}

void Insert3dPartsIdentityCommand()
{
    InsertIdentityRun();
}

void Delete3dPartsCommand()
{
    host::Database* db = CurrentModelDatabase();
    if (db == nullptr)
        return;
    Purge3dBlocks();
    // Code 0 filters by entity type and code 2 by block name, where the asterisk stands for the
    // handle that follows the prefix.
    const host::CodedList filter{{0, std::wstring(L"INSERT")}, {2, std::wstring(L"_KX_3D*")}};
    auto selected = host::SelectionSet::Select(L"", &filter);
    if (!selected)
        return;
    C3dPartContext context(db);
    for (const host::ObjectId& id : selected->Ids()) {
        // The erase works by name, so the reference is read and closed first. One that no longer
        // opens, perhaps erased along with an earlier namesake, leaves the name empty and is
        // skipped.
        std::wstring name;
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            name = reference->BlockName();
        if (!name.empty())
            (void)Erase3dBlockReferences(context, name);
    }
}

void Delete3dPartsAllCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    C3dPartContext context(doc != nullptr ? &doc->GetDatabase() : nullptr);
    EraseAll3dFromDocument(context);
}

void Delete3dLayerCommand()
{
    host::Database* db = CurrentModelDatabase();
    if (db == nullptr)
        return;
    Purge3dBlocks();
    CsellayerDlg dialog;
    dialog.database = db;
    if (dialog.RunModal() != host::kIdOk)
        return;
    for (const std::wstring& layer : dialog.chosen.names)
        EraseLayerContents(layer);
    // Once all layers were chosen, the view is switched to the 2D shade mode.
    if (dialog.chosen.all)
        (void)hostutil::SendCommandLine(L"_shademode 2d", false, true, false);
}

void ToggleRealTimeCommand()
{
    SwitchRealTime();
}

void ToggleFlushCommand()
{
    Mode& mode = ModeState();
    // Rebuild3dParts reads this flag near its end to decide whether to flush the display.
    mode.flush = !mode.flush;
    PrintSwitch(res::kFlushIs, mode.flush);
}

void ToggleViewSelectCommand()
{
    Mode& mode = ModeState();
    mode.viewSelect = !mode.viewSelect;
    PrintSwitch(res::kFlushIs, mode.viewSelect);
}

void Print2dPartsCommand()
{
    host::Database* db = CurrentModelDatabase();
    if (db == nullptr)
        return;
    host::StringList handles;
    if (!Select2dParts(handles, nullptr))
        return;
    for (const std::wstring& handle : handles) {
        Ckx2dparts part(db, handle);
        if (part.load())
            part.print();
    }
}

}  // namespace kx3d
