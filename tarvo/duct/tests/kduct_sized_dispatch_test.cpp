// The parameter writers' shape dispatch: over the shape library it answers, and leaves in the
// record, what the library's dispatch gives, on the first call and on a repeat answered from what
// was kept; a changed input draws afresh; other generators run on every call; no groups are
// handed back.
#include "tarvo/flexduct/kduct/kduct_sized_dispatch.h"

#include "fake_fitting_generators.h"
#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "ductform/model/entity_model.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tarvo::testing {
namespace {

using duct::FittingSizeRecord;
using tarvo_test::FakeFittingGenerators;

FittingSizeRecord RecordOf(std::initializer_list<double> values)
{
    FittingSizeRecord record{};
    std::copy(values.begin(), values.end(), record.begin());
    return record;
}

struct Outcome {
    int result = 0;
    FittingSizeRecord record{};
    bool groupsLeft = false;
};

// The library's own dispatch, its groups freed.
Outcome Drawn(const std::wstring& code, int type, FittingSizeRecord record)
{
    KXGroup* groups = nullptr;
    Outcome outcome;
    outcome.result = KDuctCore_DrawFittingShape(code, type, record, groups);
    outcome.record = record;
    KXFreeGroupAll(&groups);
    return outcome;
}

Outcome Sized(const std::wstring& code, int type, FittingSizeRecord record)
{
    KXGroup* groups = nullptr;
    Outcome outcome;
    outcome.result = KDuctCore_SizeFittingShape(code, type, record, groups);
    outcome.record = record;
    outcome.groupsLeft = groups != nullptr;
    KXFreeGroupAll(&groups);
    return outcome;
}

using KductSizedDispatch = TarvoTest;

const FittingSizeRecord kRoundElbow = RecordOf({300, 300, 200, 150, 50, 450, 60});
// The bend's radius inside the half diameter: the generator refuses it.
const FittingSizeRecord kRoundElbowTight = RecordOf({300, 300, 200, 150, 50, 100, 60});
// The rectangular elbow writes the outer radius it drew with back into member 9.
const FittingSizeRecord kRectElbow =
    RecordOf({400, 300, 300, 250, 100, 120, 300, 90, 50, -99999, 30, 30});
const FittingSizeRecord kBootTee =
    RecordOf({800, 500, 300, 250, 40, 0, 0, 400, 0, 20, 30, 300, 100});

TEST_F(KductSizedDispatch, AnswersAsTheLibraryFirstAndOnARepeat)
{
    struct Case {
        const wchar_t* code;
        int type;
        FittingSizeRecord record;
        int expected;
    };
    const Case cases[] = {
        {L"LJD420", 1, kRoundElbow, duct::kShapeDrawn},
        {L"LJD420", 1, kRoundElbowTight, duct::kShapeRefused},
        {L"LJD120", 5, kRectElbow, duct::kShapeDrawn},
        {L"LJD120", 2, kRectElbow, duct::kShapeDrawn},
        {L"LJD141", 3, kBootTee, duct::kShapeDrawn},
        {L"LJD141", 1, kBootTee, duct::kShapeDrawn},
        {L"LJD141", 9, kBootTee, duct::kShapeRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << host::ToUtf8(c.code) << " type " << c.type);
        const Outcome library = Drawn(c.code, c.type, c.record);
        EXPECT_EQ(library.result, c.expected);
        for (int call = 0; call < 2; ++call) {
            SCOPED_TRACE(call == 0 ? "first" : "repeat");
            const Outcome sized = Sized(c.code, c.type, c.record);
            EXPECT_EQ(sized.result, library.result);
            EXPECT_EQ(sized.record, library.record);
            EXPECT_FALSE(sized.groupsLeft);
        }
    }
    // What the rectangular elbow wrote back reaches the caller on the repeat too.
    EXPECT_NE(Sized(L"LJD120", 5, kRectElbow).record[9], -99999.0);
}

TEST_F(KductSizedDispatch, AChangedInputDrawsAfresh)
{
    ASSERT_EQ(Sized(L"LJD420", 1, kRoundElbow).result, duct::kShapeDrawn);
    // The same code with a record the generator refuses, then a type it does not draw.
    EXPECT_EQ(Sized(L"LJD420", 1, kRoundElbowTight).result, duct::kShapeRefused);
    EXPECT_EQ(Sized(L"LJD420", 1, kRoundElbow).result, duct::kShapeDrawn);
    EXPECT_EQ(Sized(L"LJD420", 9, kRoundElbow).result, duct::kShapeRefused);
    // One member's sign alone.
    FittingSizeRecord negative = kRoundElbow;
    negative[2] = -200;
    EXPECT_EQ(Sized(L"LJD420", 1, negative).result, duct::kShapeRefused);
    // Other codes are kept beside it and do not displace it.
    EXPECT_EQ(Sized(L"LJD141", 3, kBootTee).result, duct::kShapeDrawn);
    EXPECT_EQ(Sized(L"LJD420", 1, kRoundElbow).result, duct::kShapeDrawn);
    EXPECT_EQ(duct::flex::KDuctEngine().sizedOutcomes.size(), 2u);
    tarvo::ResetProcessState();
    EXPECT_TRUE(duct::flex::KDuctEngine().sizedOutcomes.empty());
}

TEST_F(KductSizedDispatch, OtherGeneratorsRunOnEveryCall)
{
    auto fake = FakeFittingGenerators::Install();
    fake->scripts["LJD420"].writeBack = {{5, 475.0}};
    for (int call = 0; call < 3; ++call) {
        SCOPED_TRACE(call);
        const Outcome sized = Sized(L"LJD420", 1, kRoundElbow);
        EXPECT_EQ(sized.result, duct::kShapeDrawn);
        EXPECT_EQ(sized.record[5], 475.0);
        EXPECT_FALSE(sized.groupsLeft);
    }
    EXPECT_EQ(fake->calls.size(), 3u);
    fake->scripts["LJD420"].answer = FakeFittingGenerators::Answer::Refused;
    EXPECT_EQ(Sized(L"LJD420", 1, kRoundElbow).result, duct::kShapeRefused);
    EXPECT_TRUE(duct::flex::KDuctEngine().sizedOutcomes.empty());
}

}  // namespace
}  // namespace tarvo::testing
