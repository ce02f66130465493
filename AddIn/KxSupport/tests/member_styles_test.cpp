// The member styles of a support: the role names of the selected member set, the set's overrides
// of the member specs, and styles copied from the support template of the definition folder.
#include "AddIn/KxSupport/draw/member_styles.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/db/aec_member_styles.h"
#include "host/db/material.h"
#include "host/db/open.h"

#include <fstream>

namespace {

using namespace kxsupport;
namespace fs = std::filesystem;

// The position in members decides the role: 0 answers to 吊り棒, 1 to 主材, 3 to 副材 and 4 to 斜材.
// Position 2 is left blank on purpose, so that a known position without a style can be tested too.
SupportDefinition WithOneSet()
{
    SupportDefinition definition;
    MemberSet set;
    set.name = L"L1";
    set.members = {L"RBφ16", L"L50x50x6", L"", L"C-100x50x5x7.5", L"FB50x6"};
    definition.memberSets.push_back(set);
    definition.selectedSet = 0;
    return definition;
}

// Blanks around a role are ignored, but a blank inside it makes another name: " 副材" finds its
// style and "主 材" finds none. A style name is not accepted as a role, even when the set holds it.
TEST(MemberStyles, RolesResolveToTheSelectedSetsStylesAndAnythingElseToNone)
{
    const SupportDefinition definition = WithOneSet();
    const struct {
        const wchar_t* role;
        const wchar_t* style;
    } cases[] = {{L"吊り棒", L"RBφ16"},    {L"主材", L"L50x50x6"},
                 {L"主材  ", L"L50x50x6"}, {L" 副材", L"C-100x50x5x7.5"},
                 {L"斜材", L"FB50x6"},     {L"流し材", L""},
                 {L"主 材", L""},          {L"", L""},
                 {L"L50x50x6", L""}};
    for (const auto& c : cases)
        EXPECT_EQ(ResolveStyle(c.role, definition), c.style) << c.role;

    // The set is still there in this copy, so the empty answer comes from the index -1 alone.
    SupportDefinition unselected = definition;
    unselected.selectedSet = -1;
    EXPECT_EQ(ResolveStyle(L"主材", unselected), L"");
    SupportDefinition noSet;
    EXPECT_EQ(ResolveStyle(L"主材", noSet), L"");
}

// The six texts of an override stand in the order rotation, right rotation, left rotation, mirror,
// right mirror, left mirror. An override and the spec it changes share the same index.
TEST(MemberStyles, OnlyTheSetsNonBlankRotationAndMirrorTextsOverrideTheSpecs)
{
    SupportDefinition definition = WithOneSet();
    // Starting values that differ from every override below let a field that was left alone be
    // told from one that was written.
    for (MemberSpec& spec : definition.specs) {
        spec.rotation = spec.rightRotation = spec.leftRotation = 10.0;
        spec.mirror = spec.rightMirror = spec.leftMirror = 0;
    }
    // Traced: "90" replaces 10, the blank keeps 10, " 45 " is trimmed to 45, and "1.7" becomes 1.
    // The last two texts leave the side mirrors at 0.
    definition.memberSets[0].overrides[0] = {L"90", L" ", L" 45 ", L"1.7", L"1", L"1"};
    definition.memberSets[0].overrides[4] = {L"", L"270", L"", L"", L"", L""};
    ApplyPatternOverrides(definition);
    const MemberSpec& ceiling = definition.specs[0];
    EXPECT_EQ(ceiling.rotation, 90.0);
    EXPECT_EQ(ceiling.rightRotation, 10.0);
    EXPECT_EQ(ceiling.leftRotation, 45.0);
    EXPECT_EQ(ceiling.mirror, 1) << "truncated to a whole number";
    EXPECT_EQ(ceiling.rightMirror, 0) << "the side mirrors are the builders' to apply";
    EXPECT_EQ(ceiling.leftMirror, 0);
    EXPECT_EQ(definition.specs[4].rightRotation, 270.0);
    EXPECT_EQ(definition.specs[4].rotation, 10.0);
    // The set's override 1 was never filled, so this spec keeps its starting value.
    EXPECT_EQ(definition.specs[1].rotation, 10.0);

    // The copy carries the 90 of the first run. Setting 5 shows whether the second run writes
    // again, since applying override 0 would bring the 90 back.
    SupportDefinition unselected = definition;
    unselected.selectedSet = -1;
    unselected.specs[0].rotation = 5.0;
    ApplyPatternOverrides(unselected);
    EXPECT_EQ(unselected.specs[0].rotation, 5.0);
}

// A folder may come with or without its closing backslash, and the separator is not doubled. An
// empty folder gives an empty path, which ImportStyle refuses, instead of a bare file name.
TEST(MemberStyles, TheTemplateLiesInTheFolderAndNowhereWithoutOne)
{
    EXPECT_EQ(SupportTemplatePath(L"C:\\kx\\A"), L"C:\\kx\\A\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
    EXPECT_EQ(SupportTemplatePath(L"C:\\kx\\A\\"), L"C:\\kx\\A\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
    EXPECT_EQ(SupportTemplatePath(L""), L"");
}

// The shipped duct template in the duct definition folder of the fixture's system folder.
class SupportTemplate : public kxaddin_test::FrameFixture {
protected:
    // The base fixture comes first because DuctFolder builds on its folder. The transcript is
    // cleared last, so that tests which expect no output see only what the import itself prints.
    void SetUp() override
    {
        FrameFixture::SetUp();
        fs::create_directories(DuctFolder());
        SetSupportMode(kDuctMode);
        RefreshModeTexts();
        host::Transcript::Get().Clear();
    }

    // The same folder that TemplatePath names as C:\kx\System\Custom, written as a path of the
    // test machine. The two must stay in step, or the import looks where no template was copied.
    fs::path DuctFolder() const
    {
        return Folder() / "drive-c" / "kx" / "System" / "Custom" / fs::u8path("ダクトサポート");
    }
    // The file is copied as .dxf although the import is asked for the .dwg name, so the tests also
    // rely on the drawing text being found in its place. The target folder must exist, and
    // copy_file throws if the file is already there, so call this once per test.
    void CopyShippedTemplate()
    {
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" /
                          fs::u8path("ダクトサポート") / fs::u8path("ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf"),
                      DuctFolder() / fs::u8path("ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf"));
    }
    static std::wstring TemplatePath()
    {
        return L"C:\\kx\\System\\Custom\\ダクトサポート\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";
    }
    // Needed beside the result of ImportStyle, which is also true for a style that the template
    // does not hold.
    static bool InDrawing(const wchar_t* style)
    {
        return !Steel3D_FindMemberStyle(nullptr, style).IsNull();
    }
};

// A true result means that the style was present or the template could be searched, not that the
// style now exists. False is kept for a blank name or a template that cannot be found, and neither
// case prints anything.
TEST_F(SupportTemplate, AMissingStyleIsCopiedAndOneTheTemplateLacksIsLeftToTheDefault)
{
    CopyShippedTemplate();
    EXPECT_TRUE(ImportStyle(L" L50x50x6 ", TemplatePath()));
    EXPECT_TRUE(InDrawing(L"L50x50x6"));
    // The added x names a file that does not exist, so true can only come from finding the style
    // in the drawing first. The same path fails below for a style that is not yet there.
    EXPECT_TRUE(ImportStyle(L"L50x50x6", TemplatePath() + L"x")) << "present: no template asked";
    EXPECT_TRUE(ImportStyle(L"L-65x65x6", TemplatePath()));
    EXPECT_FALSE(InDrawing(L"L-65x65x6"));
    EXPECT_FALSE(ImportStyle(L"  ", TemplatePath()));
    EXPECT_FALSE(ImportStyle(L"FB50x6", TemplatePath() + L"x")) << "no such template";
    EXPECT_FALSE(ImportStyle(L"FB50x6", L"")) << "no folder";
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
}

TEST_F(SupportTemplate, TheShippedTemplateHoldsTheSupportSectionsWithTheirMaterial)
{
    CopyShippedTemplate();
    const struct {
        const wchar_t* style;
        double width;
        double depth;
    } sections[] = {{L"L50x50x6", 50, 50}, {L"C100x50", 50, 100}, {L"φ12", 12, 12}};
    host::Database& db = *host::WorkingDatabase();
    // Width and depth are not in the order of the name for a channel: C100x50 is 50 wide and 100
    // deep.
    for (const auto& s : sections) {
        ASSERT_TRUE(ImportStyle(s.style, TemplatePath())) << host::ToUtf8(s.style);
        auto id = host::FindAecMemberStyle(db, s.style);
        ASSERT_TRUE(id) << host::ToUtf8(s.style);
        auto style = host::OpenForRead<host::AecMemberStyle>(*id);
        EXPECT_EQ(style->Width(), s.width);
        EXPECT_EQ(style->Depth(), s.depth);
        // The material must come along with the style. Its database is compared as well, because a
        // style that still pointed into the template's database would not own a usable material in
        // this drawing.
        auto material = host::OpenForRead<host::Material>(style->MaterialId());
        ASSERT_TRUE(material) << host::ToUtf8(s.style);
        EXPECT_EQ(material->MaterialName(), L"鋼材");
        EXPECT_EQ(material->GetDatabase(), &db);
    }
}

TEST_F(SupportTemplate, AnUnreadableTemplateSaysSoAndTheStyleStaysMissing)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the import opens it. The section is never ended, which makes the file present but
    // unreadable, unlike the silent case of no file.
    std::ofstream(DuctFolder() / fs::u8path("ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf")) << "0\nSECTION\n2\nBROKEN\n";
    EXPECT_FALSE(ImportStyle(L"L50x50x6", TemplatePath()));
    EXPECT_FALSE(InDrawing(L"L50x50x6"));
    const std::wstring text = host::Transcript::Get().Text();
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    // The path between the brackets is left open.
    EXPECT_EQ(text.rfind(L"ERROR:Unable to read a template file(", 0), 0u) << text;
    EXPECT_NE(text.find(L")\n"), std::wstring::npos) << text;
}

TEST_F(SupportTemplate, TheWorkingDrawingThatIsTheTemplateIsSearchedAndKept)
{
    CopyShippedTemplate();
    // With this name the open drawing itself is searched and the file on disk is not read. The
    // shipped file does hold L50x50x6, so its absence afterwards shows which of the two was used.
    host::WorkingDatabase()->SetFileName(TemplatePath());
    EXPECT_TRUE(ImportStyle(L"L50x50x6", TemplatePath())) << "the open drawing lacks it";
    EXPECT_FALSE(InDrawing(L"L50x50x6"));
    // The import must not close or replace a template that is the user's own working drawing.
    ASSERT_NE(host::WorkingDatabase(), nullptr);
    EXPECT_EQ(host::WorkingDatabase()->FileName(), TemplatePath());
}

TEST_F(SupportTemplate, EveryMemberNameOfTheSpecsIsImportedFromTheModesFolder)
{
    LoadTarvo();
    CopyShippedTemplate();
    SupportDefinition definition = WithOneSet();
    // The names are spread over the role, right member and left member fields, since each of them
    // can call for a style. The spec's index plays no part here: spec 0 asks for 主材, which is
    // position 1 of the set.
    definition.specs[0].role = L"主材";
    definition.specs[1].role = L"吊り棒";
    definition.specs[2].rightMember = L"副材 ";
    definition.specs[4].leftMember = L"斜材";
    // This role resolves to a blank style, which must be passed over without a message.
    definition.specs[3].role = L"流し材";
    ImportAllStyles(definition);
    for (const wchar_t* style : {L"L50x50x6", L"RBφ16", L"C-100x50x5x7.5", L"FB50x6"})
        EXPECT_TRUE(InDrawing(style)) << style;
    EXPECT_FALSE(InDrawing(L"50A"));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(SupportTemplate, WithoutStylesToImportTheFolderIsNeverAsked)
{
    // Tarvo.arx is not loaded: asking the folder would show its message box.
    SupportDefinition definition = WithOneSet();
    // Without a selected set 主材 resolves to nothing, so there is no style to import and no reason
    // to look for the folder.
    definition.selectedSet = -1;
    definition.specs[0].role = L"主材";
    ImportAllStyles(definition);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());

    // Now the role has a style and the folder is needed. The failed request shows one box and
    // leaves the style out.
    definition.selectedSet = 0;
    ImportAllStyles(definition);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u) << "asked once, for 主材";
    EXPECT_FALSE(InDrawing(L"L50x50x6"));
}

}  // namespace
