// The editing-tools add-in's route-palette starts: palettes opened only when absent, the add-in
// views started once, and the entity-tooltip switch by export and command name.
#include "tarvo/app/shell/view_starts.h"

#include "tarvo/app/shell/addin_hooks.h"

#include "route_drawing_fixture.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "host/base/modules.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Calls the route-palette starts directly and checks which palettes exist afterwards, what was
// printed and which commands were sent. Some tests first load real add-in modules, whose handles
// are kept in m_modules and unloaded in TearDown before the base fixture is taken down. Palettes
// and the transcript are shared state, so the tests destroy a palette or empty the recorded output
// before they check a further start.
class ViewStartsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
    }
    void TearDown() override
    {
        for (host::ModuleHandle module : m_modules)
            (void)host::UnloadModule(module);
        RouteDrawingTest::TearDown();
    }
    // A failed ASSERT_TRUE leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void Load(const char* path)
    {
        auto loaded = host::LoadModule(path);
        ASSERT_TRUE(loaded);
        m_modules.push_back(*loaded);
    }
    // Adds a line end to each entry, so that a search for a name plus "\n" matches only where the
    // name closes a line. Clearing the transcript makes the next call return newer lines only.
    static std::wstring TakeLines()
    {
        std::wstring lines;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            lines += line + L"\n";
        host::Transcript::Get().Clear();
        return lines;
    }
    static bool Open(PaletteKind kind) { return !PaletteWindow(kind).IsNull(); }

    std::vector<host::ModuleHandle> m_modules;
};

TEST_F(ViewStartsTest, TheViewStartOpensWhatIsMissingAndStartsTheAddInViewsOnce)
{
    ASSERT_NO_FATAL_FAILURE(Load(KX_ANNOTATION_ADDIN_PATH));
    ASSERT_NO_FATAL_FAILURE(Load(KX_3DVIEW_ADDIN_PATH));
    // back() is the 3D view add-in only because it was loaded last; swapping the two loads would
    // look for the export in the annotation add-in.
    const auto realTime = host::FindExportAs<bool (*)()>(m_modules.back(), "kx3DRealTime");
    ASSERT_NE(realTime, nullptr);
    ASSERT_FALSE(realTime());
    host::Transcript::Get().Clear();
    // The combined start gives 0 although it opens both palettes here, unlike the single pipe and
    // duct starts, which give 1 when they open one.
    EXPECT_EQ(tessal_viewStart(), 0);
    EXPECT_TRUE(Open(PaletteKind::Pipe));
    EXPECT_TRUE(Open(PaletteKind::Duct));
    const std::wstring lines = TakeLines();
    EXPECT_NE(lines.find(L"AinAnnoDialog\n"), std::wstring::npos) << lines;
    EXPECT_TRUE(realTime()) << "the 3D view's real time switched on";

    // Everything is there now: nothing is opened again, the views are not started again.
    EXPECT_EQ(tessal_viewPipeStart(), 0);
    EXPECT_EQ(tessal_viewDuctStart(), 0);
    // This start returns a pointer: the duct palette if one was already open, and null when it had
    // to open the palette itself, as the next test shows.
    EXPECT_NE(tessal_viewBusDuctStart(), nullptr) << "the open duct palette";
    EXPECT_EQ(tessal_viewAnnoStart(), 0);
    EXPECT_EQ(TakeLines().find(L"AinAnnoDialog"), std::wstring::npos);
}

TEST_F(ViewStartsTest, EachStartOpensItsPaletteOnlyWhenAbsent)
{
    struct Case {
        const char* what;
        int (*start)();
        PaletteKind kind;
    };
    const Case cases[] = {
        {"pipe", &tessal_viewPipeStart, PaletteKind::Pipe},
        {"duct", &tessal_viewDuctStart, PaletteKind::Duct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(Open(c.kind));
        EXPECT_EQ(c.start(), 1);
        EXPECT_TRUE(Open(c.kind));
        EXPECT_EQ(c.start(), 0);
        // Leaves no duct palette behind after the loop, which the bus-duct check below depends on.
        DestroyPalette(c.kind);
    }
    EXPECT_EQ(tessal_viewBusDuctStart(), nullptr) << "opened in bus-duct mode";
    EXPECT_TRUE(Open(PaletteKind::Duct));
}

TEST_F(ViewStartsTest, TheConduitPipeStartLeavesAnExistingPipePaletteInItsKind)
{
    tessal_viewWPipeStart();
    ASSERT_NE(pipe::LivePipePalette(), nullptr);
    EXPECT_EQ(pipe::LivePipePalette()->m_strKind, L"電線管");
    // The kind is set only when the start creates the palette. Removing it lets the second half
    // begin with an ordinary pipe palette, whose kind 配管 must survive the conduit start.
    DestroyPalette(PaletteKind::Pipe);

    ASSERT_EQ(tessal_viewPipeStart(), 1);
    tessal_viewWPipeStart();
    EXPECT_EQ(pipe::LivePipePalette()->m_strKind, L"配管");
}

TEST_F(ViewStartsTest, TheConduitAndBoxRouteStartsLeaveAnOpenPaletteAlone)
{
    struct Case {
        const char* what;
        void (*start)();
        PaletteKind kind;
    };
    const Case cases[] = {
        {"conduit", &tessal_viewDenroStart, PaletteKind::Conduit},
        {"box route", &tessal_viewBoxStart, PaletteKind::BoxRoute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        host::PumpUntilIdle();
        ASSERT_TRUE(Open(c.kind));
        (void)TakeSentCommands();
        // Commands sent by the first start were taken out of the record above, so an empty record
        // now speaks for this second start alone.
        c.start();
        host::PumpUntilIdle();
        EXPECT_TRUE(TakeSentCommands().empty()) << "no second drawing command";
    }
}

TEST_F(ViewStartsTest, TheEntityTooltipsFollowTheToolAddIn)
{
    EXPECT_EQ(IsEntityTooltipOn(), 0) << "without the add-in";
    ASSERT_NO_FATAL_FAILURE(Load(KX_TOOL_ADDIN_PATH));
    EXPECT_EQ(IsEntityTooltipOn(), 1);
    (void)TakeSentCommands();
    // Off is called before on, so sent[0] must hold the OFF command and sent[1] the ON command.
    EntityTooltipOff();
    EntityTooltipOn();
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find(L"KX_TOLL_TIP_OFF"), std::wstring::npos);
    EXPECT_NE(sent[1].find(L"KX_TOLL_TIP_ON"), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing
