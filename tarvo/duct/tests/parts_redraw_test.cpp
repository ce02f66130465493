// The double-line redraw of a placed duct or flexible-duct fitting from its parameter list: the
// generator's drawing, the single-line fall-backs, the offset move, the rotation and scale, the
// route joints, vertical ducts and the hatching rule.
#include "tarvo/duct/parts/fitting_redraw.h"

#include "duct_hatch_patterns.h"
#include "fake_fitting_generators.h"
#include "fitting_rebuild_recorder.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/flexduct/kduct/flex_fitting_redraw.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using tarvo_test::FittingRebuildCalls;
using tarvo_test::RebuildHow;

// Degrees times this give radians, the unit in which the block reference reports its rotation.
constexpr double kDeg = std::numbers::pi / 180.0;
const host::Point3d kAt{1000, 500, 0};

// A rectangular elbow the shape library draws: W1, H1, W2, H2, l1, l2, R2, A2, Z2, outer radius,
// F1, F2 in record order (flanges of at least 25); the outer radius slot is held by a key
// both families' records keep.
}  // namespace
// Defined outside the unnamed namespace, so it has external linkage and its name must stay unique
// in tarvo::testing across the test program. The order matters twice: the sizes reach the
// generator in list order, and the fall-back test replaces items 2 (the double-line code) and 3
// (VsNo) by index. Angle and scale are passed as text, so a case can give "89.6" exactly as a list
// would hold it.
host::StringList ElbowList(const std::wstring& angle, const std::wstring& scale)
{
    return {L"角ｴﾙﾎﾞｰ",  L"単線PG:Elbow", L"複線PG:LJD120", L"VsNo:1",  L"複線角度:" + angle,
            L"複線倍率:" + scale, L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"l1:100",
            L"l2:100", L"R2:200", L"A2:90", L"Z2:0", L"B:0", L"F1:25", L"F2:25",
            L"ODIX:10", L"ODIY:20", L"ODIZ:0", L"Hatch:ANSI31"};
}

namespace {

// Gives each test a drawing with hatch patterns loaded and with single-line rebuilds recorded
// instead of carried out. A test can therefore tell a drawn block from a fall-back by looking at
// the recorded calls.
class PartsRedrawTest : public RouteDrawingTest {
protected:
    // The base fixture goes first, since the rest builds on its drawing. The recorders must be
    // registered before any redraw runs, or a fall-back would leave no trace in
    // FittingRebuildCalls.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        tarvo_test::RecordFittingRebuilds();
        // The flexible family's fall-back recorded the same way.
        const auto byKind = [](host::ObjectId fitting, double scale, const host::StringList& para) {
            FittingRebuildCalls().push_back({RebuildHow::RebuildByKind, fitting, scale, para, {}});
            return 0;
        };
        // Only the by-kind entry is given, the one the fall-backs here are expected to use. The
        // unary plus turns the lambda into a plain function pointer, which works only as long as
        // it captures nothing.
        duct::RegisterFittingRebuilders(duct::FittingFamily::FlexibleDuct,
                                        {nullptr, +byKind, nullptr, nullptr});
    }

