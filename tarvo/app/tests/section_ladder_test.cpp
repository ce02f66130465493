// The level ladder of a section drawing: the full ladder after a run, its extension to a new
// level, and the view framed on the section.
#include "tarvo/common/section/section_levels.h"

#include "linked_section_fixture.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/annotation.h"

#include "host/db/drawing_extents.h"

#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <map>

namespace tarvo::testing {
namespace {

// One level of the ladder as the drawing holds it.
struct Level {
    // A text and a line at the same height fill one record between them. If either is missing, its
    // fields keep these defaults, and a colour of 0 then fails the checks for 1 or 7.
    std::wstring text;
    double textHeight = 0;
    int textColour = 0;
    int lineColour = 0;
    std::wstring linetype;
};

// Reads the ladder back from model space instead of trusting return values, so objects left over
// from an earlier run show up too.
class SectionLadderTest : public LinkedSectionTest {
protected:
    // The ladder in the drawing by height: every text on the text layer with the line on the
    // line layer at its height.
    std::map<double, Level> Ladder(host::Database& db)
    {
        // The key is the exact y, so a text and its line meet in one entry only when their heights
        // are identical. The map also sorts the levels from lowest to highest.
        std::map<double, Level> ladder;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == kSectionTextLayer) {
                // Justified text is placed by its alignment point, so that point and not the
                // text's position gives the level.
                Level& level = ladder[text->AlignmentPoint().y];
                level.text = text->TextString();
                level.textHeight = text->Height();
                level.textColour = text->ColorIndex();
                // Checked while reading, so every test that calls Ladder() also verifies the
                // justification and, below, the line weight.
                EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Right);
                EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Bottom);
            } else if (auto line = host::OpenForRead<host::Line>(id);
                       line && line->Layer() == kSectionLineLayer) {
                Level& level = ladder[line->StartPoint()->y];
                level.lineColour = line->ColorIndex();
                level.linetype = line->Linetype();
                EXPECT_EQ(line->GetLineWeight(), host::LineWeight::W000);
                // Ends pile up over several calls; a test that counts them has to empty the list
                // before its reading.
                lineEnds.push_back({line->StartPoint()->x, line->EndPoint()->x});
            }
        }
        return ladder;
    }
    // Follows the map's order, so expected texts are listed from the bottom up.
    static std::vector<std::wstring> Texts(const std::map<double, Level>& ladder)
    {
        std::vector<std::wstring> texts;
        for (const auto& [y, level] : ladder)
            texts.push_back(level.text);
        return texts;
    }
    std::vector<std::pair<double, double>> lineEnds;
};

TEST_F(SectionLadderTest, TheFullLadderReachesAThousandBeyondTheLevels)
{
    Sections().intervalMm = 1000;
    Sections().extents = host::Extents3d({500, 0, 0}, {3000, 4000, 0});
    // The top is 3500 + 1000 = 4500, so steps of 1000 end at 4000. The bottom would be 2000 - 1000
    // = 1000, yet the ladder still starts at level 0.
    host::ObjectIdList objects{pipe, duct};  // S401 2000 and 3500
    // The call works from the plan into the partner section, and empties the list it is given.
    KxceComn_DrawSectionLevels(objects, host::WindowHandle(), false);
    EXPECT_TRUE(objects.empty());

    const auto ladder = Ladder(section->GetDatabase());
    EXPECT_EQ(Texts(ladder), (std::vector<std::wstring>{L"FL±0", L"FL+1000", L"FL+2000",
                                                        L"FL+3000", L"FL+4000"}));
    for (const auto& [y, level] : ladder) {
        SCOPED_TRACE(y);
        // With an interval of 1000 the text height is 250; the global scale gives the height only
        // when the interval is 0.
        EXPECT_EQ(level.textHeight, 250.0);
        // Level 0 stands out by colour 1 and a continuous line; the other levels are dotted in
        // colour 7.
        EXPECT_EQ(level.lineColour, y == 0 ? 1 : 7);
        EXPECT_EQ(level.textColour, level.lineColour);
        EXPECT_EQ(level.linetype, y == 0 ? L"CONTINUOUS" : L"DOT");
    }
    // Lines run from the extents' left edge, moved left by the margin, to the plan's right end.
    const double rightEnd = host::DrawingExtentsMax(plan->GetDatabase()).x;
    double styleSize = 0;
    (void)ApiComn_GetTextStyle(&styleSize, nullptr);
    for (const auto& [from, to] : lineEnds) {
        // The margin is seven text heights times the style size. With a style size of 1 that is
        // 1750, and the line would start at 500 - 1750 = -1250.
        EXPECT_DOUBLE_EQ(from, 500 - styleSize * 250 * 7);
        EXPECT_DOUBLE_EQ(to, rightEnd);
    }
    // The moved left edge is also stored back in the shared extents, so code that reads them after
    // the ladder sees the wider box.
    EXPECT_DOUBLE_EQ(Sections().extents.Min().x, 500 - styleSize * 250 * 7);
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
}

