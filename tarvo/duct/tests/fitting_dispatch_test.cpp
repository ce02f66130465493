// The fitting shape dispatch of both engines over recording fake generators: which generator a
// code reaches, the record rewrites and refusals, the messages, the failure of a generator, the
// bus-duct variant flag; and the shape library's own generators behind the production table.
#include "tarvo/duct/fitting/fitting_dispatch.h"

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::FittingEngine;
using duct::FittingSizeRecord;
using tarvo_test::FakeFittingGenerators;

// Tests whose rule holds for both engines loop over this pair; a rule of one engine names that
// engine outright.
constexpr FittingEngine kEngines[] = {FittingEngine::Duct, FittingEngine::Flexible};

const char* EngineName(FittingEngine engine)
{
    return engine == FittingEngine::Duct ? "duct" : "flexible duct";
}

// Each test runs the real dispatch against a fake generator table. The fake serves record lengths
// and scripted answers and writes down each call with its name, type, record and variant flag, so
// a test sees both what the caller gets back and what the generator was handed.
class FittingDispatch : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
        // The transcript is shared, so text from an earlier test could otherwise satisfy a search
        // for a message.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        KXFreeGroupAll(&groups);
        TarvoTest::TearDown();
    }

    // Dispatches through the engine's own entry and keeps the groups for the tear-down.
    int Draw(FittingEngine engine, const std::wstring& code, int type, FittingSizeRecord& record)
    {
        // The next dispatch writes its list to the same pointer, so the earlier list has to be
        // freed first or it would be lost. A test that needs the groups must look at them before
        // it draws again.
        KXFreeGroupAll(&groups);
        return engine == FittingEngine::Duct
                   ? DuctCore_DrawFittingShape(code, type, record, groups)
                   : KDuctCore_DrawFittingShape(code, type, record, groups);
    }
    int Draw(FittingEngine engine, const std::wstring& code, int type = 1)
    {
        // A record of zeros is enough for codes without a size check. It would not do for LJD120
        // in the duct engine, where an elbow angle of 0 is refused. Whatever a call writes to this
        // record is dropped.
        FittingSizeRecord record{};
        return Draw(engine, code, type, record);
    }
    std::wstring Transcript() const { return host::Transcript::Get().Text(); }

    // Scripts and record lengths are set on the fake before a draw; its call list grows with each
    // generator call until a test clears it.
    std::shared_ptr<FakeFittingGenerators> fake;
    KXGroup* groups = nullptr;
};

// A record whose members are their own index plus 1, so every move shows.
FittingSizeRecord Numbered()
{
    FittingSizeRecord record{};
    for (int i = 0; i < duct::kFittingSizeSlots; ++i)
        record[static_cast<std::size_t>(i)] = i + 1.0;
    return record;
}

