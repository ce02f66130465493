// Route-piece notes rebuilt with chosen items switched off, the switches kept.
#include "tarvo/routeedit/edit/route_piece_reannotate.h"

#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

class ReAnnotateTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Piece(int kind)
    {
        kxcomn_test::PartSpec spec{.name = L"RT-" + std::to_wstring(++m_pieces),
                                   .connectMarks = {{0, 0, 0}, {1000, 0, 0}}};
        spec.linkKind = kind;
        spec.attributes = {{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"},
                           {L"S401", L"2500"}, {L"S303", L"SA"}};
        return builder->Place(spec);
    }
    static std::wstring TextsOf(host::ObjectId piece)
    {
        host::ObjectIdList members;
        {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            members = block->EntityIds();
        }
        std::wstring texts;
        for (host::ObjectId id : members)
            if (auto text = host::OpenForRead<host::Text>(id))
                texts += text->TextString() + L"|";
        return texts;
    }

private:
    int m_pieces = 0;
};

TEST_F(ReAnnotateTest, DuctHeightFlagLeavesTheHeightOutForOneCall)
{
    const host::ObjectId plain = Piece(2);
    ReAnnotateRoutePiece(plain);
    const std::wstring full = TextsOf(plain);
    EXPECT_NE(full.find(L"500"), std::wstring::npos) << host::ToUtf8(full);
    EXPECT_NE(full.find(L"2500"), std::wstring::npos) << host::ToUtf8(full);

    const host::ObjectId suppressed = Piece(2);
    const int on = 1;
    ReAnnotateRoutePiece(suppressed, {.ductHeight = &on});
    const std::wstring withoutHeight = TextsOf(suppressed);
    EXPECT_NE(withoutHeight.find(L"500"), std::wstring::npos) << host::ToUtf8(withoutHeight);
    EXPECT_EQ(withoutHeight.find(L"2500"), std::wstring::npos) << host::ToUtf8(withoutHeight);
    EXPECT_TRUE(DuctNote_Settings().HeightNoteOn) << "the switch is what it was";

    DuctNote_Settings().HeightNoteOn = false;
    const int off = 0;
    ReAnnotateRoutePiece(Piece(2), {.ductSize = &on, .ductHeight = &off});
    EXPECT_FALSE(DuctNote_Settings().HeightNoteOn);
    EXPECT_TRUE(DuctNote_Settings().SizeNoteOn);
}

TEST_F(ReAnnotateTest, WiringAndRackPiecesGetNoNote)
{
    for (const int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        const host::ObjectId piece = Piece(kind);
        ReAnnotateRoutePiece(piece);
        EXPECT_EQ(TextsOf(piece), L"");
    }
}

}  // namespace
