// The drag callback list of the pipe route engine.
#include "tarvo/pipe/engine/drag_callbacks.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

PipeDragCallback& RouteDrawingCallback()
{
    static PipeDragCallback callback = nullptr;
    return callback;
}

// Answers nothing (an empty list) until the route drawing engine registers.
const tarvo::StandInDeclaration kDragStartRegistry{
    tarvo::StandInKind::Registry, "PipeComn_DragStart", tarvo::owner::kPipeDrawing,
    [] { return RouteDrawingCallback() != nullptr; }};

}  // namespace

std::vector<PipeDragCallback>& PipeDragCallbackList()
{
    static std::vector<PipeDragCallback> list;
    return list;
}

void PipeComn_RegisterDragCallback()
{
    PipeDragCallbackList().clear();
    if (RouteDrawingCallback() != nullptr)
        PipeDragCallbackList().push_back(RouteDrawingCallback());
}

namespace tarvo::pipe {

void SetRouteDrawingCallback(PipeDragCallback callback)
{
    RouteDrawingCallback() = callback;
}

PipeDragCallback RegisteredRouteDrawingCallback()
{
    return RouteDrawingCallback();
}

}  // namespace tarvo::pipe
