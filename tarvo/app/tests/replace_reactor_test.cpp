// The block-replace reactor: the leader annotation handed to the piece its leader points at, S225 and S390 worked out from their
// route-group roots, and the S390 watch carried over.
#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/app/process_state.h"
#include "tarvo/app/reactors.h"
#include "tarvo/duct/core/route_watch.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/app/shell.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "kxcomn/data/tests/route_rules_fixture.h"
#include "leader_anno_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Pipe pieces between two pieces of equipment, the route-group roots: A at x 100 (height 1000,
// S225 0.1234567) and C at x 200 (height 1200, S225 0.2000001). Q runs from A to C at height
// 1500; R1 and R2 leave C and A; Z lies apart with nothing touching; P is the piece replaced.
class ReplaceReactorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        Shell().entityReactor = std::make_unique<CKXEntityReactor>();
        const Attributes derived{{L"S225", L"0"}, {L"S390", L"0"}, {L"S401", L"1500"}};
        a = builder.PartAt(L"KK-A", {100, 0, 0}, {{100, 0, 0}}, 0,
                           {{L"S225", L"0.1234567"}, {L"S401", L"1000"}});
        c = builder.PartAt(L"KK-C", {200, 0, 0}, {{200, 0, 0}}, 0,
                           {{L"S225", L"0.2000001"}, {L"S401", L"1200"}});
        q = builder.Piece(L"RT-Q", {100, 0, 0}, {200, 0, 0}, 1, derived);
        r1 = builder.Piece(L"RT-R1", {200, 0, 0}, {300, 0, 0}, 1, derived);
        r2 = builder.Piece(L"RT-R2", {0, 0, 0}, {100, 0, 0}, 1, derived);
        z = builder.Piece(L"RT-Z", {0, 500, 0}, {50, 500, 0}, 1,
                          {{L"S225", L"7"}, {L"S390", L"0"}});
        p = builder.Piece(L"RT-P", {0, 900, 0}, {50, 900, 0}, 1, {{L"S390", L"0"}});
        AttachObjectReactor(p, &KxceComn_S390Callback);
    }
    void TearDown() override { tarvo::ResetProcessState(); }

    static std::optional<std::wstring> Value(host::ObjectId id, const wchar_t* attribute)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record);
        return AttributeValue(record, attribute);
    }
    // Handles of the watched objects, in entry order.
    static std::vector<std::wstring> Watched()
    {
        std::vector<std::wstring> handles;
        for (const KxReactorData& entry : Shell().entityReactor->entries)
            handles.push_back(entry.handle);
        return handles;
    }

    kxcomn_test::RouteDrawingBuilder builder;
    CBReplaceReactor reactor;
    host::ObjectId a, q, c, r1, r2, z, p;
};

TEST_F(ReplaceReactorTest, APieceKeptAsItIsOnlyReannotates)
{
    // Q has no S120: its size text is the pipe suffix alone.
    const LeaderAnnotation anno = MakeLeaderAnnotation(builder.Db(), {q}, L"OLD", {false},
                                                       KxComn_GetGlobalScale(), {150, 0, 0});
    reactor.terminated(q, {q});
    EXPECT_EQ(ContentsOf(anno.text), L"A");
    EXPECT_EQ(StringsOf(anno.text, kAnnoLeaderApp), host::StringList{HandleOf(q)});
    EXPECT_EQ(Value(q, L"S225"), L"0");
    EXPECT_EQ(Value(q, L"S390"), L"0");
    EXPECT_EQ(FindObjectReactor(q), -1);
}

