// The duct collector on drawings built for each case: which blocks become elements, the heights
// of level straight ducts, the hopper points of sloped fittings, the 3D placement records and the
// name problems that still keep the element.
#include "AddIn/KXRVMNFFILE/collect/nf_duct_collector.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/run/nf_result_messages.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "kxcomn/data/left_out_parts.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace nf_duct_collector_test {

using host::ObjectId;
using host::Point3d;
using nf_duct_test::Attributes;
using nf_duct_test::FittingPara;

// Works for any type with x, y and z members, so the same check serves connection points and
// direction vectors. The checks don't stop the test, so one call reports every coordinate that
// differs.
template <class V>
void ExpectXyz(const V& got, std::array<double, 3> want)
{
    EXPECT_DOUBLE_EQ(got.x, want[0]);
    EXPECT_DOUBLE_EQ(got.y, want[1]);
    EXPECT_DOUBLE_EQ(got.z, want[2]);
}

// The names every duct of these drawings carries: line 7 of system SA1 on floor 2F.
Attributes Named(Attributes more)
{
    // These four defaults give a duct a usable line name, so a test states only the attribute it
    // is about.
    Attributes attributes{{L"S037", L"7"}, {L"S008", L"SA1"}, {L"S031", L"SA"}, {L"SFLN", L"2F"}};
    // An entry in more replaces the default of the same key instead of standing beside it: {S037,
    // "1234"} removes S037 = "7" and is then added at the end. When more holds a key twice, the
    // later entry wins. An empty value is kept as an empty attribute, not dropped.
    for (auto& [key, value] : more) {
        std::erase_if(attributes, [&key](const auto& a) { return a.first == key; });
        attributes.emplace_back(key, value);
    }
    return attributes;
}

// Each test places pieces through the builder, adds extended records where its case needs them,
// runs NfCollect_Ducts once the drawing is complete, and then reads the results from the shared
// export data and the dialog's problem list. Elements and links share an index, which follows the
// order the pieces were placed in.
class NfDuctCollector : public nf_test::NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        // The base fixture must run first, because the builder below is made from its drawing's
        // database.
        NfMainPlugInFixture::SetUp();
        kxrvmnf::Shared().systemFolder = host::PathToText(SystemFolder());
        drawing.Frame(L"PJ1|0|0", L"2F");
        m_builder.emplace(drawing.Db());
        m_dialog.SetKind(1);
        // A failed assertion here keeps the test body from running, so no test collects with a
        // dialog that was not created.
        ASSERT_TRUE(m_dialog.CreateModeless());
    }
    void TearDown() override
    {
        // The builder works on the drawing's database, so it goes before the base fixture is torn
        // down.
        m_builder.reset();
        NfMainPlugInFixture::TearDown();
    }

    // A straight piece from a to b with length marks at its ends.
    ObjectId Straight(Point3d a, Point3d b, bool rectangular, Attributes more = {})
    {
        // S121 and S122 are the rectangular width and height, S120 the round diameter. The height
        // 400 is what lifts a level duct's axis by 200 in the elevation test.
        Attributes attributes = rectangular ? Attributes{{L"S016", L"KAKU"}, {L"S121", L"600"},
                                                         {L"S122", L"400"}}
                                            : Attributes{{L"S016", L"MARU"}, {L"S120", L"250"}};
        // The named attributes are appended without looking for duplicates, so more must not
        // repeat a shape key such as S122: the piece would then carry it twice.
        for (auto& entry : Named(std::move(more)))
            attributes.push_back(entry);
        kxcomn_test::PartSpec spec;
        // The counter gives each piece its own block name, RT-0001 first, so pieces of different
        // lengths never share one.
        spec.name = host::Format(L"RT-%04d", ++m_pieces);
        const double length = a.DistanceTo(b);
        // The marks are in the block's own coordinates along x; position and rotation carry them
        // to a and b. The length is measured in space but the rotation only in plan, so a and b
        // need the same z for the second mark to land on b.
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.at = a;
        spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
        spec.linkKind = 2;
        spec.attributes = std::move(attributes);
        return m_builder->Place(spec);
    }

    ObjectId Fitting(const std::wstring& code, Point3d at, const std::vector<Point3d>& ports,
                     const host::StringList& para, Attributes more = {})
    {
        // With only appends, and Named then lets the later entry win, so a caller can override
        // S016 here. The ports are world points, like at.
        const ObjectId id = m_builder->PartAt(L"RBL-" + code, at, ports, 2,
                                              Named(With({{L"S016", L"KAKU"}}, more)));
        // The parameter list is attached to the placed block, so the id must exist first.
        nf_test::NfDrawing::Record(id, L"KX_DUCTPARA", para);
        return id;
    }

    static Attributes With(Attributes base, const Attributes& more)
    {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    }

    // at() throws on an index outside the list, a negative one included, so a missing element
    // fails the test instead of reading stray memory.
    static const NfDuctElement& Element(int index)
    {
        return kxrvmnf::ExportData().elements.at(static_cast<std::size_t>(index));
    }
    static const NfDuctLink& Link(int index)
    {
        return kxrvmnf::ExportData().links.at(static_cast<std::size_t>(index));
    }
    static int Count() { return static_cast<int>(kxrvmnf::ExportData().elements.size()); }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    CKXNFDlg m_dialog;
    int m_pieces = 0;
};