TEST_F(SectionLadderTest, ASecondRunReplacesTheLadderAndKeepsLinkedElements)
{
    Sections().intervalMm = 1000;
    Sections().extents = host::Extents3d({500, 0, 0}, {3000, 4000, 0});
    host::ObjectIdList objects{pipe, duct};
    KxceComn_DrawSectionLevels(objects, host::WindowHandle(), false);
    // A linked element that happens to stand on the text layer is no part of the ladder.
    host::ObjectId linkedText;
    {
        // The plan is the current document, so the section has to be locked before it is written
        // from here.
        host::DocumentLock lock(*section);
        // The label matches a ladder text in layer, justification and wording, so that the KX_LINK
        // record written below is the one thing that keeps it.
        auto label = std::make_unique<host::Text>(host::Point3d(0, 9000, 0), L"FL+9000", 100.0);
        (void)label->SetLayer(kSectionTextLayer);
        (void)label->SetHorizontalMode(host::TextHorzMode::Right);
        (void)label->SetVerticalMode(host::TextVertMode::Bottom);
        (void)label->SetAlignmentPoint(host::Point3d(0, 9000, 0));
        {
            auto space =
                host::OpenForWrite<host::BlockRecord>(section->GetDatabase().ModelSpaceId());
            ASSERT_TRUE(space);
            linkedText = *space->AppendEntity(std::move(label));
        }
        ASSERT_EQ(hostutil::WriteXDataStrings(linkedText, L"KX_LINK", {L"1|"}),
                  hostutil::XDataWrite::Written);
    }

    objects = {pipe};  // S401 2000: the ladder now ends at 3000
    KxceComn_DrawSectionLevels(objects, host::WindowHandle(), false);
    // Ladder() appends to this list, so it is emptied to count the lines of the next reading
    // alone.
    lineEnds.clear();
    EXPECT_EQ(Texts(Ladder(section->GetDatabase())),
              (std::vector<std::wstring>{L"FL±0", L"FL+1000", L"FL+2000", L"FL+3000",
                                         L"FL+9000"}));
    // Five texts but four lines: the linked label at 9000 has no line, and levels 0 to 3000 have
    // one each.
    EXPECT_EQ(lineEnds.size(), 4u);  // one line a level, none left from the first run
}

TEST_F(SectionLadderTest, LevelsBelowZeroGetTheirOwnTexts)
{
    (void)hostutil::WriteXDataStrings(fan, L"KX_ATTR", {L"1|KK-FAN|1|", L"S401|-1500|1|0|99|1|"});
    Sections().intervalMm = 1000;
    // The bottom is -1500 - 1000 = -2500. Stepping down from 0 by 1000 gives -1000 and -2000;
    // -3000 would lie beyond it.
    host::ObjectIdList objects{fan};
    KxceComn_DrawSectionLevels(objects, host::WindowHandle(), false);
    // The top, -500, is not above 0: no level above 0.
    EXPECT_EQ(Texts(Ladder(section->GetDatabase())),
              (std::vector<std::wstring>{L"FL-2000", L"FL-1000", L"FL±0"}));
}

