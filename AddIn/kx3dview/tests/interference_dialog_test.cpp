// The interference check dialog: its size by the host release year, the counter and the Next and
// Back buttons over the locations found, the view centred on each with its two parts
// highlighted, Enter doing nothing and Cancel deleting the marks.
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/dialogs/interference_dialog.h"
#include "AddIn/kx3dview/interfere/interference_check.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/view.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
namespace interfere_ids = interference_dialog;

// The expanded form wins over laterMargin: {true, true, 2017} gives 90, not 95. Expanded is 100 in
// 2008 but already 90 in 2009. Of the compact rows, only the one with laterMargin set and the year
// 2017 gives 5; the same flag in 2008 gives 0.
TEST(InterferenceDialogMargins, ByReleaseYearAndForm)
{
    struct Case {
        bool expanded, laterMargin;
        int year, margin;
    };
    for (const Case& c : {Case{true, false, 2008, 100}, Case{false, true, 2008, 0}, Case{true, true, 2017, 90},
                          Case{false, true, 2017, 5}, Case{false, false, 2017, 0}, Case{true, false, 2009, 90}})
        EXPECT_EQ(InterferenceDialogMargin(c.expanded, c.laterMargin, c.year), c.margin)
            << c.expanded << c.laterMargin << c.year;
}

// The dialog, the run results and the mode are reached through free functions and outlive a test,
// so each test starts and ends with the documents closed and the process state reset.
class InterferenceDialogTest : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "interference-dialog" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder);
        auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
        ASSERT_TRUE(stub);
        m_stub = *stub;
        UseSettings("QZMEAEEEE2008.ini");
        m_doc = *host::DocumentManager::Get().New();
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        (void)host::UnloadModule(m_stub);
    }
    // The main settings file under that name (the release year is in it).
    void UseSettings(const std::string& name, const std::string& options = "INTERFERE3D_TSUGITE=on\n")
    {
        const fs::path ini = m_folder / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the stub is told to use it.
        std::ofstream(ini) << "[ｵﾌﾟｼｮﾝ]\n" << options;
        // Looked up at each call rather than stored, because a test may unload the stub and load
        // it again, which would leave a stored pointer dangling.
        const auto use = host::FindExportAs<MainStubUseSettingsFn>(m_stub, "MainStubUseSettings");
        ASSERT_NE(use, nullptr);
        use(host::PathToText(ini).c_str());
    }
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        const host::DocumentLock lock(*m_doc);
        auto space = host::OpenForWrite<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    // count locations: a mark box at x = 1000 k and two lines for each.
    void Locations(int count, bool missingSecond = false)
    {
        // Fills in the results by hand instead of running the check. Mark k goes with texts 2k and
        // 2k + 1, so three locations give three ids and six texts.
        ModelRunState& runs = ModelRuns();
        runs.interferenceIds.clear();
        runs.interferenceTexts.clear();
        // Zero means that no location is chosen yet, which the counter shows as 0/3; the first
        // Next goes to location 1.
        runs.interferencePosition = 0;
        for (int k = 0; k < count; ++k) {
            auto box = host::SolidModel::Box(100, 100, 100);
            auto placed = box->Transformed(host::Matrix3d::Translation({1000.0 * k, 500, 0}));
            auto mark = std::make_unique<host::Solid3d>(std::move(*placed));
            (void)mark->SetLayer(kInterferenceMarkLayer);
            runs.interferenceIds.push_back(Add(std::move(mark)));
            for (int side = 0; side < 2; ++side) {
                // The lines lie at y = 0 and y = 100, away from the mark at y = 500, so a view
                // centred on the parts instead of the mark would be noticed.
                const host::ObjectId line = Add(std::make_unique<host::Line>(
                    host::Point3d(1000.0 * k, 100.0 * side, 0), host::Point3d(1000.0 * k + 50, 100.0 * side, 0)));
                // The test counts on no entity having the handle FFFFFF in so small a document.
                runs.interferenceTexts.push_back(missingSecond && side == 1 ? L"FFFFFF" : HandleOf(line));
            }
        }
    }
    CInterfereDlg& Open()
    {
        // Locations has to be called before this where a test needs any, as the command shows the
        // results it finds in ModelRuns.
        Interfere3dCommand();
        CInterfereDlg* dialog = InterferenceDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    bool Enabled(CInterfereDlg& dialog, int id) { return dialog.Item(id).IsEnabled(); }

    fs::path m_folder;
    host::ModuleHandle m_stub;
    host::Document* m_doc = nullptr;
};

TEST_F(InterferenceDialogTest, TheDialogGrowsBelowItsLineByTheReleaseYear)
{
    struct Case {
        const char* settings;
        int expanded, compact;
    };
    for (const Case& c : {Case{"QZMEAEEEE2008.ini", 100, 0}, Case{"QZMEAEEEE2017.ini", 90, 5}}) {
        UseSettings(c.settings);
        CInterfereDlg& dialog = Open();
        // The distance from the compact edge line down to the bottom of the dialog, in screen
        // coordinates that grow downwards.
        const auto margin = [&] {
            return dialog.Handle().ScreenRect().bottom - dialog.Item(interfere_ids::kCompactEdge).ScreenRect().bottom;
        };
        EXPECT_EQ(margin(), c.compact) << c.settings << ": compact after the start";
        dialog.Resize(true, false);
        EXPECT_EQ(margin(), c.expanded) << c.settings;
        // Without this the next settings would meet a dialog already expanded, not one fresh from
        // the start.
        CloseInterferenceDialog();
    }
    EXPECT_EQ(ModeState().jointCheck, 1) << "INTERFERE3D_TSUGITE on, in any case";
}

