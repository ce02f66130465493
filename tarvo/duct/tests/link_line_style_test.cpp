// The linetype and line weight of a part's link record made current in every open drawing, and
// the refusal of values a drawing does not take.
#include "tarvo/duct/core/link_line_style.h"

#include "duct_route_builder.h"
#include "kxcomn/data/current_properties.h"
#include "tarvo/app/tests/duct_palette_fixture.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks two calls that read a part's link record. DuctCore_ApplyLinkLineStyle turns the record's
// linetype and line weight into the current style of the open drawings, and
// DuctCore_ShowLinkLineStyle puts them on the part itself. SetUp opens two drawings and builds one
// duct piece in doc. Each test writes a record with SetLink, makes the call, then compares the
// result code and the style read back. Apply picks its pair by the palette's single/double check,
// Show by the flag at the record's end.
class LinkLineStyleTest : public tarvo::testing::DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        other = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(other, nullptr);
        ASSERT_NE(doc, nullptr);
        // The builder and the style getters work on doc from here on. The second drawing stays
        // open beside it, so a style set in the working drawing alone would be noticed.
        host::SetWorkingDatabase(&doc->GetDatabase());
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        part = builder->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2500);
    }
    void TearDown() override
    {
        // The builder was made over doc's database, so it goes before the base class tears its
        // drawings down, and the working database is cleared so that it does not outlast them.
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        DuctPaletteTest::TearDown();
    }

    struct Style {
        std::wstring linetype;
        std::wstring lineWeight;
        bool operator==(const Style&) const = default;
    };
    // The current linetype and line weight of each open drawing, this test's first.
    std::vector<Style> Current()
    {
        std::vector<Style> styles;
        // The getters take no drawing argument, so each database is made the working one before
        // its values are read. Element 0 is therefore doc and element 1 is other.
        for (host::Document* d : {doc, other}) {
            host::SetWorkingDatabase(&d->GetDatabase());
            styles.push_back({KxComn_GetCurCeltype(), KxComn_GetCurLineWeight()});
        }
        // Leaves doc as the working drawing again; otherwise the calls after Current() would run
        // with other as the working one.
        host::SetWorkingDatabase(&doc->GetDatabase());
        return styles;
    }

    host::Document* doc = nullptr;
    host::Document* other = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    host::ObjectId part;
};

TEST_F(LinkLineStyleTest, ElevenFieldsSetTheStyleInEveryOpenDrawing)
{
    builder->SetLink(part, L"2|角ダクト|一般|x|x|01|Continuous|50|ByBlock|35|0|");
    const std::vector<Style> before = Current();
    // A new drawing must not already stand at Continuous and 50, or the comparison after the call
    // would pass without any change.
    ASSERT_NE(before[0], (Style{L"Continuous", L"50"}));

    const host::LockMode lockBefore = other->CurrentLock();
    EXPECT_EQ(DuctCore_ApplyLinkLineStyle(part), 0);
    EXPECT_EQ(Current(), (std::vector<Style>{{L"Continuous", L"50"}, {L"Continuous", L"50"}}));
    EXPECT_EQ(other->CurrentLock(), lockBefore);  // each lock is given back

    // The record stays the same and its last field is still 0. Only the check changes, and the
    // result moves from the first pair, Continuous and 50, to the second, ByBlock and 35.
    SetChecked(tarvo::testing::ids::kSingleDoubleCheck,
               true);  // double lines take the other representation
    EXPECT_EQ(DuctCore_ApplyLinkLineStyle(part), 0);
    EXPECT_EQ(Current(), (std::vector<Style>{{L"ByBlock", L"35"}, {L"ByBlock", L"35"}}));
}

TEST_F(LinkLineStyleTest, ALinetypeOfTheStandardFileLoadsIntoEveryDrawing)
{
    // The support folder follows ACADPREFIX, which outlives the test: put it back afterwards.
    struct KeepPrefix {
        // Read when the object is made and written back by the destructor, so the old prefix also
        // returns when an ASSERT leaves the test early.
        std::wstring prefix = host::GetVarString(L"ACADPREFIX");
        ~KeepPrefix() { (void)host::SetVarString(L"ACADPREFIX", prefix); }
    } keepPrefix;
    const auto lib = Root() / "lib";
    tarvo::testing::WriteBytes(lib / "Support" / "acad.lin",
                               "*DASHED,Dashed __ __ __\nA,12.7,-6.35\n");
    // The prefix names the fonts folder while the linetype file lies in Support beside it: with
    // lib\fonts set, lib\Support\acad.lin is the file to be found.
    ASSERT_EQ(host::SetVarString(L"ACADPREFIX", host::PathToText(lib) + L"\\fonts"),
              host::Status::Normal);
    builder->SetLink(part, L"2|角ダクト|一般|x|x|01|dashed|25|x|x|0|");
    EXPECT_EQ(DuctCore_ApplyLinkLineStyle(part), 0);
    for (const Style& style : Current()) {
        // The record says "dashed" and the file "DASHED", so the name is compared without regard
        // to case.
        EXPECT_TRUE(host::EqualCaseless(style.linetype, L"DASHED"));
        EXPECT_EQ(style.lineWeight, L"25");
    }
}

