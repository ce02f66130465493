// The height change of a drawn flexible-duct route on the shared height rework: a one-part route,
// the straight-piece pass and its kept last piece, the merge of two collinear pieces, the
// vertical run to equipment, the single-part mode with its fitting offsets, the tee-arm sort and
// the squared size text, and the 3D suspension around every change.
#include "tarvo/flexduct/rework/flex_height_change.h"
#include "tarvo/flexduct/rework/flex_part_height.h"
#include "tarvo/flexduct/rework/flex_symbol_rebuild.h"

#include "kduct_fixture.h"
#include "route_drag_scene.h"
#include "tarvo/flexduct/rework/flex_height_edits.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_texts.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/ui/transcript.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

class FlexHeightChange : public KDuctTest {
protected:
    using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

    ObjectId Piece(Point3d a, Point3d b, const wchar_t* level = L"2500", Attrs more = {})
    {
        Attrs attrs{{L"S120", L"200"}, {L"S122", L"200"}, {L"S401", level}, {L"S304", L"0"}};
        attrs.insert(attrs.end(), more.begin(), more.end());
        return builder->Piece(L"RT-0001", a, b, 2, attrs);
    }
    ObjectId Symbol(const wchar_t* name, Point3d at, const std::vector<Point3d>& marks,
                    const wchar_t* level = L"2500", Attrs more = {},
                    const host::StringList& para = {})
    {
        Attrs attrs{{L"S401", level}};
        attrs.insert(attrs.end(), more.begin(), more.end());
        const ObjectId id = builder->PartAt(name, at, marks, 2, attrs);
        if (!para.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, duct::kDuctParaRecordApp, para),
                      hostutil::XDataWrite::Written);
        return id;
    }
    static std::wstring Attr(ObjectId id, const wchar_t* item)
    {
        CAttributeData data;
        return data.GetValueAttID(id, item);
    }
    static std::wstring Para(ObjectId id, const wchar_t* key)
    {
        const auto list = hostutil::XDataStrings(id, duct::kDuctParaRecordApp);
        if (!list)
            return L"(no list)";
        for (const std::wstring& item : *list)
            if (item.rfind(key, 0) == 0)
                return item.substr(std::wstring(key).size());
        return L"(missing)";
    }
    static bool Same(const Point3d& a, const Point3d& b) { return a.DistanceTo(b) < 1e-9; }
    static bool Exists(ObjectId id) { return static_cast<bool>(host::OpenForRead<host::Entity>(id)); }
};

TEST_F(FlexHeightChange, ARouteOfOnePieceChangesOnlyItsHeight)
{
    const ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
    const ObjectId corner = Symbol(L"RBL-0001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 500, 0}});
    ObjectIdList route{piece};
    ObjectIdList other{corner};
    Queue3D().gbl3DParamList.clear();

    EXPECT_EQ(KDuctCore_ChangeHeight(0, 2400.0, {piece}, {}, route, other), 0);

    EXPECT_EQ(Attr(piece, L"S401"), L"2400");
    EXPECT_EQ(Attr(piece, L"S120"), L"200");
    EXPECT_EQ(Attr(corner, L"S401"), L"2500") << "no fitting is touched";
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0) << "resumed";
    EXPECT_TRUE(Queue3D().gbl3DParamList.empty()) << "flushed once resumed";

    // A part without KX_ATTR answers the write's failure.
    host::ObjectId bare;
    ASSERT_EQ(RuleComn_addEntity(new host::Line(Point3d(0, 900, 0), Point3d(10, 900, 0)), &bare),
              0);
    ObjectIdList single{bare};
    EXPECT_EQ(KDuctCore_ChangeHeight(0, 2400.0, {piece}, {}, single, other), -1);
}

// The lines the 3D test add-in prints for the refreshes it is handed.
std::vector<std::wstring> FlexRefreshesHeard()
{
    std::vector<std::wstring> heard;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"TestRefresh3D") != std::wstring::npos)
            heard.push_back(line);
    return heard;
}

