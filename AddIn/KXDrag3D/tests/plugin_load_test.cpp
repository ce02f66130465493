// KXDrag3D.arx loaded into this process beside a probe Tarvo.arx: the command group of one
// table, the two exports bound by a probe module, the companion as the drag notify window, the
// selection filter of KX3DCOM.csv at drawing load, and what the unload takes back.
#include "hostutil/drag/drag.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/editor/selection_filter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using host::CommandFlags;

using ProbeUseFn = void (*)(const wchar_t*, const wchar_t*);
using ProbeMenuCallsFn = int (*)(void**);
using ProbeExportsFn = int (*)();

// Loads the add-in into the test process and checks what it registers and what its unload removes.
// SetUp makes a fresh folder and one document; UseMainPlugIn then loads the probe main plug-in
// over a settings file, and tests that need it call it before Load. The command stack, the
// selection filters and the drag notify window are shared by the whole process, so each test has
// to leave them as they were. TearDown sees to that even when a test stops early.
class Drag3dLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "drag3d_load" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "System" / "KX3D");
        (void)host::CommandStack::Get();
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    void TearDown() override
    {
        // The add-in goes first, while the main plug-in whose exports it uses is still loaded. It
        // is looked up by name because a test may have unloaded it already.
        if (host::FindPlugIn(L"KXDrag3D.arx"))
            (void)host::UnloadPlugIn(L"KXDrag3D.arx");
        if (m_main)
            (void)host::UnloadModule(m_main);
    }
    // The probe main plug-in over a settings file with the option and the system folder.
    void UseMainPlugIn(const char* route3d)
    {
        // ROUTE3D is the option under test, and the system folder is where the KX3D command list
        // is looked for.
        const fs::path ini = m_root / "main.ini";
        std::ofstream(ini, std::ios::binary)
            << "[環境設定]\r\nｼｽﾃﾑ=" << (m_root / "System").string() << "\r\n[ｵﾌﾟｼｮﾝ]\r\nROUTE3D="
            << route3d << "\r\n";
        auto main = host::LoadModule(KX_MAIN_PROBE_PATH);
        ASSERT_TRUE(main) << host::ToUtf8(main.error().message);
        m_main = *main;
        const auto use = host::FindExportAs<ProbeUseFn>(m_main, "MainProbeUse");
        ASSERT_NE(use, nullptr);
        // The probe answers with this path and command from now on, so the add-in finds a duct
        // command running.
        use(host::PathToText(ini).c_str(), L"KX_MAKE_DUCT");
    }
    void WriteCommandList(const char* text)
    {
        std::ofstream(m_root / "System" / "KX3D" / "KX3DCOM.csv", std::ios::binary) << text;
    }
    bool Load()
    {
        auto loaded = host::LoadPlugIn(KX_DRAG3D_MODULE_PATH);
        // The streamed message is evaluated only when the check fails, so error() is not called on
        // a successful load.
        EXPECT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        return static_cast<bool>(loaded);
    }

    fs::path m_root;
    // Stays empty in tests that do not call UseMainPlugIn, and TearDown then has no module to
    // unload.
    host::ModuleHandle m_main;
};

TEST_F(Drag3dLoadTest, LoadRegistersOneGroupAndTheCompanionAndUnloadTakesThemBack)
{
    ASSERT_TRUE(Load());
    const host::CommandStack& commands = host::CommandStack::Get();
    struct Row {
        const wchar_t* typed;
        CommandFlags flags;
    };
    // The flags are compared as a whole, so an extra flag fails the test just as a missing one
    // does.
    const Row rows[] = {
        {L"_kx_Elev", CommandFlags::Transparent | CommandFlags::NoHistory |
                          CommandFlags::Interruptible},
        {L"_KcDclick3d",
         CommandFlags::Transparent | CommandFlags::NoHistory | CommandFlags::UsePickSet},
        {L"_kx_Disp2d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_kx_Disp3d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_kx_Disp23d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_Show2d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_Show3d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_Showal", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_View2d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_View3d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_Cmove", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_Smove", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_kx_Remake3d", CommandFlags::Transparent | CommandFlags::NoHistory},
        {L"_Refresh3d", CommandFlags::Transparent | CommandFlags::NoHistory},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.typed));
        const host::CommandSpec* spec = commands.LookupTyped(row.typed);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXDrag3D");
        EXPECT_EQ(spec->flags, row.flags);
    }
    EXPECT_NE(CDrag::notifyWnd(), nullptr) << "the companion hears every drag";
    EXPECT_FALSE(CDrag::notifyWnd()->Handle().IsNull());

    // Unloading inside the test, not in TearDown, lets the checks below see that each command and
    // the notify window are gone.
    ASSERT_EQ(host::UnloadPlugIn(L"KXDrag3D.arx"), host::Status::Ok);
    for (const Row& row : rows)
        EXPECT_EQ(commands.LookupTyped(row.typed), nullptr) << host::ToUtf8(row.typed);
    EXPECT_EQ(CDrag::notifyWnd(), nullptr);
}

