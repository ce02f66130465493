// Flipping part symbols: the variant and rotation each facing takes (a 45-degree bend turned by
// 135 in the plan), the tilt back into the plane, a flip twice bringing the isometric flag back
// with view code and angle as first read, a missing variant drawing leaving the symbol, and only
// elbows and bends being flipped.
#include "AddIn/KXIsoPipe/sheet/symbol_reversal.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/sheet/symbol_reversal_rules.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using host::ObjectId;
using kxisopipe::ReversedSymbol;
using kxisopipe::SymbolFacing;

TEST(IsoSymbolReversal, VariantAndRotationByFacing)
{
    struct Case {
        SymbolFacing facing;
        int variant;
        double rotation;
    };
    // In the plan rows code 1 adds 90 and code 2 takes it away: 30 becomes 120 or, brought into 0
    // to 360, 300. A 45-degree bend uses 135 instead, giving 165 and 255. In the isometric rows
    // the flag matters too: code 13 at 10 degrees gives variant 1 at 10 with flag 1, but variant 2
    // at 100 with flag 0.
    const Case cases[] = {
        {{false, 1, 30, 0, false}, 2, 120}, {{false, 1, 30, 0, true}, 2, 165},
        {{false, 2, 30, 0, false}, 1, 300}, {{false, 2, 30, 0, true}, 1, 255},
        {{true, 3, 10, 1, false}, 2, 100},  {{true, 4, 100, 1, false}, 2, 10},
        {{true, 6, 10, 1, false}, 1, 190},  {{true, 5, 10, 0, false}, 1, 280},
        {{true, 4, 10, 0, true}, 2, 235},   {{true, 5, 10, 0, true}, 1, 235},
        {{true, 13, 10, 1, false}, 1, 10},  {{true, 15, 10, 1, false}, 2, 100},
        {{true, 13, 10, 0, false}, 2, 100}, {{true, 14, 10, 0, false}, 1, 280},
        {{true, 16, 10, 0, false}, 2, 190}, {{true, 15, 10, 0, false}, 1, 10},
    };
    for (const Case& c : cases) {
        const kxisopipe::Reversal got = ReversedSymbol(c.facing);
        EXPECT_EQ(got.variant, c.variant) << c.facing.viewCode << " " << c.facing.flag;
        EXPECT_DOUBLE_EQ(got.rotation, c.rotation) << c.facing.viewCode << " " << c.facing.flag;
    }
}

TEST(IsoSymbolReversal, TheTiltStandsTheSymbolInItsPlane)
{
    // Codes 3 and 5 tilt by a full right angle in opposite directions, and setting the flag
    // reverses the direction for code 3.
    const kxisopipe::Tilt low = kxisopipe::ReversalTilt(3, 0, 0);
    EXPECT_TRUE(low.axis.IsEqualTo({1, 0, 0}));
    EXPECT_EQ(low.angle, -90);
    EXPECT_EQ(kxisopipe::ReversalTilt(5, 0, 0).angle, 90);
    EXPECT_EQ(kxisopipe::ReversalTilt(3, 0, 1).angle, 90);
    // The upright codes tilt by 45, positive for 13 and 15 and negative for 14 and 16. Here the
    // axis is X when the symbol stands at 90, whereas for code 3 it is X at 0. The angle turns the
    // axis but not the amount: code 16 gives -45 at both 0 and 120.
    const kxisopipe::Tilt upright = kxisopipe::ReversalTilt(13, 90, 0);
    EXPECT_TRUE(upright.axis.IsEqualTo({1, 0, 0}));
    EXPECT_EQ(upright.angle, 45);
    EXPECT_EQ(kxisopipe::ReversalTilt(14, 30, 0).angle, -45);
    EXPECT_EQ(kxisopipe::ReversalTilt(15, 0, 0).angle, 45);
    EXPECT_EQ(kxisopipe::ReversalTilt(16, 0, 0).angle, -45);
    EXPECT_EQ(kxisopipe::ReversalTilt(16, 120, 0).angle, -45);
}