// The first matching row wins, so a longer code has to stand before the shorter one it begins
// with. LJD120TX begins with both LJD120T and LJD120 and must reach the first in the duct engine;
// LMDP001SS, LMDP001S and LMDP001 need the same order. What follows the matched prefix, such as
// _45, plays no part in the choice.
TEST_F(FittingDispatch, ACodeReachesTheGeneratorOfTheFirstPrefixItBeginsWith)
{
    struct Case {
        const wchar_t* code;
        const char* duct;      // generator of the duct engine ("" none)
        const char* flexible;  // generator of the flexible-duct engine
    };
    const Case cases[] = {
        {L"LJD120T", "LJD120T", "LJD120"},  // the flexible engine has no row of its own
        {L"LJD120TX", "LJD120T", "LJD120"},
        {L"LJD120_45", "LJD120", "LJD120"},
        {L"LJD121K", "LJD121K", "LJD121"},
        {L"LJD127K", "LJD127K", "LJD127"},
        {L"LJD420_90", "LJD420", "LJD420"},
        {L"LJD420X", "LJD420x", "LJD420x"},
        {L"LJD420Y", "LJD420y", "LJD420y"},
        {L"LJD421Y", "LJD421y", "LJD421y"},
        {L"LJD440TT", "LJD440", "LJD440"},
        {L"LJD440X2", "LJD440x", "LJD440x"},
        {L"LJD113D", "LJD113D", "LJD113D"},
        {L"LMDP001SS_VD", "LMDP001SS", "LMDP001SS"},
        {L"LMDP001S1", "LMDP001S", "LMDP001S"},
        {L"LMDP001", "LMDP001", "LMDP001"},
        {L"LMDP011S", "LMDP011S", "LMDP011S"},
        {L"LMJD12D", "LMJD12D", "LMJD12D"},
        {L"LJD11T", "LJD11T", "LJD11T"},
        {L"D001", "D001", "D001"},
        {L"LJD12", "", ""},    // shorter than every code
        {L"ljd120", "", "LJD120"},     // the duct match keeps to the case, the flexible one not
        {L"ljd420", "", "LJD420"},
        {L"Ljd420x", "", "LJD420x"},
        {L"ljd120t", "", "LJD120"},
        {L"XLJD120", "", ""},  // the prefix must stand at the start
        {L"", "", ""},
    };
    for (const Case& c : cases) {
        for (FittingEngine engine : kEngines) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " " + EngineName(engine));
            const std::string expected = engine == FittingEngine::Duct ? c.duct : c.flexible;
            // The lookup by name and the draw below must agree, so the table is checked once
            // without a call and once through the engine's entry.
            EXPECT_EQ(duct::DispatchGeneratorName(engine, c.code), expected);
            // Without this an unmatched code would find the name from the previous case in
            // LastName instead of none.
            fake->calls.clear();
            FittingSizeRecord record{};
            record[7] = 90;  // an elbow angle the duct engine draws
            const int result = Draw(engine, c.code, 1, record);
            EXPECT_EQ(fake->LastName(), expected);
            EXPECT_EQ(result, expected.empty() ? duct::kShapeUnknownCode : duct::kShapeDrawn);
        }
    }
}

TEST_F(FittingDispatch, AnUnmatchedCodeOrAnUnbuiltGeneratorPrintsTheCodeAsAnArgument)
{
    // A length of 0 is how the generator table says that it has no such generator. LJD150 is
    // matched by a row, yet it ends as an unknown code just like LJD12, which no row matches.
    fake->recordLengths["LJD150"] = 0;  // known to the table, not built
    // The transcript holds lines: the message's leading line feed is not in it.
    struct Case {
        const wchar_t* code;
        const wchar_t* line;
    };
    const Case cases[] = {
        {L"LJD12", L"未定義の関数がよばれました。（LJD12）"},
        {L"LJD150", L"未定義の関数がよばれました。（LJD150）"},
        // A code read from a drawing is never taken as the format.
        {L"Q%s%d%n", L"未定義の関数がよばれました。（Q%s%d%n）"},
    };
    for (const Case& c : cases) {
        for (FittingEngine engine : kEngines) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " " + EngineName(engine));
            host::Transcript::Get().Clear();
            groups = nullptr;
            // The sentinel lives on the stack and must not reach KXFreeGroupAll, so this test
            // calls the entries directly instead of through Draw, which frees the list it holds.
            KXGroup sentinel{};
            KXGroup* callerList = &sentinel;
            FittingSizeRecord record{};
            const int result = engine == FittingEngine::Duct
                                   ? DuctCore_DrawFittingShape(c.code, 1, record, callerList)
                                   : KDuctCore_DrawFittingShape(c.code, 1, record, callerList);
            EXPECT_EQ(result, duct::kShapeUnknownCode);
            EXPECT_EQ(callerList, &sentinel);  // left as the caller set it
            // The %s, %d and %n have to appear as typed, since reading them as conversions without
            // arguments would be undefined behaviour.
            EXPECT_NE(Transcript().find(c.line), std::wstring::npos) << host::ToUtf8(Transcript());
        }
    }
    EXPECT_TRUE(fake->calls.empty());
}

