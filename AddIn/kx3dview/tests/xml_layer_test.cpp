// The XML layer: selection, texts, copies, numbers and the style-sheet transformation, and what it
// refuses to read or write.
#include "AddIn/kx3dview/xml/xml_document.h"

#include "host/base/format.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using kx3d::xml::CxmlDocument;
using kx3d::xml::CxmlNode;
using kx3d::xml::XmlError;

namespace fs = std::filesystem;

// Expected values in the tests come from here: the first a holds b and c, the second holds b
// alone, so part/a/b selects 2 nodes and the union with part/a/c selects 3. Z is empty and n
// starts with a digit but ends in letters, which gives the number tests a 0 and a 7.
constexpr wchar_t kPart[] = LR"(<part><a id="1"><b>x</b><c>y</c></a><a id="2"><b>z</b></a>
<pos><X>1.5</X><Y>-2</Y><Z></Z></pos><n>7abc</n></part>)";

// A file URL with every byte outside the unreserved ones escaped (the output folder has blanks
// and Japanese in its name).
std::wstring FileUrl(const fs::path& file)
{
    std::wstring url = L"file://";
    // The bytes go through unsigned char because isalnum is undefined for negative values, which a
    // signed char gives for any byte above 127. A blank becomes %20 and the byte 0xE9 becomes %E9.
    for (const unsigned char byte : file.string()) {
        if (std::isalnum(byte) || std::strchr("/-_.~", byte) != nullptr)
            url += static_cast<wchar_t>(byte);
        else
            url += host::Format(L"%%%02X", static_cast<int>(byte));
    }
    return url;
}

class XmlLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "xml_layer" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A file left by an earlier run would break checks on absence, such as the one on
        // written.xml.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // loadXml needs a document made by create(); a default-constructed one has no state and
        // throws.
        m_doc = CxmlDocument::create();
        ASSERT_TRUE(m_doc.loadXml(kPart));
    }
    // The read root is shared by the whole process, so it is emptied here; otherwise a test that
    // sets it would change what later tests can read.
    void TearDown() override { kx3d::xml::SetStyleSheetReadRoot({}); }
    CxmlDocument Sheet(const std::wstring& text)
    {
        CxmlDocument sheet = CxmlDocument::create();
        // EXPECT, because ASSERT returns without a value and does not compile in a function that
        // returns one.
        EXPECT_TRUE(sheet.loadXml(text));
        return sheet;
    }
    std::wstring Path(const char* name) const { return host::PathToText(m_folder / name); }
    fs::path File(const char* name) const { return m_folder / name; }

    fs::path m_folder;
    CxmlDocument m_doc;
};

TEST_F(XmlLayerTest, SelectsRelativeToANodeWithStepsAndUnions)
{
    struct Case {
        const wchar_t* xpath;
        long count;
        const wchar_t* firstText;
    } cases[] = {
        {L"part/a/b", 2, L"x"},
        {L"part/a[@id=\"2\"]/b", 1, L"z"},
        {L"part/a/b|part/a/c", 3, L"x"},
        {L"part/none", 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xpath);
        // Selected from the document node, so the paths begin with part; from root() they begin
        // below it.
        const auto list = m_doc.node().selectNodes(c.xpath);
        EXPECT_EQ(list.length(), c.count);
        // The part/none row needs no branch: item(0) of an empty list is a null node, and its text
        // is empty.
        EXPECT_EQ(list.item(0).text(), c.firstText);
    }
    const CxmlNode first = m_doc.root().selectSingleNode(L"a");
    EXPECT_EQ(first.selectNodes(L"b|c").length(), 2);
    EXPECT_TRUE(m_doc.root().selectSingleNode(L"nothing").isNull());
}

