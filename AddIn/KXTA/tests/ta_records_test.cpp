// The shared records: their starting values and that a copy is independent of its source.
#include "AddIn/KXTA/records/ta_records.h"

#include <gtest/gtest.h>

namespace {

TEST(KxtaRecords, StartValuesAndIndependentCopies)
{
    kxta::RoutePieceInfo piece;
    EXPECT_EQ(piece.shapeKind, 0);
    EXPECT_EQ(piece.hitFlag, 0);
    EXPECT_TRUE(piece.linkedIds.empty());
    piece.usageSymbol = L"P";
    piece.linkedIds.push_back(host::ObjectId{});
    kxta::RoutePieceInfo copy = piece;
    copy.usageSymbol = L"M";
    copy.linkedIds.clear();
    EXPECT_EQ(piece.usageSymbol, L"P");
    EXPECT_EQ(piece.linkedIds.size(), 1u);

    const kxta::BeamInfo beam;
    EXPECT_EQ(beam.material, 1);  // beams that do not give it count as reinforced concrete
    EXPECT_EQ(beam.aec, 0);
    EXPECT_EQ(beam.sourceDatabase, nullptr);
    EXPECT_TRUE(beam.sourceName.empty());

    const kxta::KXTagParam tag;
    EXPECT_EQ(tag.writeElevation, 0);
    EXPECT_EQ(tag.textHeight, 0.0);
    const kxta::SleeveRecord sleeve;
    EXPECT_EQ(sleeve.sleeveType, 0);
}

}  // namespace