// The limit itself is still drawn: 0.05 is refused and 0.1 is not. The sign counts, so -5 falls
// below the limit as well. The flexible engine draws 0.05 and even 0.
TEST_F(FittingDispatch, OnlyTheDuctEngineRefusesAnElbowBentByLessThanATenthOfADegree)
{
    struct Case {
        const wchar_t* code;
        FittingEngine engine;
        double angleDeg;
        int result;
    };
    const Case cases[] = {
        {L"LJD120T", FittingEngine::Duct, 0.05, duct::kShapeElbowAngleRefused},
        {L"LJD120T", FittingEngine::Duct, 0.1, duct::kShapeDrawn},
        {L"LJD120", FittingEngine::Duct, 0.0, duct::kShapeElbowAngleRefused},
        {L"LJD120", FittingEngine::Duct, -5.0, duct::kShapeElbowAngleRefused},
        {L"LJD120", FittingEngine::Duct, 0.1, duct::kShapeDrawn},
        {L"LJD120", FittingEngine::Flexible, 0.05, duct::kShapeDrawn},
        {L"LJD120T", FittingEngine::Flexible, 0.0, duct::kShapeDrawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " " + EngineName(c.engine) + " " +
                     std::to_string(c.angleDeg));
        fake->calls.clear();
        FittingSizeRecord record{};
        // Member 7 holds the bend angle of these elbows in degrees.
        record[7] = c.angleDeg;
        EXPECT_EQ(Draw(c.engine, c.code, 1, record), c.result);
        // A refusal comes before the generator, so the call list stays empty.
        EXPECT_EQ(fake->calls.size(), c.result == duct::kShapeDrawn ? 1u : 0u);
    }
}