TEST_F(InterferenceDialogTest, NextAndBackStepThroughTheLocations)
{
    Locations(3);
    CInterfereDlg& dialog = Open();
    dialog.Resize(true, false);
    EXPECT_EQ(dialog.CounterText(), L"0/3");
    EXPECT_FALSE(Enabled(dialog, interfere_ids::kBack));
    const host::ViewParams before = host::CurrentView();
    for (const wchar_t* counter : {L"1/3", L"2/3", L"3/3"}) {
        dialog.Next();
        EXPECT_EQ(dialog.CounterText(), counter);
        EXPECT_EQ(dialog.Item(interfere_ids::kCounter).Text(), counter);
    }
    EXPECT_FALSE(Enabled(dialog, interfere_ids::kNext)) << "at the last location";
    EXPECT_TRUE(Enabled(dialog, interfere_ids::kBack));
    // The view is centred on the third mark (a box about (2000, 500, 0)), its direction, size
    // and twist kept.
    const host::ViewParams at = host::CurrentView();
    // The mark is placed in world coordinates while the view centre is in display coordinates, so
    // the expected point is converted before the two are compared.
    const auto centre = host::TransformPoint({2000, 500, 0}, host::CoordSys::World, host::CoordSys::Display);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(at.center.x, centre->x, 1e-6);
    EXPECT_NEAR(at.center.y, centre->y, 1e-6);
    EXPECT_DOUBLE_EQ(at.height, before.height);
    EXPECT_DOUBLE_EQ(at.twistRad, before.twistRad);
    EXPECT_NEAR((at.direction - before.direction).Length(), 0.0, 1e-12);
    // Both parts of the location are highlighted, those of the one before not any more.
    ASSERT_EQ(dialog.Highlighted().size(), 2u);
    for (const host::ObjectId& id : dialog.Highlighted())
        EXPECT_TRUE(host::IsHighlighted(id));
    // The host's own count must agree with the dialog's list: three steps highlighted two lines
    // each, so 6 here would mean that the earlier pairs were left on.
    EXPECT_EQ(host::HighlightedEntities().size(), 2u);

    for (const wchar_t* counter : {L"2/3", L"1/3"}) {
        dialog.Back();
        EXPECT_EQ(dialog.CounterText(), counter);
    }
    EXPECT_FALSE(Enabled(dialog, interfere_ids::kBack)) << "at the first location";
    EXPECT_TRUE(Enabled(dialog, interfere_ids::kNext));
}

TEST_F(InterferenceDialogTest, OneLocationNeverEnablesBackAndAMissingPartHighlightsNothing)
{
    Locations(1, true);
    CInterfereDlg& dialog = Open();
    // The only location is the first and the last at once, so both buttons are off after one step.
    dialog.Next();
    EXPECT_EQ(dialog.CounterText(), L"1/1");
    EXPECT_FALSE(Enabled(dialog, interfere_ids::kBack));
    EXPECT_FALSE(Enabled(dialog, interfere_ids::kNext));
    // The first line does exist, yet it is not highlighted alone: a location shows both its parts
    // or none.
    EXPECT_TRUE(dialog.Highlighted().empty()) << "one handle is gone";
    EXPECT_TRUE(host::HighlightedEntities().empty());
}

TEST_F(InterferenceDialogTest, EnterDoesNothingAndCancelDeletesTheMarks)
{
    Locations(2);
    CInterfereDlg& dialog = Open();
    dialog.Next();
    // A copy, not a reference, so it keeps the mode as it was before Enter.
    const Mode before = ModeState();
    dialog.OnAccept();
    EXPECT_EQ(InterferenceDialog(), &dialog);
    EXPECT_EQ(ModeState().conversionMode, before.conversionMode);
    EXPECT_EQ(dialog.CounterText(), L"1/2");
    // Cancel hides the dialog but keeps the object: the reference is still used below, and the
    // command brings back the same address.
    dialog.OnDismiss();
    EXPECT_FALSE(dialog.Handle().IsVisible());
    EXPECT_TRUE(host::HighlightedEntities().empty());
    for (const host::ObjectId& mark : ModelRuns().interferenceIds)
        EXPECT_FALSE(host::OpenForRead<host::Entity>(mark)) << "the marks are erased";
    EXPECT_EQ(ModeState().conversionMode, 0);
    // The command shows the same dialog again.
    EXPECT_EQ(&Open(), &dialog);
    EXPECT_TRUE(dialog.Handle().IsVisible());
}

// The links run inside the rebuild only when option "3D" holds ",EX".
TEST_F(InterferenceDialogTest, TheOption3dDecidesWhereTheLinksRun)
{
    struct Case {
        const char* options;
        bool inside;
    };
    // The search heeds case, so ",ex" does not count; neither does a value without the part after
    // the comma, nor a missing option.
    for (const Case& c : {Case{"3D=PLANT,EX\n", true}, Case{"3D=PLANT\n", false}, Case{"", false},
                          Case{"3D=,ex\n", false}}) {
        // Each round writes the same file again, so the answer must follow the latest settings,
        // not the first ones read.
        UseSettings("QZMEAEEEE2017.ini", c.options);
        EXPECT_EQ(LinksInsideRebuild(), c.inside) << c.options;
    }
    (void)host::UnloadModule(m_stub);
    // Emptied so that TearDown does not unload the same module a second time should the load below
    // fail.
    m_stub = {};
    EXPECT_FALSE(LinksInsideRebuild()) << "without the main plug-in";
    auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
    ASSERT_TRUE(stub);
    m_stub = *stub;
}

}  // namespace
}  // namespace kx3d
