// A command table of host flags on the command stack: registered in order with its flags and
// local names, a part at a time when asked, a refused row stopping the rest, and taken back row
// by row with the group's other commands kept.
#include "AddIn/shared/command_rows.h"

#include <gtest/gtest.h>

namespace {

// An empty body will do, since these tests look at registration and do not run the commands.
void Nothing() {}

// Covers two groups, a single flag, a combination of flags and the plain modal case. The fields
// left out at the end of a row take their defaults.
constexpr kxaddin::CommandRow kRows[] = {
    {L"ROWTEST", L"KX_ROWTEST_ONE", host::CommandFlags::Transparent, Nothing},
    {L"ROWTEST", L"KX_ROWTEST_TWO", host::CommandFlags::Transparent | host::CommandFlags::NoHistory,
     Nothing},
    {L"ROWTEST_OTHER", L"KX_ROWTEST_THREE", host::CommandFlags::Modal, Nothing},
};

class CommandRows : public ::testing::Test {
protected:
    // The command stack is shared by the whole process and the tests leave rows on it, so both
    // groups are cleared here. The results are ignored because a test need not have filled both.
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"ROWTEST");
        (void)host::CommandStack::Get().RemoveGroup(L"ROWTEST_OTHER");
    }
    static const host::CommandSpec* Find(const wchar_t* name)
    {
        return host::CommandStack::Get().Find(name);
    }
};

TEST_F(CommandRows, EveryRowIsAddedWithItsGroupAndFlagsAndRemovedAlone)
{
    // Planted in the table's own group before the table is added, so that removing the whole group
    // instead of single rows would be noticed.
    ASSERT_TRUE(host::CommandStack::Get().Add(L"ROWTEST", L"KX_ROWTEST_KEPT", L"KX_ROWTEST_KEPT",
                                              host::CommandFlags::Modal,
                                              Nothing) == host::Status::Ok);
    ASSERT_TRUE(kxaddin::AddCommandRows(kRows));
    for (const kxaddin::CommandRow& row : kRows) {
        const host::CommandSpec* spec = Find(row.name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, row.group);
        EXPECT_EQ(spec->flags, row.flags);
    }
    kxaddin::RemoveCommandRows(kRows);
    for (const kxaddin::CommandRow& row : kRows)
        EXPECT_EQ(Find(row.name), nullptr);
    EXPECT_NE(Find(L"KX_ROWTEST_KEPT"), nullptr) << "another command of the group stays";
}

// The name of the second row is taken beforehand, so the table fails in the middle: the first row
// stays registered, the third is not tried. A caller that gets false must therefore take back the
// earlier rows itself.
TEST_F(CommandRows, ARefusedRowStopsTheTableAndLeavesTheRowsBeforeIt)
{
    ASSERT_TRUE(host::CommandStack::Get().Add(L"ROWTEST", L"KX_ROWTEST_TWO", L"KX_ROWTEST_TWO",
                                              host::CommandFlags::Modal,
                                              Nothing) == host::Status::Ok);
    EXPECT_FALSE(kxaddin::AddCommandRows(kRows));
    EXPECT_NE(Find(L"KX_ROWTEST_ONE"), nullptr);
    EXPECT_EQ(Find(L"KX_ROWTEST_THREE"), nullptr) << "nothing after the refused row";
}

TEST_F(CommandRows, ARowTakesItsLocalNameAndAPartAddsOnlyItsOwnRows)
{
    using host::CommandFlags;
    // The last field is the row's part and the one before it the local name. The first row gives
    // neither and belongs to part 0, as the second call below shows.
    const kxaddin::CommandRow parts[] = {
        {L"ROWTEST", L"KX_ROWTEST_ONE", CommandFlags::Modal, Nothing},
        {L"ROWTEST", L"KX_ROWTEST_TWO", CommandFlags::Modal, Nothing, nullptr, 0,
         L"KX_ROWTEST_LOCAL", 1},
        {L"ROWTEST", L"KX_ROWTEST_THREE", CommandFlags::Modal, Nothing, nullptr, 0, nullptr, 1},
    };
    ASSERT_TRUE(kxaddin::AddCommandRows(parts, 1));
    EXPECT_EQ(Find(L"KX_ROWTEST_ONE"), nullptr) << "a row of another part";
    const host::CommandSpec* two = Find(L"KX_ROWTEST_TWO");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->localName, L"KX_ROWTEST_LOCAL");
    const host::CommandSpec* three = Find(L"KX_ROWTEST_THREE");
    ASSERT_NE(three, nullptr);
    // Accepts either way of storing a missing local name: left empty, or filled with the global
    // one.
    EXPECT_EQ(three->localName.empty() ? three->globalName : three->localName, L"KX_ROWTEST_THREE")
        << "no local name: the global one";
    // Adds the remaining part alone. Trying the rows of part 1 again would meet names already
    // taken and make the call fail.
    ASSERT_TRUE(kxaddin::AddCommandRows(parts, 0));
    EXPECT_NE(Find(L"KX_ROWTEST_ONE"), nullptr);
}

}  // namespace
