// Part block definitions from drawing paths: a program part's definition redrawn from its record
// for the path's view, a plain one filled from the drawing, and from a placed part: the block
// added and drawn, a failed drawing falling back on the drawing file, a definition that stood
// before never erased.
#include "tarvo/pipe/common/part_block_definition.h"

#include "prog_part_drawing_fixture.h"
#include "tarvo/common/progparts/param_part_draw.h"

#include "host/db/entities/line.h"

namespace tarvo::testing {
namespace {

// Tells the two sources of a definition apart. One member on this layer means the drawing file was
// read, none means the block was drawn by a routine.
constexpr wchar_t kRiserLayer[] = L"_KX_VERT";  // the drawing's riser circle

// Adds to the program-part fixture a way to make a definition without entities, for the cases in
// which the block name is already taken.
class PartBlockDefinitionTest : public ProgPartDrawingTest {
protected:
    host::ObjectId EmptyBlock(const std::wstring& name)
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        return *table->Add(std::make_unique<host::BlockRecord>(name));
    }
};

TEST(DrawingViewNumber, IsTheNumberAfterTheLastHyphen)
{
    // Only the last hyphen counts, so the "-A" inside the name is ignored and "05" gives 5. A name
    // without a hyphen gives 0.
    EXPECT_EQ(progparts::DrawingViewNumber(L"C:\\kx\\ELB-A-05.dxf"), 5);
    EXPECT_EQ(progparts::DrawingViewNumber(L"C:\\kx\\ELB.dxf"), 0);
}

TEST_F(PartBlockDefinitionTest, AProgramDefinitionIsRedrawnForTheViewOfThePath)
{
    host::StringList record = ElbowTexts(20, 90, 1);
    // A second view element at the end, besides the one at index 8, shows whether all of them or
    // just the first is rewritten.
    record.push_back(L"VsNo:9");
    const host::ObjectId block = EmptyBlock(L"RBL-P");
    ASSERT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", record),
              hostutil::XDataWrite::Written);
    // The view comes from the path: ELB-02.dxf asks for view 2, and the record on the block has to
    // follow it.
    ASSERT_EQ(KxceComn_DefinePartBlock(Drawing("ELB-02.dxf"), L"RBL-P", true, false, 1), 0);
    const host::StringList drawn = ProgRecord(block);
    // The size is asserted first, because index 8 and back() are read next.
    ASSERT_EQ(drawn.size(), record.size());
    EXPECT_EQ(drawn[8], L"VsNo:2");
    EXPECT_EQ(drawn.back(), L"VsNo:2") << "every view element";
    EXPECT_GT(Members(block), 0u);
    EXPECT_EQ(Members(block, kRiserLayer), 0u) << "not read from the drawing";
}

TEST_F(PartBlockDefinitionTest, APlainBlockIsFilledFromTheDrawing)
{
    // The name is unknown in the first pass and belongs to an empty block in the second. Both must
    // end with the drawing's contents and without a program record.
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "an existing empty block" : "a new block");
        const std::wstring name = known ? L"RBL-E" : L"RBL-N";
        if (known)
            (void)EmptyBlock(name);
        ASSERT_EQ(KxceComn_DefinePartBlock(Drawing("ELB-02.dxf"), name, true, false, 1), 0);
        const auto block = Block(name);
        ASSERT_TRUE(block);
        EXPECT_EQ(Members(*block, kRiserLayer), 1u);
        EXPECT_TRUE(ProgRecord(*block).empty());
    }
}

// A parametric-part drawer that draws one line.
int DrawOneLine(const wchar_t*, host::ObjectId definition, const double*, double, int)
{
    // The line gets no layer of its own here, so a block drawn this way counts one member and none
    // on kRiserLayer. A definition that cannot be opened is reported as -1, like a failed append.
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return -1;
    return record->AppendEntity(
               std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)))
               ? 0
               : -1;
}

