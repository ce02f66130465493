// The symbol inventory of a duct drag's preview: counting shown and hidden symbol blocks by
// their name prefixes, and keeping the counts up to date piece by piece during the commit.
#include "tarvo/duct/preview/preview_symbol_inventory.h"

#include "tarvo/app/tests/new_drawing_fixture.h"

#include "hostutil/drag/drag.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using tarvo::duct::PreviewSymbolInventory;

struct Piece {
    const wchar_t* blockName;  // null: a plain line
    bool shown;
};

class PreviewSymbolInventoryTest : public NewDrawingTest {
protected:
    // The drag's preview of references to blocks of those names (made once each).
    PreviewSymbolInventory Count(const std::vector<Piece>& pieces)
    {
        CDrag drag;
        for (const Piece& piece : pieces) {
            host::Entity* entity = nullptr;
            if (piece.blockName == nullptr)
                entity = new host::Line(host::Point3d(), host::Point3d(1, 0, 0));
            else
                entity = new host::BlockReference(host::Point3d(), Block(piece.blockName));
            EXPECT_EQ(drag.Append(entity, L"X", piece.shown ? 1 : 0), 1);
        }
        PreviewSymbolInventory inventory;
        inventory.riserCount = 99;  // counting starts from 0 whatever the caller held
        DuctCore_CountPreviewSymbols(drag, inventory);
        return inventory;
    }

    host::ObjectId Block(const std::wstring& name)
    {
        if (auto found = m_blocks.find(name); found != m_blocks.end())
            return found->second;
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        return m_blocks[name] = added ? *added : host::ObjectId();
    }

    std::map<std::wstring, host::ObjectId> m_blocks;
};

TEST_F(PreviewSymbolInventoryTest, CountsEachKindOfSymbol)
{
    const PreviewSymbolInventory inv = Count({
        {L"RT-1", true},     {L"RBHPRR-2", true}, {L"RBV-3", true},    {L"RBSTR-4", true},
        {L"rbsth-5", true},  {L"RBSTN-6", true},  {L"RBSTU-7", false}, {L"RBTD-8", false},
        {L"RBTH-9", true},   {L"RB45L-10", true}, {L"RB45L-11", true}, {L"RBMS-12", true},
        {L"RBSLU-13", true}, {nullptr, true},
    });
    EXPECT_EQ(inv.reducerState, 1);
    EXPECT_EQ(inv.transition, 1);
    EXPECT_EQ(inv.transitionFirst, 0);   // the straight piece was shown before it
    EXPECT_EQ(inv.riserCount, 2);        // RBSTR and RBSLU; RBSTH, RBSTN counted apart
    EXPECT_EQ(inv.rbsthCount, 1);        // prefixes are caseless
    EXPECT_EQ(inv.rbstnCount, 1);
    EXPECT_EQ(inv.riserTee, 1);          // hidden counts
    EXPECT_EQ(inv.rbtd, 0);              // hidden
    EXPECT_EQ(inv.rbtdPresent, 1);
    EXPECT_EQ(inv.rbth, 1);
    EXPECT_EQ(inv.elbow45Count, 2);
    EXPECT_EQ(inv.offset, 1);
    EXPECT_EQ(inv.reducerRiserCount, 1);  // a reducer and a shown RBSTH
}

TEST_F(PreviewSymbolInventoryTest, TheLastReducerDecidesItsState)
{
    EXPECT_EQ(Count({{L"RBHP-1", true}, {L"RBHPHI-2", false}}).reducerState, 2);
    EXPECT_EQ(Count({{L"RBHP-3", false}, {L"RBHP-4", true}}).reducerState, 1);
    EXPECT_EQ(Count({{L"RT-5", true}}).reducerState, 0);
    // No reducer: no reducer-riser count whatever the RBSTH count.
    EXPECT_EQ(Count({{L"RBSTH-6", true}}).reducerRiserCount, 0);
}