// The collar follows D1: 75 up to 125, 95 up to 300 and 115 above. The length L2 is reduced by it,
// as in 420 - 95 = 325. If the length is no longer than the collar, as with 60 against 95, the
// generator gets collar 0 and length 95 instead of a rest of -35.
TEST_F(FittingDispatch, TheDuctRoundReducerTakesItsCollarByDiameterAndNeverAShortLength)
{
    fake->recordLengths["LJD410"] = 8;
    struct Case {
        const char* name;
        int type;
        double d1, d2, l1, l2, slopeLength;
        double collar, length;  // l1 and L2 the generator gets
    };
    // For the sloped row the collar is 400 - (200 - 50) x 0.5 x (400 / 200) x 2 = 100, which
    // leaves 400 - 100 = 300 for the length. A slope length of 0 cannot serve as the divisor, and
    // the type 6 row then takes the diameter rule: 95 and 305.
    const Case cases[] = {
        {"collar 95 up to 300", 1, 300, 200, 40, 420, 0, 95, 325},
        {"collar 95 just above 125", 1, 126, 100, 40, 420, 0, 95, 325},
        {"collar 75 up to 125", 2, 125, 100, 40, 420, 0, 75, 345},
        {"collar 115 above 300", 1, 301, 200, 40, 420, 0, 115, 305},
        {"a length used up takes the collar's", 1, 200, 150, 40, 60, 0, 0, 95},
        {"a length of exactly the collar too", 3, 200, 150, 40, 95, 0, 0, 95},
        // Side view of a sloped reducer: l1 = L2 - (LS - l1) x 0.5 x (L2 / LS) x 2.
        {"side view with a slope length", 5, 300, 200, 50, 400, 200, 100, 300},
        {"side view without one", 6, 300, 200, 50, 400, 0, 95, 305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->calls.clear();
        FittingSizeRecord record = Numbered();
        record[0] = c.d1, record[1] = c.d2, record[2] = c.l1, record[7] = c.l2;
        // The slope length sits in member 8, past the eight members this generator receives, so
        // the dispatch has to read it from the caller's record.
        record[8] = c.slopeLength;
        ASSERT_EQ(Draw(FittingEngine::Duct, L"LJD410", c.type, record), duct::kShapeDrawn);
        ASSERT_EQ(fake->calls.size(), 1u);
        const std::vector<double>& got = fake->calls[0].record;
        ASSERT_EQ(got.size(), 8u);
        EXPECT_DOUBLE_EQ(got[2], c.collar);
        EXPECT_DOUBLE_EQ(got[7], c.length);
        // Members 3 to 6 are zeroed when the collar comes from the diameter, but keep their values
        // 4 to 7 on a sloped side view.
        const bool sloped = c.type >= 5 && c.slopeLength != 0;
        for (int m = 3; m < 7; ++m)
            EXPECT_EQ(got[static_cast<std::size_t>(m)], sloped ? m + 1.0 : 0.0) << m;
        // The caller sees the adapted record; what lies past the generator's length stays.
        EXPECT_DOUBLE_EQ(record[2], c.collar);
        EXPECT_DOUBLE_EQ(record[7], c.length);
        EXPECT_EQ(record[8], c.slopeLength);
        EXPECT_EQ(record[9], 10.0);
    }
}

// The collar steps at 125 and 300 are those of the duct engine, but a length of 60 gives 60 - 95 =
// -35 and is passed on as it is.
TEST_F(FittingDispatch, TheFlexibleRoundReducerLowersItsLengthByTheCollarOnly)
{
    struct Case {
        double d1;
        double l2;
        double collar, length;
    };
    const Case cases[] = {
        {125, 420, 75, 345},  {125.5, 420, 95, 325}, {300, 420, 95, 325},
        {301, 420, 115, 305}, {200, 60, 95, -35},  // no swap of a used-up length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d1);
        fake->calls.clear();
        FittingSizeRecord record = Numbered();
        // Type 5 with a slope length would take the sloped formula in the duct engine; here the
        // 500 must have no effect on collar or length.
        record[0] = c.d1, record[1] = 100, record[7] = c.l2, record[8] = 500;
        ASSERT_EQ(Draw(FittingEngine::Flexible, L"LJD410", 5, record), duct::kShapeDrawn);
        const std::vector<double>& got = fake->calls.at(0).record;
        EXPECT_DOUBLE_EQ(got[2], c.collar);
        EXPECT_DOUBLE_EQ(got[7], c.length);
        // The numbered values 4 to 7 are all positive, so a single member left standing would lift
        // the sum above 0.
        EXPECT_EQ(got[3] + got[4] + got[5] + got[6], 0.0);
    }
}

// Each row starts from the numbered record and overwrites just the members it names, so the
// refusal comes from those or from the type. The rules differ by code: LJD410 needs member 0 above
// member 1, LJD421 needs the two equal, and LJD440 needs members 0 and 8 equal.
TEST_F(FittingDispatch, SizesACodeCannotDrawAreRefusedWithoutACall)
{
    struct Case {
        const char* name;
        const wchar_t* code;
        int type;
        std::vector<std::pair<int, double>> members;
    };
    // Ordered comparisons with NaN are false, so a check that refuses only when D1 <= D2 would let
    // a NaN diameter through; the NaN rows guard against that.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The square elbow keeps W1, H1, W2 and H2 in members 0 to 3, and each view is refused for
    // want of a size it uses: H1 in type 5, H2 in type 3, W2 in type 1. The type 7 row has four
    // positive sizes, so only its type can be the reason.
    const Case cases[] = {
        {"a reducer without reduction", L"LJD410", 1, {{0, 200}, {1, 200}}},
        {"a reducer widening", L"LJD410", 1, {{0, 150}, {1, 200}}},
        {"a reducer of no diameter", L"LJD410", 1, {{0, nan}, {1, 200}}},
        {"an unequal round elbow", L"LJD421X", 1, {{0, 200}, {1, 250}}},
        {"an unequal round elbow, second kind", L"LJD421", 3, {{0, 200}, {1, 250}}},
        {"a round elbow of no diameter", L"LJD421Y", 1, {{0, nan}, {1, nan}}},
        {"a round tee whose branch differs", L"LJD440", 1, {{0, 200}, {8, 150}}},
        {"a turned round tee whose branch differs", L"LJD440X", 1, {{0, 200}, {8, 150}}},
        {"a branch collar of type 0", L"LJD461", 0, {}},
        {"a branch collar of type 7", L"LJD461", 7, {}},
        {"a square elbow of type 7", L"LJD12B", 7, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"a square elbow view without H1", L"LJD12B", 5, {{1, 0}, {2, 300}, {3, 300}}},
        {"a square elbow view without H2", L"LJD12B", 3, {{0, 300}, {1, 300}, {3, 0}}},
        {"a square elbow plan without W2", L"LJD12B", 1, {{0, 300}, {2, 0}}},
        {"an infinite size", L"LJD420", 1, {{0, inf}}},
        {"a size that is not a number", L"LJD170", 1, {{27, nan}}},
    };
    for (const Case& c : cases) {
        for (FittingEngine engine : kEngines) {
            SCOPED_TRACE(std::string(c.name) + " " + EngineName(engine));
            fake->calls.clear();
            FittingSizeRecord record = Numbered();
            for (const auto& [member, value] : c.members)
                record[static_cast<std::size_t>(member)] = value;
            EXPECT_EQ(Draw(engine, c.code, c.type, record), duct::kShapeRefused);
            EXPECT_TRUE(fake->calls.empty());
        }
    }
    // The duct engine's own square elbow variant is checked alike.
    FittingSizeRecord record{};
    // The sizes are all 0 here, so the plan view lacks its widths.
    EXPECT_EQ(Draw(FittingEngine::Duct, L"LJD12BK", 1, record), duct::kShapeRefused);
    // A non-finite value past the generator's record is never read, so it is no refusal.
    fake->recordLengths["LJD420"] = 7;
    // The generator is given members 0 to 6, so a NaN in member 20 lies outside the check. Members
    // 0 and 1 hold 1 and 2, a difference the dispatch accepts for LJD420 but not for LJD421.
    record = Numbered();
    record[20] = nan;
    EXPECT_EQ(Draw(FittingEngine::Duct, L"LJD420", 1, record), duct::kShapeDrawn);
    // A generator's own refusal is passed on.
    fake->scripts["LJD420"].answer = FakeFittingGenerators::Answer::Refused;
    EXPECT_EQ(Draw(FittingEngine::Flexible, L"LJD420", 1, record), duct::kShapeRefused);
}

// Two ways of rearranging are told apart. LJD461 and LJD12B get a separate copy, so the caller's
// record stays as numbered; LJD113 and LJD411 are rewritten in place, and the caller sees the
// moved members. The callerAfter lists hold that difference, and an empty one leaves it unchecked.
TEST_F(FittingDispatch, RecordsAreRearrangedPerRepresentationTypeAsEachGeneratorReadsThem)
{
    // These lengths fix how many members the generator is handed, so that zeros filled in behind
    // the chosen ones are compared too.
    fake->recordLengths["LJD461"] = 7;
    fake->recordLengths["LJD12B"] = 3;
    fake->recordLengths["LJD12BK"] = 3;
    fake->recordLengths["LJD113"] = 8;
    fake->recordLengths["LJD411"] = 6;
    struct Case {
        const char* name;
        const wchar_t* code;
        int type;
        std::vector<double> generatorRecord;  // numbered members: member i holds i + 1
        std::vector<double> callerAfter;      // the caller's first members afterwards (or none)
    };
    // In the beam plan the 5 in member 4 drops out, 6, 7 and 8 move down one place and the last
    // member keeps its 8, hence the double 8. For LJD411 type 1 the 5 goes as well and the 6 moves
    // down, but member 5 becomes 0; the 7 in member 6 lies beyond the rewrite.
    const Case cases[] = {
        {"branch collar plan: W1, D2, L2", L"LJD461", 2, {1, 2, 3, 0, 0, 0, 0}, {1, 2, 3, 4, 5}},
        {"branch collar axial view", L"LJD461", 3, {1, 4, 2, 5, 6, 7, 3}, {}},
        {"branch collar side view", L"LJD461", 6, {4, 2, 5, 7, 0, 0, 0}, {}},
        {"square elbow plan: W1, W2", L"LJD12B", 1, {1, 3, 0}, {1, 2, 3, 4}},
        {"square elbow axial view: W1, H1, H2", L"LJD12B", 4, {1, 2, 4}, {}},
        {"square elbow side view: H1, W2, H2", L"LJD12B", 5, {2, 3, 4}, {}},
        {"beam plan: Z2 drops out",
         L"LJD113",
         2,
         {1, 2, 3, 4, 6, 7, 8, 8},
         {1, 2, 3, 4, 6, 7, 8, 8}},
        {"beam section unchanged", L"LJD113", 3, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"round-rectangular plan: S2, L2", L"LJD411", 1, {1, 2, 3, 4, 6, 0}, {1, 2, 3, 4, 6, 0, 7}},
        {"round-rectangular axial view: S2, Z2", L"LJD411", 4, {1, 2, 3, 4, 5, 0}, {}},
        {"round-rectangular side view: Z2, L2", L"LJD411", 5, {1, 2, 3, 5, 6, 0}, {}},
        {"round-rectangular other type unchanged", L"LJD411", 9, {1, 2, 3, 4, 5, 6}, {}},
    };
    for (const Case& c : cases) {
        for (FittingEngine engine : kEngines) {
            SCOPED_TRACE(std::string(c.name) + " " + EngineName(engine));
            fake->calls.clear();
            FittingSizeRecord record = Numbered();
            ASSERT_EQ(Draw(engine, c.code, c.type, record), duct::kShapeDrawn);
            ASSERT_EQ(fake->calls.size(), 1u);
            // Only the record is rearranged; the type goes through unchanged.
            EXPECT_EQ(fake->calls[0].type, c.type);
            EXPECT_EQ(fake->calls[0].record, c.generatorRecord);
            for (std::size_t i = 0; i < c.callerAfter.size(); ++i)
                EXPECT_EQ(record[i], c.callerAfter[i]) << i;
        }
    }
    // The duct engine's stepped square elbow gets the same copy.
    FittingSizeRecord record = Numbered();
    // Type 6 picks H1, W2 and H2, the values 2, 3 and 4, as type 5 does for LJD12B.
    ASSERT_EQ(Draw(FittingEngine::Duct, L"LJD12BK", 6, record), duct::kShapeDrawn);
    EXPECT_EQ(fake->calls.back().name, "LJD12BK");
    EXPECT_EQ(fake->calls.back().record, (std::vector<double>{2, 3, 4}));
}

// A length of 21 hands over members 0 to 20. What the generator writes into them comes back to the
// caller, here 0.25 in member 6, while member 21 keeps its 22.
TEST_F(FittingDispatch, EachGeneratorGetsItsOwnRecordLengthAndItsWritesReachTheCaller)
{
    fake->recordLengths["LJD140"] = 21;
    fake->scripts["LJD140"].writeBack = {{6, 0.25}};  // the share it worked out
    FittingSizeRecord record = Numbered();
    ASSERT_EQ(Draw(FittingEngine::Duct, L"LJD140", 1, record), duct::kShapeDrawn);
    ASSERT_EQ(fake->calls.size(), 1u);
    std::vector<double> expected(21);
    for (int i = 0; i < 21; ++i)
        expected[static_cast<std::size_t>(i)] = i + 1.0;
    // The fake writes down the record before it applies writeBack, so member 6 still shows 7 here.
    EXPECT_EQ(fake->calls[0].record, expected);
    EXPECT_EQ(record[6], 0.25);
    EXPECT_EQ(record[21], 22.0);
    ASSERT_NE(groups, nullptr);  // the scripted list is the caller's
}

// An exception in a generator must not leave the engine's entry: it becomes a result code and a
// message, and the next draw works as usual. The %s behind LJD420X does not disturb the prefix
// match and has to appear literally in the text.
TEST_F(FittingDispatch, AFailureInsideTheGeneratorPrintsTheMessageWithTheCodeAndGivesMinusTwo)
{
    fake->scripts["LJD420x"].answer = FakeFittingGenerators::Answer::Throws;
    for (FittingEngine engine : kEngines) {
        SCOPED_TRACE(EngineName(engine));
        host::Transcript::Get().Clear();
        EXPECT_EQ(Draw(engine, L"LJD420X%s"), duct::kShapeFault);
        EXPECT_NE(
            Transcript().find(L"不正な処理が発生しました。コマンドを終了し、一度図面をセーブして "
                              L"AutoCAD を再起動して下さい。（LJD420X%s）"),
            std::wstring::npos)
            << host::ToUtf8(Transcript());
        // The run goes on: the next fitting is drawn.
        EXPECT_EQ(Draw(engine, L"LJD420"), duct::kShapeDrawn);
    }
}

// With the bus-duct route on, the duct engine sets the flag to 1 for the dispatch and back to 0 on
// each way out listed in the table, refusals and the exception included. A flag left at 1 would
// carry over into later draws.
TEST_F(FittingDispatch, ABusDuctOutsideTheCustomerVariantDrawsUnderTheVariantFlagForOneCall)
{
    fake->scripts["LJD420x"].answer = FakeFittingGenerators::Answer::Throws;
    fake->scripts["LJD420y"].answer = FakeFittingGenerators::Answer::Refused;
    struct Case {
        const char* name;
        const wchar_t* code;
        double angleDeg;
        int result;
    };
    const Case cases[] = {
        {"drawn", L"LJD420", 90, duct::kShapeDrawn},
        {"elbow angle", L"LJD120", 0, duct::kShapeElbowAngleRefused},
        {"refused by the dispatch", L"LJD421", 90, duct::kShapeRefused},
        {"refused by the generator", L"LJD420Y", 90, duct::kShapeRefused},
        {"fault", L"LJD420X", 90, duct::kShapeFault},
        {"unknown code", L"LJD12", 90, duct::kShapeUnknownCode},
    };
    duct::DuctEngine().busDuctRoute = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->calls.clear();
        fake->variantFlagChanges = 0;
        FittingSizeRecord record{};
        // Diameters 200 and 250 differ so that the dispatch refuses LJD421, while LJD420 and its X
        // and Y forms get past the size checks to their generators.
        record[0] = 200, record[1] = 250, record[7] = c.angleDeg;
        EXPECT_EQ(Draw(FittingEngine::Duct, c.code, 1, record), c.result);
        // Rows that end before a generator is reached leave this loop empty; for them the two
        // changes counted below show that the flag was set and cleared.
        for (const auto& call : fake->calls)
            EXPECT_EQ(call.variantFlag, 1);
        EXPECT_EQ(fake->variantFlag, 0);
        EXPECT_EQ(fake->variantFlagChanges, 2);
    }
    // The flexible-duct engine, the customer variant (whose flag stays set for the run) and an
    // ordinary route leave the flag alone.
    fake->variantFlagChanges = 0;
    // The route is still 1 for this draw and the next, so it is first the engine and then the
    // variant option that keeps the flag unchanged.
    EXPECT_EQ(Draw(FittingEngine::Flexible, L"LJD420"), duct::kShapeDrawn);
    duct::DuctOptions().rvmEngineVariant = true;
    EXPECT_EQ(Draw(FittingEngine::Duct, L"LJD420"), duct::kShapeDrawn);
    duct::DuctOptions().rvmEngineVariant = false;
    // With the option off again, the route of 0 alone has to keep the flag untouched.
    duct::DuctEngine().busDuctRoute = 0;
    EXPECT_EQ(Draw(FittingEngine::Duct, L"LJD420"), duct::kShapeDrawn);
    EXPECT_EQ(fake->variantFlagChanges, 0);
}

