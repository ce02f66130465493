// KxPipeTool.arx loaded as the host loads it, beside a recording Tarvo.arx and a recording
// kx3dview.arx found by their file names: closing the dialog reloads the pipe palette once after
// a change and not at all without one, and a new use hands the 3D view the line it adds to its
// pipe table.
#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kDialog = 200;
constexpr int kList = 202, kCategory = 206, kUse = 203, kLineSymbol = 204;
constexpr int kDown = 208, kUpdateOrder = 3, kAdd = 1, kClose = 2;

host::UiAction Click(int control)
{
    return {.windowId = kDialog, .controlId = control, .verb = host::UiVerb::Click};
}

host::UiAction Set(int control, const wchar_t* text)
{
    return {.windowId = kDialog, .controlId = control, .verb = host::UiVerb::Set, .value = text};
}

host::UiAction Select(int control, int index)
{
    return {
        .windowId = kDialog, .controlId = control, .verb = host::UiVerb::Select, .value = index};
}

class PipeToolPeers : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device seed;
        m_root = fs::temp_directory_path() / ("kxpipetool-peers-" + std::to_string(seed()));
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path system = m_root / "System";
        fs::create_directories(m_root / "Parts" / host::ToPath(L"経路"));
        fs::create_directories(system / "Custom");
        fs::copy(data / "Parts" / host::ToPath(L"経路/配管"),
                 m_root / "Parts" / host::ToPath(L"経路/配管"), fs::copy_options::recursive);
        fs::copy(data / "System" / "KX3D", system / "KX3D", fs::copy_options::recursive);
        fs::copy(data / "System" / "Custom" / host::ToPath(L"配管"),
                 system / "Custom" / host::ToPath(L"配管"), fs::copy_options::recursive);
        const std::wstring settings = L"[環境設定]\r\n標準部品=" +
                                      host::PathToText(m_root / "Parts") + L"\r\nｼｽﾃﾑ=" +
                                      host::PathToText(system) + L"\r\n";
        std::ofstream(m_root / "Main.ini", std::ios::binary)
            << *host::Encode(settings, host::TextEncoding::Cp932);

        m_main = Load(KX_PIPETOOL_MAIN_RECORDER_PATH);
        host::FindExportAs<void (*)(const wchar_t*)>(
            m_main, "MainRecorderSetIniFile")(host::PathToText(m_root / "Main.ini").c_str());
        m_updates = host::FindExportAs<int* (*)()>(m_main, "MainRecorderUpdates")();
        *m_updates = 0;
        auto loaded = host::LoadPlugIn(KX_PIPETOOL_MODULE_PATH);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        ASSERT_TRUE(host::DocumentManager::Get().New());
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        if (host::FindPlugIn(L"KxPipeTool.arx"))
            (void)host::UnloadPlugIn(L"KxPipeTool.arx");
        for (const host::ModuleHandle module : {m_view, m_main}) {
            if (module)
                (void)host::UnloadModule(module);
        }
        fs::remove_all(m_root);
    }
    static host::ModuleHandle Load(const fs::path& file)
    {
        auto module = host::LoadModule(file);
        EXPECT_TRUE(module) << host::ToUtf8(module.error().message);
        return module ? *module : host::ModuleHandle{};
    }
    std::vector<std::wstring>* LoadView()
    {
        m_view = Load(KX_PIPETOOL_VIEW_RECORDER_PATH);
        return host::FindExportAs<std::vector<std::wstring>* (*)()>(m_view,
                                                                    "View3dRecorderLines")();
    }
    // Kx_PipeTool with the dialog's actions, then the message boxes it showed.
    static std::vector<std::wstring> Run(const std::vector<host::UiAction>& actions)
    {
        host::Transcript::Get().Clear();
        for (const host::UiAction& action : actions)
            host::InputQueue::Get().Push(action);
        (void)host::RunCommand(L"Kx_PipeTool");
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    fs::path PipeTable() const { return m_root / "System" / "KX3D" / "pipe.csv"; }

    fs::path m_root;
    host::ModuleHandle m_main{}, m_view{};
    int* m_updates = nullptr;
};

std::string Joined(const std::vector<std::wstring>& texts)
{
    std::string joined;
    for (const std::wstring& text : texts)
        joined += host::ToUtf8(text) + "\n";
    return joined;
}

TEST_F(PipeToolPeers, ClosingReloadsThePipePaletteOnceAfterAChangeAndNeverWithout)
{
    const struct {
        const char* name;
        std::vector<host::UiAction> actions;
        int updates;
    } cases[] = {
        {"nothing changed", {Click(kClose)}, 0},
        {"a move not written", {Select(kList, 0), Click(kDown), Click(kClose)}, 0},
        {"the order updated",
         {Select(kList, 0), Click(kDown), Click(kUpdateOrder), Click(kClose)},
         1},
        {"the order updated twice",
         {Select(kList, 0), Click(kDown), Click(kUpdateOrder), Select(kList, 0), Click(kDown),
          Click(kUpdateOrder), Click(kClose)},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *m_updates = 0;
        const auto boxes = Run(c.actions);
        EXPECT_TRUE(boxes.empty()) << Joined(boxes);
        EXPECT_EQ(*m_updates, c.updates);
    }
}

TEST_F(PipeToolPeers, ANewUseGivesTheLoaded3dViewTheLineItAddsToThePipeTable)
{
    std::vector<std::wstring>* lines = LoadView();
    ASSERT_NE(lines, nullptr);
    lines->clear();
    const auto boxes = Run({Set(kCategory, L"給水"), Set(kUse, L"雑用水"), Set(kLineSymbol, L"ZW"),
                            Click(kAdd), Click(kClose)});
    ASSERT_TRUE(boxes.empty()) << Joined(boxes);
    ASSERT_EQ(lines->size(), 1u);
    const std::wstring& line = lines->front();
    EXPECT_TRUE(line.ends_with(L"|雑用水")) << host::ToUtf8(line);
    std::ifstream in(PipeTable(), std::ios::binary);
    std::stringstream table;
    table << in.rdbuf();
    EXPECT_NE(table.str().find(host::ToUtf8(line)), std::string::npos) << host::ToUtf8(line);
    EXPECT_EQ(*m_updates, 1) << "the addition reloads the palette too";
}

TEST_F(PipeToolPeers, WithoutThe3dViewANewUseIsStillAddedToThePipeTable)
{
    const auto boxes = Run({Set(kCategory, L"給水"), Set(kUse, L"雑用水"), Set(kLineSymbol, L"ZW"),
                            Click(kAdd), Click(kClose)});
    ASSERT_TRUE(boxes.empty()) << Joined(boxes);
    std::ifstream in(PipeTable(), std::ios::binary);
    std::stringstream table;
    table << in.rdbuf();
    EXPECT_NE(table.str().find(host::ToUtf8(L"雑用水")), std::string::npos);
}

}  // namespace
