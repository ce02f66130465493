// Codes turned into names through the definition tables: the first matching row answers, short
// rows never match, the conduit kind follows an empty kind's size, and the row by key of a file
// is its last matching row.
#include "AddIn/KxAinReport/takeoff/name_lookups.h"

#include "AddIn/KxAinReport/tests/takeoff_fixture.h"

#include <fstream>
#include <iterator>
#include <string>

namespace kxreport {
namespace {

// SetUp runs before each test, first the base fixture's part and then the loading of the tables,
// so the look-ups below can be called at once. Tests that change a table do so after this point.
class NameLookupTest : public testing::TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        LoadTables();
    }
};

// One row serves look-ups with one input or two; where a look-up takes a single code, its lambda
// ignores the second. The result is 0 when a row answers and 1 when none does.
struct LookupCase {
    const char* what;
    const wchar_t* first;
    const wchar_t* second;
    int result;
    const wchar_t* name;  // "kept": the output stays as it was
};

template <class LookUp>
void RunCases(std::initializer_list<LookupCase> cases, LookUp lookUp)
{
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The output is filled anew for every case. A look-up that clears or overwrites it
        // although it found nothing is caught, and no case sees the name left by the one before.
        std::wstring name = L"kept";
        EXPECT_EQ(lookUp(c.first, c.second, name), c.result);
        EXPECT_EQ(name, c.name);
    }
}

// P010 has two rows and the earlier one answers with 配管, unlike TableRowByKey at the end, which
// gives the last row of a key. A row without a name counts as not found, and so does a comment row
// even when its first column is asked for literally.
TEST_F(NameLookupTest, MemberKindNameTakesTheFirstRowOfTheCode)
{
    RunCases({{"earlier of two rows", L"P010", L"", 0, L"配管"},
              {"another code", L"E010", L"", 0, L"電線"},
              {"row without a name", L"K010", L"", 1, L"kept"},
              {"comment row", L"#X01", L"", 1, L"kept"},
              {"case counts", L"p010", L"", 1, L"kept"}},
             [](const wchar_t* code, const wchar_t*, std::wstring& name) {
                 return MemberKindName(DefinitionRows(DefinitionTable::MemberKinds), code, name);
             });
}

// The whole code has to match: IV and IVF each get their own name, although one begins with the
// other.
TEST_F(NameLookupTest, WireKindNameByItsCode)
{
    RunCases({{"IV", L"IV", L"", 0, L"電線"},
              {"IVF", L"IVF", L"", 0, L"可とう電線"},
              {"unknown", L"VVF", L"", 1, L"kept"},
              {"comment row", L"XX", L"", 1, L"kept"},
              {"case counts", L"iv", L"", 1, L"kept"}},
             [](const wchar_t* code, const wchar_t*, std::wstring& name) {
                 return WireKindName(code, name);
             });
}

// Both the attribute and the code must fit the same row. Spaces around a column in the table do
// not prevent a match, but an empty code finds nothing.
TEST_F(NameLookupTest, ParameterNameComparesTrimmedColumns)
{
    RunCases({{"plain", L"ST01", L"01", 0, L"建築設備工事"},
              {"padded columns", L"S50A", L"B1", 0, L"幹線設備"},
              {"row without a name", L"S501", L"A123", 1, L"kept"},
              {"wrong attribute", L"ST02", L"01", 1, L"kept"},
              {"empty code", L"ST01", L"", 1, L"kept"}},
             [](const wchar_t* id, const wchar_t* code, std::wstring& name) {
                 return ParameterName(id, code, name);
             });
}

