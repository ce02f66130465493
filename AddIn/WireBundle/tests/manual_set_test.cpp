// The customer manual setting on a drawing: the ticked rows written onto the picked piece and
// every branch up to the equipment, replacing their wires; no ticked row writes nothing.
#include "AddIn/OWireBundle/commands/manual_set.h"

#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/ui/transcript.h"

namespace {

using wirebundle_test::WiringItems;

class ManualSet : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        m_ids = {Piece(L"RT-001", 0, 0, WiringItems(L"old")),
                 Piece(L"RT-002", 0, 50, WiringItems(L"old")),
                 Piece(L"RT-003", 0, 100, WiringItems(L"old")),
                 Piece(L"RT-004", 0, 150, WiringItems(L"old"))};
        // A branch at (10, 0); the fourth piece lies beyond equipment and is not reached.
        m_net.pieces = {{3, 1, false, false, false, L"", {{0, 0}, {10, 0}}},
                        {3, 1, false, false, false, L"", {{10, 0}, {20, 0}}},
                        {3, 1, false, false, false, L"", {{10, 0}, {10, 10}}},
                        {3, 1, false, false, false, L"", {{30, 0}, {40, 0}}},
                        {0, 0, false, false, true, L"", {{20, 0}, {30, 0}}}};
        m_ids.push_back(host::ObjectId{});
        m_sheet.rows[0].fields = {L"電灯", L"L-1", L"A", L"IV 2.0", L"", L"", L"", 0, L""};
        m_sheet.rows[1].fields = {L"電灯", L"L-2", L"B", L"CV 5.5sq", L"", L"", L"", 0, L""};
    }
    std::vector<host::ObjectId> m_ids;
    owirebundle::WireNetwork m_net;
    owirebundle::PatternSheet m_sheet;
    wirebundle::WorkItems m_trunk{{L"1"}, {L"電灯"}}, m_general;
};

TEST_F(ManualSet, TheTickedRowsGoOntoEveryBranchUpToTheEquipment)
{
    m_sheet.rows[0].checked = m_sheet.rows[1].checked = true;
    ASSERT_TRUE(owirebundle::ManualSetWires(m_net, m_ids, 0, m_sheet, m_trunk, m_general, 0));
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(Value(m_ids[i], L"S004"), L"L-1") << i;
        EXPECT_EQ(Value(m_ids[i], L"MW02"), L"L-2!CV 5.5sq!B!1!") << i;
    }
    EXPECT_EQ(Value(m_ids[3], L"S004"), L"old");
}

TEST_F(ManualSet, NoTickedRowWritesNothing)
{
    host::Transcript::Get().Clear();
    EXPECT_FALSE(owirebundle::ManualSetWires(m_net, m_ids, 0, m_sheet, m_trunk, m_general, 0));
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:選択されているデータがありません。"),
              std::wstring::npos);
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(Value(m_ids[i], L"S004"), L"old") << i;
}

}  // namespace
