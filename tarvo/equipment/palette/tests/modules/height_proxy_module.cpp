// KxHeightProxy.arx for the tests: a module that reads a height from an entity, as a customer's
// proxy-object module named in the "ﾌﾟﾛｷｼ" table does. Kx_GetHeight answers 0 and the height 1234
// for any entity; Kx_Refuse answers 1 and leaves the height alone.
#include "host/db/ids.h"
#include "tarvo/app/tests/modules/export_only_module.h"

extern "C" [[gnu::visibility("default")]] int Kx_GetHeight(host::ObjectId entity, double* height,
                                                           int /*flags*/)
{
    if (entity.IsNull() || height == nullptr)
        return 1;
    *height = 1234;
    return 0;
}

extern "C" [[gnu::visibility("default")]] int Kx_Refuse(host::ObjectId, double* height, int)
{
    if (height != nullptr)
        *height = -1;
    return 1;
}
