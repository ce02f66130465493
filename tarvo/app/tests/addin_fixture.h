// A plug-in test that loads Tarvo.arx in the host and a test add-in that binds its exports by name;
// both are unloaded after each test, the add-in first.
#pragma once

#include "tarvo_fixture.h"

#include "host/base/modules.h"
#include "host/editor/plugin.h"

#include <filesystem>

namespace tarvo::testing {

class AddInTest : public TarvoTest {
protected:
    void TearDown() override
    {
        if (m_addIn)
            (void)host::UnloadModule(m_addIn);
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        TarvoTest::TearDown();
    }

    // The hand-over file naming the settings file, which the plug-in reads when it loads.
    void HandOver()
    {
        const fs::path file = Root() / "Temp" / "Kx_Edition.ekx";
        WriteBytes(file, "QZMEAEEEE2017.ini\n");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }

    host::ModuleHandle m_addIn;
};

}  // namespace tarvo::testing
