// The block build: the route-connection conditions of pipe, duct and other points, items set over
// the master record's, numbers trimmed, the selection's refusals, a block of the line alone, and a
// whole build with the palette's values, points and master record, saved and audited.
#include "AddIn/3DBlockMake/build/block_build.h"

#include "AddIn/3DBlockMake/build/attribute_items.h"
#include "AddIn/3DBlockMake/palette/block_create_dialog.h"
#include "AddIn/3DBlockMake/tests/block_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_events.h"

namespace block3d::test {
namespace {

namespace field = point_field;

// Runs ConditionOf with the same point number, 2, for four points; the number shows up in the item
// as SPP2 and at the end of its label, while the value depends on kind, fields and z alone.
TEST(BlockItems, EachPointKindGivesItsCondition)
{
    // Width and height join as 400x300 and the riser 有 becomes E. The height in the value is the z
    // passed in, 1200, not the "0" of the record's connection height field.
    const PointValues duct = {L"ダクト", L"角ダクト", L"給気", L"高圧", L"GI",    L"400",
                              L"300",    L" ",        L"0",    L"有",   L"ノズル"};
    // With width and height blank the size is the diameter 150; z 99.5 is rounded to 100 and the
    // riser 無 becomes D.
    const PointValues round = {L"ダクト", L"丸ダクト", L"排気", L"低圧", L"SUS", L" ",
                               L" ",      L"150",      L"0",    L"無",   L""};
    // The value leaves out the blank type and has no riser letter. The nozzle text comes back in
    // its own member, and z -0.4 has to give "0", not "-0".
    const PointValues pipe = {L"配管", L"空調", L"冷水", L" ", L"SGP",   L" ",
                              L" ",    L"50A",  L"0",    L" ", L"ノズル"};
    // All fields are filled on purpose: a kind other than duct or pipe must reduce to Z whatever
    // else the record holds.
    const PointValues other = {L"電気", L"x", L"y", L"z",  L"m", L"1",
                               L"2",    L"3", L"0", L"有", L"n"};
    const struct {
        const char* what;
        const PointValues& point;
        double z;
        const wchar_t* value;
        const wchar_t* nozzle;
    } cases[] = {
        {"a rectangular duct: W x H and the riser", duct, 1200.0,
         L"D,角ダクト,給気,高圧,GI,400x300,1200,E", L""},
        {"a round duct: D, no riser yes", round, 99.5, L"D,丸ダクト,排気,低圧,SUS,150,100,D", L""},
        {"a pipe: no type, its nozzle", pipe, -0.4, L"P,空調,冷水,SGP,50A,0", L"ノズル"},
        {"neither kind", other, 10.0, L"Z", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConnectionCondition condition = ConditionOf(2, c.point, c.z);
        EXPECT_EQ(condition.value, c.value);
        EXPECT_EQ(condition.item, std::wstring(L"SPP2|") + c.value + L"|1|1|99|1|1|経路接続条件2");
        EXPECT_EQ(condition.nozzle, c.nozzle);
    }
}

// SetItem finds an item by its ID and replaces only the second field; the full item passed last
// serves when the ID is not there yet.
TEST(BlockItems, AnItemOfTheMasterRecordKeepsItsOtherFields)
{
    host::StringList record = {L"2|EQ|1.00|", L"SPP1|old|9|0|7|1|1|接続口|", L"S401|1|6|1|2|1|"};
    // The item exists, so "old" turns into "P,a" while 9|0|7 stays; the 1|1|99 of the full item
    // must not appear.
    SetItem(record, L"SPP1", L"P,a", L"SPP1|P,a|1|1|99|1|1|経路接続条件1");
    SetItem(record, L"S401", L"2800", L"");
    // No SELV item exists, so the full item is added at the end of the record.
    SetItem(record, L"SELV", L"3000", L"SELV|3000|6|1|99|1|");
    // S40 is the beginning of S401, so a search that left out the bar would overwrite the 2800
    // just set.
    SetItem(record, L"S40", L"x", L"");  // no item begins with this ID and a bar
    EXPECT_EQ(record, (host::StringList{L"2|EQ|1.00|", L"SPP1|P,a|9|0|7|1|1|接続口|",
                                        L"S401|2800|6|1|2|1|", L"SELV|3000|6|1|99|1|"}));
}

TEST(BlockItems, NumbersLoseTheirBlanksAndTrailingZeros)
{
    // Zeros go only after a decimal point and one decimal stays: 12.000 gives 12.0, while 300
    // keeps both zeros. Text that is no number, such as N-3, comes back unchanged.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"12.500", L"12.5"},
                                                               {L"12.000", L"12.0"},
                                                               {L" 300 ", L"300"},
                                                               {L"N-3", L"N-3"},
                                                               {L"", L""}};
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(TrimmedNumber(text), trimmed) << host::ToUtf8(text);
}

// Feeds the build command through the input queue, so a test has to queue its answers before it
// calls the command.
class BlockBuildTest : public BlockMakeTest {
protected:
    host::ObjectId AddLine(double y)
    {
        return Append(
            std::make_unique<host::Line>(host::Point3d{0, y, 0}, host::Point3d{1000, y, 0}));
    }
    // The order follows the prompts: the picks by handle, Enter to end the selection, then the
    // base point as typed text.
    void Select(std::initializer_list<host::ObjectId> ids, const wchar_t* base = L"500,500,0")
    {
        for (host::ObjectId id : ids)
            host::InputQueue::Get().Push(host::PickByHandle{{Hex(id)}});
        host::InputQueue::Get().Push(host::EnterKey{});
        host::InputQueue::Get().Push(host::TypedText{base});
    }
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Goes from the reference to its block definition and lists what that holds. Neither open is
    // checked, so the reference must be a live one; tests assert that it is not null first.
    host::ObjectIdList BlockEntities(host::ObjectId reference)
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(opened->BlockRecordId());
        return block->EntityIds();
    }
};

// Both refusals run in one test, so the messages are compared as a list in the order shown. A
// refused build must leave the current block null and the selected reference in the drawing.
TEST_F(BlockBuildTest, OneReferenceOrOnlyTextsAreRefusedWithTheirMessages)
{
    const host::ObjectId reference = AddReference(AddBlock(L"OLD"));
    Select({reference});
    Command3DBC01();
    const host::ObjectId text =
        Append(std::make_unique<host::Text>(host::Point3d{0, 0, 0}, L"memo", 100.0));
    Select({text});
    Command3DBC01();
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"ブロック図形は選択できません。",
                                                     L"図形要素が選択されていません。"}));
    EXPECT_TRUE(State().currentBlock.IsNull());
    EXPECT_FALSE(reference.IsErased());
}