TEST_F(NfDuctCollector, NothingToCollectGivesMinusOne)
{
    // The frame placed in SetUp is already in the drawing, so this also shows that a frame alone
    // does not count as a duct.
    EXPECT_EQ(NfCollect_Ducts(m_dialog), -1) << "no block with a link record";
    Straight({0, 0, 0}, {1000, 0, 0}, true, {{L"KKND", L"S"}});
    Straight({0, 500, 0}, {1000, 500, 0}, false, {{L"KKND", L"S"}});
    EXPECT_EQ(NfCollect_Ducts(m_dialog), -1) << "only blocks of KKND \"S\"";
    // The blocks passed over leave nothing behind in the element list.
    EXPECT_EQ(Count(), 0);
}

TEST_F(NfDuctCollector, LevelStraightDuctsStandAtTheirElevation)
{
    // With SELV 2800 and height 400 the axis stands at 2800 + 400 / 2 = 3000, at both ends because
    // the slope is 0.
    const ObjectId rect = Straight({0, 0, 0}, {2000, 0, 0}, true,
                                   {{L"SELV", L"2800"}, {L"S402", L"0"}});
    // SELV is present but empty, which must lead to S401 and not to an elevation of 0.
    const ObjectId round = Straight({0, 1000, 0}, {2000, 1000, 0}, false,
                                    {{L"SELV", L""}, {L"S401", L"2800"}, {L"S402", L"0"}});
    const ObjectId sloped = Straight({0, 2000, 0}, {2000, 2000, 0}, true,
                                     {{L"SELV", L"2800"}, {L"S402", L"10"}});
    // Both assertions stop the test, since the checks below index three elements.
    ASSERT_EQ(NfCollect_Ducts(m_dialog), 0);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(kxrvmnf::ExportData().elementCount, 3);
    EXPECT_EQ(Element(0).entity, rect);
    EXPECT_EQ(Element(1).entity, round);
    EXPECT_EQ(Element(2).entity, sloped);
    // Rectangular: the elevation plus half the duct height 400.
    EXPECT_DOUBLE_EQ(Element(0).start.z, 3000);
    EXPECT_DOUBLE_EQ(Element(0).end.z, 3000);
    EXPECT_DOUBLE_EQ(Element(0).end.x, 2000);
    EXPECT_EQ(Link(0).hasHeights, 1);
    EXPECT_EQ(Link(0).kind, 4);
    EXPECT_EQ(Link(0).sizeNumber, 600);
    EXPECT_EQ(Link(0).index, 0);
    EXPECT_EQ(Element(0).nfKind, L"DUCT");
    EXPECT_EQ(Element(0).systemCode, L"SA");
    EXPECT_EQ(Element(0).airFlowCode, L"S");
    // Round: the elevation (from S401 when SELV is empty).
    EXPECT_DOUBLE_EQ(Element(1).start.z, 2800);
    EXPECT_DOUBLE_EQ(Element(1).elevation, 2800);
    EXPECT_EQ(Element(1).nfKind, L"CRDT");
    EXPECT_EQ(Link(1).index, 1);
    // A sloped duct gets its heights later, in its line.
    EXPECT_EQ(Link(2).hasHeights, 0);
    EXPECT_DOUBLE_EQ(Element(2).slope, 10);
    // The line number "7" is padded with zeros to three digits.
    EXPECT_EQ(kxrvmnf::ExportData().names[0].lineNumber, L"007");
}