TEST_F(FlexHeightChange, TheChangeRefreshesThe3DViewOnceAtItsEnd)
{
    UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program", m_options);
    host::ClearFileCache();
    const std::filesystem::path addins = Installation() / "Program" / "Addin";
    std::filesystem::create_directories(addins);
    std::filesystem::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx",
                               std::filesystem::copy_options::overwrite_existing);
    WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
    // Three pieces and two corners: every part is recorded for the 3D view on the way.
    const ObjectId first = Piece({0, 0, 0}, {950, 0, 0});
    const ObjectId corner1 = Symbol(L"RBL-0001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}});
    const ObjectId middle = Piece({1000, 50, 0}, {1000, 950, 0});
    const ObjectId corner2 =
        Symbol(L"RBL-0002", {1000, 1000, 0}, {{1000, 950, 0}, {1050, 1000, 0}});
    const ObjectId last = Piece({1050, 1000, 0}, {2000, 1000, 0});
    ObjectIdList route{first, corner1, middle, corner2, last};
    ObjectIdList other;
    host::Transcript::Get().Clear();

    EXPECT_EQ(KDuctCore_ChangeHeight(0, 2800.0, {first, last}, {}, route, other), 0);

    const std::vector<std::wstring> heard = FlexRefreshesHeard();
    ASSERT_EQ(heard.size(), 1u) << "suspended for the change, resumed once";
    for (const ObjectId id : {first, corner1, middle, corner2, last})
        EXPECT_NE(heard.front().find(L" " + id.GetHandle().ToText() + L"/"), std::wstring::npos)
            << host::ToUtf8(heard.front());
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
}

