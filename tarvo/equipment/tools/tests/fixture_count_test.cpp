// The lighting fixture count table: its rows and their layout, and KX_LIGTH_NUM driven as a user
// does it: numbers given to selected fixtures and kept in the number file, and a count table
// placed for a room.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/equipment/tools/fixture_count.h"
#include "tarvo/equipment/tools/ligth_num_command.h"
#include "tarvo/equipment/tools/ligth_num_dialog.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/encoding.h"
#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"
#include "host/ui/frame_window.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;
namespace fixture_ids = tarvo::equipment::tools::ligth_num;

TEST(FixtureCountRowsTest, RowsCountEachNumberUnderTheRoomNameInOrdinalOrder)
{
    EXPECT_EQ(CountFixtureRows(L"会議室", {L"B2", L"A1", L"-", L"A1", L"ー", L"", L"A1"}),
              (std::vector<std::wstring>{L"会議室", L"A1 x 3", L"B2 x 1"}));
    EXPECT_TRUE(CountFixtureRows(L"会議室", {L"-", L"ー"}).empty()) << "nothing counted";
    EXPECT_EQ(CountFixtureRows(L"", {L"A10", L"A1", L"A1"}),
              (std::vector<std::wstring>{L"", L"A1 x 2", L"A10 x 1"}))
        << "a prefix first; an empty room name is an empty title";
    EXPECT_TRUE(CompareRowText(L"A1 x 2", L"B x 1"));
    EXPECT_FALSE(CompareRowText(L"b", L"B"));
    EXPECT_EQ(LeftPart(L"A1 x 3"), L"A1");
    EXPECT_EQ(RightPart(L"A1 x 3"), L"x 3");
    EXPECT_EQ(RightPart(L"会議室"), L"");
}

TEST(FixtureCountRowsTest, StorableNumbersHaveNoBarOrLineBreak)
{
    for (const wchar_t* bad : {L"", L"A|1", L"A\r1", L"A\n"})
        EXPECT_FALSE(IsStorableFixtureNumber(bad)) << host::ToUtf8(bad);
    EXPECT_TRUE(IsStorableFixtureNumber(L"A1"));
    EXPECT_TRUE(IsStorableFixtureNumber(L"ー"));
    EXPECT_FALSE(IsCountedFixtureNumber(L"ー"));
}

TEST(FixtureCountRowsTest, TooWideLeftPartsAreNarrowedDownToATenth)
{
    // Every character 1 wide per unit of height and factor.
    const TextWidthOf width = [](std::wstring_view text, double height, double factor) {
        return static_cast<double>(text.size()) * height * factor;
    };
    const std::vector<std::wstring> rows = {L"会議室", L"A1 x 3", L"ABCDE x 12",
                                            L"VERYLONGNUMBER0123456789 x 1",
                                            L"エレベータ機械室と倉庫"};
    const FixtureTableLayout layout = BuildTableRows(rows, 2, width);
    // Height 5: W = 8 × 5 × 0.8 = 32; C = "x 12": 4 × 5 × 0.8 = 16; "x" 4.
    EXPECT_DOUBLE_EQ(layout.nameWidth, 32);
    EXPECT_DOUBLE_EQ(layout.countWidth, 16);
    ASSERT_EQ(layout.rows.size(), rows.size());
    EXPECT_DOUBLE_EQ(layout.rows[0].leftFactor, 0.8) << "the title fits W";
    EXPECT_DOUBLE_EQ(layout.rows[1].leftFactor, 0.8) << "A1: 8 fits 32 - 16 - 4";
    // ABCDE: 25 × f must reach 12: f = 0.45 (11.25).
    EXPECT_NEAR(layout.rows[2].leftFactor, 0.45, 1e-9);
    EXPECT_NEAR(layout.rows[3].leftFactor, 0.1, 1e-9) << "never below a tenth";
    // A row without " x " is all left part, held to the narrower room of a number row.
    EXPECT_NEAR(layout.rows[4].leftFactor, 0.2, 1e-9);
    for (const NumBerData& row : layout.rows)
        EXPECT_DOUBLE_EQ(row.rightFactor, 0.8);
}

class LigthNumTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("");
    }
    host::ObjectId Fixture(const host::Point3d& at, const wchar_t* number,
                           const wchar_t* name = L"照明器具")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-LIGHT";
        spec.at = at;
        spec.linkKind = 0;
        spec.attributes = {{L"SNAM", name}, {L"S001", number}};
        spec.connectMarks = {{0, 0, 0}};
        return builder->Place(spec);
    }
    static std::wstring NumberOf(host::ObjectId fixture)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(fixture, L"S001");
    }
    std::string NumberFileBytes() const
    {
        const auto read = host::ReadTextFile(SystemDir() / "照明器具番号.dat");
        return read ? host::ToUtf8(read->text) : std::string("(none)");
    }
    static host::InputEvent SetNumber(const wchar_t* number)
    {
        host::UiAction action;
        action.windowId = fixture_ids::kTemplateId;
        action.controlId = fixture_ids::kNumber;
        action.verb = host::UiVerb::Set;
        action.value = std::wstring(number);
        return action;
    }
    host::ObjectIdList ModelTables()
    {
        host::ObjectIdList tables;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                // The drawing makes the table's block anonymous; its part name keeps "ROOM…".
                const auto name = hostutil::XDataStrings(reference->BlockRecordId(), L"KX_ELEMENT");
                if (name && !name->empty() && name->front().starts_with(L"ROOM"))
                    tables.push_back(id);
            }
        return tables;
    }
};

