// Double-click editing: a handler per entity class (a protocol extension of the class, so
// derived classes share their base's handler unless they have their own).
#pragma once

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/db/class_info.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace host {

class Entity;

class HOST_API DoubleClickHandler : public TypedObject {
public:
    ~DoubleClickHandler() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }

    // The entity, open for write while StartEdit runs; pick in world coordinates.
    virtual void StartEdit(Entity& entity, const Point3d& pick) = 0;
    // After StartEdit, with the entity closed again.
    virtual void FinishEdit() = 0;
};

// Serves double clicks on entities of the class and, unless they have their own, its derived
// classes; replaces the class's earlier handler. Answers the handler the class answered with
// before (its own or a parent's; null when none), so that the new one can pass on the double
// clicks it does not handle.
HOST_API std::shared_ptr<DoubleClickHandler>
AddDoubleClickHandler(const ClassInfo& entityClass, std::shared_ptr<DoubleClickHandler> handler);
// The handler serving the class (its own or a parent's); null when none.
HOST_API std::shared_ptr<DoubleClickHandler> DoubleClickHandlerOf(const ClassInfo& entityClass);
HOST_API void RemoveDoubleClickHandler(const ClassInfo& entityClass);
// Removes every class's own handler whose class the module defines (a module about to be
// unloaded); how many.
HOST_API std::size_t RemoveDoubleClickHandlersOf(ModuleHandle module);

// A double click on the entity: StartEdit then FinishEdit of its class's handler. NotApplicable
// when no handler serves the class; the failures of opening the entity for write.
HOST_API Status InvokeDoubleClick(ObjectId entity, const Point3d& pick);
// A double click at a point of the current space: the nearest entity within the aperture (the
// pick box when none). KeyNotFound when nothing is there.
HOST_API Status InvokeDoubleClickAt(const Point3d& at, std::optional<double> aperture = {});

}  // namespace host