TEST_F(NfDuctCollector, HopperDrawnTheOtherWayTakesTheOtherEndsHeights)
{
    // The first port is the reference for direction: a recorded point A at x = 0 runs along the
    // fitting, one at x = 1000 runs against it.
    const std::vector<Point3d> ports{{0, 0, 0}, {1000, 0, 0}};
    const host::StringList para = FittingPara(L"LJD110", 1, {L"W1:400", L"H1:300", L"W2:400",
                                                             L"H2:300", L"L:1000"});
    const ObjectId along = Fitting(L"LJD110", {0, 0, 0}, ports, para, {{L"SELV", L"3000"}});
    // A at the first connection point: the heights stay, shifted to put M at the elevation.
    nf_test::NfDrawing::Record(along, L"KX_HOPPER_SLOPE",
                               {L"H1", L"0", L"0", L"100", L"500", L"0", L"200", L"1000", L"0",
                                L"300"});
    // Same fitting moved 3000 in y, with A recorded at the far port. Its recorded heights 100 for
    // A and 300 for B come out as 300 and 100, while A keeps x = 1000.
    const ObjectId reversed = Fitting(L"LJD110", {0, 3000, 0},
                                      {{0, 3000, 0}, {1000, 3000, 0}}, para, {{L"SELV", L"3000"}});
    // A at the far end: the z of A and B are exchanged before the shift.
    nf_test::NfDrawing::Record(reversed, L"KX_HOPPER_SLOPE",
                               {L"H2", L"1000", L"3000", L"100", L"500", L"3000", L"200", L"0",
                                L"3000", L"300"});
    ASSERT_EQ(NfCollect_Ducts(m_dialog), 0);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Link(0).kind, 6);
    EXPECT_EQ(Element(0).slopeBlock.kind, 2);
    EXPECT_EQ(Element(0).slopeBlock.name, L"H1");
    // The name and points are filled in although present stays false, so present can't be used to
    // tell whether they were read.
    EXPECT_FALSE(Element(0).slopeBlock.present);
    EXPECT_DOUBLE_EQ(Element(0).slopeBlock.pointA.z, 100);
    EXPECT_DOUBLE_EQ(Element(0).slopeBlock.pointB.z, 300);
    EXPECT_DOUBLE_EQ(Element(1).slopeBlock.pointA.z, 300);
    EXPECT_DOUBLE_EQ(Element(1).slopeBlock.pointB.z, 100);
    EXPECT_DOUBLE_EQ(Element(1).slopeBlock.pointA.x, 1000) << "the points stay where they are";
}

TEST_F(NfDuctCollector, PlacementRecordsOfEighteenStringsUseTheirSecondHalf)
{
    const ObjectId full = Straight({0, 0, 0}, {1000, 0, 0}, true, {{L"SELD", L"50"}});
    nf_test::NfDrawing::Record(full, L"KX_ZDIR3D", {L"0", L"0", L"1"});
    // Each string is ten times its position, so an expected value shows which entry it came from:
    // 60 is entry 6.
    host::StringList eighteen;
    for (int n = 0; n < 18; ++n)
        eighteen.push_back(std::to_wstring(n * 10));
    nf_test::NfDrawing::Record(full, L"KX_CONNECT3D", eighteen);
    // A list of twelve strings is too short to supply connection points. They stay at zero, not
    // 77, yet the block counts as present and keeps its z direction.
    const ObjectId twelve = Straight({0, 1000, 0}, {1000, 1000, 0}, true);
    nf_test::NfDrawing::Record(twelve, L"KX_ZDIR3D", {L"1", L"0", L"0"});
    nf_test::NfDrawing::Record(twelve, L"KX_CONNECT3D",
                               host::StringList(12, std::wstring(L"77")));
    // A full connection list without a z direction is not enough to make the block present.
    const ObjectId none = Straight({0, 2000, 0}, {1000, 2000, 0}, true);
    nf_test::NfDrawing::Record(none, L"KX_CONNECT3D", eighteen);
    ASSERT_EQ(NfCollect_Ducts(m_dialog), 0);
    ASSERT_EQ(Count(), 3);
    const NfPlacement3dBlock& a = Element(0).placement3d;
    EXPECT_TRUE(a.present);
    // The points come from entries 6 to 8 and 9 to 11, counted from 0. SELD 50 is added to z only:
    // 80 + 50 = 130 and 110 + 50 = 160.
    ExpectXyz(a.firstConnection, {60, 70, 80 + 50});
    ExpectXyz(a.secondConnection, {90, 100, 110 + 50});
    ExpectXyz(a.zDirection, {0, 0, 1});
    EXPECT_EQ(a.next, -1);
    EXPECT_EQ(a.previous, -1);
    const NfPlacement3dBlock& b = Element(1).placement3d;
    EXPECT_TRUE(b.present);
    ExpectXyz(b.firstConnection, {0, 0, 0});
    ExpectXyz(b.secondConnection, {0, 0, 0});
    ExpectXyz(b.zDirection, {1, 0, 0});
    EXPECT_FALSE(Element(2).placement3d.present) << "no KX_ZDIR3D";
}