// At 30 degrees the length 1000 in member 4 becomes 1000 x sin 30 = 500 for the generator. The
// caller must keep 1000, or a second draw from the same record would shorten it again.
TEST_F(FittingDispatch, OnASlopedSectionTheReducerLengthIsProjectedForTheCallOnly)
{
    fake->recordLengths["LJD110"] = 12;
    duct::SectionSlopeState& slope = duct::DuctEngine().sectionSlope;
    slope.sloped = 1;
    slope.angleDeg = 30;
    FittingSizeRecord record{};
    record[1] = 300, record[3] = 300, record[4] = 1000;  // no offset: the plain projection
    ASSERT_EQ(Draw(FittingEngine::Duct, L"LJD110", 1, record), duct::kShapeDrawn);
    EXPECT_NEAR(fake->calls.at(0).record[4], 500.0, 1e-9);
    EXPECT_EQ(record[4], 1000.0);
    // The flexible engine and a section that is not sloped pass the length as it is.
    ASSERT_EQ(Draw(FittingEngine::Flexible, L"LJD110", 1, record), duct::kShapeDrawn);
    EXPECT_EQ(fake->calls.at(1).record[4], 1000.0);
    // The angle stays at 30; the sloped flag alone switches the projection off.
    slope.sloped = 0;
    ASSERT_EQ(Draw(FittingEngine::Duct, L"LJD110", 1, record), duct::kShapeDrawn);
    EXPECT_EQ(fake->calls.at(2).record[4], 1000.0);
}