TEST_F(FlexHeightChange, TheLastUnpickedPieceKeepsItsHeightWhenItTurns)
{
    struct Case {
        const char* what;
        Point3d lastEnd;
        bool twoParts;
        const wchar_t* lastLevel;
    };
    for (const Case& c : {Case{"turning away", {1000, 1000, 0}, false, L"2500"},
                          Case{"running on", {2000, 0, 0}, false, L"2800"},
                          Case{"no part two before it", {1000, 1000, 0}, true, L"2500"}}) {
        SCOPED_TRACE(c.what);
        const ObjectId first = Piece({0, 0, 0}, {1000, 0, 0});
        const ObjectId corner =
            Symbol(L"RBL-0001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}});
        const ObjectId last = Piece({1000, 0, 0}, c.lastEnd);
        ObjectIdList route = c.twoParts ? ObjectIdList{corner, last}
                                        : ObjectIdList{first, corner, last};
        ObjectIdList other = c.twoParts ? ObjectIdList{first} : ObjectIdList{};
        EXPECT_EQ(KDuctCore_ChangeHeight(0, 2800.0, {c.twoParts ? corner : first}, {}, route,
                                         other),
                  0);
        EXPECT_EQ(Attr(last, L"S401"), c.lastLevel);
        EXPECT_EQ(Attr(first, L"S401"), c.twoParts ? L"2500" : L"2800");
        EXPECT_EQ(route.back(), last) << "the kept piece stays in the route list";
    }
}

TEST_F(FlexHeightChange, TwoCollinearPiecesAtOneLevelBecomeOne)
{
    // A rise elbow between a piece that rises to 2800 and one that already lies there.
    const ObjectId kept = Piece({0, 0, 0}, {950, 0, 0});
    const ObjectId gone = Piece({1050, 0, 0}, {2000.6, 0, 0}, L"2800");
    const ObjectId elbow = Symbol(L"RB90LU-0001", {1000, 0, 0},
                                  {{1000, 0, 0}, {950, 0, 0}, {1050, 0, 0}});
    const ObjectId mark = Symbol(L"RBS-0001", {1000, 0, 0}, {{1000, 0, 0}});
    const ObjectId group = builder->Group(L"*", {kept, gone, elbow, mark});
    ASSERT_FALSE(group.IsNull());
    ObjectIdList route{kept, elbow};
    ObjectIdList other{gone, mark};

    EXPECT_EQ(KDuctCore_ChangeHeight(0, 2800.0, {kept}, {}, route, other), 0);

    ASSERT_TRUE(Exists(kept));
    EXPECT_FALSE(Exists(gone));
    EXPECT_FALSE(Exists(elbow));
    EXPECT_FALSE(Exists(mark)) << "the level mark at the centre goes too";
    EXPECT_EQ(Attr(kept, L"S401"), L"2800");
    EXPECT_EQ(Attr(kept, L"S304"), L"2000") << "the span cut to a whole number";
}

TEST_F(FlexHeightChange, ARiseElbowOverEquipmentFollowsItsVerticalRun)
{
    struct Case {
        const char* what;
        double newHeight;
        bool erased;
        const wchar_t* length;
        const wchar_t* upDown;
        const wchar_t* vsNo;
    };
    for (const Case& c : {Case{"shorter, same way", 2600, false, L"200", L"0", L"3"},
                          Case{"reversed", 2900, false, L"-100", L"1", L"4"},
                          Case{"no run left", 2800, true, L"", L"", L""}}) {
        SCOPED_TRACE(c.what);
        const ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
        const ObjectId elbow =
            Symbol(L"RB90LU-0001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}}, L"2500", {},
                   {L"UPDOWN:0", L"VsNo:3", L"複線角度:90.000000", L"単線倍率:1"});
        const ObjectId run =
            Symbol(L"RBS-0001", {1000, 0, 0}, {{1000, 0, 0}}, L"2500", {{L"S304", L"300"}});
        const ObjectId equipment = builder->PartAt(L"KK-0001", {1000, 0, 0}, {{1000, 0, 0}}, 0,
                                                   {{L"S401", L"2000"}});
        ObjectIdList route{piece, elbow};
        ObjectIdList other{run, equipment};

        EXPECT_EQ(KDuctCore_ChangeHeight(0, c.newHeight, {piece}, {}, route, other), 0);

        EXPECT_EQ(Exists(elbow), !c.erased);
        EXPECT_EQ(Exists(run), !c.erased);
        EXPECT_TRUE(Exists(equipment));
        if (c.erased)
            continue;
        EXPECT_EQ(Attr(run, L"S304"), c.length);
        EXPECT_EQ(Attr(run, L"S401"), host::Format(L"%d", static_cast<int>(c.newHeight)))
            << "a run that starts at the elbow moves with it";
        EXPECT_EQ(Para(elbow, L"UPDOWN:"), c.upDown);
        EXPECT_EQ(Para(elbow, L"VsNo:"), c.vsNo);
        EXPECT_EQ(Para(elbow, L"複線角度:"), c.vsNo == std::wstring(L"4") ? L"270.000000"
                                                                         : L"90.000000");
    }
}

TEST_F(FlexHeightChange, SinglePartModeMovesThePickedPartAlone)
{
    ObjectIdList none;
    ObjectIdList route;
    EXPECT_EQ(KDuctCore_ChangePartHeight(2800, {}, {}, route, none), 1);

    // A corner in line with the changed piece and one at right angles, each between the changed
    // piece and a kept one.
    struct Case {
        const char* what;
        const wchar_t* angle;
        const wchar_t* cornerLevel;
        const wchar_t* z2;
    };
    for (const Case& c : {Case{"in line", L"0", L"2800", L"-300"},
                          Case{"at right angles", L"90", L"2500", L"300"}}) {
        SCOPED_TRACE(c.what);
        const ObjectId changed = Piece({0, 0, 0}, {1000, 0, 0});
        const ObjectId corner = Symbol(L"RBL-0001", {1000, 0, 0},
                                       {{1000, 0, 0}, {1000.3, 0, 0}, {1000, 1000, 0}}, L"2500",
                                       {}, {std::wstring(L"複線角度:") + c.angle, L"Z2:0"});
        const ObjectId kept = Piece({1000, 1000, 0}, {1000, 2000, 0});
        ObjectIdList routeList{changed, corner};
        ObjectIdList otherList{kept};
        EXPECT_EQ(KDuctCore_ChangeHeight(1, 2800.0, {changed}, {}, routeList, otherList), 0);
        EXPECT_EQ(Attr(changed, L"S401"), L"2800");
        EXPECT_EQ(Attr(corner, L"S401"), c.cornerLevel);
        EXPECT_EQ(Para(corner, L"Z2:"), c.z2) << "from the kept piece only, not the point at "
                                                 "the joint";
        EXPECT_EQ(Attr(kept, L"S401"), L"2500");
    }
}

TEST_F(FlexHeightChange, FittingOffsetsBySideAndPlacement)
{
    // The kept piece's centre lies at 2600, the changed part's at 2900.
    const ObjectId kept = Piece({2000, 0, 0}, {3000, 0, 0});
    struct Case {
        const char* what;
        int mode;
        const wchar_t* vsNo;
        const wchar_t* z2;
    };
    for (const Case& c : {Case{"mode 0", 0, L"1", L"-300"}, Case{"mode 1", 1, L"1", L"300"},
                          Case{"VsNo 2 turns the sign", 1, L"2", L"-300"}}) {
        SCOPED_TRACE(c.what);
        host::StringList items{std::wstring(L"VsNo:") + c.vsNo, L"Z2:0"};
        const ObjectId fitting = Symbol(L"RBHP-0001", {2000, 0, 0}, {{1999, 0, 0}, {2000, 0, 0}},
                                        L"2500", {}, items);
        KDuctCore_SetFittingZOffset(c.mode, {{1999, 0, 0}, {2000, 0, 0}}, {1999, 0, 0}, {kept},
                                    fitting, 2900.0, items);
        EXPECT_EQ(Para(fitting, L"Z2:"), c.z2);
    }
    // A point within 0.5 of the joint gets nothing; a list without "Z2:" gains none.
    host::StringList items{L"VsNo:1"};
    const ObjectId fitting =
        Symbol(L"RBHP-0002", {2000, 0, 0}, {{2000, 0, 0}}, L"2500", {}, items);
    KDuctCore_SetFittingZOffset(0, {{2000, 0, 0}}, {1999.6, 0, 0}, {kept}, fitting, 2900.0,
                                items);
    KDuctCore_SetFittingZOffset(0, {{2000, 0, 0}}, {0, 0, 0}, {kept}, fitting, 2900.0, items);
    EXPECT_EQ(Para(fitting, L"Z2:"), L"(missing)");
}

TEST_F(FlexHeightChange, AReducerTakesTheHeightByTheNearerConnectionPoint)
{
    struct Case {
        const char* what;
        Point3d joint;
        const wchar_t* level;
    };
    for (const Case& c : {Case{"nearer the first", {900, 0, 0}, L"2800"},
                          Case{"nearer the second", {1100, 0, 0}, L"2500"}}) {
        SCOPED_TRACE(c.what);
        const ObjectId reducer =
            Symbol(L"RBHP-0001", {1000, 0, 0}, {{900, 0, 0}, {1100, 0, 0}}, L"2500", {},
                   {L"複線PG:ljd110", L"VsNo:1", L"Z2:0"});
        const ObjectId changed = Piece({0, 0, 0}, {1000, 0, 0}, L"2800");
        KDuctCore_AdaptFittingToHeight(changed, reducer, c.joint, {changed}, {}, L"2500",
                                       L"2800", 200, 200);
        EXPECT_EQ(Attr(reducer, L"S401"), c.level);
    }
}

TEST_F(FlexHeightChange, TheTeeOffsetsWithoutAPieceBehindTakeTheTeesOwnLevel)
{
    // The tee's back direction (180) has no piece: its own S401 is the reference.
    const ObjectId tee = Symbol(L"RBT-0001", {1000, 0, 0},
                                {{800, 0, 0}, {1200, 0, 0}, {1000, 200, 0}}, L"2400", {},
                                {L"複線PG:LJD140", L"VsNo:1", L"Z2:0", L"Z3:0", L"H1:100"});
    const ObjectId run = Piece({1200, 0, 0}, {2200, 0, 0}, L"2500");
    const ObjectId branch = Piece({1000, 200, 0}, {1000, 1200, 0}, L"2700");
    host::StringList items{L"複線PG:LJD140", L"VsNo:1", L"Z2:0", L"Z3:0", L"H1:100"};
    KDuctCore_SetTeeZOffsets(1, 1, {{800, 0, 0}, {1200, 0, 0}, {1000, 200, 0}}, {1000, 0, 0}, {},
                             {run, branch}, tee, 2800, items, 0.0, 180.0);
    EXPECT_EQ(Para(tee, L"Z3:"), L"200") << "2500 + 100 - 2400 along the double-line angle";
    EXPECT_EQ(Para(tee, L"Z2:"), L"400") << "2700 + 100 - 2400 on the branch";
    EXPECT_EQ(Para(tee, L"H1:"), L"100") << "the other items stay";
}

TEST_F(FlexHeightChange, TeeArmsSortIntoRunAndBranch)
{
    const Point3d centre{0, 0, 0};
    const Point3d east{100, 0, 0}, north{0, 100, 0}, west{-100, 0, 0};
    Point3d a, b, c;
    KDuctCore_SortTeeArms(centre, {east, north, west}, a, b, c);
    EXPECT_TRUE((Same(a, west) && Same(b, east)) || (Same(a, east) && Same(b, west)));
    EXPECT_TRUE(Same(c, north));
    KDuctCore_SortTeeArms(centre, {north, west, east}, a, b, c);
    EXPECT_TRUE(Same(c, north)) << "the branch found wherever it is given";

    const Point3d skew{-100, -36.4, 0};  // about 200 degrees
    Point3d x{1, 2, 3}, y{4, 5, 6}, z{7, 8, 9};
    KDuctCore_SortTeeArms(centre, {east, north, skew}, x, y, z);
    EXPECT_TRUE(Same(x, {1, 2, 3})) << "no opposite pair leaves the outputs";
    EXPECT_TRUE(Same(y, {4, 5, 6}));
    EXPECT_TRUE(Same(z, {7, 8, 9}));
}

TEST_F(FlexHeightChange, TheSquaredSizeText)
{
    struct Case {
        const wchar_t* size;
        const wchar_t* squared;
    };
    for (const Case& c : {Case{L"250x250", L"250x250"}, Case{L"300x200", L"200x200"},
                          Case{L"150", L"150x150"}}) {
        std::wstring out;
        KDuctCore_SquareSizeText(c.size, out);
        EXPECT_EQ(out, c.squared);
    }
}

}  // namespace
}  // namespace tarvo::testing


