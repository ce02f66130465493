/*
 * Searches the route of the row chosen in the session and shows it while the user looks at it.
 * FindRouteForSelectedRow reads the drawing and the session and returns a RowRoute; ShowRouteWhile
 * colours what that holds and runs a wait passed in by the caller. The command joins the two and
 * goes on to the display only when the result is not negative, so a refused search leaves the
 * drawing's look untouched.
 */
#include "AddIn/KXSetCableInfo/check/route_check.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/check/appearance_guard.h"
#include "AddIn/KXSetCableInfo/routes/cable_entities.h"
#include "AddIn/KXSetCableInfo/routes/route_graph.h"
#include "AddIn/KXSetCableInfo/routes/route_log.h"
#include "AddIn/KXSetCableInfo/ui/main_dialog.h"

#include "host/db/database.h"
#include "host/editor/prompts.h"
#include "host/ui/clock.h"

namespace cableinfo {

namespace {

// Shows the message and returns a default RowRoute, whose result of -1 keeps the caller from
// displaying it.
RowRoute Refused(unsigned message)
{
    ShowCableMessage(message);
    return {};
}

}  // namespace

RowRoute FindRouteForSelectedRow()
{
    CableSession& session = Session();
    const CableProject& project = session.project;
    if (!session.chosenRow || *session.chosenRow < 0 ||
        *session.chosenRow >= static_cast<int>(project.rows.size()))
        return Refused(text::kRowOutOfRange);
    const host::ObjectIdList entities = CollectCableEntities();
    if (entities.empty())
        return Refused(text::kNoElements);
    const CableRow& row = project.rows[*session.chosenRow];
    const std::vector<MarkedEntity> marks = ReadMarks(entities);
    const host::ObjectIdList from =
        FindEquipment(marks, row.fromMark, row.fromName, row.fromSubNo, project.facility);
    const host::ObjectIdList to =
        FindEquipment(marks, row.toMark, row.toName, row.toSubNo, project.facility);
    if (from.empty())
        return Refused(text::kNoFromEquipment);
    if (to.empty())
        return Refused(text::kNoToEquipment);
    // Both lists hold something by now, so this refuses a mark that fits two or more elements: the
    // search needs exactly one start and one end.
    if (from.size() != 1 || to.size() != 1)
        return Refused(text::kDuplicateEquipment);
    CableRouteGraph graph(entities);
    const int fromIndex = *graph.IndexOf(from.front());
    const int toIndex = *graph.IndexOf(to.front());
    int calls = 0;
    const std::uint32_t started = host::TickCount();
    CableRouteSearch search(graph, session.settings.shortestRoute, calls);
    const std::vector<int> path = search.Find(fromIndex, toIndex);
    // Taken before the log is written, so the logged time covers the search alone; the unsigned
    // difference stays right if the counter wraps once in between.
    const std::uint32_t elapsed = host::TickCount() - started;
    if (session.settings.outLog) {
        const host::Database* db = host::WorkingDatabase();
        (void)WriteCableLog(
            session.settings.projectRootFolder,
            {FormatRouteLogEntry(
                graph, {marks[fromIndex].mark, marks[toIndex].mark, path, elapsed, 0, calls},
                db != nullptr ? db->FileName() : L"")});
    }
    RowRoute found;
    found.from = from.front();
    found.to = to.front();
    // A path counts only when it ends at the target. One that stops elsewhere gives 1, and its
    // elements are still copied into route below, so callers must test result and not whether
    // route is empty.
    found.result = path.empty() || path.back() != toIndex ? 1 : 0;
    for (int element : path)
        found.route.push_back(graph.Element(element).id);
    return found;
}

void ShowRouteWhile(const RowRoute& found, const std::function<void()>& wait)
{
    CableSession& session = Session();
    const host::ObjectIdList shown =
        found.result == 0 ? found.route : host::ObjectIdList{found.from, found.to};
    // One guard for every way out of the wait: Enter, Esc, "戻す", an error or an exception.
    AppearanceGuard look;
    for (host::ObjectId element : shown)
        look.Highlight(element, session.settings.checkColor, session.settings.checkLineWeight);
    look.ShowLineWeights();
    // "確認" gives way to "戻す" for the wait, and comes back however it ends.
    struct CheckingFlag {
        // A reference to the session's own flag, so the change is seen outside this function
        // during the wait.
        bool& flag;
        explicit CheckingFlag(bool& f) : flag(f)
        {
            flag = true;
            ShowCheckRunning(true);
        }
        ~CheckingFlag()
        {
            flag = false;
            ShowCheckRunning(false);
        }
    } checking(session.checking);
    // Locals end in reverse order: the checking flag and the button are put back first, then the
    // looks. Both objects must therefore be declared before this call.
    wait();
}

void WaitForCheckEnd()
{
    host::PromptOptions options;
    options.prompt = CableText(text::kCheckPrompt);
    options.windowActions = true;
    // A picked point returns Normal and only asks again; its coordinates are not used.
    while (host::PromptPoint(options).status == host::Status::Normal) {
    }
}

void KX_ConfirtCable()
{
    // The chosen row belongs to the main dialog, so without an open dialog the command ends
    // silently.
    if (!Session().mainDialogOpen)
        return;
    const RowRoute found = FindRouteForSelectedRow();
    if (found.result >= 0)
        ShowRouteWhile(found, WaitForCheckEnd);
}

void KX_BackCable()
{
    // Nothing of its own: the cancellation it is sent with ends a waiting check.
}

}  // namespace cableinfo
