// The registered riser resizer.
#include "tarvo/annotation/riser_resize.h"

namespace tarvo::annotation {
namespace {

// A function-local static holds the one function pointer, null until SetRiserResizer stores one;
// ChangeRiserSize forwards its arguments to it, or returns false without calling anything.
RiserResizer& Registered()
{
    static RiserResizer resizer = nullptr;
    return resizer;
}

}  // namespace

void SetRiserResizer(RiserResizer resizer)
{
    Registered() = resizer;
}

bool ChangeRiserSize(host::ObjectId riser, double width, double height, double diameter)
{
    const RiserResizer resizer = Registered();
    if (resizer == nullptr)
        return false;
    resizer(riser, width, height, diameter);
    return true;
}

}  // namespace tarvo::annotation