namespace tarvo::testing {
namespace {

// The symbol rebuilds with the engine's own builders: the parts they leave at the route point,
// their records and the block table afterwards.
class FlexSymbolRebuild : public FlexHeightChange {
protected:
    void SetUp() override
    {
        FlexHeightChange::SetUp();
        std::error_code error;
        ASSERT_TRUE(tarvo_test::InstallSampleFittingTables(KX_SOURCE_ROOT, Installation() / "Parts", error))
            << error.message();
    }
    struct AtPoint {
        ObjectIdList symbols;  // in the order they were added to the drawing
        ObjectIdList marks;    // "RBS" level marks
    };
    AtPoint PartsAt(const Point3d& centre)
    {
        AtPoint found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Position().DistanceTo(centre) > 0.05)
                continue;
            const int code = GetPartSymbolCode(id);
            if (code != 1 && code != 2)
                (code == 12 ? found.marks : found.symbols).push_back(id);
        }
        return found;
    }
    // Anonymous block definitions no reference in the drawing uses.
    int UnusedDefinitions()
    {
        std::set<ObjectId> used;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        const ObjectIdList records = table->Records();
        for (const ObjectId record : records) {
            auto block = host::OpenForRead<host::BlockRecord>(record);
            for (const ObjectId id : block->EntityIds())
                if (auto reference = host::OpenForRead<host::BlockReference>(id))
                    used.insert(reference->BlockRecordId());
        }
        int unused = 0;
        for (const ObjectId record : records) {
            auto block = host::OpenForRead<host::BlockRecord>(record);
            if (block->IsAnonymous() && !block->IsLayout() && used.count(record) == 0)
                ++unused;
        }
        return unused;
    }
    ObjectId Corner(const Point3d& at = {1000, 0, 0})
    {
        return Symbol(L"RBL-0001", at, {{at.x - 100, at.y, 0}, {at.x, at.y + 100, 0}}, L"2500",
                      {{L"SSP1", L"200"}, {L"S303", L"一般"}},
                      {L"材質:1", L"髭有無:無", L"直付二又:直付", L"複線角度:0.000000"});
    }
};

