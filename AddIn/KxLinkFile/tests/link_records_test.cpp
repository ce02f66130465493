// The link records and marks on a drawing of the case's own: a record string's path and file
// name, an empty list that still counts as a record, relative paths made and resolved by path
// arithmetic (the process's folder untouched), the drive rule, the marks' pattern angle, and the
// marks drawn once per linked entity and erased again.
#include "AddIn/KxLinkFile/app/link_state.h"
#include "AddIn/KxLinkFile/links/link_marks.h"
#include "AddIn/KxLinkFile/links/link_paths.h"
#include "AddIn/KxLinkFile/links/link_record.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata.h"

#include "host/base/current_folder.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <numbers>

namespace {

using namespace kxlinkfile;

// Both helpers work on the model space of the working database, the same drawing that
// DrawLinkMarks and EraseLinkMarks act on without being given one.
class LinkRecords : public kxaddin_test::FrameFixture {
protected:
    static host::ObjectId AddLine(const host::Point3d& a, const host::Point3d& b)
    {
        host::Database* db = host::WorkingDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        // The line is handed over to the model space, so the tests keep only its id and open the
        // entity again when they need it.
        return *space->AppendEntity(std::make_unique<host::Line>(a, b));
    }
    // Finds marks by their extended data under kMarkApp, not by entity type, and keeps the order
    // of EntityIds. The tests index into that order: marks[0] belongs to the entity linked first.
    static std::vector<host::ObjectId> Marks()
    {
        std::vector<host::ObjectId> marks;
        auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            host::StringList texts;
            // A result of 0 means the entity carries data of that application; any other result
            // leaves it out.
            if (ApiComn_extractAttributesArrayID(id, kMarkApp, &texts, false) == 0)
                marks.push_back(id);
        }
        return marks;
    }
};

TEST_F(LinkRecords, ARecordStringGivesThePathBeforeItsBarAndTheFileAfterTheLastBackslash)
{
    // The bar ends the path, so "x" appears in neither field: the path is "a\b.txt" and the file
    // name "b.txt".
    const LinkEntry entry = EntryOf(L"a\\b.txt|x");
    EXPECT_EQ(entry.relativePath, L"a\\b.txt");
    EXPECT_EQ(entry.fileName, L"b.txt");
    EXPECT_EQ(EntryOf(L"plain.pdf  ").relativePath, L"plain.pdf") << "trailing blanks go";
    EXPECT_EQ(EntryOf(L"").relativePath, L"");
}

TEST_F(LinkRecords, TheRecordKeepsTheListAndAnEmptyListStillCountsAsLinked)
{
    const host::ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    // An entity without a record and one with an empty list both read as an empty list, so only
    // HasLinkRecord tells them apart.
    EXPECT_FALSE(HasLinkRecord(line));
    EXPECT_TRUE(ReadLinkRecord(line).empty());
    const LinkList links = {{L"a.pdf", L".\\doc\\a.pdf"}, {L"b.txt", L"..\\b.txt"}};
    ASSERT_TRUE(WriteLinkRecord(line, links));
    const LinkList read = ReadLinkRecord(line);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].relativePath, L".\\doc\\a.pdf");
    EXPECT_EQ(read[1].fileName, L"b.txt");
    // Writing an empty list removes the entries but not the record, so this is no way to unlink an
    // entity.
    ASSERT_TRUE(WriteLinkRecord(line, {}));
    EXPECT_TRUE(HasLinkRecord(line)) << "the application stays on the entity";
    EXPECT_TRUE(ReadLinkRecord(line).empty());
}

