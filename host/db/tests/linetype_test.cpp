#include "host/db/linetype_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/linetype_record.h"

namespace host {
namespace {

const std::filesystem::path kData = KX_TEST_DATA_DIR;

TEST(LinetypeFile, LoadsMatchingLinetypesWithTheirPatterns)
{
    Database db = Database::CreateDefault();
    ASSERT_EQ(db.LoadLinetypes(L"*", kData / "small.lin"), Status::Ok);
    struct Case {
        const wchar_t* name;
        const wchar_t* description;
        std::vector<double> dashes;
    };
    const Case cases[] = {
        {L"DASHED", L"Dashed __ __ __ __", {0.5, -0.25}},
        {L"center", L"Center ____ _ ____ _", {1.25, -0.25, 0.25, -0.25}},
        {L"GAS_LINE", L"Gas line ----GAS----GAS----", {0.5, -0.2, -0.25}},
    };
    auto table = db.OpenForRead<LinetypeTable>(db.LinetypeTableId());
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        auto id = table->GetId(c.name);
        ASSERT_TRUE(id);
        auto linetype = OpenForRead<LinetypeRecord>(*id);
        EXPECT_EQ(linetype->Description(), c.description);
        EXPECT_EQ(linetype->Dashes(), c.dashes);
    }
    EXPECT_DOUBLE_EQ(OpenForRead<LinetypeRecord>(*table->GetId(L"CENTER"))->PatternLength(), 2.0);
}

TEST(LinetypeFile, LoadsOnlyWhatThePatternNamesAndKeepsWhatIsThere)
{
    Database db = Database::CreateDefault();
    ASSERT_EQ(db.LoadLinetypes(L"dash*", kData / "small.lin"), Status::Ok);
    auto table = db.OpenForRead<LinetypeTable>(db.LinetypeTableId());
    EXPECT_TRUE(table->Has(L"DASHED"));
    EXPECT_FALSE(table->Has(L"CENTER"));
    table.Close();
    EXPECT_EQ(db.LoadLinetypes(L"DASHED", kData / "small.lin"), Status::Ok);  // already there
    EXPECT_EQ(db.LoadLinetypes(L"HIDDEN", kData / "small.lin"), Status::KeyNotFound);
    EXPECT_EQ(db.LoadLinetypes(L"*", kData / "missing.lin"), Status::FileNotFound);
}

TEST(LinetypeFile, MalformedFilesNameTheLine)
{
    struct Case {
        const char* file;
        const wchar_t* text;  // the file's contents
        const wchar_t* message;
    };
    const Case cases[] = {
        {"bad_number.lin", L"*BROKEN,Broken\nA,.5,oops\n",
         L"bad_number.lin:2: pattern: not a number: \"oops\""},
        {"pattern_first.lin", L"A,.5,-.25\n*LATE,Late\n",
         L"pattern_first.lin:1: pattern line without a \"*NAME\" line before it"},
        {"cut_short.lin", L"*DOT,Dot\nA,0,-1.5\n*SHORT,Short\nA,6\n",
         L"cut_short.lin:4: pattern: alignment A needs a dash and a gap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Database db = Database::CreateDefault();
        EXPECT_EQ(db.LoadLinetypes(L"*", kData / c.file), Status::ReadFailed);
        auto parsed = ParseLinetypeFile(c.text, FromUtf8(c.file));
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error().message, c.message);
    }
    auto unfinished = ParseLinetypeFile(L"*LAST,No pattern\n", L"x.lin");
    ASSERT_FALSE(unfinished);
    EXPECT_EQ(unfinished.error().message, L"x.lin:1: linetype \"LAST\" has no pattern line");
}

TEST(LinetypeFile, OurLinetypeFileDefinesTheFittingLinetypes)
{
    Database db = Database::CreateDefault();
    ASSERT_EQ(db.LoadLinetypes(L"*", kData / "../../../../data/System/kx.lin"), Status::Ok);
    auto table = db.OpenForRead<LinetypeTable>(db.LinetypeTableId());
    double previous = 0.0;
    for (const wchar_t* name : {L"1D", L"2D", L"3D", L"4D", L"5D"}) {
        SCOPED_TRACE(ToUtf8(name));
        auto id = table->GetId(name);
        ASSERT_TRUE(id);
        auto linetype = OpenForRead<LinetypeRecord>(*id);
        ASSERT_EQ(linetype->Dashes().size(), 2u);
        EXPECT_GT(linetype->Dashes()[0], 0.0);
        EXPECT_LT(linetype->Dashes()[1], 0.0);
        // The numbered hidden lines grow coarser in order.
        EXPECT_GT(linetype->PatternLength(), previous);
        previous = linetype->PatternLength();
    }
    auto hidden = OpenForRead<LinetypeRecord>(*table->GetId(L"D"));
    EXPECT_EQ(hidden->Dashes(), (std::vector<double>{6, -3}));
    auto dotted = OpenForRead<LinetypeRecord>(*table->GetId(L"DOT"));
    ASSERT_EQ(dotted->Dashes().size(), 2u);
    EXPECT_EQ(dotted->Dashes()[0], 0.0);
}

}  // namespace
}  // namespace host