TEST_F(FlexSymbolRebuild, ACornerBetweenTwoHeightsBecomesARiseElbow)
{
    struct Case {
        const char* what;
        const wchar_t* firstLevel;
        const wchar_t* secondLevel;
        // The lower-first flag hands the first piece to the second entity; the arm swap of the
        // round rise elbow hands it back.
        bool firstOnLaterEntity;
        double y;  // each case at its own place
    };
    for (const Case& c : {Case{"first lower", L"2500", L"2800", false, 0.0},
                          Case{"first higher", L"2800", L"2500", true, 5000.0}}) {
        SCOPED_TRACE(c.what);
        const ObjectId first =
            Piece({0, c.y, 0}, {900, c.y, 0}, c.firstLevel, {{L"S303", L"A"}});
        const ObjectId second =
            Piece({1000, c.y + 100, 0}, {1000, c.y + 1000, 0}, c.secondLevel, {{L"S303", L"B"}});
        const ObjectId corner = Corner({1000, c.y, 0});
        const ObjectId group = builder->Group(L"*", {first, corner, second});
        ObjectIdList route{corner, second};
        ObjectIdList other{first};

        EXPECT_EQ(KDuctCore_RebuildCornerAsRise(L"2800", corner, {}, first, second, route, other),
                  0);

        EXPECT_FALSE(Exists(corner));
        const AtPoint rise = PartsAt({1000, c.y, 0});
        ASSERT_EQ(rise.symbols.size(), 2u);
        ASSERT_EQ(rise.marks.size(), 1u);
        const ObjectId carriesFirst = c.firstOnLaterEntity ? rise.symbols[1] : rise.symbols[0];
        const ObjectId carriesSecond = c.firstOnLaterEntity ? rise.symbols[0] : rise.symbols[1];
        EXPECT_EQ(Attr(carriesFirst, L"S401"), c.firstLevel);
        EXPECT_EQ(Attr(carriesFirst, L"S303"), L"A");
        EXPECT_EQ(Attr(carriesSecond, L"S401"), c.secondLevel);
        EXPECT_EQ(Attr(carriesSecond, L"S303"), L"B");
        EXPECT_EQ(Attr(rise.marks[0], L"S401"), L"2500") << "at the lower entity";
        EXPECT_EQ(host::WtoF(Attr(rise.marks[0], L"S304")), 300.0);
        EXPECT_EQ(UnusedDefinitions(), 0) << "the corner elbow the set also makes is gone";
        ObjectIdList members;
        (void)RootComn_GetGroupMember(group, members);
        for (const ObjectId id : rise.symbols)
            EXPECT_NE(std::find(members.begin(), members.end(), id), members.end());
    }
}