TEST_F(ReplaceReactorTest, RootsGiveTheSumsAndWithoutRootsNonZeroValuesBecomeDashes)
{
    // P's annotation, its record copied to the new pieces as the route engines do; its leader
    // points at Q.
    const LeaderAnnotation anno = MakeLeaderAnnotation(builder.Db(), {p}, L"OLD", {false},
                                                       KxComn_GetGlobalScale(), {150, 0, 0});
    for (const host::ObjectId piece : {q, z})
        WriteStrings(piece, kAnnoLeaderApp, StringsOf(p, kAnnoLeaderApp));
    reactor.terminated(p, {q, z});
    // The leader annotation goes to Q, and Z loses the record.
    EXPECT_EQ(StringsOf(anno.text, kAnnoLeaderApp), host::StringList{HandleOf(q)});
    EXPECT_EQ(ContentsOf(anno.text), L"A");
    EXPECT_FALSE(hostutil::XDataStrings(z, kAnnoLeaderApp));

    // Written with 15 significant digits (six would give 0.323457, seventeen a tail of
    // binary noise); |1500 - 1000| + |1500 - 1200|.
    EXPECT_EQ(Value(q, L"S225"), L"0.3234568");
    EXPECT_EQ(Value(q, L"S390"), L"800");
    EXPECT_EQ(Value(z, L"S225"), L"-");
    EXPECT_EQ(Value(z, L"S390"), L"0");
}

TEST_F(ReplaceReactorTest, ASplitInTwoWatchesBothPiecesAndASplitInThreeMovesTheWatch)
{
    reactor.terminated(p, {q, r1});
    EXPECT_EQ(FindObjectReactor(q), 0);
    EXPECT_EQ(FindObjectReactor(r1), 0);
    // P keeps its own entry; each half got one of its own.
    EXPECT_EQ(Watched(), (std::vector<std::wstring>{p.GetHandle().ToText(), q.GetHandle().ToText(),
                                                    r1.GetHandle().ToText()}));

    Shell().entityReactor->entries.clear();
    AttachObjectReactor(p, &KxceComn_S390Callback);
    reactor.terminated(p, {q, r1, r2});
    // P's entry moved to the first piece; the others got entries of their own in turn.
    EXPECT_EQ(Watched(), (std::vector<std::wstring>{q.GetHandle().ToText(), r1.GetHandle().ToText(),
                                                    r2.GetHandle().ToText()}));
    for (host::ObjectId piece : {q, r1, r2})
        EXPECT_EQ(FindObjectReactor(piece), 0);
    for (const KxReactorData& entry : Shell().entityReactor->entries)
        EXPECT_EQ(entry.callbacks, std::vector<KxReactorCallback>{&KxceComn_S390Callback});
}

