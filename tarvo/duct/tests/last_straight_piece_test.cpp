// The last straight piece of a route the engines remember: found from the last id backwards,
// passing over parts that are no straight pieces and ids that cannot be opened.
#include "tarvo/duct/core/last_straight_piece.h"

#include "tarvo/duct/state/duct_engine_state.h"
#include "attr_record_fixture.h"

#include "host/db/open.h"
#include "host/db/entity.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::testing {
namespace {

using duct::DuctEngine;

class LastStraightPieceTest : public AttrRecordTest {
protected:
    host::ObjectId Piece(const std::wstring& name, const std::wstring& diameter)
    {
        return Part(name, {L"1|" + name + L"|1.00|", L"S120|" + diameter + L"|6|1|11|1|",
                           L"S121|400|6|1|12|1|", L"S122|300|6|1|13|1|"});
    }
    static void Erase(host::ObjectId id)
    {
        ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
    }
};

TEST_F(LastStraightPieceTest, TheLastStraightPieceThatOpensIsRemembered)
{
    const host::ObjectId first = Piece(L"RT-001", L"200");
    const host::ObjectId second = Piece(L"RT-002", L"250");
    const host::ObjectId erased = Piece(L"RT-003", L"350");
    const host::ObjectId elbow = Part(L"RBE-001", {L"1|RBE-001|1.00|", L"S120|450|6|1|11|1|"});
    Erase(erased);

    DuctCore_RememberLastStraightPiece({first, second, erased, elbow});
    const duct::LastStraightPiece& last = DuctEngine().lastStraightPiece;
    EXPECT_EQ(last.id, second);
    EXPECT_EQ(last.attrRows, Record(second));
    EXPECT_EQ(last.sizeTexts, (std::array<std::wstring, 3>{L"250", L"400", L"300"}));

    // With no straight piece among the ids the remembered one stays.
    DuctCore_RememberLastStraightPiece({elbow, erased});
    DuctCore_RememberLastStraightPiece({});
    EXPECT_EQ(DuctEngine().lastStraightPiece.id, second);

    DuctCore_RememberLastStraightPiece({second, first});
    EXPECT_EQ(DuctEngine().lastStraightPiece.id, first);
    EXPECT_EQ(DuctEngine().lastStraightPiece.sizeTexts[0], L"200");
}

TEST_F(LastStraightPieceTest, APieceWithoutARecordIsRememberedWithEmptyTexts)
{
    const host::ObjectId bare = Part(L"RT-009", {});
    DuctCore_RememberLastStraightPiece({bare});
    EXPECT_EQ(DuctEngine().lastStraightPiece.id, bare);
    EXPECT_TRUE(DuctEngine().lastStraightPiece.attrRows.empty());
    EXPECT_EQ(DuctEngine().lastStraightPiece.sizeTexts[2], L"");
}

}  // namespace
}  // namespace tarvo::testing