// The production table: the shape library's exports behind the rows.
class LibraryFittingDispatch : public TarvoTest {};

// A row naming a generator the library does not provide would otherwise come to light only when
// such a fitting is drawn, so this walks the rows of both engines and asks for each generator's
// record length.
TEST_F(LibraryFittingDispatch, EveryGeneratorTheRowsNameIsBuiltInTheShapeLibrary)
{
    // Codes whose generator the shape library does not have yet; they answer as unknown codes.
    const std::vector<std::string> notBuilt = {};
    std::vector<std::string> missing;
    for (FittingEngine engine : kEngines)
        for (std::wstring_view code : duct::DispatchCodes(engine)) {
            const std::string name(duct::DispatchGeneratorName(engine, code));
            // Both engines share generators, so a name already listed is not added twice.
            if (duct::LibraryGenerators().RecordLength(name) <= 0 &&
                std::find(missing.begin(), missing.end(), name) == missing.end())
                missing.push_back(name);
        }
    // Vectors compare in order, so names put in notBuilt must follow the order of the rows, duct
    // engine first.
    EXPECT_EQ(missing, notBuilt);
    EXPECT_EQ(duct::LibraryGenerators().RecordLength("LJD999"), 0);
    // Lengths as the generators read them: the cross the longest, the square elbows' copy.
    EXPECT_EQ(duct::LibraryGenerators().RecordLength("LJD170"), 28);
    EXPECT_EQ(duct::LibraryGenerators().RecordLength("LJD12B"), 3);
    EXPECT_EQ(duct::LibraryGenerators().RecordLength("LJD120"), 15);
    // Adding or removing a row has to change these counts too.
    EXPECT_EQ(duct::DispatchCodes(FittingEngine::Duct).size(), 50u);
    EXPECT_EQ(duct::DispatchCodes(FittingEngine::Flexible).size(), 46u);
}

