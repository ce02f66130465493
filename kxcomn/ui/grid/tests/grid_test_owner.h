// A test owner for the virtual grid: a window that answers the grid's notifications from a small
// table of cells (text, image, colour, check, read-only) and records what it was asked.
#pragma once

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kxcomn::testing {

struct OwnerCell {
    OwnerCell() = default;
    OwnerCell(std::wstring text_, int image_ = -1, std::optional<host::Rgb> back_ = std::nullopt,
              int checkKind_ = -1, int checkState_ = 0, bool readOnly_ = false)
        : text(std::move(text_)), image(image_), back(back_), checkKind(checkKind_),
          checkState(checkState_), readOnly(readOnly_)
    {
    }
    std::wstring text;
    int image = -1;
    std::optional<host::Rgb> back;
    int checkKind = -1;  // -1: leave the column's default
    int checkState = 0;
    bool readOnly = false;
};

class GridTestOwner : public host::Window {
public:
    std::map<std::pair<int, int>, OwnerCell> cells;  // (column, row)
    bool answers = true;   // false: a parent that handles no notification
    int headerImage = 0;   // the answer to the header-image request
    bool ownerDrawsAll = false;  // answers the custom-draw request by drawing the cells itself
    std::vector<int> codes;                 // every notification code, in order
    std::vector<kxcomn::GridCell> textRequests;  // cells whose text was asked for
    std::vector<std::pair<kxcomn::GridCell, std::wstring>> setTexts;
    std::map<int, int> editStyles;             // column -> edit style the owner answers
    std::map<int, host::StringList> pickLists;  // column -> the column's pick list
    std::map<std::pair<int, int>, unsigned char> flags;  // (column, row) -> cell-state bits set

    bool Make(host::RectPx rect = {0, 0, 480, 320})
    {
        host::WindowSpec spec;
        spec.style = host::style::kPopup | host::style::kVisible;
        spec.rect = rect;
        return Create(spec);
    }

    int Count(int code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != host::msg::kNotify)
            return Default(m);
        auto* record = host::PointerFromParam<NMVIRTUALGRID>(m.lParam);
        codes.push_back(record->hdr.code);
        if (answers)
            Answer(*record);
        return 0;
    }

private:
    const OwnerCell* Find(int column, int row) const
    {
        const auto it = cells.find({column, row});
        return it == cells.end() ? nullptr : &it->second;
    }

    void Answer(NMVIRTUALGRID& r)
    {
        const OwnerCell* cell = Find(r.column, r.row);
        switch (r.hdr.code) {
            case GVN_GETCELLDATA:
                if (r.request == kCellDataText)
                    textRequests.push_back({r.column, r.row});
                if (const auto it = flags.find({r.column, r.row}); it != flags.end())
                    r.cellFlags |= it->second;
                if (cell == nullptr)
                    return;
                if (cell->readOnly)
                    r.cellFlags |= kCellFlagReadOnly;
                if (r.request == kCellDataText)
                    r.text = cell->text;
                else if (r.request == kCellDataImage)
                    r.image = cell->image;
                else if (r.request == kCellDataColors && cell->back)
                    r.canvas->SetBackRgb(*cell->back);
                return;
            case GVN_GETCHECKKIND:
                if (cell != nullptr && cell->checkKind >= 0)
                    r.checkKind = cell->checkKind;
                return;
            case GVN_GETCHECKSTATE:
                if (cell != nullptr)
                    r.checkState = cell->checkState;
                return;
            case GVN_QUERYREADONLY:
                r.answerB = r.answerB || (cell != nullptr && cell->readOnly);
                return;
            case GVN_GETEDITSTYLE:
                if (const auto it = editStyles.find(r.column); it != editStyles.end())
                    r.answerE = it->second;
                return;
            case GVN_GETEDITLIST:
                if (const auto it = pickLists.find(r.column); it != pickLists.end())
                    r.strings = it->second;
                return;
            case GVN_GETHEADERIMAGE:
                r.image = headerImage;
                return;
            case GVN_CUSTOMDRAW:
                if (ownerDrawsAll) {
                    r.canvas->FillSolid(r.rect, {255, 0, 0});
                    r.answerD = false;
                }
                return;
            case GVN_SETCELLTEXT: {
                // The owner keeps its own form of the text: without the blanks around it.
                std::wstring kept = r.text;
                kept.erase(0, kept.find_first_not_of(L' '));
                kept.erase(kept.find_last_not_of(L' ') + 1);
                cells[{r.column, r.row}].text = kept;
                setTexts.push_back({{r.column, r.row}, kept});
                r.text = kept;
                return;
            }
            default:
                return;
        }
    }
};

// A grid under its own owner window; windows are cleared away after each test.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(owner.Make()); }
    void TearDown() override { host::DestroyAllWindows(); }

    // Makes the grid a child of the owner whose client area is clientWidth x clientHeight (the
    // grid's client edge is outside it).
    void MakeGrid(int clientWidth = 300, int clientHeight = 200)
    {
        const int edge = host::kClientEdgePx;
        ASSERT_TRUE(grid.Create({10, 10, 10 + clientWidth + 2 * edge, 10 + clientHeight + 2 * edge},
                                &owner, 7, host::style::kVisible));
        // An empty grid shows its vertical bar disabled, which takes from the width only.
        ASSERT_EQ(grid.GetClientArea().Height(), clientHeight);
    }

    GridTestOwner owner;
    CVirtualGridCtrl grid;
};

}  // namespace kxcomn::testing
