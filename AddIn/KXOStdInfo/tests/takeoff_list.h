// A report list of the take-off's 23 columns in a window of its own, for the cases that fill a
// list from take-off rows and read it back.
#pragma once

#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"
#include "AddIn/KXOStdInfo/ui/list_ctrl2.h"

#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace kxostd_test {

class TakeoffList {
public:
    TakeoffList()
    {
        EXPECT_TRUE(m_parent.Create({.text = L"takeoff",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 800, 300}}));
        EXPECT_TRUE(m_list.Create(
            {.className = L"ListView",
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewReport,
             .rect = {0, 0, 780, 280},
             .parent = m_parent.Handle(),
             .id = 389}));
        kxostd::InsertTakeoffColumns(m_list);
    }
    ~TakeoffList()
    {
        (void)m_parent.Handle().Destroy();
        host::PumpUntilIdle();
    }
    CListCtrl2& List() { return m_list; }
    std::wstring Text(int line, int column) const { return m_list.ItemText(line, column); }

private:
    host::Window m_parent;
    CListCtrl2 m_list;
};

}  // namespace kxostd_test