TEST_F(FlexSymbolRebuild, TheRiseElbowRebuildGivesBackTheElbowModeAndClearsTheSwap)
{
    struct Case {
        int modeBefore;
        int swapBefore;
        double y;  // each case at its own place
    };
    for (const Case& c : {Case{0, 0, 0.0}, Case{7, 1, 5000.0}, Case{4, 0, 10000.0}}) {
        SCOPED_TRACE(c.modeBefore);
        const ObjectId first = Piece({0, c.y, 0}, {900, c.y, 0}, L"2500", {{L"S303", L"A"}});
        const ObjectId second =
            Piece({1000, c.y + 100, 0}, {1000, c.y + 1000, 0}, L"2800", {{L"S303", L"B"}});
        const ObjectId corner = Corner({1000, c.y, 0});
        ObjectIdList route{corner, second};
        ObjectIdList other{first};
        KDuctCore_SetElbowMode(c.modeBefore);
        KDuctCore_SetElbowSwap(c.swapBefore);

        EXPECT_EQ(KDuctCore_RebuildCornerAsRise(L"2800", corner, {}, first, second, route, other),
                  0);

        EXPECT_EQ(PartsAt({1000, c.y, 0}).symbols.size(), 2u) << "the rise elbow was built";
        EXPECT_EQ(KDuctCore_GetElbowMode(), c.modeBefore);
        EXPECT_EQ(tarvo::duct::flex::KDuctEngine().elbowSwap, 0);
    }
}

TEST_F(FlexSymbolRebuild, ARiseElbowBroughtLevelBecomesOneCorner)
{
    const ObjectId first = Piece({0, 0, 0}, {900, 0, 0}, L"2800", {{L"S303", L"A"}});
    const ObjectId second = Piece({1000, 100, 0}, {1000, 1000, 0}, L"2800", {{L"S303", L"B"}});
    const host::StringList items{L"材質:1", L"髭有無:無", L"直付二又:直付"};
    const ObjectId up = Symbol(L"RBSLU-0001", {1000, 0, 0}, {{1000, 0, 0}, {900, 0, 0}}, L"2800",
                               {{L"SSP1", L"200"}}, items);
    const ObjectId down = Symbol(L"RBSLD-0001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 100, 0}},
                                 L"2500", {{L"SSP1", L"200"}}, items);
    const ObjectId mark =
        Symbol(L"RBS-0001", {1000, 0, 0}, {{1000, 0, 0}}, L"2500", {{L"S304", L"300"}});
    ObjectIdList route{up, down, mark, second};
    ObjectIdList other{first};

    EXPECT_EQ(KDuctCore_RebuildCorner(L"2800", up, {}, first, second, route, other), 0);

    for (const ObjectId id : {up, down, mark})
        EXPECT_FALSE(Exists(id));
    const AtPoint plain = PartsAt({1000, 0, 0});
    ASSERT_EQ(plain.symbols.size(), 1u);
    EXPECT_TRUE(plain.marks.empty()) << "no RBS left";
    EXPECT_EQ(GetPartSymbolCode(plain.symbols[0]), 3);
    EXPECT_EQ(Attr(plain.symbols[0], L"S401"), L"2800") << "the first piece's height";
    EXPECT_EQ(Attr(plain.symbols[0], L"S303"), L"A");
    EXPECT_EQ(UnusedDefinitions(), 0) << "the corner's end piece is gone with its definition";
}

TEST_F(FlexSymbolRebuild, RebuildsThatFindNothingToDoChangeNothing)
{
    const ObjectId first = Piece({0, 0, 0}, {900, 0, 0});
    const ObjectId second = Piece({1000, 100, 0}, {1000, 1000, 0});
    const ObjectId corner = Corner();
    ObjectIdList route{corner, second};
    ObjectIdList other{first};
    // Equal heights: no rise elbow; a plain corner only where they are equal.
    EXPECT_EQ(KDuctCore_RebuildCornerAsRise(L"2500", corner, {}, first, second, route, other), 0);
    EXPECT_EQ(KDuctCore_RebuildRiseElbow(L"2500", corner, {}, first, second, route, other), 0);
    EXPECT_TRUE(Exists(corner));
    // A tee: three equal heights leave a rise tee alone, any difference a plain tee.
    const ObjectId tee = Symbol(L"RBSTU-0001", {1000, 0, 0},
                                {{900, 0, 0}, {1100, 0, 0}, {1000, 100, 0}});
    const ObjectId run = Piece({1100, 0, 0}, {2000, 0, 0});
    ObjectIdList teeRoute{tee, first};
    ObjectIdList teeOther{run, second};
    EXPECT_EQ(KDuctCore_RebuildRiseTee(L"2500", tee, {}, {first}, {run, second}, teeRoute,
                                       teeOther),
              0);
    EXPECT_TRUE(Exists(tee));
    ASSERT_EQ(KDuctCore_SetAttrValues(second, {L"S401", L"2800"}), 0);
    EXPECT_EQ(KDuctCore_RebuildTee(L"2500", tee, {}, {first}, {run, second}, teeRoute, teeOther),
              0);
    EXPECT_TRUE(Exists(tee));
    // Too few arm points: the point is left as it is.
    const ObjectId lone = Symbol(L"RBSTU-0002", {5000, 0, 0}, {{4900, 0, 0}});
    EXPECT_EQ(KDuctCore_RebuildRiseTee(L"2500", lone, {}, {first}, {run}, teeRoute, teeOther), 0);
    EXPECT_TRUE(Exists(lone));
    EXPECT_EQ(KDuctCore_RebuildTee(L"2500", tee, {}, {}, {run}, teeRoute, teeOther), 0)
        << "no route-side piece";
    EXPECT_TRUE(Exists(tee));
}

