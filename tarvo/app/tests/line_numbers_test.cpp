// The line numbers drawn parts take: a new line the next number free for its system, a pipe
// part the number of its run, a pipe tee's branch a line of its own; a run of many lines walks
// the drawing once.
#include "tarvo/common/routines/line_numbers.h"

#include "route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

TEST(LineNumbersTest, ANewLineTakesTheNextNumberFreeForItsSystem)
{
    const struct {
        const char* name;
        std::vector<std::wstring> inUse;
        std::wstring expected;
    } cases[] = {
        {"the first route of an empty drawing", {}, L"1"},
        {"the second route", {L"1", L"1", L"1"}, L"2"},
        {"a drawing that already holds numbers", {L"3", L"12", L"7"}, L"13"},
        {"unset and foreign texts left out", {L"-", L"", L"A5", L"4x", L"2"}, L"3"},
        {"only unset numbers", {L"-", L""}, L"1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextLineNumber(c.inUse), c.expected) << c.name;
}

TEST(LineNumbersTest, APipePartTakesTheNumberOfItsPlaceOnTheRun)
{
    const struct {
        const char* name;
        PipeLinePlace place;
        std::wstring expected;
        bool asksNew;
    } cases[] = {
        {"a route start", {L"", false, false}, L"9", true},
        {"a route start after an unset part", {L"-", false, false}, L"9", true},
        {"a piece after a piece of its run", {L"4", false, false}, L"4", false},
        {"a tee on a run keeps the run's number", {L"4", false, true}, L"4", false},
        {"the branch off a tee is a new line", {L"4", true, false}, L"9", true},
        {"a tee right after a tee's branch", {L"4", true, true}, L"4", false},
        {"a tee at a route start", {L"", false, true}, L"9", true},
    };
    for (const auto& c : cases) {
        bool asked = false;
        const std::wstring number = PipeLineNumber(c.place, [&asked] {
            asked = true;
            return std::wstring(L"9");
        });
        EXPECT_EQ(number, c.expected) << c.name;
        EXPECT_EQ(asked, c.asksNew) << c.name;
    }
}

class LineNumbersInDrawingTest : public RouteDrawingTest {
protected:
    // A piece of system numbered number, at its own place along y.
    void PieceOf(const std::wstring& system, const std::wstring& number)
    {
        const double y = 1000.0 * static_cast<double>(++m_pieces);
        builder->Piece(L"RTM-" + std::to_wstring(m_pieces), {0, y, 0}, {500, y, 0}, 0,
                       {{L"S008", system}, {L"S037", number}});
    }

private:
    int m_pieces = 0;
};

TEST_F(LineNumbersInDrawingTest, ANewLineTakesTheNumberAfterTheHighestOfItsSystemInTheDrawing)
{
    PieceOf(L"SUPPLY", L"3");
    PieceOf(L"SUPPLY", L"7");
    PieceOf(L"RETURN", L"12");
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"8");
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"8") << "outside a run nothing is counted";
    EXPECT_EQ(NextFreeLineNumber(L"EXHAUST"), L"1");
}

TEST_F(LineNumbersInDrawingTest, ARunCountsOnFromTheNumbersItHandedOut)
{
    PieceOf(L"SUPPLY", L"7");
    PieceOf(L"RETURN", L"12");
    {
        const LineNumberRun run;
        EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"8");
        // The drawing is walked once a system: a piece drawn now is not seen again.
        PieceOf(L"SUPPLY", L"20");
        EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"9");
        EXPECT_EQ(NextFreeLineNumber(L"RETURN"), L"13");
        {
            const LineNumberRun inner;
            EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"10") << "an inner run keeps the count";
        }
        EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"11");
    }
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"21") << "after the run the drawing is walked again";
}

}  // namespace
}  // namespace tarvo::testing
