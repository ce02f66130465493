// KXAECMember.arx for the tests: the 3D building-element add-in's export that sets the display
// representation of structural members in the current view, here only counting its calls, and
// a second export that gives the count to the tests.
#include "tarvo/app/tests/modules/export_only_module.h"

namespace {

int g_displayRepCalls = 0;

}  // namespace

extern "C" [[gnu::visibility("default")]] int KxMember_DispRepsUsedByAEntity()
{
    ++g_displayRepCalls;
    return 0;
}

extern "C" [[gnu::visibility("default")]] int KxMember_TestCallCount()
{
    return g_displayRepCalls;
}
