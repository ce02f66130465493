// KX_AIN_KIKINO_SETSYMBOL beside the real Tarvo.arx: the number symbol dragged to a point with its
// texts laid out by the shape row, at the drawing scale, on "_KX_KIKINO", KX_AIN_KIKINO_SETATT
// queued after it; Esc leaves nothing, and without a shape nothing is drawn.
#include "AddIn/KxAinKikiNo/symbols/symbol_placement.h"

#include "AddIn/KxAinKikiNo/tests/kikino_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

namespace {

namespace ids = kikino::palette_ids;

// What one placement left in the drawing. The texts are those inside the reference's block, in the
// block's own order.
struct Placed {
    host::ObjectId reference;
    std::vector<host::ObjectId> texts;
};

// Adds to the shared fixture the means to place a symbol and to look at the drawing afterwards:
// model space, block names and the strings queued for the command line.
class SymbolPlacement : public kikino_test::KikiNoFixture {
protected:
    // Hands out ids and not open entities; callers open each one as the type they expect and skip
    // those that do not match.
    static std::vector<host::ObjectId> ModelSpace()
    {
        host::Database& db = *host::WorkingDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        return space->EntityIds();
    }
    // The drawing's block names but the arrow blocks the drag's read-out makes ("_DatumBlank").
    static std::vector<std::wstring> Blocks()
    {
        // Read from the working database at each call, so a test can compare the names from before
        // and after a command.
        host::Database& db = *host::WorkingDatabase();
        std::vector<std::wstring> names;
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockTable>(db.BlockTableId())->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id);
                !block->Name().starts_with(L"_"))
                names.push_back(block->Name());
        return names;
    }
    // Places one symbol of the shape at (100, 50) and returns the reference and its texts.
    Placed Place(int shape)
    {
        // The shape is chosen by its position in the list, counted from 0: 0 is 丸 and 1 is 角.
        Act(ids::kShape, host::UiVerb::Select, shape);
        // The point has to be queued before the command starts, because the command takes its
        // input from the queue and has finished when the call returns.
        host::InputQueue::Get().Push(host::TypedText{L"100,50"});
        kikino::SetSymbolCommand();
        Placed placed;
        // Meant for a drawing with one symbol: with several, the last reference would win while
        // the texts of all of them piled up. If nothing was placed, the reference stays null.
        for (const host::ObjectId id : ModelSpace())
            if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                placed.reference = id;
                // The texts belong to the block definition, so their positions and heights are in
                // block units, before the reference's scale and position apply.
                auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                for (const host::ObjectId part : block->EntityIds())
                    if (host::OpenForRead<host::Text>(part))
                        placed.texts.push_back(part);
            }
        return placed;
    }
    static std::wstring Pending()
    {
        // The queued strings are joined, so a test can search for a command without knowing which
        // entry holds it.
        std::wstring text;
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            text += pending.text;
        return text;
    }
};

TEST_F(SymbolPlacement, OneLineSymbolAtTheDrawingScaleOnItsLayer)
{
    // The scale must be set before the placement, which takes it into the reference: 50 in x and
    // y, while z stays 1.
    KxComn_SetScale(50.0);
    Act(ids::kSymbol, host::UiVerb::Set, std::wstring(L"A"));
    Act(ids::kNumber, host::UiVerb::Set, std::wstring(L"1"));
    const Placed placed = Place(1);  // 角: layout 1, height 2.5, empty width factor
    // Stops here if nothing was placed, before the null id is opened below.
    ASSERT_FALSE(placed.reference.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(placed.reference);
    EXPECT_DOUBLE_EQ(reference->Position().x, 100.0);
    EXPECT_DOUBLE_EQ(reference->Position().y, 50.0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 50.0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sy, 50.0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sz, 1.0);
    EXPECT_EQ(reference->Layer(), kikino::kSymbolLayer);
    ASSERT_EQ(placed.texts.size(), 1u);
    auto text = host::OpenForRead<host::Text>(placed.texts[0]);
    EXPECT_EQ(text->TextString(), L"A-1");
    // The text is not enlarged itself. The reference does that: 2.5 in the block at scale 50 shows
    // as 125 drawing units.
    EXPECT_DOUBLE_EQ(text->Height(), 2.5) << "the table's size inside the scaled block";
    EXPECT_DOUBLE_EQ(text->WidthFactor(), 1.0);
    EXPECT_EQ(text->Layer(), kikino::kSymbolLayer);
    // The shape's own outline went to the symbol's layer with the block.
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    // Goes over all the block's entities, the number text as well as the outline, so none may keep
    // a layer or colour of its own.
    for (const host::ObjectId id : block->EntityIds()) {
        auto part = host::OpenForRead<host::Entity>(id);
        EXPECT_EQ(part->Layer(), kikino::kSymbolLayer);
        EXPECT_EQ(part->ColorIndex(), 256);
    }
    // The follow-up command is only queued when the placement returns, so its effect cannot be
    // checked here, just its name among the pending strings.
    EXPECT_NE(Pending().find(L"KX_AIN_KIKINO_SETATT"), std::wstring::npos)
        << host::ToUtf8(Pending());
    // The flag has to be down again after a finished placement; the Esc test checks the same for a
    // cancelled one.
    EXPECT_FALSE(kikino::KikiNoState::Get().busy);
}

TEST_F(SymbolPlacement, TwoLinesStandAboveAndHangBelowThePoint)
{
    Act(ids::kSymbol, host::UiVerb::Set, std::wstring(L"PAC"));
    Act(ids::kNumber, host::UiVerb::Set, std::wstring(L"3"));
    const Placed placed = Place(0);  // 丸: layout 2, empty offsets
    // The order matters below: the symbol's text is made first and the number's second.
    ASSERT_EQ(placed.texts.size(), 2u);
    auto upper = host::OpenForRead<host::Text>(placed.texts[0]);
    auto lower = host::OpenForRead<host::Text>(placed.texts[1]);
    EXPECT_EQ(upper->TextString(), L"PAC");
    // The row's offsets are empty, so the default of 0.1 applies to both lines, upwards here and
    // negated for the lower one.
    EXPECT_NEAR(upper->AlignmentPoint().y, 0.1, 1e-9);
    EXPECT_EQ(lower->TextString(), L"3");
    EXPECT_NEAR(lower->AlignmentPoint().y, -0.1, 1e-9);
}

TEST_F(SymbolPlacement, EscLeavesNothingAndThePaletteClosesAfterIt)
{
    (void)Palette();
    // Taken once the palette is up, so that the comparison after the command covers the command's
    // own blocks only.
    const std::vector<std::wstring> before = Blocks();
    // Takes the place of the point in the queue, so the drag ends without a position.
    host::InputQueue::Get().Push(host::EscapeKey{});
    kikino::SetSymbolCommand();
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_EQ(Blocks(), before) << "the symbol's block went with its reference";
    EXPECT_FALSE(kikino::KikiNoState::Get().busy);
    // The cancelled command must not keep the palette alive: dismissing it now leaves no palette
    // to be found.
    Palette().OnDismiss();
    EXPECT_EQ(kikino::KikiNoPalette(), nullptr);
}

TEST_F(SymbolPlacement, NoShapeDrawsNothing)
{
    (void)host::Send(Palette().Item(ids::kShape), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(-1));
    // Clears what was printed so far, so the message found below can only come from this command.
    host::Transcript::Get().Clear();
    kikino::SetSymbolCommand();
    EXPECT_NE(Printed().find("図形を作成できません"), std::string::npos) << Printed();
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