TEST_F(PreviewSymbolInventoryTest, TransitionFirstFollowsTheFirstShownPiece)
{
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        int transition;
        int transitionFirst;
    };
    const Case cases[] = {
        {"a hidden transition at the start", {{L"RBVA-1", false}, {L"RT-2", true}}, 0, 1},
        {"a shown one at the start", {{L"RBVB-3", true}}, 1, 1},
        {"after a shown piece", {{L"RT-4", true}, {L"RBVC-5", true}}, 1, 0},
        // Hidden pieces of these kinds do not count as the first shown piece ...
        {"after hidden skipped pieces",
         {{L"RBHP-6", false}, {L"RBTH-7", false}, {L"RB45L-8", false}, {L"RBMS-9", false},
          {L"RBVD-10", false}},
         0,
         1},
        // ... nor does any other hidden piece.
        {"after a hidden straight piece", {{L"RT-11", false}, {L"RBVA-12", false}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewSymbolInventory inv = Count(c.pieces);
        EXPECT_EQ(inv.transition, c.transition);
        EXPECT_EQ(inv.transitionFirst, c.transitionFirst);
    }
}

TEST_F(PreviewSymbolInventoryTest, TheThirteenItemFormGivesTheSameCounts)
{
    CDrag drag;
    drag.Append(new host::BlockReference(host::Point3d(), Block(L"RBTD-1")), L"X", 1);
    drag.Append(new host::BlockReference(host::Point3d(), Block(L"RBSTD-2")), L"X", 1);
    int v[13];
    for (int& x : v)
        x = 7;
    DuctCore_CountPreviewSymbols(drag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                 v[9], v[10], v[11], v[12]);
    const int expected[13] = {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i], expected[i]);
    }
}

struct Counters {
    int reducer = 1, transition = 1, riser = 2, transitionFirst = 1, rbtd = 1, elbow45 = 3,
        rbsth = 2, reducerRiser = 1, rbstn = 1, offset = 1;
    void Update(const wchar_t* name, int full)
    {
        DuctCore_UpdateSymbolInventory(name, full, reducer, transition, riser, transitionFirst,
                                       rbtd, elbow45, rbsth, reducerRiser, rbstn, offset);
    }
};

TEST(UpdateSymbolInventory, ClearsWhatTheCommittedPieceStoodFor)
{
    Counters c;
    c.Update(L"RBHPRR-1", 0);
    EXPECT_EQ(c.reducer, 0);
    EXPECT_EQ(c.reducerRiser, 0);
    EXPECT_EQ(c.rbsth, 2);  // only with the full update
    c.Update(L"RBHP-2", 1);
    EXPECT_EQ(c.rbsth, 0);
    c.Update(L"rbvb-3", 0);
    EXPECT_EQ(c.transition, 0);
    // Stand symbols lower the riser count, RBSTH and RBSTN too; never below 0.
    c.Update(L"RBSTH-4", 0);
    c.Update(L"RBSTN-5", 0);
    c.Update(L"RBSTR-6", 0);
    EXPECT_EQ(c.riser, 0);
    // Items the update does not change.
    EXPECT_EQ(c.transitionFirst, 1);
    EXPECT_EQ(c.elbow45, 3);
    EXPECT_EQ(c.rbstn, 1);
}

TEST(UpdateSymbolInventory, AnRbtdTeeIsMarkedWhileCommittedAndClearedByTheNextPiece)
{
    Counters c;
    c.Update(L"RBTD-1", 1);
    EXPECT_EQ(c.rbtd, 2);
    c.Update(L"RBMS-2", 1);  // the RBTD mark takes this piece: the offset flag stays
    EXPECT_EQ(c.rbtd, 0);
    EXPECT_EQ(c.offset, 1);
    c.Update(L"RBMS-3", 0);  // without the full update the offset flag stays
    EXPECT_EQ(c.offset, 1);
    c.Update(L"RBMS-4", 1);
    EXPECT_EQ(c.offset, 0);
    // A reducer, transition or stand symbol keeps the mark.
    c.Update(L"RBTD-5", 0);
    c.Update(L"RBHP-6", 0);
    c.Update(L"RBVA-7", 0);
    c.Update(L"RBSTR-8", 0);
    EXPECT_EQ(c.rbtd, 2);
    c.Update(L"RT-9", 0);
    EXPECT_EQ(c.rbtd, 0);
}

TEST(IsTeeKindName, NeedsAFlagAndAnRbtdOrRbthName)
{
    struct Case {
        const wchar_t* name;
        int flag1, flag2, expected;
    };
    const Case cases[] = {
        {L"RBTD-1", 1, 0, 1}, {L"rbth-2", 0, 1, 1}, {L"RBT-3", 1, 1, 0},
        {L"RBTD-4", 0, 0, 0}, {L"RBTH", 2, 0, 1},   {L"", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(DuctCore_IsTeeKindName(c.name, c.flag1, c.flag2), c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
