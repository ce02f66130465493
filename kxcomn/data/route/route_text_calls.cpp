#include "kxcomn/data/route/route_text_calls.h"

#include "kxcomn/data/part_blocks.h"

namespace kxcomn::route::texts {

namespace {
bool g_shown = true;
}

int AddEntity(host::Entity* entity, host::ObjectId* id)
{
    return KxComn_addEntity(entity, id);
}
void Show(host::ObjectId) {}
bool Shown()
{
    return g_shown;
}
void SetShown(bool shown)
{
    g_shown = shown;
}
bool Kept()
{
    return false;
}

}  // namespace kxcomn::route::texts