// The name is looked up once before the file changes, so anything the look-up might remember is
// already filled. The second answer must come from the reloaded table, even though its row count
// is the same.
TEST_F(NameLookupTest, ParameterNameFollowsTablesReadAgain)
{
    std::wstring name;
    ASSERT_EQ(ParameterName(L"ST01", L"01", name), 0);
    ASSERT_EQ(name, L"建築設備工事");
    // The same number of rows with another name: the names come from the table read last.
    const std::filesystem::path table =
        m_root / "ok" / "Parts" / std::filesystem::path(u8"属性IDパラメータ.csv");
    // The table is edited as bytes, so its encoding does not matter and everything except the two
    // inserted letters stays as it was.
    std::ifstream in(table, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string before = "ST01|01|";
    const std::size_t at = bytes.find(before);
    ASSERT_NE(at, std::string::npos);
    // "ST01|01|" is 8 bytes long, so the letters go in 8 bytes after the start of the row, exactly
    // where the name begins.
    bytes.insert(at + before.size(), "XX");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tables are read again on the next line.
    std::ofstream(table, std::ios::binary) << bytes;
    ASSERT_EQ(LoadDefinitionTables(), 0);
    ASSERT_EQ(ParameterName(L"ST01", L"01", name), 0);
    EXPECT_EQ(name, L"XX建築設備工事");
}

// A row that exists but has only two columns still answers 0 and leaves the title alone. This
// differs from the look-ups above, where a row without a name gives 1.
TEST_F(NameLookupTest, AttributeTitleFromTheThirdColumn)
{
    RunCases({{"trailing spaces cut", L"ST01", L"", 0, L"工事区分（大）"},
              {"third column", L"S501", L"", 0, L"工事細目"},
              {"row of two columns", L"S966", L"", 0, L"kept"},
              {"missing", L"S999", L"", 1, L"kept"}},
             [](const wchar_t* id, const wchar_t*, std::wstring& title) {
                 return AttributeTitle(id, title);
             });
}

// Size 28 is even and gives 厚鋼電線管, size 31 is odd and gives 薄鋼電線管. The size decides only when the
// kind is empty or blank: VE with size 19 stays unknown and does not fall back to the odd size's
// kind.
TEST_F(NameLookupTest, ConduitMaterialNameWithTheKindOfAnEmptyKindFromItsSize)
{
    RunCases({{"empty, even size", L"", L"28", 0, L"厚鋼電線管"},
              {"empty, odd size", L"", L"31", 0, L"薄鋼電線管"},
              {"blank kind", L"  ", L"22", 0, L"厚鋼電線管"},
              {"trimmed kind", L" PF ", L"16", 0, L"合成樹脂可とう電線管"},
              {"row without a name", L"E", L"19", 1, L"kept"},
              {"unknown", L"VE", L"19", 1, L"kept"}},
             [](const wchar_t* kind, const wchar_t* size, std::wstring& name) {
                 return ConduitMaterialName(kind, size, name);
             });
    // The loaded table is emptied in the shared working data, so this has to come after the cases
    // that need its rows.
    TakeOffWork().tables[static_cast<std::size_t>(DefinitionTable::ConduitMaterials)].clear();
    std::wstring name = L"kept";
    EXPECT_EQ(ConduitMaterialName(L"GP", L"28", name), 1) << "an empty table names nothing";
    EXPECT_EQ(name, L"kept");
}

// The three results are kept apart: 0 for a row, 1 for a file without the key and -1 for a file
// that cannot be found. A short row is returned as it is, and in both failures the caller's row
// stays untouched.
TEST_F(NameLookupTest, TableRowByKeyGivesTheLastRowOfTheKey)
{
    const std::wstring table = RootText("ok/System/拾い/中分類名称コードテーブル.csv");
    const struct {
        const char* what;
        std::wstring path;
        const wchar_t* key;
        int result;
        host::StringList row;
    } cases[] = {
        {"later of two rows", table, L"P010", 0, {L"P010", L"配管二"}},
        {"a short row", table, L"K010", 0, {L"K010"}},
        {"no such key", table, L"D010", 1, {L"kept"}},
        {"no such file", RootText("ok/System/拾い/none.csv"), L"P010", -1, {L"kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList row{L"kept"};
        EXPECT_EQ(TableRowByKey(c.path, c.key, row), c.result);
        EXPECT_EQ(row, c.row);
    }
}

}  // namespace
}  // namespace kxreport
