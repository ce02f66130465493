// The main loop of a drag: one host jig drag per pass, then the point step (initial object,
// automatic points, picking, the accept exchange) or the keyword step.
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/drag/drag_shared.h"
#include "hostutil/module.h"
#include "hostutil/tooltip_window.h"
#include "hostutil/window_hook.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/ui/framework.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/message_filters.h"
#include "host/ui/messages.h"

#include <optional>

using hostutil::drag::CallClass;
using hostutil::drag::HasOwner;
using hostutil::drag::SendNotify;
using hostutil::drag::SendOwner;
using hostutil::drag::Shared;

namespace {

// Every window message the pump takes out while a drag runs: the owner and the window-message
// callback see it with the document whose view it is addressed to. It always goes on.
void WatchWindowMessage(const host::Message& message)
{
    CDrag* drag = Shared().running;
    if (drag == nullptr)
        return;
    dragdata& d = drag->Data();
    host::Message copy = message;
    d.message = &copy;
    d.messageDocument = nullptr;
    for (host::Document* doc : host::DocumentManager::Get().All())
        if (doc->ViewHandle() == message.window) {
            d.messageDocument = doc;
            break;
        }
    SendOwner(*drag, DRAGMSG_WINMSG, 0, d);
    if (drag->m_winmsgFunc != nullptr)
        drag->m_winmsgFunc(&d);
    d.message = nullptr;
}

// Puts back, on every way out of the loop, what the loop changed for itself: the coordinate
// system and viewport, and the running drag.
class LoopScope {
public:
    explicit LoopScope(CDrag& drag)
    {
        if ((drag.m_dragMode & 0x1) == 0) {
            const host::Matrix3d ucs = host::CurrentUcs();
            host::Point3d origin;
            host::Vector3d x, y, z;
            ucs.CoordSystem(origin, x, y, z);
            if (!x.IsEqualTo(host::Vector3d::kXAxis) || !y.IsEqualTo(host::Vector3d::kYAxis)) {
                auto cvport = host::GetVar(L"CVPORT");
                if (cvport)
                    m_cvport = host::GetVarInt(L"CVPORT");
                m_ucs = ucs;
                (void)host::SetCurrentUcs(host::Matrix3d());
            }
        }
        m_filtered = host::AddWindowMessageFilter(&WatchWindowMessage) == host::Status::Ok;
        Shared().running = &drag;
    }
    ~LoopScope()
    {
        if (m_filtered)
            (void)host::RemoveWindowMessageFilter(&WatchWindowMessage);
        Shared().running = nullptr;
        if (m_ucs) {
            if (m_cvport && *m_cvport != 0)
                (void)host::SetVarInt(L"CVPORT", *m_cvport);
            (void)host::SetCurrentUcs(*m_ucs);
        }
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    bool m_filtered = false;
    std::optional<host::Matrix3d> m_ucs;
    std::optional<int> m_cvport;
};

// Commands off while an owner handles a keyword, so it cannot queue one into the drag; back on
// on every way out.
class CommandsOff {
public:
    CommandsOff() { hostutil::EnableCommands(false); }
    ~CommandsOff() { hostutil::EnableCommands(true); }
    CommandsOff(const CommandsOff&) = delete;
    CommandsOff& operator=(const CommandsOff&) = delete;
};

// Document activation off while a keyword is handled, when the drag has not locked it already.
class ActivationOff {
public:
    explicit ActivationOff(const CDrag& drag)
    {
        auto& docs = host::DocumentManager::Get();
        if (drag.m_lockActivation == 0 && docs.IsActivationEnabled())
            m_disabled = docs.DisableActivation() == host::Status::Ok;
    }
    ~ActivationOff()
    {
        if (m_disabled)
            (void)host::DocumentManager::Get().EnableActivation();
    }
    ActivationOff(const ActivationOff&) = delete;
    ActivationOff& operator=(const ActivationOff&) = delete;

private:
    bool m_disabled = false;
};

// A cancel the drag would survive ends it instead when nobody is left to answer: an empty input
// queue answers every prompt with cancel, and the drag would go round for ever.
bool NobodyToAnswer()
{
    return host::InputQueue::Get().IsEmpty();
}

}  // namespace

int CDrag::Draging()
{
    dragdata& d = Data();
    LoopScope scope(*this);
    if (m_pDispFont && m_pToolTip != nullptr)
        host::Send(m_pToolTip->Handle(), host::msg::kSetFont,
                   reinterpret_cast<host::WParam>(&*m_pDispFont), 1);
    Shared().dragState = 1;
    for (;;) {
        SetPrompt(BuildPrompt());
        SetKeywords(BuildKeywords());
        SetInputControls(0xE2u | (m_accepted != 0 ? 0x1u : 0u));
        SetCursorKind(d.cursorType);
        host::DragStatus status = host::DragStatus::Normal;
        if (Shared().initId.IsNull())
            status = Run();
        d.status = static_cast<int>(status);
        const int s = d.status;

        if (d.cursorType == -1 && s != -3) {
            if (s == -4) {
                int reply = 1;
                if (HasOwner(*this))
                    reply = static_cast<int>(SendOwner(*this, DRAGMSG_CANCEL, 0, d));
                else if (m_cancelFunc != nullptr)
                    reply = m_cancelFunc(&d);
                if (reply == 0)
                    return 0;
                if (NobodyToAnswer())
                    return -1;
            }
            continue;
        }
        if (m_pToolTip != nullptr)
            m_pToolTip->TrackActivate(false, &m_toolInfo);
        bool endLoop = false;
        int result = 0;
        if (s == -3 || s == -1 || s == 0) {
            result = PointStep(status, endLoop);
        } else if (s == -4) {
            int reply = 0;
            if (HasOwner(*this))
                reply = static_cast<int>(SendOwner(*this, DRAGMSG_CANCEL, 0, d));
            else if (m_cancelFunc != nullptr)
                reply = m_cancelFunc(&d);
            SendNotify(DRAGMSG_CANCEL, 0, d);
            CallClass(Shared().cancelFunc, d);
            if (reply == 0 || d.cursorType != 8 || NobodyToAnswer())
                return -1;
            continue;
        } else {
            result = KeywordStep(s, endLoop);
        }
        if (endLoop)
            return result;
    }
}

int CDrag::PointStep(host::DragStatus status, bool& endLoop)
{
    dragdata& d = Data();
    if (ConsumeInitialObject())
        return 0;
    bool nextPass = false;
    const bool autoWithObject = ConsumeAutomaticPoint(nextPass);
    if (nextPass)
        return 0;
    if (!autoWithObject && PickAtAcceptedPoint(nextPass) && nextPass)
        return 0;
    (void)status;

    // The accept exchange.
    d.terminate = 0;
    CallClass(Shared().previousFunc, d);
    if (Shared().notifyWindow != nullptr && SendNotify(DRAGMSG_ACCEPT, 0, d) == -1)
        return 0;
    int reply = 0;
    if (HasOwner(*this))
        reply = static_cast<int>(SendOwner(*this, DRAGMSG_ACCEPT, 0, d));
    else if (m_acceptFunc != nullptr)
        reply = m_acceptFunc(&d);
    SendNotify(DRAGMSG_ACCEPT, 1, d);
    CallClass(Shared().okFunc, d);
    if (reply == 0) {
        endLoop = true;
        return 0;
    }
    if (reply == -1)
        return 0;
    ++Shared().dragState;
    (void)host::SetVarPoint(L"LASTPOINT", d.point);
    m_accepted = 1;
    if (m_lockOn != 0) {
        m_basePoint = d.point;
        if (m_distContinue != 0)
            m_hasBasePoint = 1;
    }
    m_lockKind = 0;
    return 0;
}

int CDrag::KeywordStep(int status, bool& endLoop)
{
    dragdata& d = Data();
    bool known = false;
    for (int k : m_keywords)
        known = known || k == status;
    if (!known)
        return 0;
    ActivationOff activation(*this);
    if (status >= 2 && status <= 8) {
        HandleLockKeyword(status);
        return 0;
    }
    if (status == 9 || status == 10) {
        CommandsOff commands;
        const host::MessageId msg = status == 9 ? DRAGMSG_UNDO : DRAGMSG_FREE;
        const DragVoidFunc func = status == 9 ? m_undoFunc : m_freeFunc;
        if (HasOwner(*this))
            SendOwner(*this, msg, 0, d);
        else if (func != nullptr)
            func(&d);
        return 0;
    }
    const int index = status - 11;
    if (index < 0 || index >= static_cast<int>(m_options.size()))
        return 0;
    const int dragState = Shared().dragState;
    int reply = 0;
    {
        CommandsOff commands;
        d.optionKeyword = m_options[index].keyword;
        if (HasOwner(*this))
            reply = static_cast<int>(SendOwner(*this, DRAGMSG_OPTION, 0, d));
        else if (m_optionFunc != nullptr)
            reply = m_optionFunc(&d);
        m_ownerOptionReply = reply;  // for a notify window that leaves the keyword to the owner
        if (Shared().notifyWindow != nullptr)
            reply = static_cast<int>(SendNotify(DRAGMSG_OPTION, 0, d));
    }
    if (reply == 0) {
        endLoop = true;
        return 0;
    }
    if (Shared().toolTip == nullptr) {
        // A nested drag ran from the handler and tore the shared state down: arm it again.
        locateClear();
        (void)host::SetVarPoint(L"LASTPOINT", d.point);
        ArmShared(true);
        (void)hostutil::WriteVariable(L"SHORTCUTMENU", host::Value(std::int16_t{7}));
        if (m_subclass && m_pWnd != nullptr) {
            const host::WindowHandle view = hostutil::drag::DrawingView();
            if (CSubClassAcad::GetHookData().watched != m_pWnd->Handle())
                CSubClassAcad::Install(hostutil::LibraryModule(), m_pWnd, view);
        }
        hostutil::drag::CreateReadoutDimensions();
        Shared().running = this;
        Shared().dragState = dragState;
    }
    return 0;
}