TEST_F(SectionLadderTest, IntervalZeroDrawsLevelZeroOnlyAtTheGlobalScale)
{
    // An interval of 0 leaves no step to size the text by, so the height comes from this scale.
    KxComn_SetScale(50);
    Sections().intervalMm = 0;
    host::ObjectIdList objects{pipe, duct};
    KxceComn_DrawSectionLevels(objects, host::WindowHandle(), false);
    const auto ladder = Ladder(section->GetDatabase());
    // Stops the test when the ladder is empty, since the next check reads its first entry.
    ASSERT_EQ(Texts(ladder), std::vector<std::wstring>{L"FL±0"});
    EXPECT_EQ(ladder.begin()->second.textHeight, 50.0);
}

TEST_F(SectionLadderTest, NothingIsDrawnForNoObjectsOrWithoutAPartner)
{
    host::ObjectIdList none;
    KxceComn_DrawSectionLevels(none, host::WindowHandle(), false);
    EXPECT_TRUE(Ladder(section->GetDatabase()).empty());
    // Without a registered plan there is no partner. The list is still emptied, and neither
    // drawing may receive a ladder.
    CSecCtrl::Clear();
    host::ObjectIdList objects{pipe};
    KxceComn_DrawSectionLevels(objects, host::WindowHandle(), false);
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(Ladder(section->GetDatabase()).empty());
    EXPECT_TRUE(Ladder(plan->GetDatabase()).empty());
}

TEST_F(SectionLadderTest, WithTheViewFlagTheViewFramesTheSection)
{
    Sections().intervalMm = 1000;
    Sections().extents = host::Extents3d({0, 0, 0}, {3000, 4000, 0});
    host::ObjectIdList objects{pipe};
    KxceComn_DrawSectionLevels(objects, host::WindowHandle(), true);
    // The current view belongs to the current document, so the section must be current before its
    // view is read.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    const host::ViewParams view = host::CurrentView();
    // Read after the run, because drawing the ladder moves the left edge of these extents. The
    // view's width and centre follow the moved edge, not the 0 set above.
    const host::Extents3d& box = Sections().extents;
    EXPECT_DOUBLE_EQ(view.center.x, (box.Min().x + box.Max().x) / 2);
    EXPECT_DOUBLE_EQ(view.center.y, 2000);
    EXPECT_DOUBLE_EQ(view.height, 4000);
    EXPECT_DOUBLE_EQ(view.width, box.Max().x - box.Min().x);
}

TEST_F(SectionLadderTest, AViewRecordTakesTheViewSettingsAndTheExtents)
{
    host::ViewParams current = host::CurrentView();
    // Values unlike the usual defaults, so that each one found in the record must have come from
    // the current view.
    current.twistRad = 0.25;
    current.lensLengthMm = 80;
    current.backClipOn = true;
    current.backClipDist = -30;
    current.target = {10, 20, 0};
    ASSERT_EQ(host::SetCurrentView(current), host::Status::Ok);

    host::ViewParams record;
    // The box alone gives centre and size: x from -100 to 300 is centre 100 and width 400, y from
    // 50 to 350 is centre 200 and height 300. Twist, lens, clipping and target come from the view.
    KxceComn_SetViewFromSysVars(record, host::Extents3d({-100, 50, 0}, {300, 350, 0}));
    EXPECT_DOUBLE_EQ(record.center.x, 100);
    EXPECT_DOUBLE_EQ(record.center.y, 200);
    EXPECT_DOUBLE_EQ(record.width, 400);
    EXPECT_DOUBLE_EQ(record.height, 300);
    EXPECT_DOUBLE_EQ(record.twistRad, 0.25);
    EXPECT_DOUBLE_EQ(record.lensLengthMm, 80);
    EXPECT_TRUE(record.backClipOn);
    EXPECT_DOUBLE_EQ(record.backClipDist, -30);
    EXPECT_TRUE(record.target.IsEqualTo({10, 20, 0}));
}

// Makes the section current, because the routines under test place their texts by the current
// view.
class SectionLevelLineTest : public SectionLadderTest {
protected:
    void SetUp() override
    {
        SectionLadderTest::SetUp();
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    }
    std::vector<std::wstring> Extend(int level, double interval)
    {
        // The whole ladder is returned, not just what this call added, so repeated calls show the
        // accumulated result.
        KxceComn_DrawSectionLevelLine({0, static_cast<double>(level), 0}, level, interval, section);
        return Texts(Ladder(section->GetDatabase()));
    }
};

