// Linked into every test program: before each case, every library of ours the program links is
// put back into the state it starts a process with, so cases pass in any order and any number of
// them can share one process (CTest runs each program as a few shards). The build names the
// linked libraries (KX_TEST_LINKS_HOST, _HOSTUTIL, _KXCOMN).
#include <gtest/gtest.h>

#ifdef KX_TEST_LINKS_HOST
#include "host/base/process_state.h"
#endif
#ifdef KX_TEST_LINKS_HOSTUTIL
#include "hostutil/process_state.h"
#endif
#ifdef KX_TEST_LINKS_KXCOMN
#include "kxcomn/data/process_state.h"
#endif
#ifdef KX_TEST_LINKS_SHEETLINK
#include "sheetlink/process_state.h"
#endif

namespace {

void ResetLinkedLibraries()
{
    // The libraries higher up go first: their state refers to the host's (documents, windows,
    // reactors).
#ifdef KX_TEST_LINKS_SHEETLINK
    sheetlink::ResetProcessState();
#endif
#ifdef KX_TEST_LINKS_KXCOMN
    kxcomn::ResetProcessState();
#endif
#ifdef KX_TEST_LINKS_HOSTUTIL
    hostutil::ResetProcessState();
#endif
#ifdef KX_TEST_LINKS_HOST
    host::ResetProcessState();
#endif
}

class ProcessStateReset : public ::testing::EmptyTestEventListener {
public:
    // Before the fixture is made, so its SetUp starts from the reset state.
    void OnTestStart(const ::testing::TestInfo&) override { ResetLinkedLibraries(); }
    // After the fixture is gone, so nothing a case registered (a reactor, a window procedure of
    // its own) outlives it, not even into the program's exit.
    void OnTestEnd(const ::testing::TestInfo&) override { ResetLinkedLibraries(); }
};

// GoogleTest's main runs after static initialisation; the listener list owns the listener.
const bool g_processStateResetListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return true;
}();

}  // namespace
