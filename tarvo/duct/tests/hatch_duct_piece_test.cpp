// The plan drawing of straight double-line duct pieces: end lines, flanges, joints, seams, side
// lines, the hidden outline, texts and hatch, by the piece's data and the engine's switches.
#include "tarvo/duct/piece/hatch_duct_piece.h"

#include "hatch_duct_piece_fixture.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/routeedit/section_control.h"

#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Lines = std::vector<PieceLine>;

// Span of a 500-wide piece's end lines and joints in flange mode, and of its flanges.
constexpr double kFlangeSpan = 550.0;
constexpr double kBodySpan = 500.0;

TEST_F(HatchDuctPieceTest, DrawsEachPieceByItsDataAndTheEngineSwitches)
{
    struct Row {
        const char* name;
        std::function<void(duct::DuctPieceRequest&)> prepare;
        std::function<void(const Lines&)> check;
    };
    auto joints = [](double length, bool fromEnd, std::vector<double> expected) {
        return Row{"joints",
                   [=](duct::DuctPieceRequest& r) {
                       r = Rectangular(length);
                       r.jointPitchText = L"1820";
                       r.jointsFromEnd = fromEnd;
                   },
                   [=](const Lines& lines) {
                       std::vector<double> inner;
                       for (double x : AcrossAt(lines, IsPieceStyle, kFlangeSpan))
                           if (x > 1.0 && x < length - 1.0)
                               inner.push_back(x);
                       ExpectPositions(inner, expected);
                       std::vector<double> flanges;
                       for (double x : expected) {
                           flanges.push_back(x - 25.0);
                           flanges.push_back(x + 25.0);
                       }
                       flanges.push_back(25.0);
                       flanges.push_back(length - 25.0);
                       std::sort(flanges.begin(), flanges.end());
                       ExpectPositions(AcrossAt(lines, IsFineLine, kBodySpan), flanges);
                   }};
    };
    const Row rows[] = {
        joints(5000, false, {1820, 3640}),
        joints(3700, false, {1820}),
        joints(1900, false, {1820}),
        joints(1820, false, {}),
        joints(5000, true, {1360, 3180}),
        {"round material 2 is 50 wider; 620 long gets six seams 88.57 apart",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(620, 300);
             r.rectangular = false;
             r.material = 2;
         },
         [](const Lines& lines) {
             ExpectPositions(AcrossAt(lines, IsFineLine, 350.0),
                             {88.57, 177.14, 265.71, 354.29, 442.86, 531.43});
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 350.0), {0.0, 620.0});
             EXPECT_EQ(CountOf(lines, IsHidden), 4u);
         }},
        {"round material 0 has no seams",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(620, 300);
             r.rectangular = false;
         },
         [](const Lines& lines) {
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 300.0), {0.0, 620.0});
         }},
        {"a sloped piece has no end lines, flanges or joints",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(5000);
             r.jointPitchText = L"1820";
             r.slope = 2.5;
             r.material = 3;
         },
         [](const Lines& lines) {
             EXPECT_TRUE(AcrossAt(lines, IsPieceStyle, kFlangeSpan).empty());
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
             EXPECT_EQ(CountOf(lines, IsHidden), 4u);
             EXPECT_GT(CountOf(lines, IsHatch), 0u);
         }},
        {"a slope of 0 is no slope",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             r.slope = 0.0;
         },
         [](const Lines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, kFlangeSpan), {0.0, 3000.0});
         }},
        {"flange mode: 400 wide gives end lines of 450 and flanges of 400, 25 inside",
         [](duct::DuctPieceRequest& r) { r = Rectangular(3000, 400); },
         [](const Lines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 450.0), {0.0, 3000.0});
             ExpectPositions(AcrossAt(lines, IsFineLine, 400.0), {25.0, 2975.0});
         }},
        {"the customer variant: end lines of 400 and no flanges",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000, 400);
             duct::DuctOptions().rvmEngineVariant = true;
         },
         [](const Lines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 400.0), {0.0, 3000.0});
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
         }},
        {"bus-duct mode: end lines of 400 and no flanges",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000, 400);
             duct::DuctEngine().BusDuctMode = 1;
         },
         [](const Lines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 400.0), {0.0, 3000.0});
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
         }},
        {"end flags 16 and 32 leave out both end lines and flanges",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             r.endFlags = duct::piece_end::kNoStartLine | duct::piece_end::kNoFarLine;
         },
         [](const Lines& lines) {
             EXPECT_TRUE(AcrossAt(lines, IsPieceStyle, kFlangeSpan).empty());
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
         }},
        {"material 3 is hatched with the palette's hatch off",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             r.material = 3;
         },
         [](const Lines& lines) { EXPECT_GT(CountOf(lines, IsHatch), 0u); }},
        {"material 0 with the hatch off is not hatched",
         [](duct::DuctPieceRequest& r) { r = Rectangular(3000); },
         [](const Lines& lines) { EXPECT_EQ(CountOf(lines, IsHatch), 0u); }},
        {"the palette's hatch on hatches every piece",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             duct::DuctPaletteGlobals().ductHatch = 1;
         },
         [](const Lines& lines) { EXPECT_GT(CountOf(lines, IsHatch), 0u); }},
        {"a hatch scale that is not positive draws no hatch and the rest",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             r.material = 3;
             KxComn_SetScale(0.0);
         },
         [](const Lines& lines) {
             EXPECT_EQ(CountOf(lines, IsHatch), 0u);
             EXPECT_EQ(CountOf(lines, IsHidden), 4u);
             ExpectPositions(AcrossAt(lines, IsPieceStyle, kFlangeSpan), {0.0, 3000.0});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        duct::DuctOptions().rvmEngineVariant = false;
        duct::DuctEngine().BusDuctMode = 0;
        duct::DuctPaletteGlobals().ductHatch = 0;
        KxComn_SetScale(100.0);
        duct::DuctPieceRequest request;
        row.prepare(request);
        ASSERT_EQ(Draw(request), 0);
        const Lines lines = Lines();
        row.check(lines);
        // Every piece gets its side lines at the half width along the whole axis.
        const double half = request.planWidth / 2.0 + (request.material == 2 ? 25.0 : 0.0);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(Runs(lines[0], {0, half, 0}, {request.end.x, half, 0}));
        EXPECT_TRUE(Runs(lines[1], {0, -half, 0}, {request.end.x, -half, 0}));
    }
}

}  // namespace
}  // namespace tarvo::testing