TEST_F(LibraryFittingDispatch, ARoundElbowIsDrawnByTheShapeLibrary)
{
    FittingSizeRecord record{};
    // The seven values fill members 0 to 6, with the two equal diameters first; the remaining
    // members stay 0.
    const double elbow[] = {200, 200, 100, 150, 50, 300, 90};
    std::copy(std::begin(elbow), std::end(elbow), record.begin());
    KXGroup* groups = nullptr;
    EXPECT_EQ(DuctCore_DrawFittingShape(L"LJD420_90", 1, record, groups), duct::kShapeDrawn);
    int connections = 0;
    // The groups form a linked list. An elbow has two ends, so two of its nodes have to carry the
    // connection meaning.
    for (const KXGroup* node = groups; node != nullptr; node = node->next)
        connections += node->meaning == ductform::kMeanConnection ? 1 : 0;
    EXPECT_EQ(connections, 2);
    // The list is local to this test, so it is freed here, and the refused draw below must leave
    // the pointer null.
    KXFreeGroupAll(&groups);
    // The same elbow with unequal diameters is one the generator refuses itself.
    record[1] = 150;
    EXPECT_EQ(KDuctCore_DrawFittingShape(L"LJD421", 1, record, groups), duct::kShapeRefused);
    EXPECT_EQ(groups, nullptr);
}

}  // namespace
}  // namespace tarvo::testing
