// The wiring legend: its measures from the settings or their defaults, the rows the drawing
// uses, raceway rows, the pattern name, and a legend put in the place of the one it replaces.
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/patterns/wiring_pattern.h"
#include "AddIn/WireMark/placement/legend_settings.h"
#include "AddIn/WireMark/tests/placement_fixture.h"

#include "host/db/database.h"
#include "host/db/entities/text.h"

#include <algorithm>

namespace {

using wiremark_test::PlacementFixture;

class LegendTest : public PlacementFixture {
protected:
    // The number in a pattern row is an index into these names: 0 is Continuous and 1 is Raceway.
    // The first two rows are filled here, and tests change them before placing.
    void SetUp() override
    {
        PlacementFixture::SetUp();
        wiremark::WireLinetypeTable().names = {L"Continuous", L"Raceway"};
        m_pattern.name = L"P1";
        m_pattern.rows[0] = {L"IV1.6-2", 0, L"J2.dxf"};
        m_pattern.rows[1] = {L"IV1.6-3", 0, L"3.dxf"};
    }
    void TearDown() override
    {
        // The opened entities belong to the fixture's drawing, so they have to be let go before
        // the base class takes it down.
        m_open.clear();
        PlacementFixture::TearDown();
    }
    // A wire that uses a row: its size and linetype.
    void UseRow(const wchar_t* size, double y)
    {
        // Both the size and the linetype must match a pattern row for the row to count as used, so
        // the wire gets its linetype set as well.
        const host::ObjectId wire = Wire({0, y, 0}, {1000, y, 0}, size);
        (void)host::OpenForWrite<host::Entity>(wire)->SetLinetype(L"Continuous");
    }
    // The values are read when a legend is placed, so this has to be called before Place.
    void Settings(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values)
    {
        for (const auto& [key, value] : values)
            ASSERT_TRUE(host::WriteProfileString(SystemFolder() / "KxConfig.ini",
                                                 wiremark::kLegendSection, key,
                                                 std::wstring_view(value)));
    }
    // Places the legend at the point and answers its reference.
    host::ObjectId Place(host::Point3d at = {0, 0, 0})
    {
        // The context only points to the pattern and the names, which stay alive in the fixture
        // and the table. With interactive at 0 the fixed point is used in place of a prompt.
        auto context = std::make_unique<CDrawJosu>(wiremark::kLegendMode, nullptr);
        context->pattern = &m_pattern;
        context->linetypeNames = &wiremark::WireLinetypeTable().names;
        context->noteProject = L"Project A";
        context->notePattern = m_pattern.name;
        context->globalScale = 100.0;
        context->interactive = 0;
        context->fixedPoint = at;
        EXPECT_EQ(context->Place(), 0);
        return context->placedLegend;
    }
    // The pointers are borrowed from m_open and are valid until that list is cleared in TearDown.
    struct Content {
        std::vector<const host::Text*> texts;
        std::vector<const host::Line*> lines;
        std::size_t symbolEntities = 0;
    };
    // The legend block's texts and sample lines (owned by the list of opened entities).
    Content Read(host::ObjectId legend)
    {
        Content content;
        auto reference = host::OpenForRead<host::BlockReference>(legend);
        EXPECT_TRUE(reference);
        if (!reference)
            return content;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds()) {
            m_open.push_back(host::OpenForRead<host::Entity>(id));
            const host::Entity* entity = m_open.back().get();
            // Lines on KXANNO_LAYER are not the rows' samples. They are counted with the symbols,
            // so the number of sample lines stays exact.
            if (const auto* text = host::Cast<host::Text>(entity))
                content.texts.push_back(text);
            else if (const auto* line = host::Cast<host::Line>(entity);
                     line && entity->Layer() != KXANNO_LAYER)
                content.lines.push_back(line);
            else
                ++content.symbolEntities;
        }
        return content;
    }

    wiremark::WiringPattern m_pattern;
    std::vector<host::Opened<host::Entity>> m_open;
};

// The header stands at (-100, -100). The first row is 700 lower, at y -800, and its text starts
// after the 2000 long sample and a gap of 200, at x 2100.
TEST_F(LegendTest, WithoutSettingsTheHeaderIs300HighTheSample2000LongAndRows700Apart)
{
    // One wire for each row is needed, because without settings only the rows in use are shown.
    UseRow(L"IV1.6-2", 5000);
    UseRow(L"IV1.6-3", 6000);
    const host::ObjectId legend = Place();
    ASSERT_FALSE(legend.IsNull());
    EXPECT_EQ(hostutil::XDataStrings(legend, L"KX_WIREMARK"),
              (host::StringList{L"Project A", L"P1"}));
    const Content c = Read(legend);
    ASSERT_EQ(c.texts.size(), 3u);
    EXPECT_EQ(c.texts[0]->TextString(), L"特記なき配線は下記による。");
    EXPECT_DOUBLE_EQ(c.texts[0]->Height(), 300.0);
    EXPECT_NEAR(c.texts[0]->WidthFactor(), 0.8, 1e-12);
    EXPECT_TRUE(c.texts[0]->AlignmentPoint().IsEqualTo({-100, -100, 0}));
    EXPECT_EQ(c.texts[1]->TextString(), L"IV1.6-2");
    EXPECT_TRUE(c.texts[1]->AlignmentPoint().IsEqualTo({-100 + 2000 + 200, -800, 0}));
    EXPECT_NEAR(c.texts[1]->AlignmentPoint().y - c.texts[2]->AlignmentPoint().y, 700.0, 1e-9);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_NEAR(c.lines[0]->Length(), 2000.0, 1e-9);
    EXPECT_GT(c.symbolEntities, 0u) << "the rows' symbols";
}

