// The conduit route engine's module-wide state: the call-back list, the pending piece, the
// current route group and the display factor.
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_engine_rules.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/line.h"

#include <algorithm>

namespace tarvo::rack::conduit {
namespace {

// The member defaults are the state at load, which ResetDenroEngine restores by assigning a fresh
// object. The call-back list is empty until DenroEngineSetup fills it.
struct DenroEngineState {
    std::vector<DenroCallback> callbacks;
    host::ObjectId pendingPiece;
    host::ObjectId currentGroup;
    double displayFactor = 1.0;
};

DenroEngineState& DenroState()
{
    // Built on first use, so the state does not depend on the order in which other static objects
    // are initialised.
    static DenroEngineState state;  // main thread only
    return state;
}

}  // namespace

std::vector<DenroCallback>& DenroCallbacks()
{
    return DenroState().callbacks;
}

void DenroEngineSetup()
{
    DenroEngineState& state = DenroState();
    // The whole list is replaced, so running the setup again leaves one entry and drops call-backs
    // added in between.
    state.callbacks.assign(1, &DenroFirstPoint);
    double scale = 1.0;
    // A failed read or a scale that is not positive counts as scale 1, which gives a display
    // factor of 0.01, not the 1.0 held before the setup.
    if (KxComn_GetScale(&scale) != 0 || scale <= 0)
        scale = 1.0;
    state.displayFactor = DenroDisplayFactor(scale);
    RuleComn_SetScale(state.displayFactor);
}

double DenroEngineDisplayFactor()
{
    return DenroState().displayFactor;
}

void ResetDenroEngine()
{
    // The assignment goes into the same object, so references from DenroCallbacks, PendingPiece
    // and CurrentRouteGroup stay valid but see cleared values. RuleComn_SetScale is not called
    // here; the call-backs and the factor come back only with DenroEngineSetup.
    DenroState() = DenroEngineState{};
}

int GetDenroPartKind(host::ObjectId part)
{
    // A part without a name gives an empty text, which matches no prefix and so yields -1.
    return DenroPartKindOfName(engine::DenroPartName(part));
}

int GetDenroPartKindOfEntity(const host::Entity& entity)
{
    return DenroPartKindOfName(engine::DenroPartName(entity), true);
}

namespace engine {

std::wstring DenroPartName(host::ObjectId part)
{
    wchar_t name[512] = {};
    return KxComn_GetIDByBlockName(part, name) == 0 ? std::wstring(name) : std::wstring();
}

std::wstring DenroPartName(const host::Entity& entity)
{
    wchar_t name[512] = {};
    return KxComn_GetEntityByBlockName(&entity, name) == 0 ? std::wstring(name) : std::wstring();
}

host::ObjectId& PendingPiece()
{
    return DenroState().pendingPiece;
}

host::ObjectId& CurrentRouteGroup()
{
    return DenroState().currentGroup;
}

bool DenroPieceEnds(host::ObjectId piece, host::Point3d& a, host::Point3d& b)
{
    // A null id is refused before the rules are asked. Use a and b only after a true result.
    return !piece.IsNull() && RuleComn_rootPoint(piece, a, b, false) == 0;
}

host::Line* LastPreviewLine(CDrag& drag)
{
    // The length test keeps At from being called with -1 on an empty drag.
    return drag.Length() > 0 ? dynamic_cast<host::Line*>(drag.At(drag.Length() - 1)) : nullptr;
}

void ReplaceInList(host::ObjectIdList& list, host::ObjectId old, host::ObjectId made)
{
    // Each occurrence of old is replaced, and order and length stay the same; an id that is not in
    // the list changes nothing.
    std::replace(list.begin(), list.end(), old, made);
}

void RemoveFromList(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace engine
}  // namespace tarvo::rack::conduit
