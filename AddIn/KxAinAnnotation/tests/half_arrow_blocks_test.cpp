// The half-arrow blocks made in the current drawing: two ByBlock lines on layer 0 meeting at the
// origin, the barb above for "_KX_Open30H" and below for "_KX_Open30HM"; an existing block of
// that name kept as it is.
#include "AddIn/KxAinAnnotation/leaders/half_arrow_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kxannotation;

// Checks the half-arrow blocks in a new drawing made for each test. EnsureHalfArrowBlock is called
// for a variant, then BarbsOf opens the block by name and returns the start heights of its lines,
// checking on the way what the lines have in common. Everything reaches the drawing through Doc(),
// which dereferences the current document and so is usable only between SetUp and TearDown.
class HalfArrowBlocks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host::DocumentManager::Get().New()); }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    // The lines of the block: their start points' y.
    static std::vector<double> BarbsOf(const wchar_t* name)
    {
        host::Database& db = Doc().GetDatabase();
        auto blocks = db.OpenForRead<host::SymbolTable>(db.BlockTableId());
        const auto id = blocks->GetId(name);
        // A missing block gives the same empty list as a block without lines.
        if (!id)
            return {};
        blocks.Close();
        std::vector<double> barbs;
        auto record = db.OpenForRead<host::BlockRecord>(*id);
        for (host::ObjectId entity : record->EntityIds()) {
            auto line = db.OpenForRead<host::Line>(entity);
            // EXPECT records the failure but does not leave the function, so the check below has
            // to skip an entity that is not a line before it is dereferenced.
            EXPECT_TRUE(line);
            if (!line)
                continue;
            EXPECT_TRUE(line->End().x == 0 && line->End().y == 0 && line->End().z == 0);
            EXPECT_EQ(line->Layer(), L"0");
            EXPECT_TRUE(line->GetColor().IsByBlock());
            EXPECT_EQ(line->GetLineWeight(), host::LineWeight::ByBlock);
            // Heights are kept in the block's own entity order, which the callers compare too.
            barbs.push_back(line->Start().y);
        }
        return barbs;
    }
};

TEST_F(HalfArrowBlocks, BothVariantsWithTheirBarb)
{
    struct Case {
        HalfArrow variant;
        const wchar_t* name;
        double barb;
    };
    for (const Case& c : {Case{HalfArrow::Upper, L"_KX_Open30H", 0.2679},
                          Case{HalfArrow::Lower, L"_KX_Open30HM", -0.2679}}) {
        SCOPED_TRACE(c.barb);
        EXPECT_STREQ(HalfArrowBlockName(c.variant), c.name);
        ASSERT_TRUE(EnsureHalfArrowBlock(Doc(), c.variant));
        // The comparison is exact and ordered: the flat line at 0 comes first, then the barb, so
        // the upper variant gives {0, 0.2679}.
        EXPECT_EQ(BarbsOf(c.name), (std::vector<double>{0.0, c.barb}));
        ASSERT_TRUE(EnsureHalfArrowBlock(Doc(), c.variant)) << "a second call finds it";
        // Drawing into the block again would leave four lines instead of two.
        EXPECT_EQ(BarbsOf(c.name).size(), 2u);
    }
}

TEST_F(HalfArrowBlocks, AnExistingBlockIsKept)
{
    host::Database& db = Doc().GetDatabase();
    {
        // The inner scope closes the table and then releases the lock before EnsureHalfArrowBlock
        // turns to the same drawing.
        const host::DocumentLock lock(Doc());
        auto blocks = db.OpenForWrite<host::SymbolTable>(db.BlockTableId());
        // An empty record serves as the marker: a line found in it later could only have come from
        // EnsureHalfArrowBlock.
        ASSERT_TRUE(blocks->Add(std::make_unique<host::BlockRecord>(L"_KX_Open30H")));
    }
    ASSERT_TRUE(EnsureHalfArrowBlock(Doc(), HalfArrow::Upper));
    EXPECT_TRUE(BarbsOf(L"_KX_Open30H").empty()) << "left empty, as it was";
}

}  // namespace
