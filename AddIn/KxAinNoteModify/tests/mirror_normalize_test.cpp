// A mirrored equipment reference rebuilt: positive scale factors, no rotation, the same look
// (extents compared) and texts reading left to right.
#include "AddIn/KxAinNoteModify/picking/mirror_normalize.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kxnotemodify {
namespace {

// The cases place an equipment block, give its reference a mirroring scale and a rotation, run
// NormalizeMirroredEquipment and compare the extents before and after. The scale and rotation here
// are what the reference starts with; restored holds the factors expected afterwards, the same
// sizes without the sign. The rotation is expected to be 0 in every row, so the turn has to end up
// in the block's contents.
struct MirrorCase {
    const char* name;
    host::Scale3d scale;
    double rotationDeg;
    host::Scale3d restored;
};

// Dereferences the extents without a check, so the reference must open and have something to
// measure.
host::Extents3d ExtentsOf(host::ObjectId reference)
{
    return *host::OpenForRead<host::BlockReference>(reference)->GeomExtents();
}

TEST(MirrorNormalize, AMirroredReferenceKeepsItsLookWithPositiveFactors)
{
    const MirrorCase cases[] = {
        {"(-1,1,1) at 30", {-1, 1, 1}, 30, {1, 1, 1}},
        {"(-2,1,1) at 0", {-2, 1, 1}, 0, {2, 1, 1}},
        {"(-2,2,1) at 45", {-2, 2, 1}, 45, {2, 2, 1}},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        kxcomn_test::RouteDrawingBuilder drawing;
        kxcomn_test::PartSpec spec;
        spec.name = L"EQ-1";
        spec.at = {100, 50, 0};
        spec.hiddenOutline = {{0, 0}, {20, 0}, {20, 8}, {0, 8}};
        spec.texts = {{L"0", {2, 1, 0}, L"AB"}};
        const host::ObjectId equipment = drawing.Place(spec);
        {
            // The inner scope closes the reference again before its extents are read and the
            // routine opens it.
            auto reference = host::OpenForWrite<host::BlockReference>(equipment);
            ASSERT_EQ(reference->SetScaleFactors(c.scale), host::Status::Ok);
            ASSERT_EQ(reference->SetRotationRad(c.rotationDeg * std::numbers::pi / 180),
                      host::Status::Ok);
        }
        // For (-2,1,1) at 0 the 20 by 8 outline inserted at (100,50) covers x 60 to 100 and y 50
        // to 58, and must still do so afterwards.
        const host::Extents3d before = ExtentsOf(equipment);
        ASSERT_EQ(NormalizeMirroredEquipment(equipment), MirrorNormalizing::Rebuilt);
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        EXPECT_NEAR(reference->ScaleFactors().sx, c.restored.sx, 1e-12);
        EXPECT_NEAR(reference->ScaleFactors().sy, c.restored.sy, 1e-12);
        EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
        // Read after the call, so the text check below looks at whichever definition the reference
        // now uses.
        const host::ObjectId definition = reference->BlockRecordId();
        reference.Close();
        // The outline fixes the extents; the text is small beside it.
        const host::Extents3d after = ExtentsOf(equipment);
        EXPECT_NEAR(after.Min().x, before.Min().x, 0.5);
        EXPECT_NEAR(after.Min().y, before.Min().y, 0.5);
        EXPECT_NEAR(after.Max().x, before.Max().x, 0.5);
        EXPECT_NEAR(after.Max().y, before.Max().y, 0.5);
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(definition)->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id)) {
                EXPECT_FALSE(text->IsMirroredInX()) << "reads left to right";
                EXPECT_EQ(text->TextString(), L"AB");
            }
    }
}

TEST(MirrorNormalize, AnUnmirroredReferenceIsLeftAlone)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    kxcomn_test::PartSpec spec;
    spec.name = L"EQ-1";
    spec.texts = {{L"0", {2, 1, 0}, L"A"}};
    const host::ObjectId equipment = drawing.Place(spec);
    EXPECT_EQ(NormalizeMirroredEquipment(equipment), MirrorNormalizing::Unmirrored);
    // A null id gets its own result, distinct from a reference that opens but needs no change.
    EXPECT_EQ(NormalizeMirroredEquipment(host::ObjectId{}), MirrorNormalizing::NotOpened);
}

}  // namespace
}  // namespace kxnotemodify
