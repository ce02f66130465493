#include "AddIn/KXIsoPipe/shared/handle_text.h"

namespace kxisopipe {

std::wstring IdHandleText(host::ObjectId id)
{
    if (id.IsNull() || !id.IsValid() || id.IsErased())
        return {};
    return id.GetHandle().ToText();
}

}  // namespace kxisopipe
