// What the rebuild tells the 3D view about the parts the real main plug-in made: one change
// record a call with the part's id, its block name and change kind 0, the progress window's text
// and range, and nothing at all without the view's module or without parts.
#include "AddIn/KXIfc/rebuild/equipment_rebuild.h"
#include "AddIn/KXIfc/rebuild/pipe_bindings.h"
#include "AddIn/KXIfc/tests/pipe_rebuild_fixture.h"
#include "AddIn/KXIfc/ui/progress_window.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace model_view_report {

using ifc_pipe_fixture::IfcPipeRebuild;
using ModelViewCallsFn = int (*)(std::vector<std::wstring>*);

const wchar_t kSupplySteel[] = L"C:\\kx\\Parts\\経路\\配管\\給水\\鋼管\\鋼管.csv";

class IfcModelViewReport : public IfcPipeRebuild {
protected:
    // The view's module is loaded by some tests and not by others, hence the check. It is unloaded
    // before the base fixture takes down its own set-up.
    void TearDown() override
    {
        if (m_view)
            (void)host::UnloadModule(m_view);
        IfcPipeRebuild::TearDown();
    }
    // A failed ASSERT in a helper returns from the helper alone, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE; without that they would go on with an empty module handle.
    void LoadView()
    {
        auto view = host::LoadModule(KX_IFC_MODEL_VIEW_PROBE_PATH);
        ASSERT_TRUE(view) << host::ToUtf8(view.error().message);
        m_view = *view;
        host::FindExportAs<void (*)()>(m_view, "ModelViewProbeReset")();
    }
    // Needs LoadView first, because the export is looked up in m_view. It returns the number of
    // calls and fills the list with their records.
    int Calls(std::vector<std::wstring>& records) const
    {
        return host::FindExportAs<ModelViewCallsFn>(m_view, "ModelViewProbeCalls")(&records);
    }
    static host::ObjectId Pipe(double y)
    {
        return kxifc::MakePipePiece(kSupplySteel, {0, y, 2800}, {2000, y, 2800}, L"50", L"2800",
                                    L"SGP");
    }
    // Builds the expected text call|id|block|0. For the first call with an object that has no
    // block name this is "0|", the id's bits, then "||0".
    static std::wstring Record(int call, host::ObjectId id, const std::wstring& block)
    {
        return std::to_wstring(call) + L"|" + std::to_wstring(id.Bits()) + L"|" + block + L"|0";
    }
    static std::wstring BlockOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->BlockName() : std::wstring();
    }

    host::ModuleHandle m_view{};
};

}  // namespace model_view_report

namespace {

using namespace model_view_report;

TEST_F(IfcModelViewReport, EachRebuiltPartIsReportedInACallOfItsOwn)
{
    const host::ObjectId first = Pipe(0), second = Pipe(1000);
    ASSERT_FALSE(first.IsNull() || second.IsNull());
    // BlockOf gives an empty string when the object cannot be opened as a block reference. Without
    // this check, a missing name on both sides would compare equal and pass.
    ASSERT_FALSE(BlockOf(first).empty());
    ASSERT_NO_FATAL_FAILURE(LoadView());
    kxifc::CProgressWnd progress;
    kxifc::TellModelView({first, second}, &progress);
    std::vector<std::wstring> records;
    EXPECT_EQ(Calls(records), 2);
    EXPECT_EQ(records, (std::vector<std::wstring>{Record(0, first, BlockOf(first)),
                                                  Record(1, second, BlockOf(second))}));
    // A step a part: the bar ends full, never past it.
    EXPECT_EQ(progress.Percent(), 100);
    EXPECT_EQ(progress.Handle().Text(), L"進捗 [100%]");
    bool textShown = false;
    for (host::WindowHandle child : progress.Handle().Children())
        textShown = textShown || (child.Id() == kxifc::progress_ids::kText &&
                                  child.Text() == L"Tarvo 3D オブジェクトを作成中.....");
    EXPECT_TRUE(textShown);
}

TEST_F(IfcModelViewReport, AnObjectThatIsNoBlockReferenceIsReportedWithoutABlockName)
{
    ASSERT_NO_FATAL_FAILURE(LoadView());
    // The view is already loaded when this pipe is made, and the count below still comes to two,
    // so making a part must not report anything itself.
    const host::ObjectId pipe = Pipe(0);
    ASSERT_FALSE(pipe.IsNull());
    host::ObjectId line;
    {
        // The inner block ends the write access to model space before TellModelView opens the
        // objects.
        auto space = host::OpenForWrite<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
        ASSERT_TRUE(space);
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        ASSERT_TRUE(added);
        line = *added;
    }
    // The line goes first, so the test also shows that an object without a block name does not
    // stop the report of the pipe after it.
    kxifc::TellModelView({line, pipe}, nullptr);
    std::vector<std::wstring> records;
    EXPECT_EQ(Calls(records), 2);
    EXPECT_EQ(records,
              (std::vector<std::wstring>{Record(0, line, L""), Record(1, pipe, BlockOf(pipe))}));
}

TEST_F(IfcModelViewReport, NoPartsOrNoViewModuleTellNothing)
{
    const host::ObjectId pipe = Pipe(0);
    ASSERT_FALSE(pipe.IsNull());
    // Without the view's module the call is a no-op; no progress is shown either.
    kxifc::CProgressWnd unused;
    kxifc::TellModelView({pipe}, &unused);
    EXPECT_EQ(unused.Percent(), 0);
    ASSERT_NO_FATAL_FAILURE(LoadView());
    std::vector<std::wstring> records;
    // The call made before the module was loaded must not be stored and delivered later, so the
    // count starts at zero.
    EXPECT_EQ(Calls(records), 0);
    // With the view present, an empty list must lead to no call at all, not to a call with an
    // empty record.
    kxifc::TellModelView({}, nullptr);
    EXPECT_EQ(Calls(records), 0);
    EXPECT_TRUE(records.empty());
}

}  // namespace
