// Single-placement parts in a duct size change: the size writer, the parts found at a single
// part's insertion point, its level span and the resize of the sloped symbols standing there.
#include "fitting_rebuild_recorder.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/single_parts.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace duct = tarvo::duct;
using tarvo_test::FittingRebuildCalls;
using tarvo_test::FittingRebuildsOf;
using tarvo_test::RebuildHow;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

struct RefitCall {
    host::ObjectIdList pieces;
    host::ObjectId fitting;
};

std::vector<RefitCall>& Refits()
{
    static std::vector<RefitCall> refits;
    return refits;
}

void RecordRefit(const host::ObjectIdList& pieces, host::ObjectId fitting)
{
    Refits().push_back({pieces, fitting});
}

class ReworkSingleParts : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        tarvo_test::RecordFittingRebuilds();
        Refits().clear();
    }

    // A part at `at` whose display mode is doubleLine, with its records.
    host::ObjectId Part(const std::wstring& name, host::Point3d at, bool doubleLine,
                        const Attributes& attributes, const host::StringList& para)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = {{-100, 0, 0}, {100, 0, 0}};
        spec.linkRecord = host::Format(L"2|P|%d|", doubleLine ? 1 : 0);
        spec.attributes = attributes;
        const host::ObjectId id = builder->Place(spec);
        host::StringList record{name};
        record.insert(record.end(), para.begin(), para.end());
        EXPECT_EQ(hostutil::WriteXDataStrings(id, duct::kDuctParaRecordApp, record),
                  hostutil::XDataWrite::Written);
        return id;
    }

    static std::wstring Item(host::ObjectId id, const wchar_t* key)
    {
        std::wstring value;
        return DuctCore_GetPartParaValue(id, key, value) == 0 ? value : L"(absent)";
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* key)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, key);
    }
};