TEST_F(LinkRecords, RelativePathsGoBothWaysWithoutTouchingTheCurrentFolder)
{
    // Kept for the comparison at the end, which fails if a path function changes the process's
    // folder and leaves it changed.
    const std::wstring before = host::CurrentFolder();
    struct Case {
        const wchar_t* folder;
        const wchar_t* file;
        const wchar_t* relative;
    };
    // In the third case "P" and "p" count as the same folder, so one step up from "sub" is enough:
    // "..\Q\b.txt". The last case has no drive letter and still works from its root.
    const Case cases[] = {{L"C:\\P\\", L"C:\\P\\doc\\a.pdf", L".\\doc\\a.pdf"},
                          {L"C:\\P\\", L"C:\\P\\plan2.dwg", L".\\plan2.dwg"},
                          {L"C:\\P\\sub\\", L"C:\\p\\Q\\b.txt", L"..\\Q\\b.txt"},
                          {L"C:\\", L"C:\\a.txt", L".\\a.txt"},
                          {L"\\tmp\\P\\", L"\\tmp\\P\\doc\\a.pdf", L".\\doc\\a.pdf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.file));
        const auto relative = MakeRelativePath(c.folder, c.file);
        ASSERT_TRUE(relative);
        EXPECT_EQ(*relative, c.relative);
        std::wstring folder = c.folder;
        // MakeRelativePath is given the folder with its last backslash and MakeAbsolutePath
        // without it, so "C:\" goes back in as "C:".
        folder.pop_back();  // the drawing path without its last backslash
        // Compared without case because the way back takes the folder's spelling: "C:\P\Q\b.txt"
        // for a file given as "C:\p\Q\b.txt".
        EXPECT_TRUE(host::EqualCaseless(MakeAbsolutePath(folder, *relative), c.file));
    }
    EXPECT_FALSE(MakeRelativePath(L"C:\\P\\", L"D:\\P\\a.pdf")) << "another drive";
    EXPECT_EQ(MakeAbsolutePath(L"C:", L".\\a.txt"), L"C:\\a.txt");
    // The first ".." goes from C:\P to the root and the second has nothing left to remove, so the
    // result is an empty string and not a path cut off at the root.
    EXPECT_EQ(MakeAbsolutePath(L"C:\\P", L"..\\..\\a.txt"), L"") << "above the root";
    // A path with a drive of its own comes back as it is; the drawing's folder plays no part.
    EXPECT_EQ(MakeAbsolutePath(L"C:\\P", L"D:\\x\\y.txt"), L"D:\\x\\y.txt");
    EXPECT_EQ(MakeAbsolutePath(L"C:\\P", L"\\a.txt"), L"C:\\a.txt") << "from the drive's root";
    // A real path of the host root's drive folder takes its drive; another stays rooted at "\".
    EXPECT_EQ(WindowsFormOf(host::PathToText(Folder() / "drive-c" / "P" / "plan.dxf")),
              L"C:\\P\\plan.dxf");
    EXPECT_EQ(WindowsFormOf(L"/elsewhere/plan.dxf"), L"\\elsewhere\\plan.dxf");
    EXPECT_EQ(host::CurrentFolder(), before);
}

TEST_F(LinkRecords, AFileOfAnotherDriveIsNotOnTheDrawingsDrive)
{
    EXPECT_TRUE(IsOnDrawingDrive(L"C:\\P\\doc\\a.pdf", L"C:\\P\\plan.dwg"));
    EXPECT_FALSE(IsOnDrawingDrive(L"D:\\a.pdf", L"C:\\P\\plan.dwg"));
    // Unlike the folder comparison in MakeRelativePath, this one takes "c:" and "C:" as different
    // drives.
    EXPECT_FALSE(IsOnDrawingDrive(L"c:\\a.pdf", L"C:\\P\\plan.dwg")) << "case counts";
}

TEST_F(LinkRecords, SolidIgnoresScaleAndAngleButOtherNamesApplyThem)
{
    struct Case {
        const wchar_t* pattern;
        const wchar_t* angle;
        double degrees;
    };
    // Only the exact name "SOLID" drops the angle; "solid" is treated like any other pattern.
    // Angles are brought into one turn: -30 becomes 330 and 370 becomes 10.
    const Case cases[] = {{L"SOLID", L"45", 0.0},
                          {L"solid", L"45", 45.0},
                          {L"ANSI31", L"-30", 330.0},
                          {L"ANSI31", L"370", 10.0}};
    for (const Case& c : cases) {
        MarkStyle style;
        style.pattern = c.pattern;
        style.angle = c.angle;
        EXPECT_NEAR(MarkPatternAngleRad(style), c.degrees * std::numbers::pi / 180.0, 1e-12)
            << host::ToUtf8(c.pattern) << " " << host::ToUtf8(c.angle);
    }
}

TEST_F(LinkRecords, EachDrawingOfMarksAddsOneBlockPerLinkedEntityAndEraseTakesThemAway)
{
    const host::ObjectId a = AddLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId b = AddLine({0, 50, 0}, {0, 150, 0});
    (void)AddLine({500, 0, 0}, {600, 0, 0});  // not linked
    ASSERT_TRUE(WriteLinkRecord(a, {{L"a.pdf", L".\\a.pdf"}}));
    // An empty list still makes b a linked entity, so two of the three lines get a mark.
    ASSERT_TRUE(WriteLinkRecord(b, {}));
    MarkStyle style;
    // Style values are text: "20" becomes the radius 20.0 and "1" the colour index 1 checked
    // below.
    style.radius = L"20";
    style.colour = L"1";
    ASSERT_TRUE(DrawLinkMarks(style));
    std::vector<host::ObjectId> marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    auto first = host::OpenForRead<host::BlockReference>(marks[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ColorIndex(), 1);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // "*U".
    EXPECT_EQ(first->BlockName().rfind(L"*U", 0), 0u);
    auto block = host::OpenForRead<host::BlockRecord>(first->BlockRecordId());
    // The order inside the block matters to the checks below: the circle comes first, then its
    // hatch.
    ASSERT_EQ(block->EntityIds().size(), 2u);
    auto circle = host::OpenForRead<host::Circle>(block->EntityIds()[0]);
    ASSERT_TRUE(circle);
    // The line runs from 0 to 100 along x, so its extents are centred at x = 50.
    EXPECT_TRUE(circle->Center().IsEqualTo(host::Point3d{50, 0, 0})) << "the extents' centre";
    EXPECT_DOUBLE_EQ(circle->Radius(), 20.0);
    // The chosen colour 1 sits on the block reference, while the circle inside the block keeps 0.
    EXPECT_EQ(circle->ColorIndex(), 0);
    EXPECT_TRUE(host::OpenForRead<host::Hatch>(block->EntityIds()[1]));
    const host::ObjectId firstBlock = first->BlockRecordId();
    first.Close();
    EXPECT_EQ(MarkedEntity(marks[0]), a);
    EXPECT_EQ(MarkedEntity(marks[1]), b);
    EXPECT_EQ(MarkedEntity(a), host::ObjectId{}) << "no mark";
    // Drawing again does not replace earlier marks: 2 + 2 = 4, the new ones at indexes 2 and 3.
    // The marks themselves do not count as linked entities, or there would be more.
    ASSERT_TRUE(DrawLinkMarks(style));
    marks = Marks();
    ASSERT_EQ(marks.size(), 4u) << "a second drawing adds marks of its own";
    auto again = host::OpenForRead<host::BlockReference>(marks[2]);
    EXPECT_NE(again->BlockRecordId(), firstBlock) << "a new block for each mark";
    again.Close();
    // True tells that marks were erased; the second call finds none left and returns false.
    EXPECT_TRUE(EraseLinkMarks());
    EXPECT_TRUE(Marks().empty());
    EXPECT_FALSE(EraseLinkMarks());
}

TEST_F(LinkRecords, AnUnsavedDrawingHasNoPathAndASavedOneGivesItsFolder)
{
    // Cleared first so that the message found below can only come from this call.
    host::Transcript::Get().Clear();
    EXPECT_FALSE(TakeDrawingPath());
    EXPECT_NE(host::Transcript::Get().Text().find(L"図面パスが取得できません。"),
              std::wstring::npos);
    host::DocumentManager::Get().Current()->SetFileName(L"C:\\P\\plan.dwg");
    EXPECT_TRUE(TakeDrawingPath());
    // The folder keeps its last backslash, the form MakeRelativePath is given above.
    EXPECT_EQ(DrawingFolder(), L"C:\\P\\");
    // The path taken here outlives the call, as DrawingFolder shows, so the state is reset before
    // another test runs.
    LinkFileState::Reset();
}

}  // namespace
