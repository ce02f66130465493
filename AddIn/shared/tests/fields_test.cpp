// The field routines over the table of tests/data/fields.txt: quoted runs kept whole with their
// quotes, trailing and leading empty fields kept, so that a split and a join give the text back.
#include "AddIn/shared/fields.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One line of the table: the text and its separator, the fields the split must give, and whether
// joining them must give the text back.
struct FieldCase {
    std::wstring separator;
    std::wstring text;
    bool roundTrip;
    host::StringList fields;
};

// The columns are separator, text, round-trip mark and then the fields, so a line "|¦a|b¦1¦a¦b"
// means that "a|b" splits at "|" into "a" and "b" and joins back.
std::vector<FieldCase> ReadCases()
{
    std::vector<FieldCase> cases;
    std::ifstream in(std::filesystem::path(KX_TEST_DATA_DIR) / "fields.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const host::StringList columns = host::Split(host::FromUtf8(line), L"¦", true);
        // The fields start at the fourth column, so a shorter line has none to take. It is
        // reported as a failure and the remaining lines are still read.
        if (columns.size() < 4) {
            ADD_FAILURE() << "a case needs four columns at least: " << line;
            continue;
        }
        cases.push_back({columns[0], columns[1], columns[2] == L"1",
                         host::StringList(columns.begin() + 3, columns.end())});
    }
    return cases;
}

TEST(Fields, EveryCaseOfTheTableSplitsAndJoinsAsWritten)
{
    const std::vector<FieldCase> cases = ReadCases();
    // Without this, a table that could not be opened would give no cases and a test that passes.
    ASSERT_GE(cases.size(), 12u);
    for (const FieldCase& c : cases) {
        SCOPED_TRACE("separator \"" + host::ToUtf8(c.separator) + "\", text \"" +
                     host::ToUtf8(c.text) + "\"");
        // Filled beforehand to show that the split replaces the list and does not append to it.
        host::StringList fields = {L"left over"};
        EXPECT_EQ(kxaddin::SplitFields(c.text, c.separator, fields),
                  static_cast<int>(c.fields.size()));
        EXPECT_EQ(fields, c.fields);
        if (c.roundTrip) {
            EXPECT_EQ(kxaddin::JoinFields(fields, c.separator), c.text);
        }
    }
}

TEST(Fields, JoinKeepsEveryEmptyField)
{
    EXPECT_EQ(kxaddin::JoinFields({L"", L"a"}, L"|"), L"|a");
    EXPECT_EQ(kxaddin::JoinFields({L"", L"", L"a", L""}, L"|"), L"||a|");
    EXPECT_EQ(kxaddin::JoinFields({}, L"|"), L"");
    // No field and one empty field both join to an empty text, so the join alone cannot tell them
    // apart.
    EXPECT_EQ(kxaddin::JoinFields({L""}, L"|"), L"");
}

}  // namespace