// The drawing is the same as with the defaults, so the change of the row distance from 700 to 800
// comes from the copied settings alone.
TEST_F(LegendTest, TheSampleSettingsPutRows800Apart)
{
    CopySample("KxConfig.ini");
    UseRow(L"IV1.6-2", 5000);
    UseRow(L"IV1.6-3", 6000);
    const Content c = Read(Place());
    ASSERT_EQ(c.texts.size(), 3u);
    EXPECT_NEAR(c.texts[1]->AlignmentPoint().y - c.texts[2]->AlignmentPoint().y, 800.0, 1e-9);
}

TEST_F(LegendTest, OnlyTheRowsTheDrawingUsesAreShownAndAFirstEmptyRowShowsNone)
{
    // Only the second pattern row is in use. It moves up to the first row's place at y -800 and
    // leaves no gap.
    UseRow(L"IV1.6-3", 5000);
    Content c = Read(Place());
    ASSERT_EQ(c.texts.size(), 2u);
    EXPECT_EQ(c.texts[1]->TextString(), L"IV1.6-3");
    EXPECT_TRUE(c.texts[1]->AlignmentPoint().IsEqualTo({2100, -800, 0})) << "no room for row 1";

    // With this setting at 0, rows are shown whether used or not. The missing rows below are
    // therefore due to the empty first row, although the second is still filled.
    Settings({{L"使用条数のみ記入", L"0"}});
    m_pattern.rows[0].sizeText.clear();
    c = Read(Place({0, -20000, 0}));
    EXPECT_EQ(c.texts.size(), 1u) << "the header alone";
    EXPECT_TRUE(c.lines.empty());
}

TEST_F(LegendTest, ARacewayRowHasTwoLinesAndThePatternNameStandsInParentheses)
{
    // No wire is drawn in this test, so the limit to used rows has to be off for the raceway row
    // to appear.
    Settings({{L"使用条数のみ記入", L"0"}, {L"パターン名記入", L"1"}});
    m_pattern.rows[0] = {L"R-IV", 1, L"3.dxf"};
    m_pattern.rows[1] = {};
    const Content c = Read(Place());
    ASSERT_EQ(c.texts.size(), 3u);
    EXPECT_EQ(c.texts[1]->TextString(), L"（P1）");
    EXPECT_TRUE(c.texts[1]->AlignmentPoint().IsEqualTo({-100, -600, 0}));
    // The name line is at y -600 and the row's centre at -600 - 300 - 400 = -1300. The raceway's
    // two lines lie 20 to either side of it, at -1320 and -1280.
    const double rowY = -600 - 300 - 400;
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_NEAR(c.lines[0]->Start().y, rowY - 20, 1e-9);
    EXPECT_NEAR(c.lines[1]->Start().y, rowY + 20, 1e-9);
    // The row's index stands for Raceway, but its sample lines are drawn in Continuous: the pair
    // of lines is what shows the raceway.
    EXPECT_TRUE(host::EqualCaseless(c.lines[0]->Linetype(), L"Continuous"));
}

TEST_F(LegendTest, ALegendPlacedOverAnotherTakesItsPlaceAndTheOldOneGoes)
{
    Settings({{L"使用条数のみ記入", L"0"}});
    const host::ObjectId old = Place({5000, 5000, 0});
    auto context = std::make_unique<CDrawJosu>(wiremark::kLegendMode, nullptr);
    auto preview = Preview();
    // The old legend's id is handed in with the point, and the answer 1 means that a new legend
    // was placed.
    ASSERT_EQ(context->PlaceLegend(preview.get(), old, {5000, 5000, 0}, true), 1);
    // The second argument lets an erased entity be opened, which is needed to see that the old
    // legend is gone.
    EXPECT_TRUE(host::OpenForRead<host::Entity>(old, true)->IsErased());
    auto placed = host::OpenForRead<host::BlockReference>(context->placedLegend);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->Position().IsEqualTo({5000, 5000, 0}));
    // With neither a preview nor a legend to replace, there is nothing to place and the answer is
    // -1.
    EXPECT_EQ(context->PlaceLegend(nullptr, {}, {0, 0, 0}, true), -1);
}

}  // namespace
