// A drawing with the steel unit's members, solids and materials, saved and read back: the file
// is left in the test output, where the run's audit reads it with an independent reader.
#include "AddIn/Steel3D/arc_points.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/material.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

using SteelDrawingFileTest = SteelTest;

// Builds one member, one solid and one material in the test drawing, writes it as DXF and checks
// the copy that is read back, so a value lost in either direction shows up here.
TEST_F(SteelDrawingFileTest, MembersSolidsAndMaterialsComeBackFromTheSavedDrawing)
{
    SteelState& state = Steel3D_State();
    state.supportTemplate = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" /
                                 "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
    // The member call below takes no kind or style name. For type 1 it uses this side setting, so
    // the setting has to be made first, and the style name read back must be the one given here.
    state.side = {L"丸鋼", L"RBφ19"};
    const host::ObjectId member = Steel3D_CreateVerticalMember(1, {0, 0, 0}, 0.5, 0, 2000, nullptr);
    ASSERT_FALSE(member.IsNull());
    // The outline is a 300 by 200 rectangle given by its four corners, without repeating the
    // first. Extruded by 9 it has a volume of 540000, which is checked after reading.
    std::vector<host::Point3d> plate = {{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {0, 200, 0}};
    const host::ObjectId solid = Steel3D_ExtrudeOutline(plate, 2000, 9, 41, nullptr);
    ASSERT_FALSE(solid.IsNull());
    ASSERT_TRUE(Steel3D_CreateMaterial(L"Plate", 0.5, 200, 100, 50));

    const fs::path file = Folder() / "steel.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), file));
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    // A file that reads back but with warnings also fails the test, and the warnings are printed
    // to show what was not understood.
    EXPECT_TRUE(read->warnings.empty())
        << host::ToUtf8(host::dxf::ReadWarningsLine(read->warnings));
    // Object ids belong to the drawing they were made in, so the originals cannot be used on the
    // copy. The handle is saved with each object and leads to its counterpart in the read drawing.
    auto backMember =
        host::OpenForRead<host::AecStructuralMember>(*read->db.IdFromHandle(member.GetHandle()));
    ASSERT_TRUE(backMember);
    EXPECT_EQ(backMember->StyleName(), L"RBφ19");
    ExpectSamePoint(backMember->End(), host::Point3d(0, 0, 2000));
    EXPECT_NEAR(backMember->RollRad(), 0.5, 1e-12);
    // The style must travel inside the saved file, not only its name on the member.
    EXPECT_TRUE(host::FindAecMemberStyle(read->db, L"RBφ19"));
    auto backSolid = host::OpenForRead<host::Solid3d>(*read->db.IdFromHandle(solid.GetHandle()));
    ASSERT_TRUE(backSolid && backSolid->Model());
    EXPECT_NEAR(backSolid->Model()->Volume(), 300.0 * 200.0 * 9.0, 1e-6);
    EXPECT_TRUE(host::FindMaterial(read->db, L"Plate"));
    EXPECT_TRUE(host::FindMaterial(read->db, L"鋼材")) << "the member style's material";
}

}  // namespace
}  // namespace steel3d::test
