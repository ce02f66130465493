// The start of the add-in views: once per load of the plug-in, the annotation-modify dialog made
// hidden and the loaded annotation and 3D view add-ins called by export name; a missing add-in
// is passed by, and the plug-in's process reset lets the views start again.
#include "tarvo/app/shell/addin_views.h"

#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/app/process_state.h"
#include "tarvo_fixture.h"

#include "host/base/modules.h"
#include "host/ui/transcript.h"

#include <string>

namespace tarvo::testing {
namespace {

class AddinViewsTest : public TarvoTest {
protected:
    void TearDown() override
    {
        UnloadAddIns();
        TarvoTest::TearDown();
    }
    void LoadAddIns(bool annotation, bool view3d)
    {
        if (annotation) {
            auto loaded = host::LoadModule(KX_ANNOTATION_ADDIN_PATH);
            ASSERT_TRUE(loaded);
            m_annotation = *loaded;
        }
        if (view3d) {
            auto loaded = host::LoadModule(KX_3DVIEW_ADDIN_PATH);
            ASSERT_TRUE(loaded);
            m_view3d = *loaded;
            // Off, as a fresh load has it, should the host keep the module between cases.
            const auto setRealTime =
                host::FindExportAs<void (*)(bool)>(m_view3d, "setkx3DRealTime");
            ASSERT_NE(setRealTime, nullptr);
            setRealTime(false);
        }
    }
    void UnloadAddIns()
    {
        for (host::ModuleHandle* module : {&m_annotation, &m_view3d}) {
            if (*module)
                (void)host::UnloadModule(*module);
            *module = {};
        }
    }
    // The real-time flag of the loaded 3D view add-in, read through its export.
    bool RealTimeOn() const
    {
        const auto realTime = host::FindExportAs<bool (*)()>(m_view3d, "kx3DRealTime");
        return realTime != nullptr && realTime();
    }
    // The lines printed since the last call.
    static std::wstring TakeLines()
    {
        std::wstring lines;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            lines += line + L"\n";
        host::Transcript::Get().Clear();
        return lines;
    }

    host::ModuleHandle m_annotation;
    host::ModuleHandle m_view3d;
};

TEST_F(AddinViewsTest, TheFirstCallStartsTheLoadedViewsAndLaterCallsDoNothing)
{
    struct Case {
        const char* what;
        bool annotation;
        bool view3d;
        const char* option;
        std::wstring lines;  // printed by the annotation add-in at the first call
        bool realTime;       // the 3D view's real-time flag after it
    };
    const Case cases[] = {
        {"both add-ins loaded", true, true, "", L"AinAnnoDialog\n", true},
        {"the 3D view switched off", true, true, "DRAWING_MANAGER=ON,3D=OFF", L"AinAnnoDialog\n",
         false},
        {"without the annotation add-in the 3D view still starts", false, true, "", L"", true},
        {"without either add-in only the dialog is made", false, false, "", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case as a fresh load of the plug-in.
        ResetProcessState();
        UseSettingsText("", c.option);
        ASSERT_NO_FATAL_FAILURE(LoadAddIns(c.annotation, c.view3d));
        host::Transcript::Get().Clear();
        ASSERT_EQ(AnnoModifyDialog(), nullptr);

        EXPECT_EQ(InitAddinViews(), 1);
        EXPECT_EQ(TakeLines(), c.lines);
        EXPECT_EQ(RealTimeOn(), c.realTime);
        ASSERT_NE(AnnoModifyDialog(), nullptr) << "the annotation start-up made the dialog";
        EXPECT_FALSE(AnnoModifyDialog()->Handle().IsVisible());

        EXPECT_EQ(InitAddinViews(), 0) << "started once per load";
        EXPECT_EQ(TakeLines(), L"");
        UnloadAddIns();
    }
}

TEST_F(AddinViewsTest, AnAddInLoadedAfterTheStartIsStartedOnlyAfterTheNextLoad)
{
    UseSettingsText("");
    EXPECT_EQ(InitAddinViews(), 1);
    ASSERT_NO_FATAL_FAILURE(LoadAddIns(true, true));
    host::Transcript::Get().Clear();
    EXPECT_EQ(InitAddinViews(), 0);
    EXPECT_EQ(TakeLines(), L"");
    EXPECT_FALSE(RealTimeOn());
    // The process reset stands for the plug-in's next load.
    ResetProcessState();
    UseSettingsText("");
    EXPECT_EQ(InitAddinViews(), 1);
    EXPECT_EQ(TakeLines(), L"AinAnnoDialog\n");
    EXPECT_TRUE(RealTimeOn());
}

}  // namespace
}  // namespace tarvo::testing
