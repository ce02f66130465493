/*
 * Turns the property lists gathered by the import into program objects and finishes the drawing
 * around them. RunImportRebuild holds the fixed order: selection filter, connection points, one
 * rebuild per list, joining, view, hidden lines, category codes, models, filter reset. The lists
 * come from the shared ImportLists() state, and the ids run parallel to them by index until the
 * joining is done. The pipe and equipment tables live for one run, the equipment table serving
 * both the placed and the exploded equipment. The smaller functions outside the detail namespace
 * hold the decisions and the texts, free of the progress window.
 */
#include "AddIn/KXIfc/import/rebuild_driver.h"

#include "AddIn/KXIfc/app/main_plugin.h"
#include "AddIn/KXIfc/import/box_solids.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/import/progress_placement.h"
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/rebuild/equipment_rebuild.h"
#include "AddIn/KXIfc/rebuild/pipe_rebuild.h"
#include "AddIn/KXIfc/rebuild/route_joining.h"
#include "AddIn/KXIfc/rebuild/route_piece_bindings.h"
#include "AddIn/KXIfc/ui/progress_window.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/view.h"
#include "host/ui/clock.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <memory>

namespace kxifc {

namespace rebuild_driver_detail {

constexpr wchar_t kHiddenLines[] = L"隠線処理中.....";
constexpr wchar_t kMakingModels[] = L"Tarvo 3D オブジェクトを作成中.....";
using SelectionDataFn = void (*)() noexcept;
using SelectionResetFn = int (*)() noexcept;

// A plain text search in the whole option text, so the word counts wherever it stands. It is asked
// again at each use, and three steps of the rebuild depend on it: the filter, the view and the
// final reset.
bool SelectionFilterOff()
{
    return IfcOptionText().find(L"SSGetDisable") != std::wstring::npos;
}

// The main plug-in's selection filter: switched off for the rebuild with SSGetDisable, else its
// database reactor set up; nothing when the main plug-in offers neither.
void PrepareSelectionData()
{
    SelectionDataFn call = nullptr;
    if (SelectionFilterOff())
        call = MainPlugInExport<SelectionDataFn>("RADUvezDisable");
    // Also reached when the filter should be off but the main plug-in has no RADUvezDisable; the
    // database reactor is then set up after all.
    if (call == nullptr)
        call = MainPlugInExport<SelectionDataFn>("KXDbReactor");
    if (call != nullptr)
        call();
}

// A view of the whole drawing: centred on its extents in plan, as high and wide as they are.
void ViewDrawingExtents()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // Extents may be missing, as in an empty drawing; the current view then stays as it is.
    auto extents = host::ModelSpaceExtents(*db);
    if (!extents)
        return;
    host::ViewParams view = host::CurrentView();
    const host::Point3d& low = extents->Min();
    const host::Point3d& high = extents->Max();
    view.center = host::Point2d((low.x + high.x) / 2, (low.y + high.y) / 2);
    // At least one unit each way, so that flat extents never ask for a view of no height or width.
    // Corners (0,0) and (10,0) give centre (5,0), height 1 and width 10.
    view.height = std::max(high.y - low.y, 1.0);
    view.width = std::max(high.x - low.x, 1.0);
    (void)host::SetCurrentView(view);
}

// The main plug-in's hidden-line processing on every rebuilt route part.
void HideRebuiltParts(const host::ObjectIdList& ids, CProgressWnd& progress)
{
    // The export is only tested for presence here; the work itself goes through AutoHidePiece.
    if (MainPlugInExport<void*>("KXAddinAutoHide") == nullptr)
        return;
    (void)progress.SetPos(0);
    progress.SetRange(0, static_cast<int>(ids.size()) + 1);
    progress.SetText(kHiddenLines);
    for (const host::ObjectId id : ids) {
        (void)progress.StepIt();
        // Starts at -1 so that a piece counts only when the call succeeds and reports a kind above
        // 0. Other objects still move the progress one step.
        int kind = -1;
        if (RootComn_GetBlockRootKind(id, kind) == 0 && kind > 0)
            AutoHidePiece(id);
    }
}

// Succeeds only when the whole trimmed text is one number: "12.5" gives 12.5, "12.5mm" fails. On
// failure value may already have been overwritten, so callers must look at the result first.
bool ReadReal(const std::wstring& text, double& value)
{
    const std::wstring trimmed = host::Trim(text);
    // Needed before the conversion: for an empty text wcstod stops at once on the terminator,
    // which the last test would take for a good 0.
    if (trimmed.empty())
        return false;
    wchar_t* end = nullptr;
    value = std::wcstod(trimmed.c_str(), &end);
    return end != nullptr && *end == L'\0';
}

bool IsConnectionPointName(const std::wstring& name)
{
    for (const wchar_t* known : {L"connecting_point_1", L"connecting_point_2",
                                 L"connecting_point_3", L"connecting_point_4"})
        if (host::EqualCaseless(name, known))
            return true;
    return false;
}

ImportStartTime NowOfDay()
{
    const std::time_t now = host::WallClockTime();
    std::tm t{};
    if (localtime_r(&now, &t) == nullptr)
        return {};
    return {t.tm_hour, t.tm_min, t.tm_sec};
}

// The category code's records on the first entity of each exploded object, the object erased.
void RegisterCategoryCodes(const host::ObjectIdList& ids, const std::vector<std::wstring>& codes,
                           EquipmentCodeTable& table)
{
    // Ids and codes are matched by index, so both lists must be of the same length;
    // CategoryStepRuns sees to that before the call.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::vector<std::unique_ptr<host::Entity>> parts;
        {
            // The inner scope ends the reading of the object before RuleComn_eraseAll is given the
            // same id below. The parts outlive it, as they are declared outside.
            auto object = host::OpenForRead<host::Entity>(ids[i]);
            if (!object || object->Explode(parts) != host::Status::Ok)
                continue;  // an object that cannot be opened is skipped
        }
        host::ObjectId first;
        for (std::unique_ptr<host::Entity>& part : parts) {
            host::ObjectId id;
            // A part is passed over only when the adding did not report Added and also left the id
            // null; an id that was set counts whatever the status.
            if (hostutil::AddToModelSpace(part, id) != hostutil::EntityAdding::Added &&
                id.IsNull())
                continue;
            if (first.IsNull())
                first = id;
        }
        if (!first.IsNull())
            (void)RegisterExplodedEquipment(first, codes[i], table);
        (void)RuleComn_eraseAll(ids[i]);
    }
}

}  // namespace rebuild_driver_detail