TEST_F(ReplaceReactorTest, TheS390WatchWritesTheRecomputedValueAtCommandEnd)
{
    AttachObjectReactor(q, &KxceComn_S390Callback);
    // A change to the piece notes the value its roots give; the command end writes it.
    ASSERT_EQ(hostutil::WriteXDataStrings(q, L"KX_LINK", {L"1|P|0|", L"moved"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(Value(q, L"S390"), L"0");
    RunPendingReactorWork();
    EXPECT_EQ(Value(q, L"S390"), L"800");
    EXPECT_EQ(Shell().entityReactor->entries.back().texts[0], L"");
}

// The same reactor registered with the common library and told by its route replacement: a
// valve placed on a pipe between two pieces of equipment, A at x 100 (height 1000) and C at x 200
// (height 1200).
class RouteReplacementReactorTest : public kxcomn_test::RouteRulesFixture {
protected:
    RouteReplacementReactorTest()
    {
        tarvo::ResetProcessState();
        Shell().entityReactor = std::make_unique<CKXEntityReactor>();
        RuleComn_addReplaceReactor(&replacer);
        a = builder.PartAt(L"KK-A", {100, 0, 0}, {{100, 0, 0}}, 0,
                           {{L"S225", L"0.1234567"}, {L"S401", L"1000"}});
        c = builder.PartAt(L"KK-C", {200, 0, 0}, {{200, 0, 0}}, 0,
                           {{L"S225", L"0.2000001"}, {L"S401", L"1200"}});
        line = RouteLine({100, 0, 0}, {200, 0, 0},
                         {{L"S225", L"9"}, {L"S390", L"9"}, {L"S401", L"1500"}});
        AttachObjectReactor(line, &KxceComn_S390Callback);
    }
    ~RouteReplacementReactorTest() override
    {
        RuleComn_removeReplaceReactor(&replacer);
        tarvo::ResetProcessState();
    }

    static std::optional<std::wstring> Value(host::ObjectId id, const wchar_t* attribute)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record);
        return AttributeValue(record, attribute);
    }

    CBReplaceReactor replacer;
    host::ObjectId a, c, line;
};

TEST_F(RouteReplacementReactorTest, AValveSplittingThePipeGivesEachHalfItsOwnSumsAndWatch)
{
    // The pipe's leader points at its first stretch, which the valve leaves to the first half.
    const LeaderAnnotation anno = MakeLeaderAnnotation(builder.Db(), {line}, L"OLD", {false},
                                                       KxComn_GetGlobalScale(), {120, 0, 0});
    const host::ObjectId valve = Valve({150, 0, 0});
    host::ObjectIdList made;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, true, false, false), 0);
    ASSERT_EQ(made.size(), 2u);

    // The old pipe's leader annotation goes to the first half, whose record stays, and the
    // second half loses the copy it took over.
    EXPECT_EQ(StringsOf(anno.text, kAnnoLeaderApp), host::StringList{HandleOf(made[0])});
    EXPECT_TRUE(hostutil::XDataStrings(made[0], kAnnoLeaderApp));
    EXPECT_FALSE(hostutil::XDataStrings(made[1], kAnnoLeaderApp));

    // The half at the pipe's start meets A, the other C: the valve is no root.
    struct Expected {
        std::wstring s225, s390;
    };
    const Expected expected[] = {{L"0.1234567", L"500"}, {L"0.2000001", L"300"}};
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Value(made[i], L"S225"), expected[i].s225);
        EXPECT_EQ(Value(made[i], L"S390"), expected[i].s390);
        EXPECT_GE(FindObjectReactor(made[i]), 0);
    }
    // The watch of each half was added beside the old pipe's own entry.
    ASSERT_EQ(Shell().entityReactor->entries.size(), 3u);
    EXPECT_EQ(Shell().entityReactor->entries[1].handle, made[0].GetHandle().ToText());
    EXPECT_EQ(Shell().entityReactor->entries[2].handle, made[1].GetHandle().ToText());
}

TEST_F(RouteReplacementReactorTest, APipeLeftAsItIsIsOnlyReannotated)
{
    // A part covering the whole pipe: nothing is made and the pipe stays.
    kxcomn_test::PartSpec spec;
    spec.name = L"RBV-LONG";
    spec.connectMarks = {{-50, 0, 0}, {50, 0, 0}};
    spec.at = {150, 0, 0};
    spec.linkKind = 1;
    const host::ObjectId cover = builder.Place(spec);
    const LeaderAnnotation anno = MakeLeaderAnnotation(builder.Db(), {line}, L"OLD", {false},
                                                       KxComn_GetGlobalScale(), {120, 0, 0});
    host::ObjectIdList made;
    EXPECT_EQ(RuleComn_rootReplace(&Maker, line, cover, made, nullptr, 1, true, false, false), -1);
    ASSERT_EQ(made, host::ObjectIdList{line});
    // Its leader annotation is re-made on itself (no S120: the suffix alone).
    EXPECT_EQ(ContentsOf(anno.text), L"A");
    EXPECT_EQ(StringsOf(anno.text, kAnnoLeaderApp), host::StringList{HandleOf(line)});
    // Its values and its single watch entry are as they were.
    EXPECT_EQ(Value(line, L"S225"), L"9");
    EXPECT_EQ(Value(line, L"S390"), L"9");
    EXPECT_EQ(Shell().entityReactor->entries.size(), 1u);
}

}  // namespace
}  // namespace tarvo::testing
