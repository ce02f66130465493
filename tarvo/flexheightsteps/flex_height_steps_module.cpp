// KxFlexHeightSteps.arx: a plug-in for trying the flexible-duct height and size changes on a
// drawn route before the route-edit menu rework ("Reworking a drawn route from the route-edit
// menu") calls them from its route search; that rework owns these commands and replaces them
// (the size change's other real caller is the add-in interface's KXAddinSizeChange). It binds the
// main plug-in's KxFlexDuct_ChangeHeight and KxFlexDuct_ChangeSize by name.
//  KXFLEXHEIGHTSTEP  asks for a straight flexible-duct piece and a new height; the route list is
//                    the fittings at the piece's ends followed by the piece, the other list the
//                    other pieces those fittings join. Prints the change's result.
//  KXFLEXSIZESTEP    asks for a straight flexible-duct piece and a new diameter; the route list
//                    is the fittings at the piece's first end, the piece, then the fittings at its
//                    other end (both ends reworked when there are any), the other list the other
//                    pieces those fittings join. Prints the change's result.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kGroup[] = L"KXFLEXHEIGHTSTEPS";
constexpr wchar_t kCommand[] = L"KXFLEXHEIGHTSTEP";
constexpr wchar_t kSizeCommand[] = L"KXFLEXSIZESTEP";
constexpr wchar_t kMainModule[] = L"Tarvo.arx";
constexpr int kPieceClass = 1;
constexpr int kSymbolClass = 2;
constexpr int kDuctRouteKind = 2;

using ChangeHeightFn = int(int, double, const host::ObjectIdList*,
                           const std::vector<host::Point3d>*, host::ObjectIdList*,
                           host::ObjectIdList*);
using ChangeSizeFn = int(int, double, const host::ObjectIdList*,
                         const std::vector<host::Point3d>*, host::ObjectIdList*,
                         host::ObjectIdList*, int);

void Say(const std::wstring& text, const wchar_t* command = kCommand)
{
    host::Print(std::wstring(command) + L": " + text);
}

std::vector<host::Point3d> PortsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

host::ObjectIdList ModelSpace(host::Database& db)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    return space ? space->EntityIds() : host::ObjectIdList{};
}

host::ObjectIdList MetAt(const host::ObjectIdList& candidates, host::ObjectId part,
                         const host::Point3d& point, int partClass)
{
    host::ObjectIdList met;
    (void)RootComn_GetConnectBlock7(candidates, part, point, met, nullptr, partClass,
                                    kDuctRouteKind);
    met.erase(std::remove(met.begin(), met.end(), host::ObjectId()), met.end());
    return met;
}

void AddOnce(host::ObjectIdList& list, host::ObjectId id)
{
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

void ChangeHeightStep()
{
    auto* change =
        host::FindLoadedExportAs<ChangeHeightFn*>(kMainModule, "KxFlexDuct_ChangeHeight");
    host::Database* db = host::WorkingDatabase();
    if (change == nullptr || db == nullptr) {
        Say(std::wstring(kMainModule) + L" with KxFlexDuct_ChangeHeight and a drawing are needed");
        return;
    }
    host::PromptOptions pickOptions;
    pickOptions.prompt = L"\nStraight flexible-duct piece: ";
    const auto pick = host::PickEntity(pickOptions);
    if (pick.status != host::Status::Normal)
        return;
    host::PromptOptions heightOptions;
    heightOptions.prompt = L"\nNew height: ";
    const auto height = host::PromptReal(heightOptions);
    if (height.status != host::Status::Normal)
        return;

    const host::ObjectId piece = pick.value.entity;
    const host::ObjectIdList all = ModelSpace(*db);
    host::ObjectIdList routeList;
    host::ObjectIdList otherList;
    for (const host::Point3d& end : PortsOf(piece)) {
        for (const host::ObjectId fitting : MetAt(all, piece, end, kSymbolClass)) {
            AddOnce(routeList, fitting);
            for (const host::Point3d& port : PortsOf(fitting))
                for (const host::ObjectId other : MetAt(all, fitting, port, kPieceClass))
                    if (other != piece)
                        AddOnce(otherList, other);
        }
    }
    if (PortsOf(piece).size() < 2) {
        Say(L"the picked object is no straight piece with two connection points");
        return;
    }
    routeList.push_back(piece);
    const host::ObjectIdList picked{piece};
    const std::vector<host::Point3d> points{pick.value.point};
    const int result = change(0, height.value, &picked, &points, &routeList, &otherList);
    Say(host::Format(L"%d parts in the route list, %d in the other list, result %d",
                     static_cast<int>(routeList.size()), static_cast<int>(otherList.size()),
                     result));
}

// The fittings at the connection point of the piece (in the drawing) and the other pieces they
// join.
void CollectEnd(const host::ObjectIdList& all, host::ObjectId piece, const host::Point3d& end,
                host::ObjectIdList& fittings, host::ObjectIdList& otherList)
{
    for (const host::ObjectId fitting : MetAt(all, piece, end, kSymbolClass)) {
        AddOnce(fittings, fitting);
        for (const host::Point3d& port : PortsOf(fitting))
            for (const host::ObjectId other : MetAt(all, fitting, port, kPieceClass))
                if (other != piece)
                    AddOnce(otherList, other);
    }
}

void ChangeSizeStep()
{
    auto* change = host::FindLoadedExportAs<ChangeSizeFn*>(kMainModule, "KxFlexDuct_ChangeSize");
    host::Database* db = host::WorkingDatabase();
    if (change == nullptr || db == nullptr) {
        Say(std::wstring(kMainModule) + L" with KxFlexDuct_ChangeSize and a drawing are needed",
            kSizeCommand);
        return;
    }
    host::PromptOptions pickOptions;
    pickOptions.prompt = L"\nStraight flexible-duct piece: ";
    const auto pick = host::PickEntity(pickOptions);
    if (pick.status != host::Status::Normal)
        return;
    host::PromptOptions sizeOptions;
    sizeOptions.prompt = L"\nNew diameter: ";
    const auto size = host::PromptReal(sizeOptions);
    if (size.status != host::Status::Normal)
        return;

    const host::ObjectId piece = pick.value.entity;
    const std::vector<host::Point3d> ends = PortsOf(piece);
    if (ends.size() < 2) {
        Say(L"the picked object is no straight piece with two connection points", kSizeCommand);
        return;
    }
    const host::ObjectIdList all = ModelSpace(*db);
    host::ObjectIdList routeList;
    host::ObjectIdList tail;
    host::ObjectIdList otherList;
    CollectEnd(all, piece, ends[0], routeList, otherList);
    CollectEnd(all, piece, ends[1], tail, otherList);
    routeList.push_back(piece);
    routeList.insert(routeList.end(), tail.begin(), tail.end());
    const host::ObjectIdList picked{piece};
    const std::vector<host::Point3d> points{pick.value.point};
    const int result = change(0, size.value, &picked, &points, &routeList, &otherList,
                              tail.empty() ? 0 : 1);
    Say(host::Format(L"%d parts in the route list, %d in the other list, result %d",
                     static_cast<int>(routeList.size()), static_cast<int>(otherList.size()),
                     result),
        kSizeCommand);
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(kGroup,
                                     {{kCommand, ChangeHeightStep}, {kSizeCommand, ChangeSizeStep}});
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