TEST_F(LinkLineStyleTest, RefusedRecordsChangeNothing)
{
    struct Case {
        const wchar_t* why;
        const wchar_t* record;
    };
    const Case cases[] = {
        {L"nine fields", L"2|角ダクト|一般|x|x|01|Continuous|50|"},
        {L"a line weight no drawing takes", L"2|角ダクト|一般|x|x|01|Continuous|51|x|x|0|"},
        {L"no line weight", L"2|角ダクト|一般|x|x|01|Continuous|thin|x|x|0|"},
        {L"an empty linetype", L"2|角ダクト|一般|x|x|01||50|x|x|0|"},
        {L"a wildcard linetype", L"2|角ダクト|一般|x|x|01|*|50|x|x|0|"},
        {L"an unknown linetype", L"2|角ダクト|一般|x|x|01|NOSUCHTYPE|50|x|x|0|"},
    };
    // Taken once for all cases: as no refused record may change a style, the same values must
    // still stand after the last one. The unknown linetype comes with a valid weight of 50, which
    // must not be set either.
    const std::vector<Style> before = Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.why));
        builder->SetLink(part, c.record);
        EXPECT_EQ(DuctCore_ApplyLinkLineStyle(part), -1);
        EXPECT_EQ(Current(), before);
    }
    const host::ObjectId noLink = builder->PartAt(L"RT-X", {0, 0, 0}, {}, std::nullopt);
    EXPECT_EQ(DuctCore_ApplyLinkLineStyle(noLink), -1);
    EXPECT_EQ(Current(), before);
}

// The part itself takes the pair its record keeps for the drawing its flag names, whatever the
// palette draws; a value the drawing refuses leaves that value of the part as it was.
TEST_F(LinkLineStyleTest, ThePartShowsThePairOfItsOwnDrawing)
{
    struct Case {
        const wchar_t* why;
        const wchar_t* record;
        int result;
        const wchar_t* linetype;  // the part's afterwards; it stood ByLayer, -1 before
        int lineWeight;
    };
    // The two values are not refused alike. With NOSUCHTYPE and 35 the call returns -1, yet the
    // part gets the weight 35; with Continuous and 51 it returns -1 and the linetype stays ByLayer
    // too. A record that ends before the flag changes neither value.
    const Case cases[] = {
        {L"a single-line part", L"2|角ダクト|一般|x||1|Continuous|35|ByBlock|30|0|", 0,
         L"Continuous", 35},
        {L"a double-line part", L"2|角ダクト|一般|x||1|Continuous|35|ByBlock|30|1|", 0, L"ByBlock",
         30},
        {L"an unknown linetype", L"2|角ダクト|一般|x||1|NOSUCHTYPE|35|x|x|0|", -1, L"ByLayer", 35},
        {L"a line weight no drawing takes", L"2|角ダクト|一般|x||1|Continuous|51|x|x|0|", -1,
         L"ByLayer", -1},
        {L"no flag", L"2|角ダクト|一般|x||1|Continuous|35|ByBlock|30|", -1, L"ByLayer", -1},
        {L"nine fields", L"2|角ダクト|一般|x||1|Continuous|35|", -1, L"ByLayer", -1},
    };
    // The palette stays on double lines for all cases, so the first one, flag 0 with Continuous
    // and 35, proves that the flag decides and not the check.
    SetChecked(tarvo::testing::ids::kSingleDoubleCheck, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.why));
        {
            // Every case starts from the same part, so the style left by the case before is reset.
            // The block closes the entity before the call under test has to write to it.
            auto entity = host::OpenForWrite<host::Entity>(part);
            ASSERT_TRUE(entity);
            ASSERT_EQ(entity->SetLinetype(L"ByLayer"), host::Status::Ok);
            ASSERT_EQ(entity->SetLineWeight(static_cast<host::LineWeight>(-1)), host::Status::Ok);
        }
        builder->SetLink(part, c.record);
        const std::vector<Style> before = Current();
        EXPECT_EQ(DuctCore_ShowLinkLineStyle(part), c.result);
        EXPECT_EQ(Current(), before) << "the current style is left alone";
        auto entity = host::OpenForRead<host::Entity>(part);
        ASSERT_TRUE(entity);
        EXPECT_TRUE(host::EqualCaseless(entity->Linetype(), c.linetype))
            << host::ToUtf8(entity->Linetype());
        EXPECT_EQ(static_cast<int>(entity->GetLineWeight()), c.lineWeight);
    }
}

}  // namespace
