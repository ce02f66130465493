// Line symbols beside the real Tarvo.arx: a polyline turned into a block of its own at its first
// vertex with the line-symbol records, the command over two selections, and a frozen or locked
// symbol layer that keeps its state.
#include "AddIn/KXPid/app/line_symbol_command.h"
#include "AddIn/KXPid/symbols/pid_layers.h"
#include "AddIn/KXPid/tests/pid_drawing.h"
#include "AddIn/KXPid/tests/pid_fixture.h"

#include "host/base/numbers.h"
#include "host/db/layer_record.h"

namespace {

using kxpid_test::AddPolyline;

// Each test starts with the P&ID tool already run, because making a symbol and attaching its
// records draw on what that run sets up. A test of the state before it has to unload the tool
// itself.
class LineSymbol : public kxpid_test::PidFixture {
protected:
    void SetUp() override
    {
        PidFixture::SetUp();
        (void)RunPid({host::kIdYes});
    }
    // A record that cannot be read fails the test here but still returns the list, so the caller's
    // comparison runs as well.
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        host::StringList list;
        EXPECT_EQ(ApiComn_extractAttributesArrayID(id, app, &list, true), 0);
        return list;
    }
    // Opening an entity as a block reference gives nothing for other types, so polylines in model
    // space are passed over.
    static std::vector<host::ObjectId> References()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                found.push_back(id);
        return found;
    }
    // Picks by handle, so the selection does not depend on where the polyline lies.
    static host::PickByHandle Pick(host::ObjectId id)
    {
        return host::PickByHandle{{id.GetHandle().ToText()}};
    }
};

TEST_F(LineSymbol, APolylineBecomesABlockOfItsOwnAtItsFirstVertex)
{
    // The first vertex is away from the origin on purpose. It becomes the insertion point, and the
    // block's vertices are measured from it.
    const host::ObjectId polyline = AddPolyline(L"_kx_l", {{10, 20}, {60, 20}, {60, 45}}, false);
    const host::ObjectId symbol = kxpid::MakeLineSymbol(polyline);
    ASSERT_FALSE(symbol.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(symbol);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo(host::Point3d{10, 20, 0}));
    EXPECT_EQ(reference->Layer(), L"_kx_s");
    EXPECT_EQ(reference->ColorIndex(), 256);
    // Searching from position 0 only tests the beginning of the name; what follows the prefix is
    // left open.
    EXPECT_EQ(reference->BlockName().rfind(L"PIDSYM_SW-", 0), 0u);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_EQ(block->EntityIds().size(), 1u);
    auto copy = host::OpenForRead<host::Polyline>(block->EntityIds()[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Layer(), L"0");
    EXPECT_TRUE(copy->PointAt(0)->IsEqualTo(host::Point3d{0, 0, 0}))
        << "the first vertex is the origin";
    // The third vertex (60, 45) less the first (10, 20) gives (50, 25), so reference and block
    // together put the outline back where it was drawn.
    EXPECT_TRUE(copy->PointAt(2)->IsEqualTo(host::Point3d{50, 25, 0}));
    EXPECT_EQ(kxpid::MakeLineSymbol(AddPolyline(L"_kx_l", {}, false)), host::ObjectId{})
        << "a polyline without a vertex";
}

TEST_F(LineSymbol, TheCommandConvertsEachSelectionAndSaysSoOncePerSelection)
{
    const host::ObjectId a = AddPolyline(L"_kx_l", {{0, 0}, {10, 0}}, false);
    const host::ObjectId b = AddPolyline(L"_kx_l", {{0, 10}, {10, 10}}, true);
    const host::ObjectId c = AddPolyline(L"_kx_l", {{0, 20}, {10, 20}}, false);
    // Enter after a and b closes the first selection and Enter after c the second. The last Enter
    // meets an empty selection, which ends the command.
    for (host::InputEvent event : std::vector<host::InputEvent>{
             Pick(a), Pick(b), host::EnterKey{}, Pick(c), host::EnterKey{}, host::EnterKey{}})
        host::InputQueue::Get().Push(std::move(event));
    // Cleared so that only the command's own output is counted, not what SetUp printed.
    host::Transcript::Get().Clear();
    kxpid::PidInLSym_Command();
    const std::wstring printed = host::Transcript::Get().Text();
    std::size_t said = 0;
    // Counts the message through the whole transcript. Three polylines in two selections must give
    // 2, not 3.
    for (std::size_t at = printed.find(L"機器属性を設定しました"); at != std::wstring::npos;
         at = printed.find(L"機器属性を設定しました", at + 1))
        ++said;
    EXPECT_EQ(said, 2u) << host::ToUtf8(printed);
    const auto symbols = References();
    ASSERT_EQ(symbols.size(), 3u);
    for (const host::ObjectId id : symbols) {
        // The text is written out instead of using kLineSymbolLink, so a change to that constant
        // is noticed here.
        EXPECT_EQ(Record(id, kxcomn::kLinkApp), host::StringList{L"0|1||01|\\SW\\|0|"});
        EXPECT_EQ(kxcomn::AttributeValueInRecord(Record(id, kxcomn::kAttributeApp), L"S001"),
                  L"P-101");
    }
    for (const host::ObjectId id : {a, b, c})
        EXPECT_FALSE(host::OpenForRead<host::Entity>(id)) << "the picked polyline is erased";
    // An empty queue shows that the command took each pick and each Enter.
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(LineSymbol, AFrozenOrLockedSymbolLayerReceivesTheSymbolAndKeepsItsState)
{
    struct Case {
        bool frozen;
        bool locked;
    };
    // Both states apart and then together, since a layer that is opened for writing must get back
    // exactly the flags it had.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.frozen) + std::to_string(c.locked));
        // The layer must exist before its state can be set, so its id is asked for first.
        ASSERT_FALSE(kxpid::PidGetLayerId(L"_kx_s").IsNull());
        ASSERT_EQ(kxpid::PidSetLayerState(L"_kx_s", c.frozen, c.locked), 0);
        const host::ObjectId polyline = AddPolyline(L"_kx_l", {{0, 0}, {5, 5}}, false);
        const host::ObjectId symbol = kxpid::MakeLineSymbol(polyline);
        ASSERT_FALSE(symbol.IsNull());
        // Attaching the records writes to the symbol a second time while the layer is frozen or
        // locked. The states are read only after this, so they cover both writes.
        EXPECT_EQ(Dialog().AttachLineSymbolRecords(symbol), 0);
        EXPECT_EQ(Record(symbol, kxcomn::kLinkApp).size(), 1u);
        const kxpid::LayerStates states = kxpid::PidReadLayerStates(kxpid::PidGetLayerId(L"_kx_s"));
        EXPECT_EQ(states.frozen, c.frozen);
        EXPECT_EQ(states.locked, c.locked);
    }
}

TEST_F(LineSymbol, BeforeKxPidTheCommandChangesNothing)
{
    // Undoes the run made in SetUp. The polyline is drawn and its pick queued afterwards, so the
    // command has something it could convert.
    kxpid::UnloadPid();
    const host::ObjectId polyline = AddPolyline(L"_kx_l", {{0, 0}, {5, 5}}, false);
    host::InputQueue::Get().Push(Pick(polyline));
    kxpid::PidInLSym_Command();
    EXPECT_TRUE(host::OpenForRead<host::Polyline>(polyline));
    EXPECT_TRUE(References().empty());
    // The pick may still be waiting, and the queue is shared, so it is emptied before the next
    // test.
    host::InputQueue::Get().Clear();
}

}  // namespace