TEST_F(XmlLayerTest, TextJoinsNestedElementsAndAttributesReadAsNodes)
{
    const CxmlNode a = m_doc.root().selectSingleNode(L"a");
    // The texts of b and c are joined with nothing between them.
    EXPECT_EQ(a.text(), L"xy");
    EXPECT_EQ(a.attribute(L"id").text(), L"1");
    EXPECT_TRUE(a.attribute(L"missing").isNull());
    EXPECT_EQ(a.baseName(), L"a");
    EXPECT_EQ(a.children().length(), 2);
    // text() and children() accept a null node, while selectNodes() throws on one.
    EXPECT_EQ(CxmlNode().text(), L"");
    EXPECT_TRUE(CxmlNode().children().isNull());
}

TEST_F(XmlLayerTest, ACloneAppendedBecomesTheLastChild)
{
    const CxmlNode root = m_doc.root();
    const CxmlNode copy = root.selectSingleNode(L"a").cloneDeep();
    // The copy is changed before it is appended; the original must keep id 1, which is checked
    // below.
    copy.attribute(L"id").setText(L"3");
    root.appendChild(copy);
    // A list holds the nodes found at the time of the call, so it is taken after the append.
    const auto as = root.selectNodes(L"a");
    ASSERT_EQ(as.length(), 3);
    EXPECT_EQ(as.item(2).attribute(L"id").text(), L"3");
    EXPECT_EQ(as.item(2).text(), L"xy");
    EXPECT_EQ(as.item(0).attribute(L"id").text(), L"1");
    // A copy never appended goes with its handle.
    (void)root.selectSingleNode(L"a").cloneDeep();
}

TEST_F(XmlLayerTest, NumbersAndPointsOfMissingChildrenAreZero)
{
    const CxmlNode root = m_doc.root();
    const host::Point3d at = root.selectSingleNode(L"pos").point();
    EXPECT_DOUBLE_EQ(at.x, 1.5);
    EXPECT_DOUBLE_EQ(at.y, -2);
    // Z is present but empty, and reads as 0 like a missing child.
    EXPECT_DOUBLE_EQ(at.z, 0);
    // The leading digits of 7abc count and the rest is dropped.
    EXPECT_DOUBLE_EQ(root.number(L"n"), 7);
    EXPECT_DOUBLE_EQ(root.number(L"absent"), 0);
    EXPECT_DOUBLE_EQ(root.selectSingleNode(L"a").point().x, 0);
    // point() answers the origin for a null node, though number() would throw there.
    EXPECT_DOUBLE_EQ(CxmlNode().point().y, 0);
}

TEST_F(XmlLayerTest, ALibraryErrorOrANullNodeRaisesAnError)
{
    EXPECT_THROW((void)m_doc.node().selectNodes(L"part/[["), XmlError);
    // A valid expression, but its result is a number and not a set of nodes.
    EXPECT_THROW((void)m_doc.node().selectNodes(L"count(part/a)"), XmlError);
    EXPECT_THROW((void)CxmlNode().selectNodes(L"a"), XmlError);
    EXPECT_THROW(m_doc.root().appendChild(CxmlNode()), XmlError);
    EXPECT_THROW((void)CxmlDocument().root(), XmlError);
}

TEST_F(XmlLayerTest, AFileThatIsNotWellFormedDoesNotLoad)
{
    std::ofstream(File("bad.xml")) << "<a><b></a>";
    // The three escaped bytes are the UTF-8 form of the character expected below; the last escape
    // ends at the <, which is no hex digit.
    std::ofstream(File("good.xml")) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xE9\x85\x8D</r>";
    const CxmlDocument doc = CxmlDocument::create();
    EXPECT_FALSE(doc.load(Path("bad.xml")));
    EXPECT_FALSE(doc.load(Path("missing.xml")));
    ASSERT_TRUE(doc.load(Path("good.xml")));
    EXPECT_EQ(doc.root().text(), L"配");
}

TEST_F(XmlLayerTest, AnExternalEntityReadsNothingFromOutside)
{
    // The file lies beside entity.xml, so the relative name in the entity would lead to it if it
    // were followed.
    std::ofstream(File("secret.txt")) << "SECRET";
    std::ofstream(File("entity.xml"))
        << "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY ext SYSTEM \"secret.txt\">]><r>&ext;</r>";
    const CxmlDocument doc = CxmlDocument::create();
    // Refusing the document and loading it without the entity's text are both accepted.
    if (doc.load(Path("entity.xml")))
        EXPECT_EQ(doc.root().text().find(L"SECRET"), std::wstring::npos);
}

