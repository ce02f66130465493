// The collected route shown in red while the run is confirmed: the answers at the prompt, the
// colour memory of a block shared by two elements, and every colour put back.
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "hostutil/xdata.h"

namespace {

constexpr int kGreen = 3;
constexpr int kRed = 1;

// Two inserts share one block, so colouring the contents for one insert changes the other as well.
// The tests run the highlight through m_calc, then look at the colour of the block's line and at
// the list of remembered colours, which has to be empty again once the colours are restored.
class RouteHighlightTest : public kxcal_test::CalRouteFixture {
protected:
    // Two references of one block, each a pipe route element of the calculation; the block's
    // line is green.
    void SetUp() override
    {
        // The base fixture comes first, because the pieces below are drawn into what it sets up.
        CalRouteFixture::SetUp();
        m_first = AddPiece(L"RT-SHARED", {0, 0, 0}, {100, 0, 0}, {0, 0, 0});
        ASSERT_TRUE(CalComn_GetBlockRecordId(m_first, m_block));
        {
            host::DocumentLock lock(*host::DocumentManager::Get().Current());
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            // A second insert of the same definition, 50 higher; no entity is copied.
            auto placed = space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{0, 50, 0}, m_block));
            ASSERT_TRUE(placed);
            m_second = *placed;
            auto block = host::OpenForRead<host::BlockRecord>(m_block);
            m_contents = block->EntityIds();
        }
        // The link record is attached before the insert is registered as an element.
        for (const host::ObjectId id : {m_first, m_second}) {
            const host::StringList link{L"1|P|0|"};
            ASSERT_EQ(ApiComn_appendAttributesArray(id, L"KX_LINK", &link, false), 0);
            ASSERT_TRUE(m_calc.AddElement(id, {}));
        }
        // Green is set on the line alone, so the other entities of the block keep their colour by
        // layer, which the first test relies on.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        ASSERT_EQ(host::OpenForWrite<host::Entity>(m_contents.front())->SetColorIndex(kGreen),
                  host::Status::Ok);
    }
    int ColourOfLine() const
    {
        return host::OpenForRead<host::Entity>(m_contents.front())->ColorIndex();
    }

    // Each test gets a new fixture and with it a calculation that remembers no colours.
    cKXCAL_ComFunc m_calc{1};
    host::ObjectId m_first, m_second, m_block;
    host::ObjectIdList m_contents;  // the line and its two connection points
};

TEST_F(RouteHighlightTest, ABlockSharedByTwoElementsIsColouredTwiceButRememberedOnce)
{
    EXPECT_EQ(m_calc.HighlightRoute(), 1);
    EXPECT_EQ(ColourOfLine(), kRed);
    const auto& remembered = m_calc.RememberedColours();
    // Three entries, not six: the second visit to the block adds none.
    ASSERT_EQ(remembered.size(), m_contents.size()) << "one entry per entity of the block";
    EXPECT_EQ(remembered.front().first, m_contents.front());
    // On the second visit the line is already red; storing that colour would make the restore
    // leave it red.
    EXPECT_EQ(remembered.front().second.Index(), kGreen) << "the first colour, not the red";

    EXPECT_TRUE(m_calc.RestoreHighlightColors());
    EXPECT_EQ(ColourOfLine(), kGreen);
    EXPECT_TRUE(m_calc.RememberedColours().empty());
    // Starts at 1 because the line itself was checked above.
    for (std::size_t i = 1; i < m_contents.size(); ++i)
        EXPECT_EQ(host::OpenForRead<host::Entity>(m_contents[i])->GetColor(),
                  host::Color::ByLayer());
}

TEST_F(RouteHighlightTest, EnterOrYesGoesOnNoOrEscStopsAndTheColoursComeBackEitherWay)
{
    struct Case {
        const char* name;
        std::optional<std::wstring> typed;  // none: the key below
        bool escape;
        bool goesOn;
    };
    const Case cases[] = {
        {"Enter takes the default", std::nullopt, false, true},
        {"Y", L"Y", false, true},
        {"N", L"N", false, false},
        {"Esc", std::nullopt, true, false},
    };
    // All cases use the same calculation, so a colour left behind by one would show in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.typed)
            host::InputQueue::Get().Push(host::TypedText{*c.typed});
        else if (c.escape)
            host::InputQueue::Get().Push(host::EscapeKey{});
        else
            host::InputQueue::Get().Push(host::EnterKey{});
        EXPECT_EQ(m_calc.ConfirmRun(), c.goesOn);
        EXPECT_EQ(ColourOfLine(), kGreen);
        EXPECT_TRUE(m_calc.RememberedColours().empty());
    }
    // The transcript is not cleared between cases, so this finds the prompt from whichever case
    // printed it.
    EXPECT_NE(Said().find("処理を実行してよろしいですか[Yes(Y)/No(N)]<Y>："), std::string::npos);
}

TEST_F(RouteHighlightTest, AnEntityThatCannotBeOpenedIsNotRemembered)
{
    // Any index other than the red being set would do: it shows that a failed call, which returns
    // 0, does not write to the output.
    host::Color old = host::Color::FromIndex(5);
    EXPECT_EQ(m_calc.SetEntityColour(host::ObjectId{}, host::Color::FromIndex(kRed), old), 0);
    EXPECT_EQ(old.Index(), 5) << "untouched";
    EXPECT_FALSE(m_calc.ColourBlockContents(host::ObjectId{}, host::Color::FromIndex(kRed)));
    EXPECT_TRUE(m_calc.RememberedColours().empty());
}

}  // namespace
