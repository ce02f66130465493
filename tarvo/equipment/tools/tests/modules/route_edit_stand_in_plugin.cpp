// Tarvo.arx as it loads, with the route move KX_REJOB1 taken by a test stand-in, so that the
// equal-spacing chain runs in hostcad on pipes: the real route move takes the chain's pipe pieces
// across but does not yet rebuild them standing between their new ends (owner::kRouteEditAccept).
// The stand-in takes the point sent right behind its name and moves the preset piece sideways
// until it runs through it, as the route move leaves a piece it moved. After
// KXTEST_REJOB1_CANCELS it is cancelled at its point instead, as a user's Esc in the route edit.
// KXTEST_CHAIN_STATE prints "KXTEST_CHAIN_STATE <watchers> <undo group depth>": the command
// watchers attached to the editor and the drawing's open undo groups.
#include "tarvo/app/command_table.h"
#include "tarvo/app/entry.h"
#include "tarvo/routeedit/route_edit_preset.h"

#include "hostutil/command_state.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_REJOB";
bool g_cancels = false;

// The preset piece moved across its own direction so that its axis passes through the point.
bool MovePresetPieceThrough(const host::Point3d& point)
{
    const auto& preset = tarvo::routeedit::RouteEditPreset();
    std::vector<host::Point3d> ends;
    host::ObjectId id = preset.object;
    if (KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr) != 0 || ends.size() < 2)
        return false;
    host::Vector3d along = ends[1] - ends[0];
    if (along.Length() == 0)
        return false;
    along = along / along.Length();
    const host::Vector3d off = point - ends[1];
    const host::Vector3d across = off - along * off.DotProduct(along);
    auto piece = host::OpenForWrite<host::BlockReference>(preset.object);
    return piece && piece->SetPosition(piece->Position() + across) == host::Status::Ok;
}

void RunRouteEditStandIn()
{
    // The point is sent right behind the command's name. hostcad hands text sent to a drawing
    // to its command prompt and to drags, not to the prompts of a running command, so the
    // stand-in takes it here as the CAD's command line hands it to the running command.
    if (host::Document* document = host::DocumentManager::Get().Current())
        if (auto sent = host::TakeSentText(*document))
            host::PushInputFront(std::move(*sent));
    const auto answer = host::PromptPoint({.prompt = L"Point: "});
    auto& preset = tarvo::routeedit::RouteEditPreset();
    const bool presetGiven = preset.mode != 0 && !preset.object.IsNull();
    preset.mode = 0;
    if (answer.status != host::Status::Normal)
        return;
    if (g_cancels || !presetGiven || !MovePresetPieceThrough(answer.value))
        host::MarkCommandCancelled();
}

void PrintChainState()
{
    int watchers = 0;
    host::detail::ForEachEditorReactor([&](host::EditorReactor& reactor) {
        if (dynamic_cast<CCommState*>(&reactor) != nullptr)
            ++watchers;
    });
    host::Document* document = host::DocumentManager::Get().Current();
    const int depth = document != nullptr ? host::UndoGroupDepth(document->GetDatabase()) : -1;
    host::Print(host::Format(L"KXTEST_CHAIN_STATE %d %d", watchers, depth));
}

class RouteEditStandInApp : public tarvo::TarvoApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        const host::EntryResult result = TarvoApp::OnInit(appId);
        if (result != host::EntryResult::Ok)
            return result;
        auto& commands = host::CommandStack::Get();
        (void)commands.Remove(tarvo::kCommandGroup, L"KX_REJOB1");
        const bool added =
            commands.Add(kTestGroup, L"KX_REJOB1", L"KX_REJOB1", host::CommandFlags::Modal,
                         &RunRouteEditStandIn) == host::Status::Ok &&
            commands.Add(kTestGroup, L"KXTEST_REJOB1_CANCELS", L"KXTEST_REJOB1_CANCELS",
                         host::CommandFlags::Modal, [] { g_cancels = true; }) ==
                host::Status::Ok &&
            commands.Add(kTestGroup, L"KXTEST_CHAIN_STATE", L"KXTEST_CHAIN_STATE",
                         host::CommandFlags::Modal, &PrintChainState) == host::Status::Ok;
        return added ? result : host::EntryResult::Error;
    }
    host::EntryResult OnUnload(void* appId) override
    {
        (void)host::CommandStack::Get().RemoveGroup(kTestGroup);
        return TarvoApp::OnUnload(appId);
    }
};

RouteEditStandInApp& App()
{
    static RouteEditStandInApp app;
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
