// Member styles: copied from the support template only when the working drawing lacks them,
// found by their exact name, listed in dictionary order, and the template that is the working
// drawing itself used directly and never released.
#include "AddIn/Steel3D/member_styles.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/db/dictionary.h"
#include "host/db/material.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

// Points the steel state at the sample support template, so styles can be copied from a real
// drawing into the test's working drawing.
class MemberStylesTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        m_template = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" / "ダクトサポート" /
                          "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        Steel3D_State().supportTemplate = m_template;
    }
    // Answers -1.0 for a style the working drawing lacks, a value that cannot be mistaken for the
    // widths expected here.
    double WidthOf(const wchar_t* name)
    {
        auto id = host::FindAecMemberStyle(Db(), name);
        return id ? host::OpenForRead<host::AecMemberStyle>(*id)->Width() : -1.0;
    }
    std::wstring m_template;
};

TEST_F(MemberStylesTest, AStyleTheDrawingLacksIsCopiedFromTheTemplateOnce)
{
    const struct {
        const char* what;
        const wchar_t* name;
        // True does not prove that the drawing now has the style: "l50x50x6" answers true although
        // the template has no such name and nothing is copied. A blank name or an unreadable
        // template answers false.
        bool result;
        const wchar_t* found;  // the style the drawing has afterwards; null: none
        double width;
    } cases[] = {
        {"copied with blanks trimmed", L"  50A ", true, L"50A", 60.5},
        {"a blank name is empty", L"   ", false, nullptr, 0},
        {"the exact name only: the template lacks it", L"l50x50x6", true, nullptr, 0},
        {"a style the drawing has is kept", L"L50x50x6", true, L"L50x50x6", 1.0},
    };
    // The drawing gets its own L50x50x6 with width 1.0 before the cases run. If the template's
    // style replaced it, the last case would no longer read 1.0.
    auto own = host::EnsureAecMemberStyle(Db(), L"L50x50x6");
    ASSERT_TRUE(own);
    ASSERT_EQ(host::OpenForWrite<host::AecMemberStyle>(*own)->SetSection(1.0, 1.0),
              host::Status::Ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Steel3D_EnsureMemberStyle(c.name), c.result);
        if (c.found != nullptr)
            EXPECT_EQ(WidthOf(c.found), c.width);
    }
    // Confirms that the lower-case name neither matched the existing style nor created a new one.
    EXPECT_EQ(host::FindAecMemberStyle(Db(), L"l50x50x6").status(), host::Status::KeyNotFound);
    // What the copied style depends on came with it.
    auto copied = host::OpenForRead<host::AecMemberStyle>(*host::FindAecMemberStyle(Db(), L"50A"));
    auto material = host::OpenForRead<host::Material>(copied->MaterialId());
    ASSERT_TRUE(material);
    EXPECT_EQ(material->MaterialName(), L"鋼材");
    // The material has to belong to the working drawing; a reference into the template's database
    // would dangle once that is released.
    EXPECT_EQ(material->GetDatabase(), &Db());

    // The template does have RBφ19, so only the missing file can explain the false answer.
    Steel3D_State().supportTemplate = Text(Folder() / "none.dwg");
    EXPECT_FALSE(Steel3D_EnsureMemberStyle(L"RBφ19")) << "no template";
}

// The result holds two pointers: db is the drawing to use, side owns a drawing read separately. A
// null side therefore means that there is nothing to release and that db is the working drawing.
TEST_F(MemberStylesTest, TheTemplateThatIsTheWorkingDrawingIsUsedDirectlyAndNotReleased)
{
    Db().SetFileName(m_template);
    SteelStyleDrawing drawing;
    ASSERT_TRUE(Steel3D_OpenDrawing(m_template, false, drawing));
    EXPECT_EQ(drawing.db, &Db());
    EXPECT_EQ(drawing.side, nullptr);
    // The working drawing read from the ".dxf" beside the template's ".dwg" name is the template.
    Db().SetFileName(host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" /
                                      "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf"));
    SteelStyleDrawing same;
    ASSERT_TRUE(Steel3D_OpenDrawing(m_template, false, same));
    EXPECT_EQ(same.db, &Db());
    EXPECT_EQ(same.side, nullptr);
    SteelStyleDrawing missing;
    // Starts as Ok so that the check below proves the call wrote the failure into it.
    host::Status status = host::Status::Ok;
    EXPECT_FALSE(Steel3D_OpenDrawing(m_template + L"x", false, missing, &status));
    EXPECT_NE(status, host::Status::Ok) << "the read's failure is passed on";
    SteelStyleDrawing side;
    // With the file name cleared the working drawing no longer counts as the template, so the same
    // path is now read into a database of its own.
    Db().SetFileName(L"");
    ASSERT_TRUE(Steel3D_OpenDrawing(m_template, true, side));
    ASSERT_NE(side.db, nullptr);
    EXPECT_NE(side.db, &Db());
    EXPECT_EQ(side.db, side.side.get());
}

TEST_F(MemberStylesTest, StylesAreListedInDictionaryOrderAndOtherEntriesAreSkipped)
{
    host::StringList names = {L"kept"};
    Steel3D_ListMemberStyles(nullptr, names);
    EXPECT_EQ(names, host::StringList{L"kept"}) << "no dictionary: the list unchanged";
    // B is made before A, so the expected order tells dictionary order from alphabetical order.
    for (const wchar_t* name : {L"B", L"A"})
        ASSERT_TRUE(host::EnsureAecMemberStyle(Db(), name));
    {
        // A record that is no member style goes into the style dictionary itself. The inner scope
        // closes the dictionary, open for write, before the listing reads it.
        auto styles = host::OpenForWrite<host::Dictionary>(*host::AecMemberStyleDictionary(Db()));
        ASSERT_TRUE(styles->SetAt(L"NOTE", std::make_unique<host::XRecord>()));
    }
    Steel3D_ListMemberStyles(&Db(), names);
    EXPECT_EQ(names, (host::StringList{L"kept", L"B", L"A"}));
    EXPECT_TRUE(Steel3D_FindDictEntry(nullptr, host::kAecMemberStylesKey, L"NOTE").IsNull());
    // A null database means the working drawing for this search, whereas the listing above adds
    // nothing for null.
    EXPECT_FALSE(Steel3D_FindMemberStyle(nullptr, L"A").IsNull());
    EXPECT_TRUE(Steel3D_FindMemberStyle(nullptr, L"a").IsNull());
}

}  // namespace
}  // namespace steel3d::test