TEST_F(LigthNumTest, ANumberGoesToTheSelectedFixturesAndIntoTheFileOnce)
{
    const host::ObjectId a = Fixture({0, 0, 0}, L"");
    const host::ObjectId b = Fixture({1000, 0, 0}, L"");
    const host::ObjectId other = Fixture({2000, 0, 0}, L"", L"換気扇");
    for (int run = 0; run < 2; ++run) {
        Queue({SetNumber(L"A1"), Click(fixture_ids::kTemplateId, fixture_ids::kAssign), Pick(a), Pick(b),
               Pick(other), host::EnterKey{}});
        Run(&RunLigthNumCommand);
        EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_LIGTH_NUM "});
    }
    EXPECT_EQ(NumberOf(a), L"A1");
    EXPECT_EQ(NumberOf(b), L"A1");
    EXPECT_EQ(NumberOf(other), L"") << "not a lighting fixture";
    EXPECT_EQ(NumberFileBytes(), "A1\r\n") << "no second line for a number kept already";

    // The dialog lists the kept numbers.
    CLigthNum dialog(&host::MainFrame());
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    EXPECT_EQ(dialog.Item(fixture_ids::kNumber).Text(), L"A1");
    dialog.End(host::kIdCancel);
}

TEST_F(LigthNumTest, ANumberWithABarOrLineBreakIsRefusedLikeAnEmptyOne)
{
    const host::ObjectId a = Fixture({0, 0, 0}, L"B2");
    for (const wchar_t* bad : {L"", L"A|1"}) {
        SCOPED_TRACE(host::ToUtf8(bad));
        host::Transcript::Get().Clear();
        Queue({SetNumber(bad), Click(fixture_ids::kTemplateId, fixture_ids::kAssign)});
        Run(&RunLigthNumCommand);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text, L"番号が設定されていません。");
        EXPECT_EQ(boxes.front().icon, host::MessageBoxIcon::Error);
        EXPECT_TRUE(TakeSentCommands().empty());
    }
    EXPECT_EQ(NumberOf(a), L"B2");
    EXPECT_EQ(NumberFileBytes(), "(none)");
}

TEST_F(LigthNumTest, TheCountTableOfARoomIsPlacedWhereTheUserClicks)
{
    const host::ObjectId fixtures[] = {Fixture({0, 0, 0}, L"A1"), Fixture({100, 0, 0}, L"B2"),
                                       Fixture({200, 0, 0}, L"A1"), Fixture({300, 0, 0}, L"-"),
                                       Fixture({400, 0, 0}, L"ー"), Fixture({500, 0, 0}, L"A1")};
    host::ObjectId room;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        room = *space->AppendEntity(
            std::make_unique<host::Text>(host::Point3d{0, 2000, 0}, L"会議室", 250.0));
    }
    Queue({Click(fixture_ids::kTemplateId, fixture_ids::kMakeTable), Pick(room)});
    for (const host::ObjectId fixture : fixtures)
        Queue({Pick(fixture)});
    Queue({host::EnterKey{}, Typed(L"3000,3000")});
    Run(&RunLigthNumCommand);
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_LIGTH_NUM "});

    const host::ObjectIdList tables = ModelTables();
    ASSERT_EQ(tables.size(), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    auto table = host::OpenForRead<host::BlockReference>(tables.front());
    EXPECT_TRUE(table->Position().IsEqualTo({3000, 3000, 0}));
    auto block = host::OpenForRead<host::BlockRecord>(table->BlockRecordId());
    std::vector<std::wstring> texts;
    int lines = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        if (auto text = host::OpenForRead<host::Text>(id)) {
            texts.push_back(text->TextString());
            EXPECT_EQ(text->Layer(), L"_KX_作表文字");
            EXPECT_DOUBLE_EQ(text->Height(), 2.5);
        }
        if (auto line = host::OpenForRead<host::Line>(id)) {
            ++lines;
            EXPECT_EQ(line->Layer(), L"_KX_作表枠");
        }
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"会議室", L"A1", L"x 3", L"B2", L"x 1"}));
    EXPECT_EQ(lines, 3) << "one line under each row";
}

TEST_F(LigthNumTest, EnterAtTheRoomPromptGivesAnEmptyTitleAndEscapeEndsWithoutATable)
{
    const host::ObjectId a = Fixture({0, 0, 0}, L"C3");
    Queue({Click(fixture_ids::kTemplateId, fixture_ids::kMakeTable), host::EnterKey{}, Pick(a), host::EnterKey{},
           Typed(L"0,0")});
    Run(&RunLigthNumCommand);
    const host::ObjectIdList tables = ModelTables();
    ASSERT_EQ(tables.size(), 1u);
    auto table = host::OpenForRead<host::BlockReference>(tables.front());
    auto block = host::OpenForRead<host::BlockRecord>(table->BlockRecordId());
    std::vector<std::wstring> texts;
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id))
            texts.push_back(text->TextString());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"", L"C3", L"x 1"}));
    TakeSentCommands();

    Queue({Click(fixture_ids::kTemplateId, fixture_ids::kMakeTable), host::EscapeKey{}});
    Run(&RunLigthNumCommand);
    EXPECT_EQ(ModelTables().size(), 1u);
    EXPECT_TRUE(TakeSentCommands().empty());
}

}  // namespace
}  // namespace tarvo::testing
