// The shared routines on a drawing of the case's own: the layer found ignoring case, the string
// elements of an application's data read and written whole, and a window moved to the drawing
// view's corner.
#include "AddIn/shared/layers.h"
#include "AddIn/shared/view_corner.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/ui/frame_window.h"
#include "host/ui/framework.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The application name is arbitrary to the routines, which take it as a parameter; the tests use
// this one for both writing and reading back.
constexpr wchar_t kApp[] = L"KX_ATTR";

// Each test gets a new document of its own with one line, from (0,0,0) to (10,0,0), in model
// space. m_line is the id through which the tests attach and read data, and closing all documents
// afterwards keeps layers and data from reaching the next test.
class SharedRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // The lock is a local, so it ends with SetUp and the tests start on an unlocked document.
        // The later NotLocked checks rest on this: a lock held from here would make them fail.
        host::DocumentLock lock(*m_doc);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        auto line = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
        ASSERT_TRUE(line);
        m_line = *line;
    }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    host::Database& Db() { return m_doc->GetDatabase(); }
    // Counts the records of the layer table. A table that cannot be opened counts as 0, so the
    // number only means something when compared with another count from the same test.
    std::size_t Layers()
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        return table ? table->Records().size() : 0;
    }

    host::Document* m_doc = nullptr;
    host::ObjectId m_line;
};

TEST_F(SharedRoutines, ALayerIsFoundIgnoringCaseOrAddedOnce)
{
    const host::ObjectId made = kxaddin::FindOrCreateLayer(L"ABC");
    ASSERT_FALSE(made.IsNull());
    // Counted after the first layer exists, so the number already includes it. The differently
    // cased name must leave the count as it is, and the new name must raise it by exactly one.
    const std::size_t layers = Layers();
    EXPECT_EQ(kxaddin::FindOrCreateLayer(L"abc"), made) << "the existing layer, none added";
    EXPECT_EQ(Layers(), layers);
    const host::ObjectId other = kxaddin::FindOrCreateLayer(L"_KX_BOX_NUMBER");
    EXPECT_NE(other, made);
    EXPECT_EQ(Layers(), layers + 1);
    EXPECT_EQ(m_doc->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(SharedRoutines, StringElementsAreWrittenWholeAndReadInOrder)
{
    // Seeded with an entry so that the empty list checked below proves that the routine clears its
    // output rather than leaving it alone.
    host::StringList read = {L"left over"};
    EXPECT_TRUE(kxaddin::ReadXDataStrings(m_line, kApp, read)) << "no data yet: true";
    EXPECT_TRUE(read.empty());

    // The empty string in the middle must come back as an element of its own, neither dropped nor
    // taken as the end of the list. The bars are plain text to these routines, which do not split
    // on them.
    ASSERT_TRUE(kxaddin::WriteXDataStrings(m_line, {L"0|1|KK01", L"", L"S001|12"}, kApp));
    EXPECT_EQ(m_doc->CurrentLock(), host::LockMode::NotLocked);
    ASSERT_TRUE(kxaddin::ReadXDataStrings(m_line, kApp, read));
    EXPECT_EQ(read, (host::StringList{L"0|1|KK01", L"", L"S001|12"}));

    // Other groups of the application are skipped.
    {
        // The utility routine is called directly here, without the wrapper that locks the
        // document, so the test takes the lock itself. The block releases it before the data is
        // read again.
        host::DocumentLock lock(*m_doc);
        ASSERT_EQ(hostutil::WriteXDataValues(
                      m_line, kApp,
                      {{1000, std::wstring(L"a")}, {1040, 2.5}, {1000, std::wstring(L"b")}}),
                  hostutil::XDataWrite::Written);
    }
    ASSERT_TRUE(kxaddin::ReadXDataStrings(m_line, kApp, read));
    EXPECT_EQ(read, (host::StringList{L"a", L"b"}));

    ASSERT_TRUE(kxaddin::WriteXDataStrings(m_line, {}, kApp));
    // Asked of the data itself, because ReadXDataStrings answers true with an empty list both for
    // no data and for data without strings.
    EXPECT_FALSE(hostutil::HasXData(m_line, kApp)) << "an empty list removes the data";
}

TEST_F(SharedRoutines, AnEntityThatCannotBeOpenedIsFalseWithTheDocumentUnlocked)
{
    host::StringList read = {L"left over"};
    EXPECT_FALSE(kxaddin::ReadXDataStrings(host::ObjectId{}, kApp, read));
    EXPECT_TRUE(read.empty());
    // The writer takes its lock before it tries the entity, so this failing call also shows that
    // the lock is given back on the failure path.
    EXPECT_FALSE(kxaddin::WriteXDataStrings(host::ObjectId{}, {L"a"}, kApp));
    EXPECT_EQ(m_doc->CurrentLock(), host::LockMode::NotLocked);
}

class ProbeWindow : public host::Window {};

TEST_F(SharedRoutines, AWindowMovesToTheViewsTopLeftCornerKeepingItsSize)
{
    (void)host::MainFrame();
    const host::WindowHandle view = host::CreateDrawingViewWindow();
    ASSERT_FALSE(view.IsNull());
    {
        // The inner block ends the dialog's lifetime before the view is destroyed and the
        // remaining messages are pumped.
        ProbeWindow dialog;
        host::WindowSpec spec;
        spec.text = L"probe";
        spec.rect = {600, 500, 840, 660};
        ASSERT_TRUE(dialog.Create(spec));
        // Size and position are read back from the created window rather than taken from the spec,
        // so the comparison holds whatever rectangle the window was really given.
        const host::RectPx before = dialog.Handle().ScreenRect();
        const host::RectPx corner = host::MdiChildWindows().front().ScreenRect();
        // Without this check the test could pass with no move at all, if the window happened to
        // open on the corner already.
        ASSERT_TRUE(before.left != corner.left || before.top != corner.top);
        kxaddin::MoveToViewCorner(dialog.Handle());
        const host::RectPx after = dialog.Handle().ScreenRect();
        EXPECT_EQ(after.left, corner.left);
        EXPECT_EQ(after.top, corner.top);
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
        kxaddin::MoveToViewCorner(host::WindowHandle{});  // nothing for a null window
    }
    (void)view.Destroy();
    host::PumpUntilIdle();
}

}  // namespace
