/*
 * Keeps the project and floor records in the extended data of the drawing's frame and passes the
 * current project on to the main plug-in. Every operation on the frame selects it anew, so no
 * object id is kept between calls. Reading and refreshing go through PrjStamp_FindFrame and end
 * quietly when there is not exactly one frame, while PrjStamp_Set makes the same tests itself to
 * print a message for each case. The text it writes is what PrjStamp_GetProject returns later and
 * what FirstField takes the name from.
 */
#include "AddIn/KXProject/project/project_stamp.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <optional>

namespace kxproject {

namespace {

// The frames the all-drawing selection finds; nullopt when the selection fails (none at all).
std::optional<host::ObjectIdList> SelectFrames()
{
    // Group code 0 asks for block references, -3 opens the extended data part of the filter and
    // 1001 names the application whose data they must carry; "X" searches the whole drawing.
    const host::CodedList filter{
        {0, std::wstring(L"INSERT")}, {-3, {}}, {1001, std::wstring(kFrameApp)}};
    auto set = host::SelectionSet::Select(L"X", &filter);
    if (!set)
        return std::nullopt;
    return set->Ids();
}

void TellMain(const std::wstring& project)
{
    if (auto set = kxaddin::MainExportAs<kxaddin::exports::SetProjectFn>(L"KXAddinSetProject"))
        set(project.c_str());
}

void Print(unsigned id)
{
    host::PrintF(L"%s", ProjectText(id));
}

std::wstring FirstField(const std::wstring& text)
{
    // Without a bar, find gives npos and the whole text is the name: "A|0|0" and "A" both give
    // "A".
    return text.substr(0, text.find(L'|'));
}

}  // namespace

bool PrjStamp_FindFrame(host::ObjectId& frame)
{
    const auto frames = SelectFrames();
    if (!frames || frames->size() != 1 || frames->front().IsNull())
        return false;
    frame = frames->front();
    return true;
}

bool PrjStamp_GetProject(std::wstring& project)
{
    host::ObjectId frame;
    host::StringList record;
    if (!PrjStamp_FindFrame(frame) || !kxaddin::ReadXDataStrings(frame, kProjectApp, record) ||
        record.empty())
        return false;
    project = record.front();
    return true;
}

void PrjStamp_Set(const std::wstring& project, int first, int second)
{
    const auto frames = SelectFrames();
    if (!frames) {
        Print(text::kNoFrame);
        return;
    }
    if (frames->size() != 1) {
        host::PrintF(ProjectText(text::kFrameCount), static_cast<int>(frames->size()));
        return;
    }
    const host::ObjectId frame = frames->front();
    if (frame.IsNull()) {
        Print(text::kNoObjectId);
        return;
    }
    if (project.empty()) {
        (void)PrjStamp_RemoveXData(frame, kProjectApp);
        Print(text::kReleased);
        TellMain(L"");
        return;
    }
    // The name must hold no bar, because FirstField cuts at the first one.
    const std::wstring element = host::Format(L"%s|%d|%d", project, first, second);
    if (!kxaddin::WriteXDataStrings(frame, {element}, kProjectApp)) {
        Print(text::kNotSet);
        return;
    }
    Print(text::kSet);
    // Reached only after a successful write, so the main plug-in is not told of a project the
    // frame does not carry.
    TellMain(element);
}

void PrjStamp_NotifyMain(const std::wstring& name)
{
    std::wstring project;
    if (PrjStamp_GetProject(project) && FirstField(project) == name)
        TellMain(name);
}

void PrjStamp_RefreshFloor(const std::wstring& projectFile, const ProjectRows& floors)
{
    host::ObjectId frame;
    host::StringList project, floor;
    // The owner is checked before the floor, since another project may have a floor of the same
    // name with a different level.
    if (!PrjStamp_FindFrame(frame) || !kxaddin::ReadXDataStrings(frame, kProjectApp, project) ||
        project.empty() ||
        FirstField(project.front()) != ProjectNameOfFile(projectFile, CurrentVariant()))
        return;
    if (!kxaddin::ReadXDataStrings(frame, kFloorApp, floor) || floor.empty())
        return;
    const std::wstring& name = floor[0];
    // A record holding only the floor's name counts as level 0.
    const int level = floor.size() > 1 ? host::WtoI(floor[1]) : 0;
    for (const ProjectRow& row : floors) {
        if (row.empty() || row[0] != name)
            continue;
        const std::wstring elev = row.size() > 1 ? row[1] : std::wstring();
        // Levels are compared as numbers, so a mere difference in spelling causes no write. With
        // {"1F", "0"} on the frame and the row "1F", "3000", "2800", 3000 differs from 0 and
        // {"1F", "3000"} is written.
        if (host::WtoI(elev) != level)
            (void)kxaddin::WriteXDataStrings(frame, {name, elev}, kFloorApp);
        // The first row of that name decides, even if a later one repeats it; the message below is
        // reached only when no row matched.
        return;
    }
    (void)host::ShowMessageBox({}, ProjectText(text::kFloorMissing),
                               ProjectText(text::kMenuCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

bool PrjStamp_RemoveXData(host::ObjectId entity, const std::wstring& app)
{
    // An empty list of strings stands for removal.
    return kxaddin::WriteXDataStrings(entity, {}, app);
}

}  // namespace kxproject
