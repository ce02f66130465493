// A plug-in test that loads Tarvo.arx in the host and a test add-in that binds its exports by name;
// both are unloaded after each test, the add-in first.
#pragma once

#include "tarvo_fixture.h"

#include "host/base/modules.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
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

    // After the settings are handed over: a new drawing with Tarvo.arx loaded into the host. The
    // drawing's database, and the plug-in in tarvo; null, with the failure recorded, when either
    // does not come.
    host::Database* NewDrawingWithPlugIn(host::ModuleHandle& tarvo)
    {
        HandOver();
        auto doc = host::DocumentManager::Get().New();
        if (!doc) {
            ADD_FAILURE() << "no new drawing";
            return nullptr;
        }
        auto loaded = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        if (!loaded) {
            ADD_FAILURE() << host::ToUtf8(loaded.error().message);
            return nullptr;
        }
        tarvo = *loaded;
        return &(*doc)->GetDatabase();
    }
    // Loads the test add-in at path as m_addIn and finds its export; null, with the failure
    // recorded, when either is missing.
    template <class F>
    F* LoadTestAddIn(const char* path, const char* exportName)
    {
        auto addIn = host::LoadModule(path);
        if (!addIn) {
            ADD_FAILURE() << host::ToUtf8(addIn.error().message);
            return nullptr;
        }
        m_addIn = *addIn;
        auto* call = reinterpret_cast<F*>(host::FindExport(m_addIn, exportName));
        if (call == nullptr)
            ADD_FAILURE() << "no export " << exportName;
        return call;
    }

    host::ModuleHandle m_addIn;
};

}  // namespace tarvo::testing