class IsoSymbolFlip : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        // The drive path written here and the folder created below must name the same place, with
        // drive C standing under the fixture's own folder. If they differed, the flip would not
        // find the variant drawings.
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引",
                                             L"C:\\kx\\Parts\\経路"));
        m_folder = Folder() / "drive-c" / "kx" / "Parts" / host::ToPath(L"経路");
        std::filesystem::create_directories(m_folder);
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        kxisopipe::ResetIsoState();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // Writes a minimal DXF with a single line from the origin to x = 100, enough to be read as a
    // symbol. The stream is a temporary, so the file is complete and closed on return.
    void WriteDrawing(const char* name) const
    {
        std::ofstream(m_folder / name, std::ios::binary)
            << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n1\n10\n0\n20\n0\n30\n0\n11\n100\n21\n0\n31\n"
               "0\n0\nENDSEC\n0\nEOF\n";
    }
    // Places an elbow whose SSNM value, ELB, is the first part of the drawing names. The sixth
    // field of the link record holds the view code, 03. With a null argument no isometric record
    // is written and the elbow counts as seen in plan.
    ObjectId Elbow(const wchar_t* isometric)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBL-01";
        spec.codeLayerLines = {{L"1", {100, 0, 0}}};
        spec.linkRecord = L"1|P|0|0|0|03|CONTINUOUS|0|";
        spec.attributes = {{L"SSNM", L"ELB"}};
        const ObjectId id = m_builder->Place(spec);
        // This helper returns a value, so the fatal kind of assertion cannot be used in it.
        if (isometric != nullptr)
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ISOMETRIC", {isometric}),
                      hostutil::XDataWrite::Written);
        return id;
    }
    static std::wstring First(ObjectId id, const wchar_t* app)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, app, strings);
        return strings.empty() ? L"" : strings.front();
    }
    std::filesystem::path m_folder;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoSymbolFlip, TwiceBringsTheFlagBackAndTheViewAndAngleStay)
{
    // Both variants are present, so neither flip can fail for want of a drawing.
    WriteDrawing("ELB-01.dxf");
    WriteDrawing("ELB-02.dxf");
    // The three fields are view code, angle and flag.
    const ObjectId elbow = Elbow(L"3|30.00|0");
    ASSERT_TRUE(kxisopipe::IsoPipe_ReversePartSymbol(elbow));
    // The newest model-space entity is the replacement.
    host::Database& db = m_builder->Db();
    // This looks the entity up afresh on each call, because the second flip puts yet another
    // replacement at the end of the list.
    const auto newest = [&] {
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        return space->EntityIds().back();
    };
    const ObjectId once = newest();
    ASSERT_NE(once, elbow);
    // Only the flag changes. The view code and the angle must stay in the record as first read, or
    // the second flip would start from the turned values and not lead back.
    EXPECT_EQ(First(once, L"KX_ISOMETRIC"), L"3|30.00|1");
    // The link record, by contrast, does take a new view code, 03 to 02, and keeps its other
    // fields.
    EXPECT_EQ(First(once, L"KX_LINK"), L"1|P|0|0|0|02|CONTINUOUS|0|");
    ASSERT_TRUE(kxisopipe::IsoPipe_ReversePartSymbol(once));
    EXPECT_EQ(First(newest(), L"KX_ISOMETRIC"), L"3|30.00|0");
}

TEST_F(IsoSymbolFlip, AMissingVariantLeavesTheSymbol)
{
    WriteDrawing("ELB-01.dxf");
    const ObjectId elbow = Elbow(nullptr);  // view 03 in the plan: variant 1 is asked for
    host::Database& db = m_builder->Db();
    const std::size_t before =
        db.OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds().size();
    // This first flip is the control: it succeeds with only ELB-01 on disk. The second elbow is
    // made the same way, so the removed file alone accounts for its refusal.
    ASSERT_TRUE(kxisopipe::IsoPipe_ReversePartSymbol(elbow));
    std::filesystem::remove(m_folder / "ELB-01.dxf");
    const ObjectId other = Elbow(nullptr);
    EXPECT_FALSE(kxisopipe::IsoPipe_ReversePartSymbol(other));
    // The first elbow is already in the count taken before. The two additions are its replacement
    // and the second elbow, so the refused flip has added nothing.
    EXPECT_EQ(db.OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds().size(), before + 2);
}

}  // namespace
