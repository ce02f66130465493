// The dimension variables as system variables: the current dimension style's values with their
// types, the arrow blocks as names, writes into the style, and a name that is no variable at all
// (DIMTYPE), which has no value.
#include "host/editor/sysvars.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dim_style_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/tests/document_fixture.h"

#include <memory>

namespace host {
namespace {

// Reads and writes dimension variables by name and checks them against the current dimension style
// of the open drawing. Values go in and out through the system variable functions, while
// StyleValue opens the style record directly, so a write can be confirmed on the side where it is
// stored. Arrow variables need one more step: they are names outside but block ids in the style,
// so AddBlock has to create the block before its name can be set.
class DimSysVarsTest : public testing::DocumentFixture {
protected:
    // The table takes ownership of the new record. An ASSERT that fails here leaves only this
    // helper, not the test that called it.
    void AddBlock(const wchar_t* name)
    {
        auto& db = Doc().GetDatabase();
        auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->Add(std::make_unique<BlockRecord>(name)));
    }
    // Empty both when the style cannot be opened and when it has no such variable, so callers
    // assert the result before they read it.
    std::optional<CodedValue> StyleValue(const wchar_t* name)
    {
        auto& db = Doc().GetDatabase();
        auto style = db.OpenForRead<DimStyleRecord>(db.CurrentDimStyle());
        return style ? style->Var(name) : std::nullopt;
    }
};

TEST_F(DimSysVarsTest, TheCurrentStylesValuesReadWithTheirTypes)
{
    struct Case {
        const wchar_t* name;
        int code;
    };
    // The arrow variables are expected as strings although the style holds block ids for them. The
    // last name is in lower case to show that letter case does not matter.
    const Case cases[] = {{L"DIMASZ", rt::kReal}, {L"DIMTAD", rt::kShort}, {L"DIMTIX", rt::kShort},
                          {L"DIMDEC", rt::kShort}, {L"DIMGAP", rt::kReal}, {L"DIMTXT", rt::kReal},
                          {L"DIMEXO", rt::kReal},  {L"DIMEXE", rt::kReal}, {L"DIMBLK", rt::kString},
                          {L"dimblk1", rt::kString}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        const auto value = GetVar(c.name);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->code, c.code);
    }
    // These are the values of the fixture's drawing before any test writes to it.
    EXPECT_DOUBLE_EQ(GetVarReal(L"DIMASZ"), 2.5);
    EXPECT_EQ(GetVarInt(L"DIMTAD"), 1);
    EXPECT_EQ(GetVarString(L"DIMBLK"), L"") << "the default arrow has no name";
}

TEST_F(DimSysVarsTest, TheTextReadingDirectionIsAVariableOfTheStyle)
{
    EXPECT_EQ(GetVarInt(L"DIMTXTDIRECTION"), 0) << "left to right by default";
    EXPECT_EQ(SetVarInt(L"DIMTXTDIRECTION", 1), Status::Normal);
    const auto held = StyleValue(L"DIMTXTDIRECTION");
    ASSERT_TRUE(held);
    // The variable is written as a plain integer, yet the style keeps it under a group code of its
    // own.
    EXPECT_EQ(held->code, 294) << "the DIMSTYLE record's group";
    EXPECT_EQ(GetVarInt(L"DIMTXTDIRECTION"), 1);
}

TEST_F(DimSysVarsTest, WritesGoIntoTheCurrentStyle)
{
    // Far from the initial 2.5, so a write that did not arrive would be noticed.
    EXPECT_EQ(SetVarReal(L"DIMASZ", 180.0), Status::Normal);
    EXPECT_EQ(SetVarInt(L"DIMTIX", 1), Status::Normal);
    const auto size = StyleValue(L"DIMASZ");
    ASSERT_TRUE(size);
    // std::get throws if the style holds anything but a double, so this checks the stored type as
    // well as the value.
    EXPECT_DOUBLE_EQ(std::get<double>(size->value), 180.0);
    EXPECT_EQ(GetVarInt(L"DIMTIX"), 1);
    // The text is refused, not converted to 2.0.
    EXPECT_EQ(SetVarString(L"DIMASZ", L"2"), Status::Error) << "a text for a real";
}

TEST_F(DimSysVarsTest, ArrowVariablesTakeAndGiveTheArrowsName)
{
    AddBlock(L"_DOT");
    AddBlock(L"_CLOSED");
    // The name may be given without the underscore and in any letter case: "Dot" finds the block
    // "_DOT". The next line gives the full block name, which works too.
    EXPECT_EQ(SetVarString(L"DIMBLK1", L"Dot"), Status::Normal);
    EXPECT_EQ(SetVarString(L"DIMBLK", L"_CLOSED"), Status::Normal);
    // The name is read back from the block, less its underscore, so it is "DOT" and not the "Dot"
    // that was written.
    EXPECT_EQ(GetVarString(L"DIMBLK1"), L"DOT");
    EXPECT_EQ(GetVarString(L"DIMBLK"), L"CLOSED");
    const auto held = StyleValue(L"DIMBLK1");
    ASSERT_TRUE(held);
    // The style holds a reference to the block, not the text.
    ASSERT_TRUE(std::holds_alternative<ObjectId>(held->value));
    EXPECT_FALSE(std::get<ObjectId>(held->value).IsNull()) << "the style names the block";
    EXPECT_EQ(SetVarString(L"DIMBLK2", L"Integral"), Status::Error)
        << "an arrow whose block the drawing lacks";
    EXPECT_EQ(SetVarString(L"DIMBLK1", L"."), Status::Normal);
    EXPECT_EQ(GetVarString(L"DIMBLK1"), L"") << "a period is the default arrow again";
}

TEST_F(DimSysVarsTest, ANameThatIsNoVariableHasNoValue)
{
    EXPECT_FALSE(GetVar(L"DIMTYPE"));
    EXPECT_FALSE(DescribeSysVar(L"DIMTYPE"));
    EXPECT_EQ(SetVarInt(L"DIMTYPE", 1), Status::Error);
    // Closed only after the DIMTYPE checks: without a drawing even a real variable such as DIMASZ
    // has no value, so those checks would prove nothing.
    DocumentManager::Get().CloseAll();
    EXPECT_FALSE(GetVar(L"DIMASZ")) << "without a drawing there is no dimension style";
}

}  // namespace
}  // namespace host