// In a mixed selection the reference is passed over, not refused: it stays in the drawing, while
// the line is erased there and lives on in the new definition.
TEST_F(BlockBuildTest, AReferenceAndALineGiveABlockOfTheLineAlone)
{
    const host::ObjectId reference = AddReference(AddBlock(L"OLD"));
    const host::ObjectId line = AddLine(500);
    Select({reference, line});
    Command3DBC01();
    const host::ObjectId block = State().currentBlock;
    ASSERT_FALSE(block.IsNull());
    EXPECT_TRUE(line.IsErased());
    EXPECT_FALSE(reference.IsErased());
    const host::ObjectIdList inside = BlockEntities(block);
    ASSERT_EQ(inside.size(), 1u);
    auto moved = host::OpenForRead<host::Line>(inside.front());
    ASSERT_TRUE(moved);
    // The line starts at (0, 500) and the base point is (500, 500), so inside the block it starts
    // at (-500, 0).
    EXPECT_EQ(moved->Start().x, -500.0) << "the base point is the definition's origin";
    EXPECT_EQ(moved->Start().y, 0.0);
    auto made = host::OpenForRead<host::BlockReference>(block);
    EXPECT_EQ(made->Layer(), kEquipmentLayer);
    EXPECT_EQ(made->ColorIndex(), 256);
    host::StringList link;
    ASSERT_EQ(ApiComn_extractAttributesArrayID(block, L"KX_LINK", &link, false), 0);
    EXPECT_EQ(link, host::StringList{L"0|||0||1|"});
}

