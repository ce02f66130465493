/*
 * Finds the route of each cable row, stores its length in the row and marks the elements along it.
 * Entities, marks and graph are read first, and the graph index then serves as the common key for
 * the marks, the gathered values and the routes. The rows only gather values in memory; the
 * drawing is changed after the last row, because one element's items combine the values of all
 * cables through it.
 */
#include "AddIn/KXSetCableInfo/routes/set_cable_dist.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/routes/cable_entities.h"
#include "AddIn/KXSetCableInfo/routes/cable_items.h"
#include "AddIn/KXSetCableInfo/routes/route_graph.h"
#include "AddIn/KXSetCableInfo/routes/route_log.h"
#include "AddIn/KXSetCableInfo/ui/main_dialog.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/ui/clock.h"
#include "host/ui/pump.h"
#include "host/ui/status_progress.h"

#include <array>
#include <vector>

namespace cableinfo {

namespace {

using CableEntries = std::array<host::StringList, std::size(kRouteItemIds)>;

// The values a cable puts on each element of its route, in item order.
std::array<std::wstring, std::size(kRouteItemIds)> ValuesOf(const CableRow& row)
{
    // The order must match kRouteItemIds, as values and IDs are paired by position: wireSize goes
    // to CB03, cableNo to CB08, toSubNo to CB10.
    return {row.wireSize, row.fromMark, row.fromName,  row.toMark,
            row.toName,   row.cableNo,  row.fromSubNo, row.toSubNo};
}

// Every element loses its old cable items and gets what this run gathered for it; an element is
// written only when its record changes.
void WriteGatheredItems(CableRouteGraph& graph, const std::vector<CableEntries>& gathered)
{
    // Goes over the whole graph, not just the routes, so elements that no cable passes any more
    // lose their old items.
    for (std::size_t i = 0; i < graph.Size(); ++i) {
        RouteElement& element = graph.Element(static_cast<int>(i));
        host::StringList items = element.items;
        bool changed = RemoveCableItems(items, kRouteItemIds);
        // A cable adds to all eight lists at once, so the first list tells whether any cable came
        // through. Two cables with sizes A and B give "CB03|A,B|1|1|99|1|", and the same place in
        // each item belongs to the same cable.
        if (!gathered[i][0].empty()) {
            for (std::size_t k = 0; k < std::size(kRouteItemIds); ++k)
                SetCableItem(items, kRouteItemIds[k], host::Join(gathered[i][k], L","), 1, 1,
                             false);
            changed = true;
        }
        // The element takes over the new list only after a successful write, so it keeps matching
        // the entity's record.
        if (changed && WriteAttributeList(element.id, items) == 0)
            element.items = std::move(items);
    }
}

std::wstring DrawingPath()
{
    const host::Database* db = host::WorkingDatabase();
    return db != nullptr ? db->FileName() : std::wstring{};
}

}  // namespace

CableDistRun SetCableDistances(CableProject& project, const CableInfoSettings& settings)
{
    CableDistRun run;
    const host::ObjectIdList entities = CollectCableEntities();
    const std::vector<MarkedEntity> marks = ReadMarks(entities);
    CableRouteGraph graph(entities);
    std::vector<CableEntries> gathered(graph.Size());
    std::vector<std::wstring> logEntries;
    std::uint32_t cumulativeMs = 0;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(CableText(text::kSetting), 0, static_cast<int>(project.rows.size()));
    for (std::size_t r = 0; r < project.rows.size(); ++r) {
        (void)meter.SetPosition(static_cast<int>(r));
        (void)host::PumpOne();
        CableRow& row = project.rows[r];
        const host::ObjectIdList from =
            FindEquipment(marks, row.fromMark, row.fromName, row.fromSubNo, project.facility);
        const host::ObjectIdList to =
            FindEquipment(marks, row.toMark, row.toName, row.toSubNo, project.facility);
        // A missing or ambiguous end skips the row, which keeps whatever length it had and gets no
        // log entry.
        if (from.size() != 1 || to.size() != 1)
            continue;
        // Both ids come from marks, read from the same entities as the graph; the unchecked
        // dereferences below depend on that.
        const auto fromIndex = graph.IndexOf(from.front());
        const auto toIndex = graph.IndexOf(to.front());
        const std::uint32_t started = host::TickCount();
        // The search counts into run.calls directly, so a log entry shows the calls made up to
        // that cable, not its own alone.
        CableRouteSearch search(graph, settings.shortestRoute, run.calls);
        const std::vector<int> path = search.Find(*fromIndex, *toIndex);
        // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 ms.
        const std::uint32_t elapsed = host::TickCount() - started;
        cumulativeMs += elapsed;
        // Logged before the test for an empty path, so searches without a route appear as well.
        // Indexing marks by graph index needs one mark entry per entity, in the same order.
        if (settings.outLog)
            logEntries.push_back(FormatRouteLogEntry(graph,
                                                     {marks[*fromIndex].mark, marks[*toIndex].mark,
                                                      path, elapsed, cumulativeMs, run.calls},
                                                     DrawingPath()));
        if (path.empty())
            continue;
        const auto values = ValuesOf(row);
        for (int element : path)
            for (std::size_t k = 0; k < values.size(); ++k)
                gathered[element][k].push_back(values[k]);
        // Millimetres to metres: 4000 becomes 4.0.
        row.length = graph.PathLengthMm(path) / 1000.0;
        row.hasLength = true;
        ++run.routed;
    }
    WriteGatheredItems(graph, gathered);
    if (settings.outLog)
        (void)WriteCableLog(settings.projectRootFolder, logEntries);
    (void)meter.Restore();
    return run;
}

void KX_SetCableDist()
{
    // Without the open main dialog the command ends silently, with no message.
    CableSession& session = Session();
    if (!session.mainDialogOpen)
        return;
    (void)SetCableDistances(session.project, session.settings);
    // The dialog object can exist without a window, so both are tested before the rows are shown
    // again with their new lengths.
    if (MainDlg* dialog = MainDialog(); dialog != nullptr && dialog->Handle().Exists())
        dialog->FillRows();
    ShowCableMessage(text::kSetDone, true);
}

}  // namespace cableinfo
