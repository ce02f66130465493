// The contact sheet of the route preview: one frame per situation 0 to 26, single-line in the
// first row of frames and double-line in the second, each frame holding copies of the pieces the
// preview shows there (its enabled pieces) with a frame and a label, written as a DXF (audited
// with the run's other drawings) and a PNG to look at.
#include "route_preview_fixture.h"
#include "sheet_picture.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

constexpr double kFrame = 1600.0;  // frame size and pitch in drawing units
constexpr int kColumns = 9;

class RoutePreviewContactSheet : public RoutePreviewTest {
protected:
    host::ObjectId AddSheet()
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"PREVIEW_SHEET"));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }

    // The frame's outline and its label.
    static void AddFrame(host::BlockRecord& sheet, const Point3d& corner, const std::wstring& label)
    {
        const Point3d c[4] = {corner,
                              {corner.x + kFrame, corner.y, 0},
                              {corner.x + kFrame, corner.y + kFrame, 0},
                              {corner.x, corner.y + kFrame, 0}};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(sheet.AppendEntity(std::make_unique<host::Line>(c[i], c[(i + 1) % 4])));
        ASSERT_TRUE(sheet.AppendEntity(std::make_unique<host::Text>(
            Point3d(corner.x + 60, corner.y + kFrame - 160, 0), label, 90.0)));
    }

    // Copies of the preview's enabled pieces into the sheet; the number copied.
    int CopyShownPieces(host::BlockRecord& sheet)
    {
        int copied = 0;
        for (int i = 0; i < drag->Length(); ++i) {
            int enabled = 0;
            host::Entity* piece = drag->At(i, &enabled);
            if (piece == nullptr || enabled == 0)
                continue;
            std::unique_ptr<host::DbObject> copy = piece->Clone();
            auto* entity = host::Cast<host::Entity>(copy.get());
            EXPECT_NE(entity, nullptr);
            if (entity == nullptr)
                continue;
            (void)copy.release();
            EXPECT_TRUE(sheet.AppendEntity(std::unique_ptr<host::Entity>(entity)));
            ++copied;
        }
        return copied;
    }
};

TEST_F(RoutePreviewContactSheet, OneFramePerSituationInSingleAndDoubleLineDrawing)
{
    const host::ObjectId sheet = AddSheet();
    // With the equipment riser chosen the inclines (16, 17) show their pieces too.
    duct::DuctEngine().route.RiserChoice = 1;
    std::map<std::wstring, int> shownPerFrame;
    int copies = 0;
    for (const bool doubleLine : {false, true}) {
        UseDoubleLine(doubleLine);
        for (int situation = 0; situation <= 26; ++situation) {
            const int frame = situation + (doubleLine ? 27 : 0);
            const Point3d corner((frame % kColumns) * kFrame, -(frame / kColumns) * kFrame, 0);
            // The joint in the frame's middle, the arriving leg from the left, the leaving leg
            // up, further legs right and down.
            const Point3d joint(corner.x + 800, corner.y + 700, 0);
            const Point3d back(joint.x - 700, joint.y, 0);
            const Point3d up(joint.x, joint.y + 600, 0);
            const Point3d right(joint.x + 700, joint.y, 0);
            const Point3d down(joint.x, joint.y - 600, 0);
            ASSERT_EQ(Draw(situation, joint, back, up, right, down), 0);
            const std::wstring label =
                L"S" + std::to_wstring(situation) + (doubleLine ? L" double" : L" single");
            auto record = host::OpenForWrite<host::BlockRecord>(sheet);
            ASSERT_TRUE(record);
            ASSERT_NO_FATAL_FAILURE(AddFrame(*record, corner, label));
            const int copied = CopyShownPieces(*record);
            shownPerFrame[label] = copied;
            copies += copied;
            // Situation 24 shows nothing; every other frame shows a piece.
            if (situation == 24)
                EXPECT_EQ(copied, 0) << Utf8(label);
            else
                EXPECT_GT(copied, 0) << Utf8(label);
        }
    }
    drag->RemoveAll(1);  // the copies keep their definitions
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(), sheet)));
    }

    const std::filesystem::path dxf = Root() / "route_preview_contact_sheet.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), dxf));
    const std::filesystem::path png = Root() / "route_preview_contact_sheet.png";
    ASSERT_NO_FATAL_FAILURE(RenderSheetPicture(Db(), png, 1800, 1200));

    // The file reads back with the sheet holding every frame, label and piece copy, and every
    // copied reference finds its definition.
    auto read = host::dxf::Read(dxf);
    ASSERT_TRUE(read);
    host::Database& back = read->db;
    auto table = host::OpenForRead<host::BlockTable>(back.BlockTableId());
    auto sheetBack = table->GetId(L"PREVIEW_SHEET");
    ASSERT_TRUE(sheetBack);
    const auto members = host::OpenForRead<host::BlockRecord>(*sheetBack)->EntityIds();
    EXPECT_EQ(members.size(), static_cast<std::size_t>(54 * 5 + copies));
    int references = 0;
    for (const host::ObjectId member : members) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (auto* reference = host::Cast<host::BlockReference>(entity.get())) {
            EXPECT_TRUE(host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()));
            ++references;
        }
    }
    EXPECT_GT(references, 54);

    auto picture = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1800);
    EXPECT_EQ(picture->Height(), 1200);
    int inked = 0;
    for (const host::Rgba& pixel : picture->Pixels())
        inked += pixel.r < 128 || pixel.g < 128 || pixel.b < 128;
    EXPECT_GT(inked, 5000);
}

}  // namespace
}  // namespace tarvo::testing
