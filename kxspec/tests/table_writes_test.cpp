// The material editor's writes: Material.csv rewritten line by line with untouched lines kept
// byte for byte, attribute value lists extended for a new material, and failures that leave the
// files as they were.
#include "kxspec/tables/table_writes.h"
#include "kxspec/tests/spec_test_support.h"

namespace kxspec::testing {
namespace {

// A material list without padding, with a comment, an empty line, a short row and two blocks
// of the category 継手.
const std::wstring kMaterials = L"# 材質一覧\r\n"
                                L"継手|1|SGP|x|※y|z\r\n"
                                L"継手|1|SUS\r\n"
                                L"\r\n"
                                L"短い|1\r\n"
                                L"管|0|SGP|50|B1\r\n"
                                L"継手|1|CU|x\r\n";

class TableWriteTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        m_folder = FreshFolder("writes");
        m_info = Text(m_folder) + L"\\";
        WriteCp932(m_folder / "Material.csv", kMaterials);
    }
    std::wstring Materials() const
    {
        return host::FromUtf8("") + Decode(ReadBytes(m_folder / "Material.csv"));
    }
    static std::wstring Decode(const std::string& bytes)
    {
        auto text = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                   host::TextEncoding::Cp932);
        return text ? *text : L"<not CP932>";
    }
    int Rewrite(int operation, const MaterialChange& change)
    {
        return RewriteMaterialTable(m_info, operation, change);
    }
    fs::path m_folder;
    std::wstring m_info;
};

// The head of a touched row, as the editor pads it.
std::wstring Head(const std::wstring& category, const std::wstring& kind, const std::wstring& material)
{
    return category + L"        |" + kind + L"                      |" + material;
}

TEST_F(TableWriteTest, SetCurrentOfAnUnlistedElementAppendsItMarked)
{
    ASSERT_EQ(Rewrite(kSetCurrent, {L"継手", L"", L"SGP", L"", L"w", 0, L"", L""}), kRewriteDone);
    std::wstring expected = kMaterials;
    host::ReplaceAll(expected, L"継手|1|SGP|x|※y|z\r\n",
                     Head(L"継手", L"1", L"SGP") + L"        |x|y|z|※w\r\n");
    EXPECT_EQ(Materials(), expected);  // every other line as it was, padding on the touched row only
}

TEST_F(TableWriteTest, SetCurrentMarksAListedElementAndUnmarksTheOld)
{
    ASSERT_EQ(Rewrite(kSetCurrent, {L"継手", L"", L"SGP", L"", L"z", 0, L"", L""}), kRewriteDone);
    EXPECT_NE(Materials().find(Head(L"継手", L"1", L"SGP") + L"        |x|y|※z\r\n"),
              std::wstring::npos);
}

TEST_F(TableWriteTest, SetCurrentOfTheCurrentElementLeavesTheFileAlone)
{
    const std::string before = ReadBytes(m_folder / "Material.csv");
    EXPECT_EQ(Rewrite(kSetCurrent, {L"継手", L"", L"SGP", L"", L"y", 0, L"", L""}), kAlreadyCurrent);
    EXPECT_EQ(ReadBytes(m_folder / "Material.csv"), before);
}