// Walks the flat list once, remembering whether the last BE-Bridge set name met was the common
// one. "Pset_BE-Bridge_Common", "connecting_point_1", "100,200,300" gives the point (100,200,300).
// As an unreadable value adds nothing, a point's position in the result need not match the number
// in its name.
std::vector<host::Point3d> ConnectionPointsOf(const host::StringList& list)
{
    using namespace rebuild_driver_detail;
    std::vector<host::Point3d> points;
    bool inside = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::wstring& item = list[i];
        // Must be tested before the prefix below, which the common set's name also begins with;
        // the other way round the set would never be entered.
        if (host::EqualCaseless(item, L"Pset_BE-Bridge_Common")) {
            inside = true;
            continue;
        }
        if (host::ToUpperAscii(item).rfind(L"PSET_BE-BRIDGE_", 0) == 0) {
            inside = false;
            continue;
        }
        // A name at the very end of the list has no value after it and is passed over, which keeps
        // the read of the next item in range.
        if (!inside || !IsConnectionPointName(item) || i + 1 >= list.size())
            continue;
        const host::StringList parts = host::Split(list[++i], L",");  // the value is skipped
        double xyz[3];
        // The count is tested first, so that parts is not indexed past its end; numbers after the
        // third are ignored.
        if (parts.size() >= 3 && ReadReal(parts[0], xyz[0]) && ReadReal(parts[1], xyz[1]) &&
            ReadReal(parts[2], xyz[2]))
            points.push_back({xyz[0], xyz[1], xyz[2]});
    }
    return points;
}

KindSwitches ReadKindSwitches()
{
    return {ImportOption(L"IFCDUCT") != L"OFF", ImportOption(L"IFCPIPE") != L"OFF",
            ImportOption(L"IFCKIKI") != L"OFF"};
}

// Tries the kinds in turn and goes on only while the id is still null, so no object is made twice.
// A null id is pushed as well: RunImportRebuild hands the result to JoinRebuiltParts beside the
// point lists, and dropping one here would shift every later pair.
host::ObjectIdList RebuildEachObject(const std::vector<host::StringList>& lists,
                                     const KindSwitches& switches, const KindRebuilds& rebuilds)
{
    host::ObjectIdList ids;
    ids.reserve(lists.size());
    for (const host::StringList& list : lists) {
        // Runs even for an object that no kind takes, so the progress follows the lists and not
        // the parts made.
        if (rebuilds.beforeEach)
            rebuilds.beforeEach();
        host::ObjectId id;
        if (switches.duct && rebuilds.duct)
            id = rebuilds.duct(list);
        if (id.IsNull() && switches.pipe && rebuilds.pipe)
            id = rebuilds.pipe(list);
        if (id.IsNull() && switches.equipment && rebuilds.equipment)
            id = rebuilds.equipment(list);
        ids.push_back(id);
    }
    return ids;
}

// Equal length is what lets RegisterCategoryCodes read codes[i] for each id. The null tests come
// first because the driver is called with null pointers when nothing was exploded.
bool CategoryStepRuns(const host::ObjectIdList* ids, const std::vector<std::wstring>* codes)
{
    return ids != nullptr && codes != nullptr && !ids->empty() && ids->size() == codes->size();
}

std::wstring ElapsedTimeLine(const ImportStartTime& start, const ImportStartTime& now)
{
    constexpr int kDay = 24 * 60 * 60;
    // Both times are turned into seconds since midnight. From 23:59:50 to 00:01:05 this gives 65 -
    // 86390 = -86325; adding a day makes it 75, printed as 0:1:15. Whole days in between cannot be
    // seen from the time of day.
    int seconds = (now.hour * 3600 + now.minute * 60 + now.second) -
                  (start.hour * 3600 + start.minute * 60 + start.second);
    if (seconds < 0)
        seconds += kDay;
    return host::Format(L"\nIFC ImportTime...%d:%d:%d", seconds / 3600, seconds / 60 % 60,
                        seconds % 60);
}

