// Size texts of route pieces, their copper refrigerant pipes, and the text heights of the
// size-text settings by drawing scale.
#include "tarvo/common/section/size_anno_text.h"

#include "route_drawing_fixture.h"
#include "tarvo/common/annotation_settings.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Builds route pieces in a test drawing and checks the size text made from their attributes, the
// recognition of copper refrigerant pipes by their link record, and the text height chosen by
// drawing scale. Each test fills the shared AutoAnno_Settings record or leaves its defaults, then
// calls the routines on pieces from the fixture. Settings and scale outlive a test, so the fixture
// puts them back. In this link string the third and fifth fields count: another pipe name or SUS
// in place of CUPR makes the pipe an ordinary one.
constexpr wchar_t kCopperLink[] = L"1|冷媒・ドレン|冷媒管|ガス|CUPR|0|";

class SizeAnnoTextTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Expected values such as the suffix A and the width factor 0.8 are the record's defaults,
        // so every test has to start from a fresh record.
        AutoAnno_Settings() = {};
    }
    void TearDown() override
    {
        AutoAnno_Settings() = {};
        // The height test moves the drawing scale; a scale left behind would change the heights
        // found by later tests.
        KxComn_SetScale(1);
        RouteDrawingTest::TearDown();
    }
    // A route piece of the kind; link, when given, replaces its KX_LINK record's first string.
    host::ObjectId Piece(const wchar_t* name, int kind, Attributes attributes,
                         const wchar_t* link = nullptr)
    {
        const host::ObjectId id =
            builder->Piece(name, {0, y, 0}, {100, y, 0}, kind, std::move(attributes));
        // Keeps pieces made in one test apart: the first lies at y = 0, the second at y = 100.
        y += 100;
        if (link != nullptr) {
            // EXPECT and not ASSERT, because a fatal assertion can only stand in a function
            // returning void and this one returns the id.
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link, L"link"}),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }
    double y = 0;
};

TEST_F(SizeAnnoTextTest, EachRouteKindIsLabelledWithItsSizes)
{
    struct Case {
        const char* name;
        int kind;
        Attributes attributes;
        const wchar_t* link;
        // The full text with its suffix; a missing size stays visible as a dash, as in -A or
        // 400X-.
        const wchar_t* text;
        // The sizes without suffix, empty as soon as one of them is a dash: 400 by - gives no bare
        // text at all.
        const wchar_t* bare;
    };
    const Case cases[] = {
        {"pipe: S120 and the pipe suffix", 1, {{L"S120", L"125"}}, nullptr, L"125A", L"125"},
        {"pipe without a size", 1, {{L"S120", L"-"}}, nullptr, L"-A", L""},
        {"copper refrigerant pipe: R120 unchanged", 1,
         {{L"S120", L"20"}, {L"R120", L"9.52/15.88"}}, kCopperLink, L"9.52/15.88", L"9.52/15.88"},
        {"copper refrigerant pipe with an empty R120", 1, {{L"S120", L"20"}, {L"R120", L""}},
         kCopperLink, L"20A", L"20"},
        {"flexible duct: sized as a pipe", 2, {{L"$P0K", L"1"}, {L"S120", L"150"}}, nullptr,
         L"150A", L"150"},
        {"rectangular duct", 2, {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}},
         nullptr, L"400X300", L"400X300"},
        {"round duct: empty round suffix", 2, {{L"S016", L"MARU"}, {L"S120", L"250"}}, nullptr,
         L"250", L"250"},
        {"round by S041 when S016 is empty", 2,
         {{L"S016", L""}, {L"S041", L"maru"}, {L"S120", L"300"}}, nullptr, L"300", L"300"},
        {"duct with a missing height", 2, {{L"S121", L"400"}, {L"S122", L"-"}}, nullptr,
         L"400X-", L""},
        {"cable rack", 4, {{L"S121", L"600"}, {L"S122", L"100"}}, nullptr, L"600X100",
         L"600X100"},
        {"wiring: no size text", 3, {{L"S120", L"2.0"}}, nullptr, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId id = Piece(L"RT-S", c.kind, c.attributes, c.link);
        // The marker shows that the routine overwrites the string even when the result is empty,
        // as for wiring.
        std::wstring bare = L"(untouched)";
        EXPECT_EQ(KxceComn_MakeSizeAnnoText(id, &bare), c.text);
        EXPECT_EQ(bare, c.bare);
        // The bare text is optional: a null pointer must give the same full text.
        EXPECT_EQ(KxceComn_MakeSizeAnnoText(id, nullptr), c.text);
    }
    // A null id gives an empty text.
    EXPECT_EQ(KxceComn_MakeSizeAnnoText(host::ObjectId{}, nullptr), L"");
}

TEST_F(SizeAnnoTextTest, SuffixesComeFromTheSettingsOfTheirKind)
{
    AutoAnno_Settings().pipe.sizeSuffix = L"B";
    // Round ducts have a suffix field of their own, empty by default, so 250 becomes 250φ here
    // while the pipe's B stays with pipes.
    AutoAnno_Settings().duct.RoundSizeSuffix = L"φ";
    EXPECT_EQ(KxceComn_MakeSizeAnnoText(Piece(L"RT-P", 1, {{L"S120", L"100"}}), nullptr),
              L"100B");
    EXPECT_EQ(KxceComn_MakeSizeAnnoText(
                  Piece(L"RT-D", 2, {{L"S016", L"MARU"}, {L"S120", L"250"}}), nullptr),
              L"250φ");
}