TEST_F(SectionLevelLineTest, ExtendsTheLadderStepByStepToTheLevel)
{
    struct Case {
        const char* name;
        int level;
        double interval;
        std::vector<std::wstring> texts;
    };
    // The cases build on each other in one drawing and depend on this order. After 0 to 2000, a
    // level of 2500 adds nothing because the next step is 3000. The last case goes down from 0 by
    // 500 to -500 and -1000, while the levels above keep their old spacing.
    const Case cases[] = {
        {"an empty drawing starts at level 0", 2000, 1000,
         {L"FL±0", L"FL+1000", L"FL+2000"}},
        {"2500 lies short of the next step", 2500, 1000, {L"FL±0", L"FL+1000", L"FL+2000"}},
        {"3000 is the next step", 3000, 1000, {L"FL±0", L"FL+1000", L"FL+2000", L"FL+3000"}},
        {"a level inside the ladder adds nothing", 1000, 1000,
         {L"FL±0", L"FL+1000", L"FL+2000", L"FL+3000"}},
        {"below the ladder", -1000, 500,
         {L"FL-1000", L"FL-500", L"FL±0", L"FL+1000", L"FL+2000", L"FL+3000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extend(c.level, c.interval), c.texts);
    }
    // Every text stands at the right edge of the view.
    const host::ViewParams view = host::CurrentView();
    // Half the width to the right of the centre; a centre of 100 and a width of 400 would give
    // 300.
    const double right = view.center.x + view.width / 2;
    auto space = host::OpenForRead<host::BlockRecord>(section->GetDatabase().ModelSpaceId());
    for (host::ObjectId id : space->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id)) {
            EXPECT_NEAR(text->AlignmentPoint().x, right, 1e-6);
        }
}

TEST_F(SectionLevelLineTest, ANonPositiveIntervalStepsByAThousand)
{
    KxComn_SetScale(20);
    struct Case {
        const char* name;
        double interval;
        double textHeight;
    };
    // Both intervals step by 1000, but the text height differs: 0 takes the global scale of 20,
    // while a negative interval gives 250, as an interval of 1000 does.
    for (const Case c : {Case{"interval 0", 0, 20}, Case{"a negative interval", -5, 250}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set again after SetUp, so that the height does not rest on a scale from before the
        // drawings were rebuilt.
        KxComn_SetScale(20);
        EXPECT_EQ(Extend(2000, c.interval),
                  (std::vector<std::wstring>{L"FL±0", L"FL+1000", L"FL+2000"}));
        for (const auto& [y, level] : Ladder(section->GetDatabase()))
            EXPECT_EQ(level.textHeight, c.textHeight) << y;
    }
}

TEST_F(SectionLevelLineTest, FollowingAnElementWorksOnlyInObjectSectionMode)
{
    // The part has no connection points and no level attribute; its place at (700,1500) is what
    // the view and the ladder are compared with.
    const host::ObjectId element = sectionBuilder->PartAt(L"KK-MARK", {700, 1500, 0}, {}, 0);
    const host::ViewParams before = host::CurrentView();
    KxceComn_FollowSectionObject(element, section);
    // With the mode off the call must leave both the drawing and the view alone.
    EXPECT_TRUE(Ladder(section->GetDatabase()).empty());
    EXPECT_DOUBLE_EQ(host::CurrentView().center.x, before.center.x);

    // With the mode on, the view centres on the part and the ladder is extended to its height,
    // 1500.
    Sections().objectSectionMode = true;
    KxceComn_FollowSectionObject(element, section);
    EXPECT_DOUBLE_EQ(host::CurrentView().center.x, 700);
    EXPECT_DOUBLE_EQ(host::CurrentView().center.y, 1500);
    // Without a palette the interval is 500.
    EXPECT_EQ(Texts(Ladder(section->GetDatabase())),
              (std::vector<std::wstring>{L"FL±0", L"FL+500", L"FL+1000", L"FL+1500"}));
}

}  // namespace
}  // namespace tarvo::testing