TEST_F(PartBlockDefinitionTest, WithAPartTheParametricTableComesBeforeTheDrawing)
{
    // The part's KX_ATTR items below name P001, and the table of that name has to be in the test
    // installation before the definition is asked for.
    fs::create_directories(Installation() / "Parts" / "Paramcsv");
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "Paramcsv" / "P001.csv",
                  Installation() / "Parts" / "Paramcsv" / "P001.csv");
    // The null record means the part has no program data, which leaves the parametric table and
    // the drawing file as sources.
    const host::ObjectId part = Elbow(L"KK_PARAM", L"0|1|2|3|SGP|02|", L"200A", nullptr);
    ASSERT_EQ(hostutil::WriteXDataStrings(
                  part, L"KX_ATTR", {L"1|P|1.00|", L"SPRM|P001|", L"SSNM|P001|", L"SSP1|200A|"}),
              hostutil::XDataWrite::Written);
    for (const bool drawer : {false, true}) {
        SCOPED_TRACE(drawer ? "the parametric part drawn" : "no parametric-part drawer");
        // The drawer is set before each call, null in the first pass. Without one the table cannot
        // be drawn and the drawing file fills the block, riser circle included.
        progparts::SetParamPartDrawer(drawer ? &DrawOneLine : nullptr);
        const std::wstring name = drawer ? L"RBL-V2" : L"RBL-V1";
        ASSERT_EQ(KxceComn_DefinePartBlock(Drawing("ELB-02.dxf"), name, true, false, 1, &part), 0);
        const auto block = Block(name);
        ASSERT_TRUE(block);
        EXPECT_EQ(Members(*block, kRiserLayer), drawer ? 0u : 1u);
        if (drawer) {
            // Exactly one member shows that the drawing was not read in addition to the drawn
            // line.
            EXPECT_EQ(Members(*block), 1u);
        }
    }
}

TEST_F(PartBlockDefinitionTest, APlacedProgramPartDrawsANewBlockFromItsOwnRecord)
{
    host::StringList record = ElbowTexts(20, 90, 1);
    record.push_back(L"VsNo:9");
    // Here the record sits on the definition of the placed part, KK_ELB, and the new block RBL-R
    // has to receive its own copy of it.
    const host::ObjectId part = Elbow(L"KK_ELB", L"0|1|2|3|SGP|02|", L"50Ax50A", &record);
    ASSERT_EQ(
        KxceComn_DefinePartBlockFromRef(part, Drawing("ELB-02.dxf"), 1, L"RBL-R", true, false), 0);
    const auto block = Block(L"RBL-R");
    ASSERT_TRUE(block);
    const host::StringList drawn = ProgRecord(*block);
    ASSERT_EQ(drawn.size(), record.size());
    EXPECT_EQ(drawn[8], L"VsNo:2");
    // This differs from KxceComn_DefinePartBlock, which rewrites every view element: here index 8
    // becomes 2 and the added element at the end keeps its 9.
    EXPECT_EQ(drawn.back(), L"VsNo:9") << "only the first view element";
    EXPECT_GT(Members(*block), 0u);
    EXPECT_EQ(Members(*block, kRiserLayer), 0u);
    // The view number is changed in a copy, so drawing a new block must not alter the part it was
    // taken from.
    EXPECT_EQ(ProgRecord(*Block(L"KK_ELB")), record) << "the part keeps its record";
}

TEST_F(PartBlockDefinitionTest, AFailedDrawingFallsBackOnTheDrawingFile)
{
    // A single-line elbow is not drawn while PROG_PARTS_SINGLE is off.
    UseOptions("");
    // The record is a complete one, so the option alone makes the drawing fail.
    const host::StringList record = ElbowTexts(20, 90, 1);
    const host::ObjectId part = Elbow(L"KK_ELB", L"0|1|2|3|SGP|02|", L"50Ax50A", &record);
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "a block that stood before" : "a block added for the drawing");
        const std::wstring name = known ? L"RBL-K" : L"RBL-F";
        // Remembers the id of the block that stood before, and is empty when the call has to add
        // the block itself.
        const std::optional<host::ObjectId> before =
            known ? std::optional<host::ObjectId>(EmptyBlock(name)) : std::nullopt;
        // The failed attempt is not reported: the result is still 0, because the drawing file
        // supplies the contents.
        ASSERT_EQ(
            KxceComn_DefinePartBlockFromRef(part, Drawing("ELB-02.dxf"), 1, name, true, false), 0);
        const auto block = Block(name);
        ASSERT_TRUE(block);
        if (before) {
            // Equal ids show that the same definition was filled. An erased and newly added block
            // of the same name would have another id.
            EXPECT_EQ(*block, *before) << "kept, not erased";
        }
        EXPECT_EQ(Members(*block, kRiserLayer), 1u) << "read from the drawing";
    }
}

TEST_F(PartBlockDefinitionTest, AnOrdinaryPlacedPartIsReadFromItsDrawing)
{
    // With neither a program record nor parametric items on the part, the drawing file is the
    // source from the start and not a fallback.
    const host::ObjectId part = Elbow(L"KK_PLAIN", L"0|1|2|3|SGP|02|", L"50A", nullptr);
    ASSERT_EQ(
        KxceComn_DefinePartBlockFromRef(part, Drawing("ELB-02.dxf"), 1, L"RBL-O", true, false), 0);
    const auto block = Block(L"RBL-O");
    ASSERT_TRUE(block);
    EXPECT_EQ(Members(*block, kRiserLayer), 1u);
}

}  // namespace
}  // namespace tarvo::testing