// The part name counts as well as the link: RBL-C with the copper link is refused, while RT-C with
// the same link is accepted.
TEST_F(SizeAnnoTextTest, CopperRefrigerantPipesAreKnownByTheirLinkRecord)
{
    struct Case {
        const char* name;
        const wchar_t* partName;
        const wchar_t* link;
        Attributes attributes;
        bool copper;
        // 0 when R120 was handed over, 1 when the piece is no copper refrigerant pipe, 2 when it
        // is one but its R120 is empty. The output string changes only with 0.
        int r120Result;
        const wchar_t* r120;
    };
    const Case cases[] = {
        {"copper refrigerant pipe", L"RT-C", kCopperLink, {{L"R120", L"6.35"}}, true, 0, L"6.35"},
        {"its R120 empty", L"RT-C", kCopperLink, {{L"R120", L""}}, true, 2, L"(untouched)"},
        {"stainless", L"RT-C", L"1|冷媒・ドレン|冷媒管|ガス|SUS|0|", {{L"R120", L"6.35"}},
         false, 1, L"(untouched)"},
        {"a drain pipe", L"RT-C", L"1|冷媒・ドレン|ドレン管|x|CUPR|0|", {{L"R120", L"6.35"}},
         false, 1, L"(untouched)"},
        {"four fields only", L"RT-C", L"1|冷媒・ドレン|冷媒管|CUPR", {{L"R120", L"6.35"}}, false,
         1, L"(untouched)"},
        {"a fitting, no route segment", L"RBL-C", kCopperLink, {{L"R120", L"6.35"}}, false, 1,
         L"(untouched)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId id = Piece(c.partName, 1, c.attributes, c.link);
        EXPECT_EQ(KxceComn_IsCopperRefrigerantPipe(id), c.copper);
        std::wstring r120 = L"(untouched)";
        EXPECT_EQ(KxceComn_GetRefrigerantR120(r120, id), c.r120Result);
        EXPECT_EQ(r120, c.r120);
    }
}

TEST_F(SizeAnnoTextTest, TheDrawingScaleChoosesTheBandOfTheHeightTable)
{
    // Six different heights, so that each result tells which band was taken: 19.9 gives the first,
    // 20 already the second.
    AutoAnno_Settings().pipe.textHeights = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
    // Only the last band of the racks is changed; scale 20 still finds their default 3.0.
    AutoAnno_Settings().rack.textHeights[5] = 4.5;
    struct Case {
        int kind;
        double scale;
        double height;
    };
    // Order matters: the last pipe case (1.6) and the last duct case (2.0) are the current heights
    // checked after the loop.
    const Case cases[] = {
        {1, 1, 1.1},    {1, 19.9, 1.1}, {1, 20, 1.2},  // 20 is not below 20
        {1, 30, 1.3},   {1, 50, 1.4},   {1, 100, 1.5}, {1, 199, 1.5},
        {1, 200, 1.6},  {1, 500, 1.6},
        {2, 100, 2.5},  {2, 200, 2.0},  // ducts: the defaults
        {4, 200, 4.5},  {4, 20, 3.0},   // cable racks: their own heights
        {3, 100, 2.0},  {0, 1, 2.0},    // other kinds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.scale));
        KxComn_SetScale(c.scale);
        EXPECT_DOUBLE_EQ(KxceComn_GetScaleSize(c.kind), c.height);
    }
    // The last values found for pipes and ducts are their current size-text heights.
    EXPECT_DOUBLE_EQ(CurrentSizeTextHeight(1), 1.6);
    EXPECT_DOUBLE_EQ(CurrentSizeTextHeight(2), 2.0);
    // Racks were looked up too, with 4.5 and 3.0, but no current height is kept for them.
    EXPECT_DOUBLE_EQ(CurrentSizeTextHeight(4), 0.0);
    ResetSizeTextHeights();
    EXPECT_DOUBLE_EQ(CurrentSizeTextHeight(1), 2.0) << "the height the load starts with";
    EXPECT_DOUBLE_EQ(CurrentSizeTextHeight(2), 2.0);
}

TEST_F(SizeAnnoTextTest, TheSettingsOfAKindAreTheRecordsFieldsOfThatKind)
{
    AutoAnno_Settings().duct.NoteWidthFactor = 0.9;
    AutoAnno_Settings().fileValues[L"ﾀﾞｸﾄ"] = {{L"文字縦横比", L"0.5"}};  // raw values: not read
    const SizeTextSettings duct = SizeTextSettingsOf(2);
    EXPECT_DOUBLE_EQ(duct.widthFactor, 0.9);
    // The last two entries are the 2.5 and 2.0 that ducts get at scales 100 and 200.
    EXPECT_EQ(duct.textHeights, (std::array<double, 6>{3.0, 3.0, 3.0, 3.0, 2.5, 2.0}));
    EXPECT_EQ(duct.sizeSuffix, L"A");
    EXPECT_EQ(duct.roundSizeSuffix, L"");
    EXPECT_DOUBLE_EQ(SizeTextSettingsOf(1).widthFactor, 0.8);
    // Wiring gets 0.8 although the duct factor is now 0.9, so it does not borrow the duct's
    // settings.
    EXPECT_DOUBLE_EQ(SizeTextSettingsOf(3).widthFactor, 0.8);
}

}  // namespace
}  // namespace tarvo::testing
