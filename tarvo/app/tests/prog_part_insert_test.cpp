// Program parts inserted from their drawings: a name without "L" is inserted and never
// regenerated; an elbow is regenerated at the outer diameter of its material for the drawing's
// view, also standing in for a drawing that could not be inserted; the reasons to stop short.
#include "tarvo/pipe/common/prog_part_insert.h"

#include "prog_part_drawing_fixture.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "host/base/text.h"

namespace tarvo::testing {
namespace {

// Six fields, each closed by a bar. The fifth is the material, SGP, whose table the base fixture
// writes with 25A as 34.0 and 50A as 60.5.
constexpr wchar_t kLink[] = L"0|1|2|3|SGP|02|";
constexpr wchar_t kInsertedRiserLayer[] =
    L"_KX_VERT";  // the drawing's riser circle, which no generator draws

// Inserts part drawings for a placed source elbow and tells two outcomes apart by the new
// definition: the drawing's own members include the riser circle and no program record, while a
// regenerated part has a record and no riser circle.
class ProgPartInsertTest : public ProgPartDrawingTest {
protected:
    struct Inserted {
        int status = 0;
        std::unique_ptr<host::BlockReference> reference;
        host::ObjectId block;
    };
    Inserted Insert(host::ObjectId source, const std::wstring& path, const std::wstring& name,
                    bool doubleLine = false)
    {
        Inserted result;
        result.status = KxceComn_InsertProgPartDxf(source, result.reference, path, name, {5, 6, 0},
                                                   true, doubleLine);
        // A failed insertion leaves the reference null, and the block id then keeps its default
        // value.
        if (result.reference != nullptr)
            result.block = result.reference->BlockRecordId();
        return result;
    }
    // Compared before and after a failed insertion to find definitions left over from it.
    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table->Records().size();
    }
};

TEST_F(ProgPartInsertTest, ANameWithoutLIsInsertedFromItsDrawingAndNeverRegenerated)
{
    // The link, the size and the record are all complete here, so the name RBT is the one thing
    // that can hold back the regeneration.
    const host::StringList record = ElbowTexts(20, 90, 1);
    const host::ObjectId source = Elbow(L"KK_ELB", kLink, L"50Ax50A", &record);
    const Inserted made = Insert(source, Drawing("ELB-02.dxf"), L"RBT");
    ASSERT_EQ(made.status, 0);
    ASSERT_NE(made.reference, nullptr);
    EXPECT_TRUE(made.reference->Position().IsEqualTo({5, 6, 0}));
    EXPECT_EQ(Members(made.block, kInsertedRiserLayer), 1u) << "the drawing's own members";
    EXPECT_TRUE(ProgRecord(made.block).empty());
}

// Each case gives a different size text to look up. Single-line: 50Ax25A up to its last x is 50A,
// so 60.5. Double-line: ELB80Ax25A-02.dxf from its first x to its last hyphen is 25A, so 34.0,
// although the part itself is still 50Ax25A.
TEST_F(ProgPartInsertTest, AnElbowIsRegeneratedAtTheDiameterOfItsMaterialForTheDrawingsView)
{
    struct Case {
        const char* name;
        const char* file;
        bool doubleLine;
        const wchar_t* diameter;
    };
    // The part's SSP1 is 50Ax25A.
    const Case cases[] = {
        {"single-line: SSP1 up to its last x", "ELB-02.dxf", false, L"60.5"},
        {"double-line: the file name from its first x to its last -", "ELB80Ax25A-02.dxf", true,
         L"34.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record starts at diameter 20, which neither case expects, so a diameter merely
        // carried over from the source would fail the checks below.
        const host::StringList record = ElbowTexts(20, 90, 1);
        const host::ObjectId source = Elbow(L"KK_ELB", kLink, L"50Ax25A", &record);
        const Inserted made = Insert(source, Drawing(c.file), L"RBL", c.doubleLine);
        ASSERT_EQ(made.status, 0);
        ASSERT_NE(made.reference, nullptr);
        const host::StringList drawn = ProgRecord(made.block);
        // Element 8 is read below, so a shorter record has to stop the test here.
        ASSERT_GT(drawn.size(), 8u);
        EXPECT_EQ(drawn[0], std::wstring(L"D1:") + c.diameter);
        EXPECT_EQ(drawn[1], std::wstring(L"D2:") + c.diameter);
        EXPECT_EQ(drawn[8], L"VsNo:2");
        EXPECT_EQ(Members(made.block, kInsertedRiserLayer), 0u) << "drawn again by the generator";
        EXPECT_GT(Members(made.block), 0u);
        EXPECT_EQ(ProgRecord(*Block(L"KK_ELB")), record) << "the source keeps its record";
    }
}

TEST_F(ProgPartInsertTest, ADrawingThatCannotBeInsertedIsReplacedByTheRegeneratedElbow)
{
    const host::StringList record = ElbowTexts(20, 90, 1);
    const host::ObjectId source = Elbow(L"KK_ELB", kLink, L"50Ax50A", &record);
    // No such file is created. The link still says 02 while the name ends in -03, so the VsNo:3
    // expected below shows that the view is taken from the file name.
    const std::wstring missing = L"C:\\kx\\Parts\\索引\\ELB-03.dxf";
    const Inserted made = Insert(source, missing, L"RBL");
    ASSERT_EQ(made.status, 0);
    ASSERT_NE(made.reference, nullptr);
    EXPECT_TRUE(made.reference->Position().IsEqualTo({5, 6, 0}));
    auto block = host::OpenForRead<host::BlockRecord>(made.block);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->Name().starts_with(L"RBL")) << host::ToUtf8(block->Name());
    block.Close();
    EXPECT_GT(Members(made.block), 0u);
    EXPECT_EQ(ProgRecord(made.block).at(8), L"VsNo:3");

    // A stand-in the generator cannot draw is no part: the insertion's failure stands.
    UseOptions("");
    // Counted after the first insertion, so that the definition it made is in both numbers. With
    // the options cleared, a single-line part is no longer drawn.
    const std::size_t blocksBefore = BlockCount();
    const Inserted undrawn = Insert(source, missing, L"RBL");
    EXPECT_EQ(undrawn.status, -2);
    EXPECT_EQ(undrawn.reference, nullptr);
    EXPECT_EQ(BlockCount(), blocksBefore) << "no empty block is left behind";
}

TEST_F(ProgPartInsertTest, WithoutWhatTheRegenerationNeedsTheDrawingIsOnlyInserted)
{
    const host::StringList record = ElbowTexts(20, 90, 1);
    struct Case {
        const char* name;
        std::wstring link;
        std::wstring size;
        const host::StringList* record;
        const char* file;
        bool doubleLine;
    };
    // Each case spoils one input and keeps the others usable, so the failing case names the
    // missing need. For instance 65Ax50A yields 65A, which the material table does not list.
    const Case cases[] = {
        {"no link record", L"", L"50Ax50A", &record, "ELB-02.dxf", false},
        {"four link fields", L"0|1|2|3|", L"50Ax50A", &record, "ELB-02.dxf", false},
        {"no program record", kLink, L"50Ax50A", nullptr, "ELB-02.dxf", false},
        {"a size without x", kLink, L"50A", &record, "ELB-02.dxf", false},
        {"a size not in the material table", kLink, L"65Ax50A", &record, "ELB-02.dxf", false},
        {"a double-line file name without x", kLink, L"50Ax50A", &record, "ELB50A-02.dxf", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own block name, KK_ELB1 to KK_ELB6. Elbow() writes a record only
        // when one is given, so a shared definition would still carry the record of an earlier
        // case into the one meant to have none.
        const host::ObjectId source =
            Elbow(L"KK_ELB" + std::to_wstring(++n), c.link, c.size, c.record);
        const Inserted made = Insert(source, Drawing(c.file), L"RBL", c.doubleLine);
        ASSERT_EQ(made.status, 0);
        // Status 0 together with the riser circle means that the drawing went in unchanged:
        // lacking the needs of a regeneration is no error.
        EXPECT_EQ(Members(made.block, kInsertedRiserLayer), 1u);
        EXPECT_TRUE(ProgRecord(made.block).empty());
    }
    // Nothing to regenerate: a drawing that cannot be inserted keeps its error.
    const Inserted missing =
        Insert(Elbow(L"KK_BARE", L"", L"50A", nullptr), L"C:\\kx\\Parts\\索引\\ELB-04.dxf", L"RBL");
    EXPECT_EQ(missing.status, -2);
    EXPECT_EQ(missing.reference, nullptr);
}

// The source elbow is passed by pointer as the last argument. Its record says diameter 20, so
// D1:60.5 on the inserted block can come only from a regeneration at the 50A diameter.
TEST_F(ProgPartInsertTest, ThePartFileInsertionHandsAProgramPartOn)
{
    const host::StringList record = ElbowTexts(20, 90, 1);
    const host::ObjectId source = Elbow(L"KK_ELB", kLink, L"50Ax50A", &record);
    std::unique_ptr<host::BlockReference> reference;
    ASSERT_EQ(PipeComn_InsertPartFile(reference, Drawing("ELB-02.dxf"), L"RBL", {0, 0, 0}, true, 0,
                                      &source),
              0);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(ProgRecord(reference->BlockRecordId()).at(0), L"D1:60.5");
}

}  // namespace
}  // namespace tarvo::testing