TEST_F(XmlLayerTest, TransformReplacesTheDocumentByTheParsedOutput)
{
    const CxmlDocument sheet = Sheet(LR"(<xsl:stylesheet version="1.0"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
      <xsl:template match="/part"><out><xsl:for-each select="a"><v><xsl:value-of select="@id"/></v>
      </xsl:for-each></out></xsl:template></xsl:stylesheet>)");
    ASSERT_TRUE(m_doc.transform(sheet));
    EXPECT_EQ(m_doc.root().baseName(), L"out");
    EXPECT_EQ(m_doc.node().selectNodes(L"out/v").length(), 2);
    // The ids 1 and 2 join to 12; the line break between the v elements is blank text of the
    // sheet, which XSLT strips.
    EXPECT_EQ(m_doc.root().text(), L"12");
}

TEST_F(XmlLayerTest, TransformFailsWhenTheOutputIsNotXmlOrTheSheetNoSheet)
{
    const CxmlDocument text = Sheet(LR"(<xsl:stylesheet version="1.0"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform"><xsl:output method="text"/>
      <xsl:template match="/">plain words</xsl:template></xsl:stylesheet>)");
    EXPECT_FALSE(m_doc.transform(text));
    // The contents are replaced only after the output has parsed, so the old root is still there.
    EXPECT_EQ(m_doc.root().baseName(), L"part");
    EXPECT_FALSE(m_doc.transform(Sheet(L"<notasheet/>")));
}

TEST_F(XmlLayerTest, ASheetThatWritesAFileFailsAndWritesNothing)
{
    const std::wstring target = Path("written.xml");
    // The first literal ends just after the opening quote of href, so the target path lands inside
    // the attribute.
    const CxmlDocument sheet = Sheet(LR"(<xsl:stylesheet version="1.1"
        xmlns:xsl="http://www.w3.org/1999/XSL/Transform"><xsl:template match="/">
      <xsl:document href=")" + target + LR"("><w/></xsl:document><r/></xsl:template>
      </xsl:stylesheet>)");
    EXPECT_FALSE(m_doc.transform(sheet));
    // Checked apart from the result, since a failed transformation could still have left a file
    // behind.
    EXPECT_FALSE(fs::exists(m_folder / "written.xml"));
}

TEST_F(XmlLayerTest, DocumentReadsOnlyBelowTheReadRoot)
{
    fs::create_directories(m_folder / "parts");
    std::ofstream(m_folder / "parts" / "inside.xml") << "<i>in</i>";
    std::ofstream(m_folder / "outside.xml") << "<o>out</o>";
    // The closing literal needs the delimiter x, because its text contains the characters that end
    // a plain raw literal. An apostrophe in the path is escaped by FileUrl and so cannot end the
    // XPath string.
    const auto sheetReading = [&](const fs::path& file) {
        return Sheet(LR"(<xsl:stylesheet version="1.0"
            xmlns:xsl="http://www.w3.org/1999/XSL/Transform"><xsl:template match="/">
          <r><xsl:value-of select="document(')" + FileUrl(file) + LR"x(')"/></r>
          </xsl:template></xsl:stylesheet>)x");
    };
    // The root is the subfolder, which leaves outside.xml one level above it.
    kx3d::xml::SetStyleSheetReadRoot(host::PathToText(m_folder / "parts"));
    ASSERT_TRUE(m_doc.transform(sheetReading(m_folder / "parts" / "inside.xml")));
    EXPECT_EQ(m_doc.root().text(), L"in");
    // If the call fails, the document still holds "in" from the first transformation, so its text
    // is compared only on success.
    const bool done = m_doc.transform(sheetReading(m_folder / "outside.xml"));
    if (done)
        EXPECT_EQ(m_doc.root().text(), L"");
}

}  // namespace
