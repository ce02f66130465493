// The flexible-pipe palette as the report window of the route drag: each notification handed to
// the route engine's callback list, the entities the drag may locate, the undo keyword and the
// height pick; a finished route is grouped and, with 経路継続 "ON", followed by the next one.
#include "tarvo/flexduct/pipe/kpipe_view.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/pipe/kpipe_route_engine.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/ui/message.h"

#include <vector>

namespace {

constexpr int kKPipeFinished = 1;
constexpr int kKPipeEnterWithoutPoint = -1;

// Only equipment and pipe parts (KX_LINK kind "0" or "1") are located while a pipe is drawn.
bool KPipeLocatable(const dragdata* drag)
{
    if (drag == nullptr)
        return false;
    host::StringList link;
    if (hostutil::ReadXDataStrings(drag->locate.id, kxcomn::kLinkApp, link) !=
            hostutil::XDataRead::Found ||
        link.empty())
        return false;
    const std::wstring& record = link.front();
    return record.starts_with(L"0|") || record.starts_with(L"1|") || record == L"0" ||
           record == L"1";
}

}  // namespace

bool CKPipeView::OnDragMessage(host::Message& m, host::LResult& result)
{
    auto* drag = reinterpret_cast<dragdata*>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE: {
            if (drag != nullptr && drag->drag != nullptr) {
                m_pDrag = drag->drag;
                drag->drag->SetLocate(1, 0, nullptr, nullptr);
            }
            // The list may change while it is walked: a copy is walked.
            const std::vector<KPipeRouteCallback> callbacks = KPipeCore_RouteCallbacks();
            for (const KPipeRouteCallback callback : callbacks)
                if (callback(drag, m_drawnPieces, *this, 0) == 0)
                    break;
            result = 1;
            return true;
        }
        case DRAGMSG_CANCEL:
            FinishRoute();
            result = 0;
            return true;
        case DRAGMSG_ACCEPT: {
            // Enter without a point finishes the route; otherwise the callbacks take the point
            // in list order: 0 handled, 1 the route is finished, anything else the next one.
            bool finished = drag == nullptr || drag->status == kKPipeEnterWithoutPoint;
            if (!finished) {
                const std::vector<KPipeRouteCallback> callbacks = KPipeCore_RouteCallbacks();
                for (const KPipeRouteCallback callback : callbacks) {
                    const int answer = callback(drag, m_drawnPieces, *this, 1);
                    finished = answer == kKPipeFinished;
                    if (answer == 0 || finished)
                        break;
                }
                if (!finished) {
                    result = 1;
                    return true;
                }
            }
            FinishRoute();
            if (host::CompareCaseless(tarvo::ReadOption(L"経路継続"), L"ON") == 0)
                (void)ApiComn_sendCommand(L"KX_MAKE_KPIPE", false, true, false);
            result = 0;
            return true;
        }
        case DRAGMSG_LOCATE:
            result = KPipeLocatable(drag) ? 0 : 1;
            return true;
        case DRAGMSG_FOCUS:
            ReadControls();
            result = 0;
            return true;
        case DRAGMSG_UNDO:
            KPipeCore_UndoLastStep(drag, *this);
            result = 1;
            return true;
        case DRAGMSG_FREE:
            PickHeight();
            result = 0;
            return true;
        default:
            return false;
    }
}
