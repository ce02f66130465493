// The line numbers drawn parts take: a new line the next number free for its system, a pipe
// part the number of its run, a pipe tee's branch a line of its own; a run of many lines walks
// the drawing once; the drawing's numbers are kept up to date with its changes.
#include "tarvo/common/routines/line_numbers.h"

#include "tarvo/common/records/attribute_values.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"

#include "route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <functional>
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
    host::ObjectId PieceOf(const std::wstring& system, const std::wstring& number)
    {
        const double y = 1000.0 * static_cast<double>(++m_pieces);
        return builder->Piece(L"RTM-" + std::to_wstring(m_pieces), {0, y, 0}, {500, y, 0}, 0,
                              {{L"S008", system}, {L"S037", number}});
    }
    // Sets an attribute of the part as the engines do, through its attribute data.
    static void SetAttribute(host::ObjectId part, const std::wstring& id, const std::wstring& value)
    {
        host::StringList list;
        ASSERT_EQ(hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, list),
                  hostutil::XDataRead::Found);
        ASSERT_TRUE(SetAttributeValue(list, id, value));
        ASSERT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, list),
                  hostutil::XDataWrite::Written);
    }
    static void Erase(host::ObjectId id, bool erase = true)
    {
        auto object = host::OpenForWrite<host::DbObject>(id, true);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(erase), host::Status::Ok);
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

TEST_F(LineNumbersInDrawingTest, TheNextNumberFollowsEveryChangeOfTheDrawing)
{
    PieceOf(L"SUPPLY", L"3");
    const host::ObjectId seven = PieceOf(L"SUPPLY", L"7");
    PieceOf(L"RETURN", L"12");
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"8");
    // Each step changes the drawing after the number was last asked for, as the next command
    // would; the number asked for then is the one a walk of the drawing gives.
    const struct {
        const char* what;
        std::function<void()> change;
        const wchar_t* supply;
        const wchar_t* returnAir;
    } steps[] = {
        {"a part drawn", [&] { PieceOf(L"SUPPLY", L"9"); }, L"10", L"13"},
        {"a part renumbered", [&] { SetAttribute(seven, L"S037", L"15"); }, L"16", L"13"},
        {"a part given another system", [&] { SetAttribute(seven, L"S008", L"RETURN"); },
         L"10", L"16"},
        {"a part erased", [&] { Erase(seven); }, L"10", L"13"},
        {"a part unerased", [&] { Erase(seven, false); }, L"10", L"16"},
        {"a number that is no number", [&] { SetAttribute(seven, L"S037", L"-"); }, L"10",
         L"13"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), step.supply);
        EXPECT_EQ(NextFreeLineNumber(L"RETURN"), step.returnAir);
        EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), NextLineNumber(LineNumbersOfSystem(L"SUPPLY")));
        EXPECT_EQ(NextFreeLineNumber(L"RETURN"), NextLineNumber(LineNumbersOfSystem(L"RETURN")));
    }
}

TEST_F(LineNumbersInDrawingTest, EachDrawingKeepsItsOwnNumbers)
{
    PieceOf(L"SUPPLY", L"7");
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"8");
    ForgetLineNumberIndexes();
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"8") << "an index freed is made again";
    host::Database other = host::Database::CreateDefault();
    host::SetWorkingDatabase(&other);
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"1");
    host::SetWorkingDatabase(&Db());
    EXPECT_EQ(NextFreeLineNumber(L"SUPPLY"), L"8");
}

}  // namespace
}  // namespace tarvo::testing
