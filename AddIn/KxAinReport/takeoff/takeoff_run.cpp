/*
 * Runs the take-off command: it stops if a take-off dialog or a referenced drawing is already
 * open, has the floor dialog confirmed, collects drawing elements into a sorted tree and shows the
 * list. ReportCommand fills the shared work record, and RunTakeOff reads the external-reference
 * switch from there, so the options and the dialog come first. A failed run reports by message
 * box, and ReportCommand still goes on to the list.
 */
#include "AddIn/KxAinReport/takeoff/takeoff_run.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "AddIn/KxAinReport/takeoff/definition_tables.h"
#include "AddIn/KxAinReport/takeoff/element_collection.h"
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/item_sort.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "AddIn/KxAinReport/ui/floor_dialog.h"
#include "AddIn/KxAinReport/ui/takeoff_palette.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/xref_graph.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <filesystem>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace takeoff_run_local {

constexpr int kCursorWait = 32514;
constexpr std::size_t kMorvanValueChars = 2048;

void ShowError(const std::wstring& text)
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// A missing value counts as off; surrounding blanks and letter case do not matter, so " on " is
// on.
bool IsOn(const std::optional<std::wstring>& value)
{
    return value && host::CompareCaseless(host::Trim(*value), L"ON") == 0;
}

// The take-off document locked for writing with the wait cursor for the run, unlocked with the
// arrow on every way out.
class TakeOffDocumentLock {
public:
    explicit TakeOffDocumentLock(host::Document& document) : m_document(document)
    {
        (void)host::DocumentManager::Get().Lock(m_document);
        (void)host::SetCursorShape(kCursorWait);
    }
    ~TakeOffDocumentLock()
    {
        (void)host::DocumentManager::Get().Unlock(m_document);
        (void)host::SetCursorShape(host::kCursorArrow);
    }
    // A copy would unlock the document a second time when destroyed.
    TakeOffDocumentLock(const TakeOffDocumentLock&) = delete;
    TakeOffDocumentLock& operator=(const TakeOffDocumentLock&) = delete;

private:
    host::Document& m_document;
};

// The customer settings of モルヴァン from <system>\Custom\MV.INI.
void ReadMorvanSettings()
{
    const auto system = MainConfigValue(LoadText(res::kSettingsSection),
                                        LoadText(res::kSystemFolderKey));
    if (!system || system->empty())
        return;
    const std::wstring file = *system + LoadText(res::kMorvanSettingsFile);
    RouteEndLists& lists = TakeOffWork().routeEnds;
    // Blank fields are dropped and the rest trimmed: "A, ,B" gives "A" and "B".
    const auto split = [](const std::wstring& text) {
        host::StringList list;
        for (const std::wstring& part : host::Split(text, L","))
            if (!host::Trim(part).empty())
                list.push_back(host::Trim(part));
        return list;
    };
    const std::wstring taps =
        host::ReadProfileString(file, L"拾い", L"水栓BOX", L"", kMorvanValueChars);
    // An empty value keeps the boxes already in the record, whereas the excluded sockets below are
    // replaced on each read.
    if (!taps.empty())
        lists.waterTapBoxes = split(taps);
    lists.excludedSockets = split(host::ReadProfileString(
        file, L"シーリングソケット", L"拾い対象外", L"VQX-28N,VQX-48N", kMorvanValueChars));
    lists.sealingSocketLength = host::WtoF(host::ReadProfileString(
        file, L"シーリングソケット", L"長さ", L"150", kMorvanValueChars));
}

// Ｂサイズ.csv of the system folder as one flat list of fields; empty when missing.
host::StringList ReadBSizeList()
{
    const auto system = SystemFolder();
    if (!system)
        return {};
    std::wstring path = *system;
    if (path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += LoadText(res::kBSizeFile);
    std::vector<host::StringList*> rows;
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) == 0) {
        for (const host::StringList* row : rows)
            if (row != nullptr)
                fields.insert(fields.end(), row->begin(), row->end());
    }
    // The fields have been copied by now, so the rows can be released; this also runs when the
    // read failed.
    KxComn_RemoveAllFree(rows);
    return fields;
}

// The state a run starts from: an empty tree, no pending conduit, no tables of names read.
void StartNewTree()
{
    // The recorded handles are left alone here: a repeated run needs them, and ReportCommand
    // clears them for a new one.
    FreeItemTree();
    TakeOffWorkRecord& work = TakeOffWork();
    work.conduitRequest = TakeOffConduitRequest{};
    work.routeAddedLength = 0;
    work.currentExternalDrawing = 0;
    // Emptied so that this run reads the name tables afresh, including one an earlier run could
    // not read.
    work.nameTables.clear();
    work.leftOut = {};
}

}  // namespace takeoff_run_local