TEST_F(ReworkSingleParts, SizeWriterWritesTheShapesItemsAndRedrawsFromTheLibrary)
{
    const host::ObjectId round =
        Part(L"RBS-001", {0, 0, 0}, false,
             {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S121", L"100"}, {L"S122", L"100"}},
             {L"D1:200", L"W1:100", L"H1:100", L"単線倍率:2", L"複線倍率:5", L"単独配置:1"});
    const host::ObjectId rectangular =
        Part(L"RBS1", {1000, 0, 0}, true,
             {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"}, {L"$PCI", L"3"}},
             {L"W1:300", L"単線倍率:2", L"複線倍率:5"});  // no "H1:": it stays missing
    const host::ObjectId elbow = Part(L"RBL-001", {2000, 0, 0}, false,
                                      {{L"S016", L"KAKU"}, {L"S121", L"300"}}, {L"W1:300"});

    DuctCore_WriteSinglePartSize({round, rectangular, elbow}, {}, L"250.50", L"400");

    struct Check {
        const char* what;
        std::wstring actual, expected;
    };
    const Check checks[] = {
        {"round S120", Attr(round, L"S120"), L"250.5"},
        {"round D1", Item(round, L"D1:"), L"250.5"},
        {"round S121 untouched", Attr(round, L"S121"), L"100"},
        {"round W1 untouched", Item(round, L"W1:"), L"100"},
        {"round H1 untouched", Item(round, L"H1:"), L"100"},
        {"rectangular S121", Attr(rectangular, L"S121"), L"250.5"},
        {"rectangular S122", Attr(rectangular, L"S122"), L"400"},
        {"rectangular W1", Item(rectangular, L"W1:"), L"250.5"},
        {"rectangular H1 stays missing", Item(rectangular, L"H1:"), L"(absent)"},
        {"pending colour used up", Attr(rectangular, L"$PCI"), L""},
        {"elbow skipped", Attr(elbow, L"S121"), L"300"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.actual, c.expected);
    }
    ASSERT_EQ(FittingRebuildCalls().size(), 2u);
    EXPECT_EQ(FittingRebuildCalls()[0].how, RebuildHow::Library);
    EXPECT_EQ(FittingRebuildCalls()[1].how, RebuildHow::Library);
    EXPECT_EQ(FittingRebuildCalls()[0].fitting, round);
    EXPECT_EQ(FittingRebuildCalls()[0].nameAttribute, L"SSNM");
    EXPECT_DOUBLE_EQ(FittingRebuildCalls()[0].scale, 2.0);
    EXPECT_EQ(FittingRebuildCalls()[1].fitting, rectangular);
    EXPECT_EQ(FittingRebuildCalls()[1].nameAttribute, L"SDNM");
    EXPECT_DOUBLE_EQ(FittingRebuildCalls()[1].scale, 5.0);
}

TEST_F(ReworkSingleParts, LevelSpanReadsTheVerticalExtent)
{
    struct Case {
        const wchar_t* extent;
        double top;
        int marker;
    };
    const Case cases[] = {
        {L"300", 1300.0, 0}, {L"-300", 700.0, 0}, {L"-", 1000.0, -1},
        {L"+", 1000.0, 1},   {L"", 1000.0, 0},    {L"UP", 1000.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.extent));
        const host::ObjectId part =
            Part(L"RBS-001", {0, 0, 0}, false, {{L"S401", L"1000"}, {L"S304", c.extent}}, {});
        double level = 0.0;
        double top = 0.0;
        EXPECT_EQ(DuctCore_GetLevelSpan(part, level, top), c.marker);
        EXPECT_DOUBLE_EQ(level, 1000.0);
        EXPECT_DOUBLE_EQ(top, c.top);
    }
}

TEST_F(ReworkSingleParts, PartsAtAPointLeaveOutPiecesAndSingleParts)
{
    const host::ObjectId sloped = Part(L"RBSL-001", {10, 10, 0}, false, {}, {});
    const host::ObjectId near = Part(L"RBL-001", {10.05, 10, 0}, false, {}, {});
    const host::ObjectId tooFar = Part(L"RBL-002", {10.2, 10, 0}, false, {}, {});
    const host::ObjectId piece = Part(L"RT-001", {10, 10, 0}, false, {}, {});
    const host::ObjectId single = Part(L"RBS-001", {10, 10, 0}, false, {}, {});

    host::ObjectIdList found{tooFar};
    EXPECT_EQ(DuctCore_FindPartsAtPoint({10, 10, 0}, {piece, tooFar, near, single, sloped}, &found),
              2);
    EXPECT_EQ(found, (host::ObjectIdList{near, sloped}));
    EXPECT_EQ(DuctCore_FindPartsAtPoint({10, 10, 0}, {sloped}, nullptr), 1);

    host::ObjectIdList collected{sloped};
    DuctCore_CollectPartsAtOrigin(single, {sloped, near, tooFar}, collected);
    EXPECT_EQ(collected, (host::ObjectIdList{sloped, near}));
}

TEST_F(ReworkSingleParts, SlopedSymbolsTakeTheSizesTurnedWithTheirAngle)
{
    struct Case {
        const char* why;
        int singlePlaced;
        const wchar_t* symbolAngle;
        int viewNumber;
        const wchar_t* w1;
        const wchar_t* h1;
        const wchar_t* w2;
        const wchar_t* h2;
    };
    const Case cases[] = {
        {"across, second leg", 0, L"120", 5, L"50", L"50", L"400", L"200"},
        {"along, second leg", 0, L"30", 5, L"50", L"50", L"200", L"400"},
        {"across, single placement swaps", 1, L"120", 6, L"50", L"50", L"200", L"400"},
        {"along, single placement swaps", 1, L"30", 6, L"50", L"50", L"400", L"200"},
        {"across the other way, first leg", 0, L"300.4", 3, L"400", L"200", L"50", L"50"},
        {"view number 7 keeps its sizes", 0, L"120", 7, L"50", L"50", L"50", L"50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FittingRebuildCalls().clear();
        const host::ObjectId part =
            Part(L"RBS-001", {0, 0, 0}, false, {{L"S401", L"1000"}, {L"S304", L"-"}},
                 {L"W1:300", L"H1:300", L"単線倍率:2", L"複線角度:30",
                  host::Format(L"単独配置:%d", c.singlePlaced)});
        const host::ObjectId symbol = Part(
            L"RBSL-001", {0, 0, 0}, true, {{L"S401", L"5000"}},
            {L"W1:50", L"H1:50", L"W2:50", L"H2:50", L"単線倍率:3",
             host::Format(L"VsNo:%d", c.viewNumber), host::Format(L"複線角度:%s", c.symbolAngle)});

        duct::ResizeSinglePart(part, {symbol}, {part, symbol}, {}, L"400", L"200", &RecordRefit);

        EXPECT_EQ(Item(part, L"W1:"), L"400");
        EXPECT_EQ(Item(part, L"H1:"), L"200");
        EXPECT_EQ(Item(symbol, L"W1:"), c.w1);
        EXPECT_EQ(Item(symbol, L"H1:"), c.h1);
        EXPECT_EQ(Item(symbol, L"W2:"), c.w2);
        EXPECT_EQ(Item(symbol, L"H2:"), c.h2);
        // The single-line part is rebuilt by its kind, the double-line symbol redrawn.
        EXPECT_EQ(FittingRebuildsOf(part), (std::vector<RebuildHow>{RebuildHow::RebuildByKind}));
        EXPECT_EQ(FittingRebuildsOf(symbol), (std::vector<RebuildHow>{RebuildHow::Redraw}));
    }
}

TEST_F(ReworkSingleParts, TheLevelSpanChoosesWhichSymbolsFollow)
{
    struct Case {
        const char* why;
        const wchar_t* extent;
        std::vector<bool> follows;  // symbols at 1000, 1200, 1300, 2000
    };
    const Case cases[] = {
        {"a downward marker reaches every level", L"-", {true, true, true, true}},
        {"an upward marker only the part's own level", L"+", {true, false, false, false}},
        {"an extent of 300 the levels up to 300 above", L"300", {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FittingRebuildCalls().clear();
        Refits().clear();
        const host::ObjectId part =
            Part(L"RBS-001", {0, 0, 0}, false, {{L"S401", L"1000"}, {L"S304", c.extent}},
                 {L"W1:300", L"H1:300", L"単独配置:1"});
        host::ObjectIdList symbols;
        for (const wchar_t* level : {L"1000", L"1200", L"1300", L"2000"})
            symbols.push_back(Part(L"RBSL-001", {0, 0, 0}, false, {{L"S401", level}},
                                   {L"W1:50", L"H1:50", L"VsNo:3"}));
        const host::ObjectId piece = builder->Piece(L"RT-001", {100, 0, 0}, {1100, 0, 0}, 2);

        host::ObjectIdList change{part, piece};
        change.insert(change.end(), symbols.begin(), symbols.end());
        duct::ResizeSinglePart(part, symbols, change, {}, L"400", L"200", &RecordRefit);

        std::size_t refitIndex = 0;
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Item(symbols[i], L"W1:") == L"400", c.follows[i]);
            EXPECT_EQ(FittingRebuildsOf(symbols[i]).size(), c.follows[i] ? 1u : 0u);
            if (!c.follows[i])
                continue;
            // Each symbol that follows gets its connected pieces refitted to it.
            ASSERT_LT(refitIndex, Refits().size());
            EXPECT_EQ(Refits()[refitIndex].fitting, symbols[i]);
            EXPECT_EQ(Refits()[refitIndex].pieces, (host::ObjectIdList{piece}));
            ++refitIndex;
        }
        EXPECT_EQ(refitIndex, Refits().size());
    }
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "single_part_symbols.dxf"));
}

}  // namespace