TEST_F(NfDuctCollector, FourDigitLineNumberKeepsTheElementAndEndsWithMinusEight)
{
    const ObjectId good = Straight({0, 0, 0}, {1000, 0, 0}, true);
    const ObjectId bad = Straight({1000, 0, 0}, {2000, 0, 0}, true, {{L"S037", L"1234"}});
    // The bad number is reported through the return value and the problem list, while the element
    // is still collected, so callers must check the result and not the count.
    EXPECT_EQ(NfCollect_Ducts(m_dialog), -8);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Element(0).entity, good);
    EXPECT_EQ(Element(1).entity, bad);
    ASSERT_EQ(m_dialog.Problems().size(), 1u);
    EXPECT_EQ(m_dialog.Problems()[0].entity, bad);
    EXPECT_EQ(m_dialog.Problems()[0].code, -8);
}

// The refusal names the ducts it left out, each once, in the order they were met.
TEST_F(NfDuctCollector, TheMissingNumberRefusalNamesTheDuctsLeftOut)
{
    (void)Straight({0, 0, 0}, {1000, 0, 0}, true);
    // A lone "-" counts as no number and gives the same code as one with four digits.
    const ObjectId unnumbered = Straight({1000, 0, 0}, {2000, 0, 0}, true, {{L"S037", L"-"}});
    const ObjectId tooLong = Straight({2000, 0, 0}, {3000, 0, 0}, true, {{L"S037", L"1234"}});
    ASSERT_EQ(NfCollect_Ducts(m_dialog), -8);
    // The list is filtered by result code, so only problems recorded with -8 are named.
    const host::ObjectIdList leftOut = NfExport_ProblemEntities(m_dialog.Problems(), -8);
    EXPECT_EQ(leftOut, (host::ObjectIdList{unnumbered, tooLong}));
    EXPECT_EQ(kxrvmnf::ResultMessageNaming(-8, 1, 0, leftOut),
              L"ﾗｲﾝ番号が未設定、あるいは4桁以上です。\n3桁以内のﾗｲﾝ番号を設定してください。"
              L"\n対象の要素: 2 個（" +
                  kxcomn::PartLabel(unnumbered) + L"、" + kxcomn::PartLabel(tooLong) + L"）");
    // The list of parts is added after the ordinary message, whatever the code. An empty list adds
    // nothing, not even the heading with its count.
    EXPECT_EQ(kxrvmnf::ResultMessageNaming(-6, 1, 3, leftOut),
              kxrvmnf::ResultMessage(-6, 1, 3) + L"\n対象の要素: 2 個（" +
                  kxcomn::PartLabel(unnumbered) + L"、" + kxcomn::PartLabel(tooLong) + L"）")
        << "a duplicated number names the parts of its lines";
    EXPECT_EQ(kxrvmnf::ResultMessageNaming(-6, 1, 3, {}), kxrvmnf::ResultMessage(-6, 1, 3));
}

}  // namespace nf_duct_collector_test