    // A placed fitting whose KX_LINK record holds the single/double flag in field 10.
    host::ObjectId Place(wchar_t flag, const host::StringList& stored = {})
    {
        // Builds a part with connection points at (-200,0) and (0,200) relative to its insertion
        // point, one line on layer "0" and a link record. Counting fields from 0, the record has
        // ten fields before the flag, so the flag is field 10, where Flag looks for it.
        kxcomn_test::PartSpec spec;
        spec.name = L"RBL-E01";
        spec.at = kAt;
        spec.connectMarks = {{-200, 0, 0}, {0, 200, 0}};
        spec.codeLayerLines = {{L"0", {100, 0, 0}}};
        spec.linkRecord = std::wstring(L"2|角ダクト|1|0|0|0|0|0|0|0|") + flag + L"|";
        spec.attributes = {{L"S303", L"排気"}};
        const host::ObjectId part = builder->Place(spec);
        // Without a stored list no parameter record is written, so the redraw has only the list
        // passed to it. The write is checked with EXPECT because the ASSERT macros cannot be used
        // in a function that returns a value.
        if (!stored.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(part, duct::kDuctParaRecordApp, stored),
                      hostutil::XDataWrite::Written);
        }
        return part;
    }

    // Reads the flag back from the drawing: each of the ten steps moves just past the next
    // separator, which ends at the start of field 10. It expects a record with at least ten
    // separators, like the one Place writes. '?' stands for a missing record and matches neither
    // '0' nor '1'.
    static wchar_t Flag(host::ObjectId part)
    {
        host::StringList link;
        if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found)
            return L'?';
        std::size_t at = 0;
        for (int i = 0; i < 10; ++i)
            at = link[0].find(L'|', at) + 1;
        return link[0][at];
    }

    // The largest |x| and |y| of the block's lines not on the connection or hidden layers.
    static host::Point3d LineReach(host::ObjectId part, int* lines = nullptr)
    {
        // Measures in block coordinates, so the position, rotation and scale of the reference do
        // not affect the result. The block record is reached through the reference because that is
        // the only id the caller holds.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        host::Point3d reach;
        int count = 0;
        for (const host::ObjectId id : record->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            // An entity that is not a line opens as null here and is passed over, so the layer is
            // asked only of real lines.
            if (!line || line->Layer() == KXHIDE_LAYER)
                continue;
            ++count;
            for (const host::Point3d p : {line->Start(), line->End()}) {
                reach.x = std::max(reach.x, std::abs(p.x));
                reach.y = std::max(reach.y, std::abs(p.y));
            }
        }
        // The count is optional; several callers want only this number and discard the reach.
        if (lines != nullptr)
            *lines = count;
        return reach;
    }

    // The block's lines and how many of them lie on the shelter layer.
    static std::pair<int, int> ShelteredLines(host::ObjectId part)
    {
        // Unlike LineReach, this counts the lines on every layer, the hidden one included, so the
        // two totals need not agree.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        std::pair<int, int> count{0, 0};
        for (const host::ObjectId id : record->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (!line)
                continue;
            ++count.first;
            count.second += line->Layer() == KXSHELTER_LAYER ? 1 : 0;
        }
        return count;
    }

    // Hatch lines are recognised by their own extended data, not by layer or entity type, which
    // keeps them apart from the outline.
    static int HatchLines(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        int count = 0;
        for (const host::ObjectId id : record->EntityIds())
            count += hostutil::HasXData(id, duct::kDuctHatchingApp) ? 1 : 0;
        return count;
    }
};

using Redraw = int (*)(host::ObjectId, double, const host::StringList&);

// No fake is installed here, so the real generators draw. The offset is applied only when the part
// was single-line before: with ODIX:10 and ODIY:20 it goes from (1000,500) to (990,480). A part
// already flagged '1' stays put, otherwise each further redraw would shift it again.
TEST_F(PartsRedrawTest, TheGeneratorDrawsTheBlockAndThePlacementFollowsTheList)
{
    struct Case {
        const char* what;
        Redraw redraw;
        std::wstring angle;
        std::wstring scale;
        wchar_t flagBefore;
        double rotationDeg;
        double scaleAfter;
        host::Point3d position;
    };
    // The list's offset is subtracted, not added.
    const host::Point3d moved{kAt.x - 10, kAt.y - 20, 0};
    // The angle rules differ by family. A duct takes 89.6 as it is, while the flexible form rounds
    // it to 90. Both bring 450 down to 90 by taking off 360 once. The list's scale reaches the
    // block only for a duct: 2 gives 2 there and 1 in the flexible form.
    const Case cases[] = {
        {"duct, single-line before: moved by minus the offset", &duct::RedrawFittingDoubleLine,
         L"30", L"2", L'0', 30, 2, moved},
        {"duct, double-line before: stays", &duct::RedrawFittingDoubleLine, L"30", L"2", L'1', 30,
         2, kAt},
        {"duct, 450 turns by 90 (one reduction)", &duct::RedrawFittingDoubleLine, L"450", L"1",
         L'1', 90, 1, kAt},
        {"duct, 89.6 kept as it is", &duct::RedrawFittingDoubleLine, L"89.6", L"1", L'1', 89.6, 1,
         kAt},
        {"flexible, scale ignored", &duct::KRedrawFittingDoubleLine, L"30", L"2", L'0', 30, 1,
         moved},
        {"flexible, 89.6 rounds to 90", &duct::KRedrawFittingDoubleLine, L"89.6", L"2", L'1', 90,
         1, kAt},
        {"flexible, 450 turns by 90", &duct::KRedrawFittingDoubleLine, L"450", L"1", L'1', 90, 1,
         kAt},
        {"flexible, 360 gives 0", &duct::KRedrawFittingDoubleLine, L"360", L"1", L'1', 0, 1, kAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by all cases, so it is emptied before each one.
        FittingRebuildCalls().clear();
        const host::ObjectId part = Place(c.flagBefore);
        // The 0.5 passed here must not show up in the result: the block's scale is expected to be
        // the list's or 1. It matters only for the fall-back, which the next test checks.
        EXPECT_EQ(c.redraw(part, 0.5, ElbowList(c.angle, c.scale)), 0);
        EXPECT_TRUE(FittingRebuildCalls().empty()) << "no single-line fall-back";
        int lines = 0;
        // The reach is taken before the placement checks and is independent of them: half of
        // W1:400 gives the 200 expected, whatever the scale of the reference.
        const host::Point3d reach = LineReach(part, &lines);
        EXPECT_GT(lines, 4);
        EXPECT_GE(reach.x, 200.0 - 1e-6) << "the elbow's 400 width is drawn";
        auto reference = host::OpenForRead<host::BlockReference>(part);
        EXPECT_NEAR(reference->RotationRad(), c.rotationDeg * kDeg, 1e-9);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, c.scaleAfter);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sz, c.scaleAfter);
        EXPECT_TRUE(reference->Position().IsEqualTo(c.position));
        // Closed before Flag reads the same part again through its id.
        reference.Close();
        EXPECT_EQ(Flag(part), L'1');
        // The block scale is state shared by the whole process, so a case drawn at 2 must put it
        // back to 1 or the next part would start from the wrong scale.
        EXPECT_DOUBLE_EQ(duct::PartState().blockScale, 1.0) << "the block scale is restored";
    }
}

