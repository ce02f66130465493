// Reads of XML part definitions kept by all they were read from: a changed definition, sheet or
// parameter value is read again, sheets that may read other files are never kept, and the reset
// forgets every read.
#include "AddIn/kx3dview/xmlparts/definition_cache.h"
#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

const fs::path kCachedSheets = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "xsl";

// A folder of the running test's own: shards run the tests side by side.
fs::path CacheTestFolder()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder =
        fs::path(KX_TEST_OUTPUT_DIR) / (std::string("DefinitionCache.") + test->name());
    fs::create_directories(folder);
    return folder;
}

std::wstring WriteCacheTestFile(const std::string& name, const std::string& text)
{
    const fs::path path = CacheTestFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return host::FromUtf8(path.string());
}

// A cylinder of diameter D and length L with the given defaults.
std::string CylinderDefinition(const std::string& diameter, const std::string& length)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parts><Part name=\"t\"><Params>"
           "<var name=\"D\" default=\"" + diameter + "\"/><var name=\"L\" default=\"" + length +
           "\"/></Params><Shape><Element type=\"Cylinder\"><Radius>$D div 2</Radius>"
           "<Length>$L</Length></Element></Shape></Part></Parts>\n";
}

std::wstring CachedSheet(const char* name)
{
    return host::FromUtf8((kCachedSheets / name).string());
}

// The parameters of the one element file reads as, through the sample sheets.
std::vector<double> ReadCylinder(const std::wstring& file, const PartParameters* parameters)
{
    Cxmlparts parts(file, parameters);
    parts.setStyleSheets(CachedSheet("elements_step1.xsl"), CachedSheet("elements_step2.xsl"));
    EXPECT_TRUE(parts.readFile());
    if (parts.elements().size() != 1)
        return {};
    return parts.elements()[0].parameters;
}

TEST(DefinitionCache, EveryChangeOfWhatAPartIsReadFromIsReadAgain)
{
    ResetReadDefinitions();
    const std::wstring file = WriteCacheTestFile("cylinder.kxx", CylinderDefinition("100", "500"));
    const PartParameters longer{{L"D", L"80"}, {L"L", L"900"}};
    EXPECT_EQ(ReadCylinder(file, nullptr), (std::vector<double>{50, 500}));
    EXPECT_EQ(ReadCylinder(file, &longer), (std::vector<double>{40, 900}));

    struct Case {
        const char* says;
        std::function<void()> change;  // done before the read
        const PartParameters* parameters;
        std::vector<double> expected;
    };
    const PartParameters shorter{{L"D", L"80"}, {L"L", L"300"}};
    const Case cases[] = {
        {"the same definition and values again", [] {}, nullptr, {50, 500}},
        {"the same given values again", [] {}, &longer, {40, 900}},
        {"another given value", [] {}, &shorter, {40, 300}},
        // Of the same length as before, written at once after the first read.
        {"the definition rewritten with other defaults",
         [] { WriteCacheTestFile("cylinder.kxx", CylinderDefinition("120", "700")); }, nullptr,
         {60, 700}},
        {"the definition rewritten longer",
         [] { WriteCacheTestFile("cylinder.kxx", CylinderDefinition("1200", "7000")); }, nullptr,
         {600, 7000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        c.change();
        EXPECT_EQ(ReadCylinder(file, c.parameters), c.expected);
    }
}

// The part builder takes a kept read on its own thread and hands only new ones to the reader:
// readKept answers a kept read, with its elements, and nothing for one not read yet.
TEST(DefinitionCache, AKeptReadIsTakenWithoutReadingAndANewOneIsNot)
{
    ResetReadDefinitions();
    const std::wstring file = WriteCacheTestFile("kept.kxx", CylinderDefinition("100", "500"));
    const PartParameters longer{{L"D", L"80"}, {L"L", L"900"}};
    const auto reader = [&](const PartParameters* parameters) {
        Cxmlparts parts(file, parameters);
        parts.setStyleSheets(CachedSheet("elements_step1.xsl"), CachedSheet("elements_step2.xsl"));
        return parts;
    };
    Cxmlparts unread = reader(&longer);
    EXPECT_FALSE(unread.readKept());
    EXPECT_TRUE(unread.elements().empty());

    ASSERT_EQ(ReadCylinder(file, &longer), (std::vector<double>{40, 900}));
    Cxmlparts kept = reader(&longer);
    ASSERT_TRUE(kept.readKept());
    ASSERT_EQ(kept.elements().size(), 1u);
    EXPECT_EQ(kept.elements()[0].parameters, (std::vector<double>{40, 900}));
    EXPECT_FALSE(reader(nullptr).readKept());  // the defaults were never read

    WriteCacheTestFile("kept.kxx", CylinderDefinition("100", "5000"));
    EXPECT_FALSE(reader(&longer).readKept());  // the definition changed on disk
}

TEST(DefinitionCache, OnlyReadsOfFilesThatAllReadAndSheetsThatReadNothingElseHaveAKey)
{
    const std::wstring file = WriteCacheTestFile("keyed.kxx", CylinderDefinition("100", "500"));
    const std::wstring first = CachedSheet("elements_step1.xsl");
    const std::wstring second = CachedSheet("elements_step2.xsl");
    const std::string plainSheet =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><Elements/></xsl:template></xsl:stylesheet>";
    auto sheetWith = [&](const std::string& inside) {
        return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/"
               "Transform\">" + inside + "<xsl:template match=\"/\"><Elements/></xsl:template>"
               "</xsl:stylesheet>";
    };
    struct Case {
        const char* says;
        std::wstring file, firstSheet, secondSheet;
        bool keyed;
    };
    const Case cases[] = {
        {"the sample sheets", file, first, second, true},
        {"a plain sheet of its own", file, WriteCacheTestFile("plain.xsl", plainSheet), second,
         true},
        {"a sheet reading a document",
         file,
         WriteCacheTestFile("reads.xsl",
                            sheetWith("<xsl:variable name=\"v\" select=\"document('x.xml')\"/>")),
         second, false},
        {"a sheet including another", file, first,
         WriteCacheTestFile("includes.xsl", sheetWith("<xsl:include href=\"other.xsl\"/>")),
         false},
        {"a sheet importing another", file, first,
         WriteCacheTestFile("imports.xsl", sheetWith("<xsl:import href=\"other.xsl\"/>")), false},
        {"a missing definition", host::FromUtf8((CacheTestFolder() / "none.kxx").string()), first,
         second, false},
        {"a missing sheet", file, first,
         host::FromUtf8((CacheTestFolder() / "none.xsl").string()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(ReadDefinitionKey(c.file, c.firstSheet, c.secondSheet, nullptr).has_value(),
                  c.keyed);
    }
    // Defaults and given values, even none given, are other keys.
    const PartParameters none;
    EXPECT_NE(ReadDefinitionKey(file, first, second, nullptr),
              ReadDefinitionKey(file, first, second, &none));
}

TEST(DefinitionCache, TheResetForgetsEveryRead)
{
    ResetReadDefinitions();
    ReadDefinition read;
    read.elements.resize(2);
    KeepReadDefinition("a key", read);
    ASSERT_TRUE(FindReadDefinition("a key").has_value());
    EXPECT_EQ(FindReadDefinition("a key")->elements.size(), 2u);
    EXPECT_FALSE(FindReadDefinition("another key").has_value());
    ResetReadDefinitions();
    EXPECT_FALSE(FindReadDefinition("a key").has_value());
}

}  // namespace
}  // namespace kx3d