TEST_F(FlexSymbolRebuild, AStandpipeWhoseLegsMeetBecomesOnePlainTee)
{
    // The main piece (route side) arrives at 2800 where the run and the branch already lie.
    const ObjectId main = Piece({0, 0, 0}, {900, 0, 0}, L"2800", {{L"S303", L"M"}});
    const ObjectId run = Piece({1100, 0, 0}, {2000, 0, 0}, L"2800");
    const ObjectId branch = Piece({1000, 100, 0}, {1000, 1000, 0}, L"2800");
    const ObjectId tee = Symbol(L"RBSTU-0001", {1000, 0, 0},
                                {{1000, 0, 0}, {900, 0, 0}, {1100, 0, 0}, {1000, 100, 0}},
                                L"2500", {{L"SSP1", L"200"}}, {L"材質:1", L"直付二又:直付"});
    const ObjectId mark = Symbol(L"RBS-0001", {1000, 0, 0}, {{1000, 0, 0}});
    ObjectIdList route{main, tee, mark};
    ObjectIdList other{run, branch};

    EXPECT_EQ(KDuctCore_RebuildTee(L"2800", tee, {}, {main}, {run, branch}, route, other), 0);

    EXPECT_FALSE(Exists(tee));
    EXPECT_FALSE(Exists(mark));
    const AtPoint plain = PartsAt({1000, 0, 0});
    ASSERT_EQ(plain.symbols.size(), 1u);
    EXPECT_TRUE(plain.marks.empty());
    EXPECT_EQ(GetPartSymbolCode(plain.symbols[0]), 4);
    EXPECT_EQ(Attr(plain.symbols[0], L"S401"), L"2800") << "the main piece's height";
    EXPECT_EQ(Attr(plain.symbols[0], L"S303"), L"M");
    EXPECT_EQ(UnusedDefinitions(), 0);
}

TEST_F(FlexSymbolRebuild, AMainPieceWithFewerThanTwoConnectionPointsLeavesTheTeeAlone)
{
    struct Case {
        const char* what;
        std::vector<Point3d> mainMarks;  // relative to the case's origin
        bool rise;                       // the rise-tee rebuild, else the plain one
        bool rebuilt;
    };
    const std::vector<Case> cases{
        {"no point, plain", {}, false, false},
        {"one point, plain", {{900, 0, 0}}, false, false},
        {"one point, rise", {{900, 0, 0}}, true, false},
        {"two points, plain (rebuilt)", {{0, 0, 0}, {900, 0, 0}}, false, true},
        {"two points, rise (rebuilt)", {{0, 0, 0}, {900, 0, 0}}, true, true}};
    double x = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 10000.0;
        std::vector<Point3d> marks;
        for (const Point3d& m : c.mainMarks)
            marks.push_back({x + m.x, m.y, 0});
        // A part that is no route piece: a route piece short of marks falls back on its
        // insertion point twice, so only such a part can bring fewer than two.
        const ObjectId main = Symbol(L"KK-0002", {x, 0, 0}, marks, L"2800",
                                     {{L"S120", L"200"}, {L"S304", L"900"}, {L"S303", L"M"}});
        const wchar_t* otherLevel = c.rise ? L"2500" : L"2800";
        const ObjectId run = Piece({x + 1100, 0, 0}, {x + 2000, 0, 0}, otherLevel);
        const ObjectId branch = Piece({x + 1000, 100, 0}, {x + 1000, 1000, 0}, otherLevel);
        const Point3d centre{x + 1000, 0, 0};
        const ObjectId tee = Symbol(
            L"RBSTU-0001", centre,
            {centre, {x + 900, 0, 0}, {x + 1100, 0, 0}, {x + 1000, 100, 0}}, L"2500",
            {{L"SSP1", L"200"}}, {L"材質:1", L"直付二又:直付"});
        ObjectIdList route{main, tee};
        ObjectIdList other{run, branch};

        const int result =
            c.rise ? KDuctCore_RebuildRiseTee(L"2800", tee, {}, {main}, {run, branch}, route, other)
                   : KDuctCore_RebuildTee(L"2800", tee, {}, {main}, {run, branch}, route, other);

        EXPECT_EQ(result, 0);
        EXPECT_EQ(Exists(tee), !c.rebuilt);
        EXPECT_FALSE(PartsAt(centre).symbols.empty()) << "a tee is left at the point";
        EXPECT_EQ(Attr(main, L"S401"), L"2800");
    }
    EXPECT_EQ(UnusedDefinitions(), 0);
}