// Each list lacks one thing the generator needs, and both families must then pass the work on
// exactly once, with the scale and the complete list unchanged.
TEST_F(PartsRedrawTest, ListsTheGeneratorCannotDrawFallBackToSingleLine)
{
    // Builds a fresh elbow list and drops the items starting with the prefix, so the cases do not
    // affect one another.
    auto without = [](const std::wstring& prefix) {
        host::StringList list = ElbowList(L"0", L"1");
        std::erase_if(list, [&](const std::wstring& item) { return item.starts_with(prefix); });
        return list;
    };
    // Items 3 and 2 are replaced by position, which relies on the order in ElbowList.
    host::StringList zeroType = ElbowList(L"0", L"1");
    zeroType[3] = L"VsNo:0";
    host::StringList unknownCode = ElbowList(L"0", L"1");
    unknownCode[2] = L"複線PG:QQQ999";
    struct Case {
        const char* what;
        host::StringList list;
    };
    const Case cases[] = {
        {"only a part name", {L"角ｴﾙﾎﾞｰ"}},
        {"no code", without(L"複線PG:")},
        {"representation type 0", zeroType},
        {"no representation type", without(L"VsNo:")},
        {"a code no generator draws", unknownCode},
    };
    for (Redraw redraw : {&duct::RedrawFittingDoubleLine, &duct::KRedrawFittingDoubleLine}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            FittingRebuildCalls().clear();
            const host::ObjectId part = Place(L'0');
            // The recorder draws nothing, so an equal line count before and after shows that the
            // redraw left the block's lines in place before it gave up.
            int linesBefore = 0;
            (void)LineReach(part, &linesBefore);
            redraw(part, 0.5, c.list);
            // An ASSERT, because the checks below index the first call and would read past the end
            // of an empty vector.
            ASSERT_EQ(FittingRebuildCalls().size(), 1u);
            EXPECT_EQ(FittingRebuildCalls()[0].how, RebuildHow::RebuildByKind);
            EXPECT_EQ(FittingRebuildCalls()[0].scale, 0.5);
            EXPECT_EQ(FittingRebuildCalls()[0].para, c.list);
            EXPECT_EQ(Flag(part), L'0') << "the flag is the single-line rebuild's";
            int linesAfter = 0;
            (void)LineReach(part, &linesAfter);
            EXPECT_EQ(linesAfter, linesBefore);
        }
    }
}

