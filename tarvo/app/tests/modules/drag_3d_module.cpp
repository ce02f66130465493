// KXDrag3D.arx for the tests: the 3D view add-in's double-click export that the main plug-in binds
// by name. It prints one line naming the clicked block and the point, so a test sees through the
// transcript what the plug-in handed over; a block on the layer "DBLCLICK_FAIL" makes it throw,
// as a failing add-in would.
#include "tarvo/app/double_click_exports.h"

#include "host/base/format.h"
#include "host/db/entity.h"
#include "host/editor/command_line.h"
#include "tarvo/app/tests/modules/export_only_module.h"

#include <stdexcept>

extern "C" [[gnu::visibility("default")]] void KcDclick3D(host::Entity* entity, const double* point)
{
    if (entity == nullptr || point == nullptr)
        return;
    host::Print(host::Format(L"KcDclick3D %s %g,%g", entity->Id().GetHandle().ToText(), point[0],
                             point[1]));
    if (entity->Layer() == L"DBLCLICK_FAIL")
        throw std::runtime_error("the 3D double-click editing failed");
}