// Follows one build from input to saved file: palette texts, a master table and a point record go
// in, and the attributes of the finished block are read back.
TEST_F(BlockBuildTest, AWholeBuildStampsThePalettesValuesAndThePointsConditions)
{
    const fs::path master = Folder() / "M1" / "M1.csv";
    // The master supplies S401 and SPP1 with placeholder values 0 and x, so the checks below can
    // tell a replaced value from one left as it was.
    WriteFile(master,
              L"M1|00指定しない|SSNM| |1|1|1|1|1|部品名\r\n"
              L"M1|00指定しない|S401|0|1|1|2|1|1|高さ\r\n"
              L"M1|00指定しない|SPP1|x|1|1|3|0|1|接続口\r\n");
    // The palette has to exist before its height and elevation fields can be filled.
    Command3DBlockMake();
    CBlockCreateDlg* palette = Palette();
    ASSERT_NE(palette, nullptr);
    State().masterTablePath = Text(master);
    ASSERT_TRUE(palette->Item(block_dialog::kHeight).SetText(L"500"));
    ASSERT_TRUE(palette->Item(block_dialog::kElevation).SetText(L"5000"));
    const host::ObjectId line = AddLine(0);
    auto pointEntity = std::make_unique<host::PointEntity>(host::Point3d{500, 500, 1200});
    (void)pointEntity->SetLayer(kConnectLayer);
    const host::ObjectId point = Append(std::move(pointEntity));
    const PointValues duct = {L"ダクト", L"角ダクト", L"給気", L"高圧", L"GI",    L"400",
                              L"300",    L" ",        L"0",    L"有",   L"ノズル"};
    // The build reads the point's values from this record, so it is written before the command
    // runs.
    ASSERT_TRUE(WritePointRecord(point, duct));
    Select({line, point});
    Command3DBC01();
    const host::ObjectId block = State().currentBlock;
    ASSERT_FALSE(block.IsNull());
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(block, L"S401"), L"500");
    EXPECT_EQ(attributes.GetValueAttID(block, L"SELV"), L"5000");
    // SELD is the elevation less the height: 5000 - 500 = 4500.
    EXPECT_EQ(attributes.GetValueAttID(block, L"SELD"), L"4500");
    // The 1200 is the point's own z in the drawing; the z of 500 that the reference gets is not
    // taken off.
    EXPECT_EQ(attributes.GetValueAttID(block, L"SPP1"), L"D,角ダクト,給気,高圧,GI,400x300,1200,E");
    EXPECT_EQ(attributes.GetValueAttID(block, L"S3DK"), L"1");
    EXPECT_EQ(attributes.GetValueAttID(block, L"SFLN"), L"") << "no floor without a project";
    host::StringList record;
    ASSERT_EQ(attributes.GetExtensionElementData(block, record), 0);
    // The master's SPP1 item took the value and kept its own fields; none was appended.
    const auto spp = std::count_if(record.begin(), record.end(), [](const std::wstring& item) {
        // The bar belongs to the search text, so an ID such as SPP10 would not be counted.
        return item.starts_with(L"SPP1|");
    });
    EXPECT_EQ(spp, 1);
    // This label ends the full item that ConditionOf builds, so finding it would mean that item
    // had been used in place of the master's.
    for (const std::wstring& item : record)
        EXPECT_EQ(item.find(L"経路接続条件"), std::wstring::npos) << host::ToUtf8(item);
    auto reference = host::OpenForRead<host::BlockReference>(block);
    // The base point was typed with z 0, yet the reference has to stand at 500; x keeps the typed
    // 500.
    EXPECT_EQ(reference->Position().z, 500.0);
    EXPECT_EQ(reference->Position().x, 500.0);
    // Ends the read open before the drawing is written to the file.
    reference.Close();

    const fs::path saved = Folder() / "block.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path audit = Folder() / "audit.txt";
    // The script gets the test's folder, where the DXF was just saved, and must return 0; a
    // failure names the audit file to look into.
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {Folder().string()}, audit),
              0)
        << "see " << audit;
}

}  // namespace
}  // namespace block3d::test