bool IsXrefDrawingOpen()
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (current == nullptr)
        return false;
    const auto graph = host::XrefGraph(current->GetDatabase());
    if (!graph)
        return false;
    // References store their paths relative to the drawing as often as not: each is compared as
    // the file the host reads for it.
    std::vector<std::filesystem::path> open;
    for (const host::Document* document : host::DocumentManager::Get().All()) {
        // With an error code an unresolvable path does not throw; that document is just left out
        // of the comparison.
        std::error_code error;
        const auto file = std::filesystem::weakly_canonical(host::ToPath(document->FileName()), error);
        if (!error && !document->FileName().empty())
            open.push_back(file);
    }
    // Starts at 1 because entry 0 stands for the current drawing itself, which is open in any
    // case.
    for (std::size_t i = 1; i < graph->size(); ++i) {
        const auto file = host::FindXrefFile((*graph)[i].path, current->FileName());
        if (!file)
            continue;
        std::error_code error;
        const auto referenced = std::filesystem::weakly_canonical(*file, error);
        if (error || std::find(open.begin(), open.end(), referenced) == open.end())
            continue;
        // The first match ends the search, so several open references still give one message.
        host::ScopedResourceModule resources(ResourceModule());
        takeoff_run_local::ShowError(LoadText(res::kXrefDrawingOpen));
        return true;
    }
    return false;
}

int RunTakeOff()
{
    using namespace takeoff_run_local;
    host::ScopedResourceModule resources(ResourceModule());
    TakeOffWorkRecord& work = TakeOffWork();
    if (work.morvanCustomer)
        ReadMorvanSettings();
    // Comes before the checks below, so a run that ends early leaves an empty tree rather than the
    // previous one.
    StartNewTree();

    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr) {
        ShowError(L"System Error");
        return -1;
    }
    // Held to the end of the function, so loading the tables, both collecting passes and the sort
    // run under the write lock, and each return below releases it.
    const TakeOffDocumentLock lock(*document);
    if (LoadDefinitionTables() != 0) {
        ShowError(L"System Error");
        return -1;
    }
    // A drawing never saved has no folder to log beside: its run logs nothing.
    if (document->FileName().empty())
        work.errorLogPath.clear();
    else
        UseErrorLogOf(document->FileName());

    const int drawing = CollectFromDrawing();
    // Here -1 stands for a pass not asked for. The run fails only when both results are non-zero:
    // a drawing that yields nothing still goes on if its references give 0, and with the switch
    // off the drawing's own result decides alone.
    const int references = work.externalReferences != 0 ? CollectFromXrefs() : -1;
    if (drawing != 0 && references != 0) {
        ShowError(LoadText(res::kNothingToTakeOff));
        return -1;
    }
    SortItemTree(work.root);
    return 0;
}

void ReportCommand()
{
    host::ScopedResourceModule resources(ResourceModule());
    // An open take-off dialog only takes the focus: no new run.
    if (FocusTakeOffDialog())
        return;
    TakeOffWorkRecord& work = TakeOffWork();
    const std::wstring options = LoadText(res::kOptionSection);
    work.tsignOption = takeoff_run_local::IsOn(MainConfigValue(options, L"REPORT_TSIGN"));
    // The モルヴァン variant overrules the option: with it this output stays off even when REPORT_ZOLM
    // reads ON.
    work.zolmOutput =
        takeoff_run_local::IsOn(MainConfigValue(options, L"REPORT_ZOLM")) && !work.morvanCustomer;
    if (IsXrefDrawingOpen())
        return;
    // Cleared first because the result of MainFloor is ignored: if it sets nothing, the previous
    // run's floor must not reappear in the dialog.
    work.floorName.clear();
    work.floorHeightText.clear();
    (void)MainFloor(work.floorName, work.floorHeightText);
    {
        // The inner block destroys the dialog before the run starts; cancelling returns before the
        // tree is touched.
        CAinFloor floor(&host::MainFrame());
        if (floor.RunModal() != host::kIdOk)
            return;
    }
    AddInState().pipeBSize = MainPipeBSize();
    work.bSizeList = takeoff_run_local::ReadBSizeList();

    // The flag makes this run record the handles of the elements it takes, so the old ones go
    // first. It must be off again afterwards, because the file output's repeated runs take the
    // recorded handles instead.
    work.firstRunMode = true;
    work.recordedHandles.clear();
    (void)RunTakeOff();
    work.firstRunMode = false;
    // The list follows every run, one that found nothing included.
    if (host::Document* document = host::DocumentManager::Get().Current())
        (void)ShowTakeOffPalette(*document);
}

}  // namespace kxreport