TEST_F(Drag3dLoadTest, AProbeModuleBindsBothExportsByName)
{
    // The probe is loaded first and stays loaded. It looks the exports up again on each call, so
    // the same function answers 0 before the add-in is there and 3 afterwards.
    auto probe = host::LoadModule(KX_EXPORTS_PROBE_PATH);
    ASSERT_TRUE(probe);
    const auto bind = host::FindExportAs<ProbeExportsFn>(*probe, "ProbeDrag3dExports");
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind(), 0) << "not loaded yet";
    ASSERT_TRUE(Load());
    // 3 is bit 1 for KcDclick3D plus bit 2 for KxShowDisp3D, and the second also needs that call
    // to answer 0.
    EXPECT_EQ(bind(), 3);
    (void)host::UnloadModule(*probe);
}

TEST_F(Drag3dLoadTest, SelectionFilterComesFromTheCommandListAndGoesAtUnload)
{
    struct Case {
        const char* what;
        const char* list;  // null: no file
        std::size_t filters;
    };
    // Two commands still make one filter: the list as a whole is registered, not a filter for each
    // command.
    const Case cases[] = {
        {"a list of two commands", "MOVE|COPY\r\n", 1},
        {"an empty list", "", 0},
        {"no list", nullptr, 0},
    };
    // One probe serves all three rounds; only the add-in is loaded and unloaded in the loop.
    UseMainPlugIn("ON");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the list of the round before, or the case without a file would read it. A file
        // that does not exist is no error here.
        fs::remove(m_root / "System" / "KX3D" / "KX3DCOM.csv");
        if (c.list != nullptr)
            WriteCommandList(c.list);
        // Counted afresh in each round, so filters that were there before the add-in do not upset
        // the comparison.
        const std::size_t before = host::CurrentSelectionFilters().size();
        ASSERT_TRUE(Load());
        EXPECT_EQ(host::CurrentSelectionFilters().size(), before + c.filters);
        ASSERT_EQ(host::UnloadPlugIn(L"KXDrag3D.arx"), host::Status::Ok);
        EXPECT_EQ(host::CurrentSelectionFilters().size(), before);
    }
}

TEST_F(Drag3dLoadTest, FollowedDragInstallsTheMenuHooksAndTheEndRemovesThem)
{
    UseMainPlugIn("ON,UCS");
    ASSERT_TRUE(Load());
    host::Window* companion = CDrag::notifyWnd();
    ASSERT_NE(companion, nullptr);
    const auto calls = host::FindExportAs<ProbeMenuCallsFn>(m_main, "MainProbeMenuCalls");
    ASSERT_NE(calls, nullptr);
    void* data = nullptr;
    // The call also writes the hooks' current data pointer to its argument, so each later call
    // refreshes data as well as the count.
    const int before = calls(&data);

    CDrag drag;
    dragdata& record = drag.Data();
    record.drag = &drag;
    // The messages carry the address of the drag's own record, so the drag has to outlive every
    // send below.
    const auto address = reinterpret_cast<host::LParam>(&record);
    EXPECT_EQ(host::Send(companion->Handle(), DRAGMSG_START, 1, address), 1);
    EXPECT_EQ(host::Send(companion->Handle(), DRAGMSG_START, 0, address), 1);
    // Two start messages were sent, with 1 and then 0, but the hooks were installed only once.
    EXPECT_EQ(calls(&data), before + 1);
    EXPECT_EQ(data, companion) << "the hooks carry the companion";
    bool rise = false;
    // Looks through all the options, so the check does not depend on where the rise keyword stands
    // among them.
    for (const DragOption& option : drag.Options())
        rise = rise || option.keyword == L"SE";
    EXPECT_TRUE(rise) << "a duct drag with \",UCS\"";
    EXPECT_EQ(host::Send(companion->Handle(), DRAGMSG_SAMPLE, 0, address), 0);
    EXPECT_EQ(host::Send(companion->Handle(), DRAGMSG_END, 0, address), 1);
    // Removal goes through the same export as the installation, so it counts as a second call,
    // this time with null data.
    EXPECT_EQ(calls(&data), before + 2);
    EXPECT_EQ(data, nullptr);
}

}  // namespace
