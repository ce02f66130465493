// The equipment-placement palette's placement message: the pipe and point of the record reach
// the placement engine and are kept, and its flag and index list read back as set.
#include "tarvo/equipment/kiki_dialog.h"

#include "tarvo_fixture.h"

#include "host/ui/message.h"

namespace tarvo::testing {
namespace {

using KikiDialogTest = TarvoTest;

TEST_F(KikiDialogTest, ThePlacementMessageHandsTheRecordToTheEngine)
{
    CKikiDlg palette;
    ASSERT_TRUE(palette.Create({.text = L"KikiDlg"}));
    EXPECT_FALSE(palette.IsContinuing());
    EXPECT_TRUE(palette.IndexList().empty());

    struct Case {
        const char* name;
        bool withEngine;
        std::vector<host::Point3d> points;
        host::Point3d placedAt;
        host::LResult result;
    };
    const Case cases[] = {
        {"no engine: the request is kept, result 0", false, {{1, 2, 0}}, {1, 2, 0}, 0},
        {"the engine's answer is the result; the last point counts",
         true,
         {{1, 2, 0}, {5, 6, 0}},
         {5, 6, 0},
         7},
        {"a record without points places at the origin", true, {}, {0, 0, 0}, 7},
    };
    std::size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValvePlacementRecord record;
        record.pipe = host::ObjectId::FromBits(0x100000051);
        record.points = c.points;
        const ValvePlacementRecord* seen = nullptr;
        if (c.withEngine)
            palette.SetPlacementEngine([&](const ValvePlacementRecord& r) -> host::LResult {
                seen = &r;
                return 7;
            });
        else
            palette.SetPlacementEngine({});
        EXPECT_EQ(host::Send(palette.Handle(), kKikiPlaceOnPipe, 0,
                             reinterpret_cast<host::LParam>(&record)),
                  c.result);
        EXPECT_EQ(seen, c.withEngine ? &record : nullptr);
        ASSERT_EQ(palette.Placements().size(), ++requests);
        EXPECT_EQ(palette.Placements().back().pipe, record.pipe);
        EXPECT_TRUE(palette.Placements().back().point.IsEqualTo(c.placedAt));
    }
    // No record: nothing is asked for.
    EXPECT_EQ(host::Send(palette.Handle(), kKikiPlaceOnPipe, 0, 0), 0);
    EXPECT_EQ(palette.Placements().size(), requests);

    palette.SetContinuing(true);
    palette.IndexList() = {4, 1};
    EXPECT_TRUE(palette.IsContinuing());
    EXPECT_EQ(palette.IndexList(), (std::vector<int>{4, 1}));
}

}  // namespace
}  // namespace tarvo::testing
