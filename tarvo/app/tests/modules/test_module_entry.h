// The two exports the host looks up in a test module, over the app appFunction() returns:
//
//     host::PlugInApp& App() { static ProbeApp app; return app; }
//     KX_TEST_MODULE_ENTRY(App)
#pragma once

#include "host/editor/plugin.h"

#define KX_TEST_MODULE_ENTRY(appFunction)                                                   \
    extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId) \
    {                                                                                       \
        return host::RunEntry(appFunction(), message, appId);                               \
    }                                                                                       \
    extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()                    \
    {                                                                                       \
        return host::kHostModuleApiVersion;                                                 \
    }
