// Shared by the shell tree tests: the parts-library fixture copied under a fresh host root as
// D:\Lib\Parts and D:\Lib\Extra (with an empty drive C:), a main settings file, an owner window
// that writes down what the tree tells it, and a tree in it.
//
//   D:\Lib\Parts    Ducts\Elbows\Long, Ducts\Tees, Fittings (holds only the hidden .archive),
//                   Pipes\Valves, Pipes\readme.txt, the hidden .trash, catalog.txt
//   D:\Lib\Extra    Hoods\hood.dwg
#pragma once

#include "kxcomn/data/settings.h"
#include "kxcomn/ui/shell_tree.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/framework.h"
#include "host/ui/input_messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kxcomn::test {

// What the associated window heard.
struct Heard {
    host::MessageId id = 0;
    host::WParam wParam = 0;
    std::wstring text;
    friend bool operator==(const Heard&, const Heard&) = default;
};

class ShellTreeOwner : public host::Window {
public:
    ~ShellTreeOwner() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kShellTreeFolderChanged || m.id == kShellTreeItemChosen) {
            heard.push_back({m.id, m.wParam, host::PointerFromParam<const wchar_t>(m.lParam)});
            return 0;
        }
        return Default(m);
    }
    std::vector<Heard> heard;
};

class ShellTreeTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root =
            std::filesystem::path(KX_TEST_OUTPUT_DIR) / (std::string("shell_tree.") + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "drive-c");
        std::filesystem::copy(std::filesystem::path(KX_TEST_DATA_DIR) / "parts_library",
                              root / "drive-d", std::filesystem::copy_options::recursive);
        host::SetHostRoot(root);
        WriteDrawingManager(L"");
        ASSERT_TRUE(owner.Create({.text = L"parts",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {0, 0, 260, 320}}));
        ASSERT_TRUE(tree.Create({.style = host::style::kChild | host::style::kVisible,
                                 .rect = {0, 0, 240, 300},
                                 .parent = owner.Handle(),
                                 .id = 100}));
        tree.AssociateWnd(&owner);
    }

    void TearDown() override { std::filesystem::current_path(m_savedFolder); }

    // The main settings file with [ｵﾌﾟｼｮﾝ] DRAWING_MANAGER=value.
    void WriteDrawingManager(const std::wstring& value)
    {
        const std::filesystem::path ini = root / "Kxce.ini";
        std::ofstream(ini, std::ios::binary)
            << host::ToUtf8(L"[ｵﾌﾟｼｮﾝ]\r\nDRAWING_MANAGER=" + value + L"\r\n");
        KXCE_INIFILE = host::PathToText(ini);
    }

    // The item of the given texts from the top level down; 0 when a step is missing.
    host::TreeItem Find(const std::vector<const wchar_t*>& texts)
    {
        host::TreeItem item = 0;
        host::TreeItem level = tree.Root();
        for (const wchar_t* text : texts) {
            item = 0;
            for (host::TreeItem i = level; i != 0; i = tree.NextSibling(i)) {
                if (tree.ItemText(i) == text) {
                    item = i;
                    break;
                }
            }
            if (item == 0)
                return 0;
            level = tree.Child(item);
        }
        return item;
    }

    std::vector<std::wstring> ChildTexts(host::TreeItem parent)
    {
        std::vector<std::wstring> texts;
        for (host::TreeItem i = tree.Child(parent); i != 0; i = tree.NextSibling(i))
            texts.push_back(tree.ItemText(i));
        return texts;
    }

    // Clicks (or double clicks) the item's row as a user would, through the input queue's path.
    void ClickItem(host::TreeItem item, bool doubleClick = false)
    {
        const auto rect = tree.ItemRect(item, /*textOnly=*/true);
        ASSERT_TRUE(rect.has_value());
        const host::PointPx screen = tree.Handle().ToScreen({rect->left + 4, rect->top + 4});
        host::MouseAction action;
        action.doubleClick = doubleClick;
        ASSERT_TRUE(host::PostMouseClick(tree.Handle(), screen, action));
        host::PumpUntilIdle();
    }

    static Heard FolderChanged(const std::wstring& path)
    {
        return {kShellTreeFolderChanged, 0, path};
    }
    static Heard Chosen(const std::wstring& path, host::WParam wParam = 1)
    {
        return {kShellTreeItemChosen, wParam, path};
    }

    std::filesystem::path root;
    ShellTreeOwner owner;
    CShellTree tree;

private:
    std::filesystem::path m_savedFolder = std::filesystem::current_path();
};

}  // namespace kxcomn::test
