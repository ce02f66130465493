// For the grid tests: a derived grid whose columns show every cell type, which records the
// check-box clicks, button clicks, editor notifications and ended edits it gets, and a dialog
// window that holds one or two such grids.
#pragma once

#include "kxcomn/ui/grid_ctrl.h"

#include "host/ui/framework.h"
#include "host/ui/input_messages.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kxcomn::test {

// Columns, one per cell kind: 0 plain, 1 three-dot button, 2 edit box, 3 drop-down list,
// 4 editable drop-down, 5 check box (on in even rows), 6 separator. Row 3's edit column is a
// plain cell, so that edits over several rows skip it.
class TestGrid : public CGridCtrl {
public:
    struct EndedEdit {
        int row;
        int column;
        bool cancelled;
        std::wstring text;
        int image;
        friend bool operator==(const EndedEdit&, const EndedEdit&) = default;
        friend void PrintTo(const EndedEdit& e, std::ostream* os)
        {
            *os << e.row << "," << e.column << (e.cancelled ? " cancelled \"" : " \"")
                << std::string(e.text.begin(), e.text.end()) << "\" image " << e.image;
        }
    };
    ~TestGrid() override = default;

    int OnGetCellType(int row, int column) override
    {
        if (const auto found = types.find({row, column}); found != types.end())
            return found->second;
        switch (column) {
            case 0:
                return CellRegular;
            case 1:
                return CellCustom;
            case 2:
                return CellEditBox;
            case 3:
                return CellComboList;
            case 4:
                return CellComboEdit;
            case 5:
                return checked[row] ? CellCheckOn : CellCheckOff;
            case 6:
                return CellSeparator;
            default:
                return CellRegular;
        }
    }
    void OnCheckBoxClick(int row, int column) override
    {
        checkClicks.emplace_back(row, column);
        checked[row] = !checked[row];
        CGridCtrl::OnCheckBoxClick(row, column);
    }
    void OnCustomCellClick(int row, int column) override { customClicks.emplace_back(row, column); }
    void OnGetComboBoxItems(int, int column, bool& useImages, std::vector<std::wstring>& items,
                            std::vector<int>& images) override
    {
        useImages = column == 3;
        items = {L"Supply", L"Return", L"Exhaust"};
        images = {0, 1, 2};
    }
    bool OnEndInPlaceEdit(int row, int column, bool cancelled, const std::wstring& text,
                          int image) override
    {
        ended.push_back({row, column, cancelled, text, image});
        if (refuseEnd)
            return false;
        return CGridCtrl::OnEndInPlaceEdit(row, column, cancelled, text, image);
    }
    bool OnGetCellColors(int row, int column, host::Rgb& text, host::Rgb& back,
                         unsigned char& style) override
    {
        if (row != 1 || column != 0)
            return false;
        text = {128, 0, 0};
        back = {255, 255, 192};
        style = 1;
        return true;
    }
    bool OnCommand(unsigned id, unsigned code, host::WindowHandle from) override
    {
        if (id == static_cast<unsigned>(kGridEditorId))
            editorCodes.push_back(static_cast<int>(code));
        return CGridCtrl::OnCommand(id, code, from);
    }

    // The cell being painted, as the drawing operations see it.
    const PaintCell& Painting() const { return m_cell; }

    std::map<std::pair<int, int>, int> types;
    std::map<int, bool> checked{{0, true}, {2, true}, {4, true}};
    std::vector<std::pair<int, int>> checkClicks;
    std::vector<std::pair<int, int>> customClicks;
    std::vector<EndedEdit> ended;
    std::vector<int> editorCodes;
    bool refuseEnd = false;
};

// A dialog-like top-level window; grids are its children.
class GridDialog : public host::Window {
public:
    ~GridDialog() override = default;
};

class GridTest : public ::testing::Test {
protected:
    static constexpr int kRows = 6;

    void SetUp() override
    {
        host::SetHeldModifiers({});
        ASSERT_TRUE(dialog.Create({.text = L"grid dialog",
                                   .style = host::style::kPopup | host::style::kVisible,
                                   .rect = {10, 10, 730, 330}}));
    }
    void TearDown() override
    {
        for (auto& grid : grids)
            grid.reset();
        dialog.Handle().Destroy();
        host::PumpUntilIdle();
        host::SetHeldModifiers({});
    }

    // A grid of kRows rows over rect with the seven columns; texts "r<row>c<column>" except the
    // plain column, which holds names for the search.
    TestGrid& MakeGrid(const host::RectPx& rect = {0, 0, 700, 150}, int id = 100)
    {
        const host::WindowHandle list =
            host::NewWindow({L"ListView", L"", host::style::kChild | host::style::kVisible | 0x2u,
                             0, rect, dialog.Handle(), id});
        auto grid = std::make_unique<TestGrid>();
        EXPECT_TRUE(grid->Bind(list));
        const wchar_t* titles[] = {L"Name",  L"Button", L"Edit", L"List",
                                   L"Combo", L"Check",  L"Sep"};
        const int widths[] = {90, 90, 90, 90, 90, 70, 60};
        for (int c = 0; c < 7; ++c)
            grid->InsertColumn(c, titles[c], widths[c]);
        const wchar_t* names[] = {L"alpha", L"Abacus", L"beta", L"abc", L"gamma", L"Abyss"};
        for (int r = 0; r < kRows; ++r) {
            grid->InsertItem(r, names[r]);
            for (int c = 1; c < 7; ++c)
                grid->SetItemText(r, c, L"r" + std::to_wstring(r) + L"c" + std::to_wstring(c));
            grid->SetItemText(r, 3, L"Return");
        }
        grids.push_back(std::move(grid));
        host::PumpUntilIdle();
        return *grids.back();
    }

    // A click in the middle of a cell, as a user makes it.
    static void ClickCell(TestGrid& grid, int row, int column, bool doubleClick = false)
    {
        host::RectPx rect;
        ASSERT_TRUE(grid.GetCellRect(row, column, rect));
        const host::PointPx screen =
            grid.Handle().ToScreen({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        host::PostMouseClick(grid.Handle(), screen,
                             host::MouseAction{{}, host::MouseButton::Left, doubleClick, {}});
        host::PumpUntilIdle();
    }
    static void Press(int virtualKey)
    {
        host::PostKeyPress(host::KeyPress{virtualKey, {}, {}});
        host::PumpUntilIdle();
    }
    static void Type(const std::wstring& text)
    {
        host::PostKeyPress(host::KeyPress{0, text, {}});
        host::PumpUntilIdle();
    }
    static std::pair<int, int> Focus(const TestGrid& grid)
    {
        int row = -1, column = -1;
        grid.GetFocusedCell(row, column);
        return {row, column};
    }

    GridDialog dialog;
    std::vector<std::unique_ptr<TestGrid>> grids;
};

}  // namespace kxcomn::test
