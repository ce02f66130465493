// KX_CAL_BUILMULTI on a drawn refrigerant route with the real Tarvo.arx: a direct run sized and
// its pipe list placed, "N" at the confirmation, number marking, and the capacity check's opening
// that keeps the dialog's remembered values for the next start.
#include "AddIn/KxKXCAL/buildmulti/buildmulti_command.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/buildmulti/capacity_check.h"
#include "AddIn/KxKXCAL/buildmulti/sizing_dialog.h"
#include "AddIn/KxKXCAL/tests/buildmulti_fixture.h"

#include "host/db/entities/block_reference.h"

namespace {

namespace bmids = kxcal::buildmulti_ids;

class BuildMultiCommandTest : public kxcal_test::BuildMultiFixture {
protected:
    void SetUp() override
    {
        BuildMultiFixture::SetUp();
        const kxcal_test::Attributes cu{{L"S040", L"CU"}};
        m_trunk = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, cu);
        m_branch = Pipe(L"RT-002", {100, 0, 0}, {200, 0, 0}, 1, cu);
        m_unit = Fitting(L"KK-001", {200, 0, 0}, 1, 0, {{L"SA01", L"5.6"}});
        RouteGroup({m_trunk, m_branch, m_unit});
    }
    static void Click(int control)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = bmids::kResource, .controlId = control});
    }
    static void Type(const wchar_t* text) { host::InputQueue::Get().Push(host::TypedText{text}); }
    void DirectRun()
    {
        kxcal::ModuleState().directRun = true;
        kxcal::ModuleState().prePicked = m_trunk;
    }
    // The model-space references on the table frame layer.
    std::vector<host::ObjectId> Tables()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id);
                reference && reference->Layer() == L"_KX_作表枠")
                found.push_back(id);
        return found;
    }

    host::ObjectId m_trunk, m_branch, m_unit;
};

TEST_F(BuildMultiCommandTest, ADirectRunSizesTheRouteAndPlacesTheList)
{
    DirectRun();
    Type(L"Y");             // the confirmation
    Type(L"500,300");       // where the list goes
    Click(bmids::kCancel);  // the dialog shown again
    ASSERT_TRUE(kxcal::RunBuildingMulti()) << Said();
    const std::vector<host::ObjectId> tables = Tables();
    ASSERT_FALSE(tables.empty()) << Said();
    auto table = host::OpenForRead<host::BlockReference>(tables.back());
    EXPECT_EQ(table->Position().x, 500.0);
    EXPECT_EQ(table->Position().y, 300.0);
    EXPECT_FALSE(kxcal::ModuleState().directRun) << "the pick consumed the switch";
}

TEST_F(BuildMultiCommandTest, NoAtTheConfirmationShowsTheDialogAgainWithoutATable)
{
    DirectRun();
    Type(L"N");
    Click(bmids::kCancel);
    ASSERT_TRUE(kxcal::RunBuildingMulti()) << Said();
    EXPECT_TRUE(Tables().empty());
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "the second dialog took the cancel";
}

TEST_F(BuildMultiCommandTest, InputMeantForAnotherCommandEndsTheLoop)
{
    // The dialog's modal loop ends at input it cannot take, answering the host's cancel id; the
    // command then leaves, rather than take that id for 番号記入 and show the dialog again.
    Type(L"KX_CAL_KANKI");
    ASSERT_TRUE(kxcal::RunBuildingMulti());
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the input stays for its command";

    // In the capacity dialog it goes back to the sizing dialog, which then leaves too.
    host::InputQueue::Get().Clear();
    Click(bmids::kCapacitySetting);
    Type(L"KX_CAL_KANKI");
    ASSERT_TRUE(kxcal::RunBuildingMulti());
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);
}

TEST_F(BuildMultiCommandTest, OpeningTheCapacityCheckKeepsTheRememberedValuesForTheNextStart)
{
    host::InputQueue::Get().Push(host::UiAction{.windowId = bmids::kResource,
                                                .controlId = bmids::kSymbol,
                                                .verb = host::UiVerb::Set,
                                                .value = std::wstring(L"A")});
    Click(bmids::kCapacityCheck);
    ASSERT_TRUE(kxcal::RunBuildingMulti());
    ASSERT_NE(kxcal::CurrentCapacityCheckDialog(), nullptr);
    EXPECT_TRUE(kxcal::BuildMulti().keepRemembered);

    // 戻る sends the command again: its dialog offers "1" and the remembered "A", selected.
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = bmids::kResource, .controlId = bmids::kCancel});
    ASSERT_TRUE(kxcal::RunBuildingMulti());
    EXPECT_EQ(kxcal::BuildMulti().remembered.symbol, L"A");
    EXPECT_FALSE(kxcal::BuildMulti().keepRemembered) << "cleared after the first step";

    // A plain start forgets them.
    Click(bmids::kCancel);
    ASSERT_TRUE(kxcal::RunBuildingMulti());
    EXPECT_EQ(kxcal::BuildMulti().remembered.symbol, L"") << "ｷｬﾝｾﾙ stores nothing";
    EXPECT_EQ(kxcal::BuildMulti().remembered.unitButton, -1);
}

TEST_F(BuildMultiCommandTest, NumberMarkingPlacesTheNumberOfAPipePiece)
{
    cKXCAL_ComFunc calc(5);
    host::InputQueue::Get().Push(host::PickByHandle{{m_unit.GetHandle().ToText()}});
    kxcal::MarkPipeNumber(calc, m_settings);
    EXPECT_TRUE(Tables().empty()) << "no pipe kind: nothing, silently";
    EXPECT_EQ(Said().find("記号の配置位置を指示"), std::string::npos);

    // A piece without a number of its own takes its symbol text.
    AddAttributes(m_trunk, {{L"S120", L"9.52"}});
    host::InputQueue::Get().Push(host::PickByHandle{{m_trunk.GetHandle().ToText()}});
    Type(L"50,60");
    kxcal::MarkPipeNumber(calc, m_settings);
    const std::vector<host::ObjectId> placed = Tables();
    ASSERT_EQ(placed.size(), 1u) << Said();
    auto symbol = host::OpenForRead<host::BlockReference>(placed.front());
    EXPECT_EQ(symbol->Position().x, 50.0);
    ASSERT_FALSE(calc.SymbolBlocks().empty());
    EXPECT_EQ(calc.SymbolBlocks().back().text, L"記号A");

    // "－" as its number: said, nothing placed.
    AddAttributes(m_branch, {{L"S120", L"9.52"}, {L"S480", L"－"}});
    host::InputQueue::Get().Push(host::PickByHandle{{m_branch.GetHandle().ToText()}});
    kxcal::MarkPipeNumber(calc, m_settings);
    EXPECT_NE(Said().find("番号が設定されていません。"), std::string::npos);
    EXPECT_EQ(Tables().size(), 1u);
}

}  // namespace
