// The equipment wiring commit's reading of its records: the equipment ids of a wire resolved
// only through the working drawing, and the rise text of a straight piece.
#include "tarvo/wiring/equipment_wiring_commit.h"

#include "tarvo/wiring/wiring_item_groups.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

// The records hold object ids as text, so resolving them needs a working drawing with real
// objects; the fixture supplies it.
class EquipmentWiringCommitTest : public RouteDrawingTest {
protected:
    host::ObjectId AddLine()
    {
        // Model space stays open for writing until the function returns. The block takes over the
        // line, and the id is what remains for the test.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space
            ->AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d(10, 0, 0)))
            .value();
    }
};

TEST_F(EquipmentWiringCommitTest, AWireRecordNamesOnlyALiveObjectOfTheDrawing)
{
    const host::ObjectId live = AddLine();
    EXPECT_EQ(wiring::EquipmentOfWireRecord(wiring::WiringEquipmentIdText(live)), live);

    const host::ObjectId erased = AddLine();
    // The opened object is a temporary, released at the end of this statement, so the line is no
    // longer open when its record is read.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(erased)->Erase(), host::Status::Ok);
    // The number is far above the few objects in this drawing, so the id has the right drawing
    // part but no object behind it.
    const host::ObjectId unknown = host::ObjectId::FromBits(live.Bits() + 100000);
    // The upper 32 bits tell drawings apart and the lower 32 the object. Changing just the upper
    // half gives an id whose object number exists here but belongs elsewhere, so comparing the
    // lower half alone would wrongly accept it.
    const host::ObjectId otherDrawing =
        host::ObjectId::FromBits(((live.Bits() >> 32) + 7) << 32 | (live.Bits() & 0xffffffffu));
    // The last four texts are not usable ids: nothing at all, digits followed by a letter, a
    // negative number, and a number too large for 64 bits. They must give a null id and not a
    // partly read number.
    for (const std::wstring& text :
         {wiring::WiringEquipmentIdText(erased), wiring::WiringEquipmentIdText(unknown),
          wiring::WiringEquipmentIdText(otherDrawing), std::wstring(L""), std::wstring(L"12x"),
          std::wstring(L"-5"), std::wstring(L"99999999999999999999999")}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_TRUE(wiring::EquipmentOfWireRecord(text).IsNull());
    }
}

// A preview line with the records of a wire between two equipment.
std::unique_ptr<host::Line> WirePreview(host::ObjectId first, host::ObjectId second,
                                        bool corePoints)
{
    // The line's own ends, 10 and 990, differ from the core points 0 and 1000, so a test can tell
    // which pair was used.
    auto line = std::make_unique<host::Line>(host::Point3d(10, 0, 0), host::Point3d(990, 0, 0));
    // An entry with code 1001 names the record and the 1000 after it holds its text, so the order
    // within each pair matters.
    host::CodedList data{{1001, std::wstring(L"E_KIKI1")},
                         {1000, wiring::WiringEquipmentIdText(first)},
                         {1001, std::wstring(L"E_KIKI2")},
                         {1000, wiring::WiringEquipmentIdText(second)}};
    if (corePoints) {
        data.insert(data.end(), {{1001, std::wstring(L"E_SHIN1")},
                                 {1000, std::wstring(L"0.000000|0.000000")},
                                 {1001, std::wstring(L"E_SHIN2")},
                                 {1000, std::wstring(L"1000.000000|0.000000")}});
    }
    // This function returns a value, so the check cannot be an ASSERT, which needs a void
    // function.
    EXPECT_EQ(line->SetXData(data), host::Status::Ok);
    return line;
}

TEST_F(EquipmentWiringCommitTest, EquipmentOfFixedHeightCountsAsMissingForAStraightPiece)
{
    const host::ObjectId level = builder->PartAt(L"KK-L1", {0, 0, 0}, {{0, 0, 0}}, 0,
                                                 {{L"S401", L"2400"}, {L"ETAT", L"0"}});
    const host::ObjectId higher = builder->PartAt(L"KK-L2", {1000, 0, 0}, {{1000, 0, 0}}, 0,
                                                  {{L"S401", L"2900"}, {L"ETAT", L"0"}});
    // The height 9000 is chosen to stand out. If this part were counted, its rise from 2400 would
    // be 6600 and the sums below would show it.
    const host::ObjectId fixed = builder->PartAt(L"KK-L3", {2000, 0, 0}, {{2000, 0, 0}}, 0,
                                                 {{L"S401", L"9000"}, {L"ETAT", L"2"}});
    EXPECT_EQ(wiring::RiseOfWirePiece(*WirePreview(level, level, true), 2400), L"0.000000");
    EXPECT_EQ(wiring::RiseOfWirePiece(*WirePreview(level, higher, true), 2400), L"500.000000");
    EXPECT_EQ(wiring::RiseOfWirePiece(*WirePreview(higher, fixed, true), 2400), L"500.000000");
    // With both parts left out the text is a plain 0, whereas two parts at the piece's own height
    // give 0.000000. The two cases stay distinguishable in the record.
    EXPECT_EQ(wiring::RiseOfWirePiece(*WirePreview(fixed, fixed, true), 2400), L"0");

    // The flag true asks for a straight piece. The fixed part is dropped from its own end and the
    // other keeps its place, so the pair is not shifted.
    const auto straight = wiring::EquipmentOfWirePiece(*WirePreview(fixed, higher, true), true);
    EXPECT_TRUE(straight.first.IsNull());
    EXPECT_EQ(straight.second, higher);
    const auto bend = wiring::EquipmentOfWirePiece(*WirePreview(fixed, higher, true), false);
    EXPECT_EQ(bend.first, fixed) << "bends keep equipment of fixed height";
}

TEST_F(EquipmentWiringCommitTest, ALineWithoutCorePointsRunsBetweenItsOwnEnds)
{
    // The null ids show that the points do not depend on equipment: the core point records are
    // used when present, and otherwise the ends of the line.
    const auto withCore = wiring::WireCorePoints(*WirePreview({}, {}, true));
    EXPECT_DOUBLE_EQ(withCore.first.x, 0);
    EXPECT_DOUBLE_EQ(withCore.second.x, 1000);
    const auto own = wiring::WireCorePoints(*WirePreview({}, {}, false));
    EXPECT_DOUBLE_EQ(own.first.x, 10);
    EXPECT_DOUBLE_EQ(own.second.x, 990);
}

TEST(EquipmentWireRise, TheRiseSumsBothEquipmentsDistanceFromThePieceHeight)
{
    const double level = 2400;
    const double higher = 2900;
    // A null pointer stands for an end without equipment, which adds nothing to the sum.
    EXPECT_EQ(wiring::WireRiseText(2400, nullptr, nullptr), L"0");
    EXPECT_EQ(wiring::WireRiseText(2400, &level, &level), L"0.000000");
    EXPECT_EQ(wiring::WireRiseText(2400, &level, &higher), L"500.000000");
    EXPECT_EQ(wiring::WireRiseText(2400, nullptr, &higher), L"500.000000");
    // The distances are taken without sign: the piece lies above both parts, and 100 + 600 gives
    // 700.
    EXPECT_EQ(wiring::WireRiseText(3000, &higher, &level), L"700.000000");
}

}  // namespace
}  // namespace tarvo::testing
