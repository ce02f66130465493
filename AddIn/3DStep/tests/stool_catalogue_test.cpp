// The stool's steel: template style names gathered into a set that only grows, the template that
// is the working drawing read in place, and each kind's sizes in catalogue order.
#include "AddIn/3DStep/catalogue/stool_catalogue.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/db/dictionary.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace step {
namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// The catalogue folder is redirected into the test's own folder, where nothing exists until
// WriteCatalogue() adds a kind. Sizes depend on two inputs, the catalogue's names and the
// template's style names, and the helpers make each separately so that a test can vary one alone.
class StoolCatalogueTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::Steel3D_State().catalogueFolder = Text(Folder() / "鋼材");
        host::Transcript::Get().Clear();
    }
    // A template drawing of the styles given, as the ".dxf" beside the ".dwg" name answered.
    std::wstring WriteTemplate(const std::string& name,
                               std::initializer_list<const wchar_t*> styles)
    {
        host::Database db = host::Database::CreateDefault();
        // An empty list adds no style at all, which is how the "bare" template comes to have no
        // style dictionary.
        for (const wchar_t* style : styles)
            EXPECT_TRUE(host::EnsureAecMemberStyle(db, style));
        EXPECT_TRUE(host::dxf::Write(db, Folder() / (name + ".dxf")));
        return Text(Folder() / (name + ".dwg"));
    }
    // A kind's catalogue lies in a folder named after the kind, in a file of the same name with
    // the ending .odr.
    void WriteCatalogue(const std::wstring& kind, const std::wstring& text)
    {
        WriteFile(Folder() / "鋼材" / host::ToPath(kind) / host::ToPath(kind + L".odr"), text);
    }
};

// The number in the second column decides the order, not the line's place: a|2, b|1, c|3 gives b,
// a, c. A name must be in both the catalogue and the style set, so y is dropped for want of a
// style and 100x50x3.2 for want of a catalogue line.
TEST_F(StoolCatalogueTest, EachKindOffersItsCatalogueNamesInOrderThatTheTemplateStyles)
{
    const struct {
        const char* what;
        const wchar_t* kind;
        const wchar_t* catalogue;  // null: no file
        StyleNameSet styles;
        host::StringList sizes;
    } cases[] = {
        {"ordered by number",
         kAngleKind,
         L"a|2|\r\nb|1|\r\nc|3|\r\n",
         {L"a", L"b", L"c"},
         {L"b", L"a", L"c"}},
        {"unstyled names left out", kSquareTubeKind, L"x|2|\r\ny|1|\r\n", {L"x"}, {L"x"}},
        {"only the catalogue's styled sizes",
         kAngleKind,
         L"L-50x50x6|1|\r\n",
         {L"L-50x50x6", L"100x50x3.2"},
         {L"L-50x50x6"}},
        {"no catalogue", kSquareTubeKind, nullptr, {L"x"}, {}},
        {"an empty catalogue", kAngleKind, L"", {L"a"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two kinds serve all five cases, so a catalogue left from an earlier case would be read
        // by a later one, above all by the case that expects no file.
        fs::remove_all(Folder() / "鋼材");
        if (c.catalogue != nullptr)
            WriteCatalogue(c.kind, c.catalogue);
        EXPECT_EQ(StoolSizeList(c.kind, c.styles), c.sizes);
    }
}

TEST_F(StoolCatalogueTest, TheSampleSquareTubeCatalogueListsItsSizesInOrder)
{
    steel3d::Steel3D_State().catalogueFolder =
        Text(fs::path(KX_SAMPLE_DATA_DIR) / "Parts" / "経路" / "鋼材");
    // The styles are passed in the opposite order to the expected list, so the result's order is
    // the catalogue's.
    EXPECT_EQ(StoolSizeList(kSquareTubeKind, {L"60x3.2", L"100x50x3.2"}),
              (host::StringList{L"100x50x3.2", L"60x3.2"}));
    EXPECT_EQ(StoolSizeList(kAngleKind, {L"L50x50x6"}), host::StringList{L"L50x50x6"});
}

// Joins the two halves on the sample data: the names collected from the real template are the ones
// that filter both catalogues. If a style and a catalogue line were spelt differently, that size
// would vanish from the list.
TEST_F(StoolCatalogueTest, TheSampleTemplateStylesBothKindsOfTheStool)
{
    const fs::path sample = fs::path(KX_SAMPLE_DATA_DIR);
    steel3d::Steel3D_State().catalogueFolder = Text(sample / "Parts" / "経路" / "鋼材");
    StyleNameSet styles;
    ASSERT_TRUE(CollectTemplateStyles(
        Text(sample / "System" / "Custom" / "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg"), styles));
    EXPECT_EQ(StoolSizeList(kAngleKind, styles), host::StringList{L"L50x50x6"});
    EXPECT_EQ(StoolSizeList(kSquareTubeKind, styles),
              (host::StringList{L"100x50x3.2", L"60x3.2"}));
}

// One set goes through both calls. "kept" is in neither template and 100x50x3.2 only in the first,
// yet both survive the second call; L-50x50x6 is in both and appears once.
TEST_F(StoolCatalogueTest, TheStyleNamesOnlyGrowAcrossTemplates)
{
    StyleNameSet styles = {L"kept"};
    EXPECT_TRUE(
        CollectTemplateStyles(WriteTemplate("first", {L"L-50x50x6", L"100x50x3.2"}), styles));
    EXPECT_TRUE(CollectTemplateStyles(WriteTemplate("second", {L"L-50x50x6"}), styles));
    EXPECT_EQ(styles, (StyleNameSet{L"100x50x3.2", L"L-50x50x6", L"kept"}));
    EXPECT_TRUE(host::Transcript::Get().Lines().empty());
}

// Both failures return false, but only the unreadable file writes a line to the transcript. The
// transcript is cleared in between so that the second check does not see the first one's line.
TEST_F(StoolCatalogueTest, AnUnreadableTemplateSaysSoAndOneWithoutStylesGivesFalse)
{
    StyleNameSet styles;
    EXPECT_FALSE(CollectTemplateStyles(Text(Folder() / "none.dwg"), styles));
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:Unable to read a template file("),
              std::wstring::npos);
    host::Transcript::Get().Clear();
    EXPECT_FALSE(CollectTemplateStyles(WriteTemplate("bare", {}), styles));
    EXPECT_TRUE(host::Transcript::Get().Lines().empty()) << "no style dictionary: no line";
    EXPECT_TRUE(styles.empty());
}

TEST_F(StoolCatalogueTest, TheTemplateOpenAsTheWorkingDrawingIsReadInPlaceAndStaysIntact)
{
    ASSERT_TRUE(host::EnsureAecMemberStyle(Db(), L"L-50x50x6"));
    const std::wstring path = Text(Folder() / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
    // This only names the working drawing; no file is saved under the name. A read from disk would
    // therefore fail, and success shows that the open drawing itself was used.
    Db().SetFileName(path);
    StyleNameSet styles;
    // The names compare in any case; the working drawing's own styles are read.
    EXPECT_TRUE(CollectTemplateStyles(Text(Folder() / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.DWG"), styles));
    EXPECT_EQ(styles, StyleNameSet{L"L-50x50x6"});
    // Reading in place must neither rename the working drawing nor take its styles away, since the
    // user goes on working in it.
    EXPECT_EQ(Db().FileName(), path);
    EXPECT_TRUE(host::FindAecMemberStyle(Db(), L"L-50x50x6")) << "the drawing is still whole";
}

}  // namespace
}  // namespace step