TEST_F(TableWriteTest, AddWritesTheCategoryDefinitionsAfterTheFirstBlock)
{
    WriteCp932(m_folder / "継手.csv", L"# 既定\r\nA|B\r\nC|A\r\n");
    struct Case {
        const wchar_t* element;
        const wchar_t* tail;
    };
    const Case cases[] = {
        {L"", L"        |※A|B|C"},
        {L"B", L"        |A|B|C|※B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.element));
        WriteCp932(m_folder / "Material.csv", kMaterials);
        MaterialChange change{L"継手", L"", L"STPG", L"", c.element, 0, L"", L""};
        ASSERT_EQ(Rewrite(kAdd, change), kRewriteDone);
        std::wstring expected = kMaterials;
        host::ReplaceAll(expected, L"管|0|SGP|50|B1\r\n",
                         Head(L"継手", L"1", L"STPG") + c.tail + L"\r\n管|0|SGP|50|B1\r\n");
        EXPECT_EQ(Materials(), expected);  // before the next data row, after the first block only
    }
}

TEST_F(TableWriteTest, AddToAMaterialCategoryAtTheEndOfTheFile)
{
    WriteCp932(m_folder / "Material.csv", L"管|0|SGP");  // no line end after the last row
    MaterialChange change{L"管", L"", L"STPG", L"", L"", 1, L"65", L"B2"};
    ASSERT_EQ(Rewrite(kAdd, change), kRewriteDone);
    EXPECT_EQ(Materials(), L"管|0|SGP\r\n" + Head(L"管", L"0", L"STPG") + L"        |65|B2\r\n");
}

TEST_F(TableWriteTest, ModifyAndDeleteTouchOnlyTheirRows)
{
    ASSERT_EQ(Rewrite(kModify, {L"継手", L"SGP", L"SGP2", L"y", L"q", 0, L"", L""}), kRewriteDone);
    EXPECT_NE(Materials().find(L"継手        |1                      |SGP2        |x|※q|z\r\n"),
              std::wstring::npos);
    ASSERT_EQ(Rewrite(kDelete, {L"継手", L"", L"SUS", L"", L"", 0, L"", L""}), kRewriteDone);
    EXPECT_EQ(Materials().find(L"SUS"), std::wstring::npos);
    EXPECT_NE(Materials().find(L"短い|1\r\n"), std::wstring::npos);
}

TEST_F(TableWriteTest, AReadOnlyTableFailsAndStaysByteIdentical)
{
    const std::string before = ReadBytes(m_folder / "Material.csv");
    fs::permissions(m_folder / "Material.csv", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Rewrite(kDelete, {L"継手", L"", L"SUS", L"", L"", 0, L"", L""}), kRewriteFailed);
    EXPECT_EQ(ReadBytes(m_folder / "Material.csv"), before);

    WriteCp932(m_folder / "COLOR.csv", L"SGP|R\r\n");
    const std::string list = ReadBytes(m_folder / "COLOR.csv");
    fs::permissions(m_folder / "COLOR.csv", fs::perms::owner_read);
    State().attrDefaults = {{L"COLOR", L"継手", L"R,G"}};
    State().rowDefs = {{L"エルボ", L"継手", 1, {}, 1}};
    State().columnDefs = {{L"色", L"色", 1, 0, L"COLOR", 1}};
    EXPECT_EQ(AddMaterialToAttrTables(m_info, L"継手", L"STPG"), 0);
    EXPECT_EQ(ReadBytes(m_folder / "COLOR.csv"), list);
}

TEST_F(TableWriteTest, AValueListGetsOneRowPerMaterial)
{
    WriteCp932(m_folder / "COLOR.csv", L"# 色\r\nSGP|R|x\r\nSUS|G");
    State().attrDefaults = {{L"COLOR", L"継手", L"R,G"}, {L"COLOR", L"管", L"B"}};
    State().rowDefs = {{L"エルボ", L"継手", 1, {}, 1}};
    State().columnDefs = {{L"サイズ", L"", 2, 0, L"FromTo", 1}, {L"色", L"色", 1, 0, L"COLOR", 1}};
    ASSERT_EQ(AddMaterialToAttrTables(m_info, L"継手", L"SGP"), 1);  // three fields count too
    ASSERT_EQ(AddMaterialToAttrTables(m_info, L"継手", L"STPG"), 1);
    ASSERT_EQ(AddMaterialToAttrTables(m_info, L"継手", L"STPG"), 1);
    EXPECT_EQ(Decode(ReadBytes(m_folder / "COLOR.csv")),
              L"# 色\r\nSGP|R|x\r\nSUS|G\r\nSTPG              |R,G\r\n");
}

TEST_F(TableWriteTest, RouteTablesComeFromTheTemplatesAndStayInTheirFolder)
{
    WriteBytes(m_folder / "PIPE-RB.csv", "rb\r\n");
    WriteBytes(m_folder / "PIPE-RT.csv", "rt\r\n");
    fs::create_directories(m_folder / "材質");
    const std::wstring materials = Text(m_folder / "材質") + L"\\";
    ASSERT_TRUE(EnsureRouteTables(m_info, materials, L"STPG"));
    EXPECT_EQ(ReadBytes(m_folder / "材質" / "STPG-RB.csv"), "rb\r\n");
    EXPECT_EQ(ReadBytes(m_folder / "材質" / "STPG-RT.csv"), "rt\r\n");
    EXPECT_FALSE(EnsureRouteTables(m_info, materials, L"..\\x"));
    EXPECT_FALSE(EnsureRouteTables(m_info, materials, L"a/b"));
    EXPECT_FALSE(fs::exists(m_folder / "x-RB.csv"));
}

}  // namespace
}  // namespace kxspec::testing