std::wstring RebuildCountLine(std::size_t rebuilt, std::size_t taken)
{
    if (taken == 0)
        return {};
    if (rebuilt == taken)
        return host::Format(L"\n%d IFC objects rebuilt as parts", static_cast<int>(rebuilt));
    return host::Format(L"\n%d of %d IFC objects rebuilt as parts; %d made no part",
                        static_cast<int>(rebuilt), static_cast<int>(taken),
                        static_cast<int>(taken - rebuilt));
}

void RunImportRebuild(const host::ObjectIdList* ids, const std::vector<std::wstring>* codes)
{
    using namespace rebuild_driver_detail;
    ImportState& lists = ImportLists();
    PrepareSelectionData();
    CProgressWnd progress(nullptr, L"IFC → Tarvo 進行状況");
    MoveToActiveViewCorner(progress);
    // Filled before the rebuild and in the order of rebuildList, so that entry i belongs to
    // rebuilt id i.
    std::vector<std::vector<host::Point3d>> pointLists;
    pointLists.reserve(lists.rebuildList.size());
    for (const host::StringList& list : lists.rebuildList)
        pointLists.push_back(ConnectionPointsOf(list));

    (void)progress.GoModal(L"Progress");
    // The last position is one less than the number of objects, 0 to 4 for five, and the maximum
    // keeps an empty list from giving -1.
    progress.SetRange(0, std::max(0, static_cast<int>(lists.rebuildList.size()) - 1), 1);
    progress.SetText(L"Tarvo 2D オブジェクトを作成中.....");
    // Both tables are declared outside the callbacks, which capture them by reference, so entries
    // carry over from one object to the next.
    PipeMaterialRows pipeTable;
    EquipmentCodeTable equipmentTable;
    KindRebuilds rebuilds;
    rebuilds.beforeEach = [&progress] {
        progress.StepIt();
        progress.PeekAndPump(false);  // a cancel does not stop the rebuild
    };
    rebuilds.duct = [](const host::StringList& list) { return RebuildDuctObject(list); };
    rebuilds.pipe = [&](const host::StringList& list) { return MakePipe(list, pipeTable); };
    rebuilds.equipment = [&](const host::StringList& list) {
        return PlaceEquipment(list, equipmentTable);
    };
    host::ObjectIdList rebuilt = RebuildEachObject(lists.rebuildList, ReadKindSwitches(), rebuilds);
    const auto made = static_cast<std::size_t>(std::count_if(
        rebuilt.begin(), rebuilt.end(), [](const host::ObjectId& id) { return !id.IsNull(); }));
    if (const std::wstring said = RebuildCountLine(made, lists.rebuildList.size()); !said.empty())
        host::PrintF(L"%s", said);

    // Has to come before the null ids are removed and the lists cleared, as it pairs points and
    // ids by position.
    JoinRebuiltParts(pointLists, rebuilt, &progress);
    lists.rebuildList.clear();
    pointLists.clear();
    // From here on only the ids matter, no longer their positions, so the objects that made no
    // part can go.
    rebuilt.erase(std::remove_if(rebuilt.begin(), rebuilt.end(),
                                 [](const host::ObjectId& id) { return id.IsNull(); }),
                  rebuilt.end());

    if (SelectionFilterOff())
        ViewDrawingExtents();
    HideRebuiltParts(rebuilt, progress);

    // Uses the table PlaceEquipment has been given during the rebuild, so it has to follow it.
    if (CategoryStepRuns(ids, codes)) {
        progress.SetText(L"機器を変換中.....");
        RegisterCategoryCodes(*ids, *codes, equipmentTable);
    }

    // With boxes waiting, the model step goes through TellModelView and MakeBoxSolids; the piece
    // models are made only when there are none and the main plug-in has KXAddinMakeModel.
    if (!lists.boxList.empty()) {
        progress.SetText(kMakingModels);
        TellModelView(rebuilt, &progress);
        if (host::Database* db = host::WorkingDatabase())
            (void)MakeBoxSolids(*db, &progress);
    } else if (MainPlugInExport<void*>("KXAddinMakeModel") != nullptr) {
        progress.SetText(kMakingModels);
        MakePieceModels(rebuilt, 2, true);
        (void)progress.StepIt();
    }

    if (SelectionFilterOff())
        if (const auto reset = MainPlugInExport<SelectionResetFn>("RADUvezReset"))
            (void)reset();

    // A start hour below 0 marks a start time that was not taken, and nothing is printed for it.
    if (ImportOption(L"IFCTIME") == L"ON" && lists.startTime && lists.startTime->hour >= 0)
        host::PrintF(L"%s", ElapsedTimeLine(*lists.startTime, NowOfDay()));
}

}  // namespace kxifc
