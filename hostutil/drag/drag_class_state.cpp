// The class-wide drag state, its static operations and the two message channels.
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_shared.h"
#include "hostutil/process_state.h"

#include "host/ui/framework.h"
#include "host/ui/message.h"

namespace hostutil::drag {

ClassState& Shared()
{
    static ClassState state;
    return state;
}

host::LResult SendNotify(host::MessageId msg, host::WParam wParam, dragdata& data)
{
    host::Window* window = Shared().notifyWindow;
    if (window == nullptr || window->Handle().IsNull())
        return 0;
    return host::Send(window->Handle(), msg, wParam, reinterpret_cast<host::LParam>(&data));
}

bool HasOwner(const CDrag& drag)
{
    return drag.m_pWnd != nullptr;
}

host::LResult SendOwner(const CDrag& drag, host::MessageId msg, host::WParam wParam, dragdata& data)
{
    if (drag.m_pWnd == nullptr || drag.m_pWnd->Handle().IsNull())
        return 0;
    return host::Send(drag.m_pWnd->Handle(), msg, wParam, reinterpret_cast<host::LParam>(&data));
}

void OwnerMove(CDrag& drag, host::WParam wParam)
{
    if (HasOwner(drag))
        SendOwner(drag, DRAGMSG_MOVE, wParam, drag.Data());
    else if (drag.m_moveFunc != nullptr)
        drag.m_moveFunc(&drag.Data());
}

void CallClass(DragVoidFunc func, dragdata& data)
{
    if (func != nullptr)
        func(&data);
}

}  // namespace hostutil::drag

using hostutil::drag::Shared;

int CDrag::GetDragState()
{
    return Shared().dragState;
}

void CDrag::InitObjID(host::ObjectId id, const host::Point3d& point, int state)
{
    Shared().initId = id;
    Shared().initPoint = point;
    Shared().initState = state;
}

void CDrag::GetInit(host::ObjectId* id, host::Point3d* point, int* state)
{
    if (id != nullptr)
        *id = Shared().initId;
    if (point != nullptr)
        *point = Shared().initPoint;
    if (state != nullptr)
        *state = Shared().initState;
}

void CDrag::scale(double value)
{
    Shared().scale = value;
}

double CDrag::scale()
{
    return Shared().scale;
}

void CDrag::notifyWnd(host::Window* window)
{
    Shared().notifyWindow = window;
}

host::Window* CDrag::notifyWnd()
{
    return Shared().notifyWindow;
}

void CDrag::notifyFunc(DragVoidFunc move, DragVoidFunc ok, DragVoidFunc cancel,
                       DragVoidFunc previous)
{
    Shared().moveFunc = move;
    Shared().okFunc = ok;
    Shared().cancelFunc = cancel;
    Shared().previousFunc = previous;
}

void CDrag::notify(void* pointer)
{
    Shared().notifyPointer = pointer;
}

void* CDrag::notify()
{
    return Shared().notifyPointer;
}

void CDrag::customObjFile(const wchar_t* path)
{
    Shared().customObjFile = path != nullptr ? path : L"";
}

const std::wstring& CDrag::customObjFile()
{
    return Shared().customObjFile;
}

const std::wstring& CDrag::LastTypedText()
{
    return Shared().lastTypedText;
}

void CDrag::AutoPickMode(int on)
{
    Shared().autoPickMode = on;
}

void CDrag::AddAuto(const host::Point3d& point, host::ObjectId id)
{
    Shared().autoPoints.push_back(point);
    Shared().autoIds.push_back(id);
}

const std::vector<host::Point3d>& CDrag::GetAutoPoints()
{
    return Shared().autoPoints;
}

const host::ObjectIdList& CDrag::GetAutoObjIDs()
{
    return Shared().autoIds;
}

void CDrag::ClearAuto()
{
    Shared().autoPoints.clear();
    Shared().autoIds.clear();
}

void CDrag::AddAutoPick(const host::Point3d& point, host::ObjectId id)
{
    Shared().autoPicks.emplace_back(point, id);
}

void CDrag::ClearAutoPicks()
{
    Shared().autoPicks.clear();
}

void CDrag::GetNotifyFunc(DragVoidFunc* move, DragVoidFunc* ok, DragVoidFunc* cancel,
                          DragVoidFunc* previous)
{
    if (move != nullptr)
        *move = Shared().moveFunc;
    if (ok != nullptr)
        *ok = Shared().okFunc;
    if (cancel != nullptr)
        *cancel = Shared().cancelFunc;
    if (previous != nullptr)
        *previous = Shared().previousFunc;
}

host::Document* CDrag::GetActiveDocument()
{
    return Shared().activeDocument;
}

// A palette button triggers keyword F of the running drag by typing it.
void CDrag::GoFreeFunc()
{
    (void)hostutil::SendCommandLine(L"F", false, false, true);
}

void CDrag::GoFreeFuncEx()
{
    (void)hostutil::SendCommandLine(L"F", false, false, true);
}

CDrag* CDrag::Running()
{
    return Shared().running;
}

host::Entity* CDrag::GetXDimension()
{
    return Shared().xDimension;
}

host::Entity* CDrag::GetYDimension()
{
    return Shared().yDimension;
}

void hostutil::state::ResetDragClassState()
{
    drag::DeleteReadoutDimensions();
    drag::Shared() = drag::ClassState{};
}
