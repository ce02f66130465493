// DragFollowerProbe.arx: a follower of the plug-in's drags for the tests of the drag palette
// exports, in the place the 3D editing add-in takes (the window every drag notifies). After each
// point and each accepted step the owner handled it reads the palette that owns the drag through
// the exports, bound by name in Tarvo.arx as an add-in binds them, and prints one line:
//   FOLLOWER <point|step> bound <0|1> parts <n> height <h> state <s> cursor <c> zero <z>
//            pending <p>
// It changes nothing of the drag: keywords and picks keep the owner's answers. Like any add-in
// it includes no header of the plug-in: the export types are written here as the interface
// declares them.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"
#include "host/ui/framework.h"

#include <memory>

namespace {

using PartsFn = int (*)(const host::Window*, host::ObjectIdList*) noexcept;
using NumberFn = int (*)(const host::Window*, int, double*) noexcept;

constexpr wchar_t kMainModule[] = L"Tarvo.arx";
// The field numbers of the interface.
constexpr int kHeight = 14;
constexpr int kPlacementPending = 17;
constexpr int kDrawingState = 19;
constexpr int kCursorStart = 20;
constexpr int kZeroHeight = 21;

class Follower final : public host::Window {
public:
    Follower() { Create({.text = L"drag follower", .style = host::style::kPopup}); }

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.lParam == 0 || m.id < DRAGMSG_MOVE || m.id > DRAGMSG_SAMPLE)
            return Default(m);
        auto& data = *reinterpret_cast<dragdata*>(m.lParam);
        switch (m.id) {
        case DRAGMSG_LOCATE: return static_cast<host::LResult>(m.wParam);
        case DRAGMSG_OPTION: return data.drag != nullptr ? data.drag->OwnerOptionReply() : 1;
        case DRAGMSG_DRAW:
        case DRAGMSG_SAMPLE: return 0;
        case DRAGMSG_ACCEPT:
            if (m.wParam == 1)
                Report(L"step", data);
            return 1;
        case DRAGMSG_MOVE:
            if (m.wParam == 1)
                Report(L"point", data);
            return 1;
        default: return 1;
        }
    }

private:
    static void Report(const wchar_t* what, const dragdata& data)
    {
        const host::Window* owner = data.drag != nullptr ? data.drag->GetWnd() : nullptr;
        const auto parts = host::FindLoadedExportAs<PartsFn>(kMainModule, "KxDragPalette_Parts");
        const auto number = host::FindLoadedExportAs<NumberFn>(kMainModule, "KxDragPalette_Number");
        host::ObjectIdList drawn;
        const bool bound = parts != nullptr && number != nullptr && parts(owner, &drawn) == 1;
        const auto field = [&](int id) {
            double value = -1.0;
            return bound && number(owner, id, &value) == 1 ? value : -1.0;
        };
        host::Print(host::Format(
            L"\nFOLLOWER %s bound %d parts %d height %g state %g cursor %g zero %g pending %g\n",
            what, bound ? 1 : 0, static_cast<int>(drawn.size()), field(kHeight),
            field(kDrawingState), field(kCursorStart), field(kZeroHeight),
            field(kPlacementPending)));
    }
};

// Made at the load and the window every drag notifies until the unload.
class FollowerApp final : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* /*appId*/) override
    {
        m_follower = std::make_unique<Follower>();
        CDrag::notifyWnd(m_follower.get());
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void* /*appId*/) override
    {
        if (CDrag::notifyWnd() == m_follower.get())
            CDrag::notifyWnd(nullptr);
        m_follower.reset();
        return host::EntryResult::Ok;
    }

private:
    std::unique_ptr<Follower> m_follower;
};

FollowerApp& App()
{
    static FollowerApp app;
    return app;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
}