TEST_F(FlexSymbolRebuild, ABranchWithOneLegOnEachSideFollowsTheMainPiecesPlace)
{
    struct Case {
        const char* what;
        Point3d mainFrom, mainTo, otherFrom, otherTo;
        const wchar_t* teeLevel;
        const wchar_t* riseLevel;
    };
    const double y = 0.0;
    for (const Case& c :
         {Case{"the main piece on the run", {0, y, 0}, {900, y, 0}, {1000, y + 100, 0},
               {1000, y + 1000, 0}, L"2800", L"2500"},
          Case{"the main piece is the branch", {1000, y + 100, 0}, {1000, y + 1000, 0},
               {0, y, 0}, {900, y, 0}, L"2500", L"2800"}}) {
        SCOPED_TRACE(c.what);
        const ObjectId main = Piece(c.mainFrom, c.mainTo, L"2800");
        const ObjectId other = Piece(c.otherFrom, c.otherTo, L"2500");
        const ObjectId tee =
            Symbol(L"RBSTU-0001", {1000, y, 0},
                   {{1000, y, 0}, {900, y, 0}, {1100, y, 0}, {1000, y + 100, 0}}, L"2500",
                   {{L"SSP1", L"300x200"}}, {L"材質:1", L"直付二又:直付"});
        ObjectIdList route{main, tee};
        ObjectIdList others{other};

        EXPECT_EQ(KDuctCore_RebuildRiseTee(L"2800", tee, {}, {main}, {other}, route, others), 0);

        EXPECT_FALSE(Exists(tee));
        const AtPoint rise = PartsAt({1000, y, 0});
        ASSERT_EQ(rise.symbols.size(), 2u);
        EXPECT_EQ(Attr(rise.symbols[0], L"S401"), c.teeLevel);
        EXPECT_EQ(Attr(rise.symbols[0], L"SSP1"), L"300x200");
        EXPECT_EQ(Attr(rise.symbols[1], L"S401"), c.riseLevel);
        EXPECT_EQ(Attr(rise.symbols[1], L"SSP1"), L"200x200") << "the squared size";
        EXPECT_EQ(UnusedDefinitions(), 0) << "no builder output left unused";
        for (const ObjectId id : rise.symbols)
            (void)RuleComn_eraseAll(id);
        for (const ObjectId id : rise.marks)
            (void)RuleComn_eraseAll(id);
        for (const ObjectId id : {main, other})
            (void)RuleComn_eraseAll(id);
    }
}

TEST_F(FlexSymbolRebuild, ALegThatIsNoRoutePieceCountsAtTheNewHeight)
{
    // The third leg is equipment far below: only the new height text decides for it.
    struct Case {
        const char* what;
        const wchar_t* heightText;
        bool rebuilt;
    };
    double y = 0.0;
    for (const Case& c : {Case{"new height equal to the legs", L"2800", true},
                          Case{"new height apart", L"2500", false}}) {
        SCOPED_TRACE(c.what);
        const ObjectId main = Piece({0, y, 0}, {900, y, 0}, L"2800");
        const ObjectId run = Piece({1100, y, 0}, {2000, y, 0}, L"2800");
        const ObjectId equipment = builder->PartAt(L"KK-0001", {1000, y + 100, 0},
                                                   {{1000, y + 100, 0}}, 0, {{L"S401", L"1000"}});
        const ObjectId tee = Symbol(
            L"RBSTU-0001", {1000, y, 0},
            {{1000, y, 0}, {900, y, 0}, {1100, y, 0}, {1000, y + 100, 0}}, L"2500",
            {{L"SSP1", L"200"}}, {L"材質:1"});
        ObjectIdList route{main, tee};
        ObjectIdList other{run, equipment};
        EXPECT_EQ(KDuctCore_RebuildTee(c.heightText, tee, {}, {main}, {run, equipment}, route,
                                       other),
                  0);
        EXPECT_EQ(Exists(tee), !c.rebuilt);
        y += 5000.0;
    }
}

}  // namespace
}  // namespace tarvo::testing