// Covers the two ways to end without a drawing: a generator that is found but refuses leads to the
// single-line rebuild, whereas an empty list ends the redraw with no rebuild at all.
TEST_F(PartsRedrawTest, AFailingGeneratorFallsBackAndAnEmptyListDoesNothing)
{
    auto fake = tarvo_test::FakeFittingGenerators::Install();
    // The fake stands in for the generators and answers every name it has no special answer for
    // with a refusal.
    fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
    const host::ObjectId part = Place(L'0');
    duct::RedrawFittingDoubleLine(part, 1.0, ElbowList(L"0", L"1"));
    ASSERT_EQ(FittingRebuildCalls().size(), 1u);
    // Shows that the generator was really called, under the code from the 複線PG item, so the
    // fall-back came from its refusal and not from an earlier check.
    EXPECT_EQ(fake->LastName(), "LJD120");

    // Emptied so that the refused elbow's call is not counted against the empty lists.
    FittingRebuildCalls().clear();
    duct::RedrawFittingDoubleLine(part, 1.0, {});
    duct::KRedrawFittingDoubleLine(part, 1.0, {});
    EXPECT_TRUE(FittingRebuildCalls().empty());
    EXPECT_EQ(Flag(part), L'0');
}

// With material 2 the two diameters go out 50 larger, 300 as 350, while r1, QW1 and R1 are passed
// unchanged. With material 1 nothing is added. SL:4 stands between the sizes but leaves no gap in
// the record.
TEST_F(PartsRedrawTest, TheGeneratorReceivesTheSizesInListOrderWithTheSilencerAllowance)
{
    auto fake = tarvo_test::FakeFittingGenerators::Install();
    struct Case {
        const char* what;
        Redraw redraw;
        std::wstring material;
        // For the flexible case the list gives only three values, so the two zeros check that the
        // slots behind them stay empty.
        std::vector<double> record;  // the first values handed to the generator
    };
    const Case cases[] = {
        {"duct, material 2", &duct::RedrawFittingDoubleLine, L"材質:2", {350, 350, 7, 9, 500}},
        {"duct, material 1", &duct::RedrawFittingDoubleLine, L"材質:1", {300, 300, 7, 9, 500}},
        {"flexible skips r1 and QW1", &duct::KRedrawFittingDoubleLine, L"材質:2",
         {350, 350, 500, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case so that back() below cannot return a call from the previous one.
        fake->calls.clear();
        const host::ObjectId part = Place(L'1');
        c.redraw(part, 1.0,
                 {L"丸ｴﾙﾎﾞｰ", L"複線PG:LJD421", c.material, L"VsNo:2", L"D1:300", L"D2:300",
                  L"SL:4", L"r1:7", L"QW1:9", L"R1:500"});
        // Stops here if the generator was never reached, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(fake->calls.empty());
        // The representation type handed over is the number from VsNo:2.
        EXPECT_EQ(fake->calls.back().type, 2);
        for (std::size_t i = 0; i < c.record.size(); ++i)
            EXPECT_DOUBLE_EQ(fake->calls.back().record[i], c.record[i]) << "value " << i;
    }
}

// None of these lists names a double-line code, yet no fall-back may happen: the part name alone
// sends route joints and vertical ducts to the engine. Both set the flag to '1'.
TEST_F(PartsRedrawTest, RouteJointsAndVerticalDuctsAreDrawnByTheEngine)
{
    struct Case {
        const char* what;
        Redraw redraw;
        host::StringList list;
        double rotationDeg;  // -1: a vertical duct (its size texts are compared instead)
        double scale;
    };
    // The vertical duct shows the family difference in scale again: 複線倍率:1.5 gives 1.5 for a duct
    // and 1 for the flexible form.
    const Case cases[] = {
        {"duct route joint", &duct::RedrawFittingDoubleLine,
         {L"角経路接続", L"複線角度:30", L"W1:400", L"H1:300"}, 30, 1},
        {"flexible route joint", &duct::KRedrawFittingDoubleLine,
         {L"丸経路接続", L"複線角度:30", L"D1:200"}, 30, 1},
        {"duct vertical duct", &duct::RedrawFittingDoubleLine,
         {L"角立ﾀﾞｸﾄ", L"複線倍率:1.5", L"W1:300.7", L"H1:200", L"単独配置:0"}, -1, 1.5},
        {"flexible vertical duct", &duct::KRedrawFittingDoubleLine,
         {L"角立ﾀﾞｸﾄ", L"複線倍率:1.5", L"W1:300.7", L"H1:200", L"単独配置:0"}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FittingRebuildCalls().clear();
        // The size texts live in the shared engine state. Without this reset the second vertical
        // duct could pass on the texts left by the first, which are the same.
        duct::DuctEngine().sizeTexts = {};
        const host::ObjectId part = Place(L'0');
        int before = 0;
        (void)LineReach(part, &before);
        c.redraw(part, 1.0, c.list);
        EXPECT_TRUE(FittingRebuildCalls().empty());
        EXPECT_EQ(Flag(part), L'1');
        auto reference = host::OpenForRead<host::BlockReference>(part);
        // A rotation of 0 or more marks a route joint; the -1 of the vertical ducts is a marker
        // and is never compared as an angle.
        if (c.rotationDeg >= 0) {
            EXPECT_NEAR(reference->RotationRad(), c.rotationDeg * kDeg, 1e-9);
        } else {
            // The size text is cut, not rounded: 300.7 becomes "300", where rounding would give
            // "301". The list has no D1, so the diameter text is "0".
            EXPECT_EQ(duct::DuctEngine().sizeTexts.width, L"300");
            EXPECT_EQ(duct::DuctEngine().sizeTexts.height, L"200");
            EXPECT_EQ(duct::DuctEngine().sizeTexts.diameter, L"0");
        }
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, c.scale);
        // Closed before LineReach opens the same reference again.
        reference.Close();
        if (c.rotationDeg >= 0) {
            int after = 0;
            (void)LineReach(part, &after);
            EXPECT_NE(after, before) << "the joint band was drawn";
        }
    }
}

// A part is exempt through its double-line code or through the single-line code Boucyuu. The
// double-line code is compared whole and without case: "ljd117" is exempt, while "LJD1170" is not,
// although it begins the same way. D001 appears with both single-line codes to show that there
// only Boucyuu decides.
TEST_F(PartsRedrawTest, HatchingIsSkippedForTheExemptCodes)
{
    struct Case {
        std::wstring code;
        std::wstring singleLine;
        int exempt;
    };
    const Case cases[] = {
        {L"LMJD12A", L"", 1}, {L"ljd117", L"", 1},  {L"LJD11A", L"", 1},
        {L"LJD116", L"", 1},  {L"LMDP011", L"", 1}, {L"LMJD12D", L"", 1},
        {L"D001", L"Boucyuu", 1}, {L"D001", L"Elbow", 0}, {L"LJD120", L"Elbow", 0},
        {L"LJD1170", L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code + L" " + c.singleLine));
        // The codes are stored on the part, because the exemption is looked up from its record and
        // not from the list passed to the redraw.
        const host::ObjectId part =
            Place(L'0', {L"角ｴﾙﾎﾞｰ", L"単線PG:" + c.singleLine, L"複線PG:" + c.code});
        EXPECT_EQ(DuctCore_IsHatchExempt(part), c.exempt);
        // The stored list decides; the one drawn is the same elbow every time.
        duct::RedrawFittingDoubleLine(part, 1.0, ElbowList(L"0", L"1"));
        // The drawn list names ANSI31 for every part, so a missing hatch can only come from the
        // exemption.
        if (c.exempt != 0) {
            EXPECT_EQ(HatchLines(part), 0);
        } else {
            EXPECT_GT(HatchLines(part), 0);
        }
    }
    // LJD120 is hatched in the duct form above, so the zero here comes from the family and not
    // from the code.
    const host::ObjectId flexible = Place(L'0', {L"角ｴﾙﾎﾞｰ", L"複線PG:LJD120"});
    duct::KRedrawFittingDoubleLine(flexible, 1.0, ElbowList(L"0", L"1"));
    EXPECT_EQ(HatchLines(flexible), 0) << "flexible-duct fittings are never hatched";
}

// The flexible twin parks the lines of an LJD420 block that run through its connection points on
// the shelter layer, whatever the code's case; the duct redraw keeps them, and its dispatch keeps to
// the case, so a lower-case code falls back to the single-line rebuild there.
TEST_F(PartsRedrawTest, TheFlexibleRoundElbowLJD420IsRelayeredBySide)
{
    // drawn tells the generator's drawing from the fall-back, and relayered whether lines were
    // moved to the shelter layer. They are separate because the duct form draws LJD420 without
    // moving any line.
    struct Case {
        const char* what;
        Redraw redraw;
        const wchar_t* code;
        bool drawn;
        bool relayered;
    };
    const Case cases[] = {
        {"flexible", &duct::KRedrawFittingDoubleLine, L"LJD420", true, true},
        {"flexible, lower case", &duct::KRedrawFittingDoubleLine, L"ljd420", true, true},
        {"duct", &duct::RedrawFittingDoubleLine, L"LJD420", true, false},
        {"duct, lower case", &duct::RedrawFittingDoubleLine, L"ljd420", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FittingRebuildCalls().clear();
        const host::ObjectId part = Place(L'0');
        c.redraw(part, 1.0,
                 {L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", std::wstring(L"複線PG:") + c.code, L"VsNo:1",
                  L"複線角度:0", L"D1:200", L"D2:200", L"L1:100", L"L2:150", L"B:50", L"R2:300",
                  L"A2:90"});
        EXPECT_EQ(FittingRebuildCalls().empty(), c.drawn) << "drawn by the generator";
        // After a fall-back the block still holds only what Place put there, since the recorder
        // draws nothing; the total is therefore checked only for drawn cases.
        const std::pair<int, int> lines = ShelteredLines(part);
        if (c.drawn) {
            EXPECT_GT(lines.first, 4);
        }
        if (c.relayered) {
            EXPECT_GE(lines.second, 2) << "both end lines";
        } else {
            EXPECT_EQ(lines.second, 0);
        }
    }
}

// The code is compared without case; only LJD420 itself is re-layered.
TEST_F(PartsRedrawTest, TheSideRelayeringTakesLJD420InAnyCase)
{
    // Calls the re-layering directly, without a generator, so the lines are known exactly. The
    // comparison covers the whole code: LJD420X is left alone, as is an empty code.
    struct Case {
        std::wstring code;
        bool relayered;
    };
    const Case cases[] = {
        {L"LJD420", true}, {L"ljd420", true}, {L"LjD420", true},
        {L"LJD421", false}, {L"LJD420X", false}, {L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        const host::ObjectId part = Place(L'1');
        {
            // The inner block closes the reference and the block record before the part is opened
            // for writing below.
            auto reference = host::OpenForRead<host::BlockReference>(part);
            auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            // Two lines across the connection points (-200,0) and (0,200), one clear of both;
            // the part's own line lies on y = 0, through (-200,0) as the side test sees it.
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(-200, -100, 0), host::Point3d(-200, 100, 0)));
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(-100, 200, 0), host::Point3d(100, 200, 0)));
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(50, 50, 0), host::Point3d(60, 60, 0)));
        }
        bool ran = false;
        {
            auto reference = host::OpenForWrite<host::Entity>(part);
            ASSERT_TRUE(reference);
            // The return value tells whether the code matched, and it must agree with what
            // happened to the lines.
            ran = duct::RelayerSidesOfCode(*reference, c.code);
        }
        EXPECT_EQ(ran, c.relayered);
        // The three are the two added lines across the connection points and the part's own line.
        // The line from (50,50) to (60,60) touches neither point and keeps its layer.
        EXPECT_EQ(ShelteredLines(part).second, c.relayered ? 3 : 0);
    }
}

// A second redraw of the same list leaves the same drawing: the generator's lines and one set of
// hatch lines, none of the earlier hatch taken for the outline.
TEST_F(PartsRedrawTest, RedrawingAgainLeavesTheSameDrawing)
{
    // Placed as double-line already, so neither redraw applies the offset and both start from the
    // same position.
    const host::ObjectId part = Place(L'1');
    duct::RedrawFittingDoubleLine(part, 1.0, ElbowList(L"0", L"1"));
    int linesOnce = 0;
    (void)LineReach(part, &linesOnce);
    const int hatchOnce = HatchLines(part);
    // Without any hatch the comparison below would hold as 0 against 0 and prove nothing.
    ASSERT_GT(hatchOnce, 0);
    duct::RedrawFittingDoubleLine(part, 1.0, ElbowList(L"0", L"1"));
    int linesTwice = 0;
    (void)LineReach(part, &linesTwice);
    // If the second redraw kept the old hatch lines, or hatched them as part of the outline, this
    // number would change.
    EXPECT_EQ(HatchLines(part), hatchOnce);
    EXPECT_EQ(linesTwice, linesOnce);
}

}  // namespace
}  // namespace tarvo::testing
