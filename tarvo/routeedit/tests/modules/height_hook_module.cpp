// kxtest_hook.arx: a module with the height hooks another program would export for its own
// objects. Both answer for circles only (TestHeightHook 4321, TestHeightHookLater 1234) and
// decline every other entity, leaving a value in the slot that the caller must not take.
#include "host/db/entities/circle.h"
#include "host/db/open.h"
#include "tarvo/app/tests/modules/export_only_module.h"

namespace {

int AnswerForCircles(host::ObjectId entity, double* height, double answer)
{
    if (height == nullptr)
        return 1;
    auto object = host::OpenForRead<host::Entity>(entity);
    if (!object || host::Cast<host::Circle>(object.get()) == nullptr) {
        *height = -1.0;  // declined: the slot is not the caller's answer
        return 1;
    }
    *height = answer;
    return 0;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int TestHeightHook(host::ObjectId entity, double* height,
                                                             int /*reserved*/)
{
    return AnswerForCircles(entity, height, 4321.0);
}

extern "C" [[gnu::visibility("default")]] int TestHeightHookLater(host::ObjectId entity,
                                                                  double* height, int /*reserved*/)
{
    return AnswerForCircles(entity, height, 1234.0);
}
