// The add-in's common operations on a drawing: the locked-layer test with the release of the
// program layers, the shape of a duct piece, the midpoint and the widening combo box's list.
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/common/entity_queries.h"
#include "AddIn/KxAinReport/common/layer_lock.h"
#include "AddIn/KxAinReport/common/widening_combo.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace kxreport {
namespace {

// Gives each test its own document and the helpers to put lines on named layers and to lock those
// layers. The tests add no layer themselves, so Lock and LayerId count on a layer existing once
// LineOn has put a line on it.
class CommonOperationsTest : public host::testing::DocumentFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the helpers work on the document it provides. The
        // transcript is reached through one shared Get(), so message boxes left by an earlier test
        // must go before a test counts its own.
        DocumentFixture::SetUp();
        host::Transcript::Get().Clear();
    }
    host::Database& Db() { return *host::WorkingDatabase(); }
    // Appends a ten-unit line to model space and returns its id. If the append fails, the test is
    // marked as failed and the null id comes back, so the caller still runs on.
    host::ObjectId LineOn(const wchar_t* layer)
    {
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        (void)line->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(line));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId();
    }
    // A layer that is not found fails the test with its name and yields the null id instead of
    // dereferencing an empty result.
    host::ObjectId LayerId(const wchar_t* name)
    {
        auto layers = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto id = layers->GetId(name);
        EXPECT_TRUE(id) << host::ToUtf8(name);
        return id ? *id : host::ObjectId();
    }
    // The fatal assertion leaves just this helper. The calling test goes on after a failed lock,
    // with the failure recorded.
    void Lock(const wchar_t* name, bool locked = true)
    {
        auto layer = host::OpenForWrite<host::LayerRecord>(LayerId(name));
        ASSERT_EQ(layer->SetLocked(locked), host::Status::Ok);
    }
    bool Locked(const wchar_t* name)
    {
        return host::OpenForRead<host::LayerRecord>(LayerId(name))->IsLocked();
    }
};

TEST_F(CommonOperationsTest, TheLockedLayerTestNamesTheLockedLayerAndReleasesOnlyProgramLayers)
{
    const host::ObjectId user = LineOn(L"USER");
    const host::ObjectId onLocked = LineOn(L"LOCKED");
    (void)LineOn(L"_KX_HIDE");
    (void)LineOn(L"17");
    (void)LineOn(L"CURRENT");
    Lock(L"LOCKED");
    Lock(L"_KX_HIDE");
    Lock(L"17");

    // One row is an entity, the lock state of the current layer, and the expected return: 0
    // usable, 1 locked, -1 when the entity cannot be opened.
    struct Case {
        const char* name;
        host::ObjectId entity;
        bool currentLocked;
        int result;
        const wchar_t* named;  // the layer the message names; null: no message
    } cases[] = {
        {"usable entity, free current layer", user, false, 0, nullptr},
        {"locked entity layer", onLocked, false, 1, L"LOCKED"},
        {"free entity layer, locked current layer", user, true, 1, L"CURRENT"},
        {"an erased entity", host::ObjectId(), false, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes pile up in the transcript, so it is emptied for each case. Otherwise the locked
        // entity's box would be counted again in the cases after it.
        host::Transcript::Get().Clear();
        ASSERT_EQ(Db().SetCurrentLayer(LayerId(L"CURRENT")), host::Status::Ok);
        // The lock state is set in both directions. The third case locks CURRENT, and the fourth
        // needs it released again to start from a free current layer.
        Lock(L"CURRENT", c.currentLocked);
        EXPECT_EQ(TestEntityLayerLocked(c.entity), c.result);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.named == nullptr) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        // Fatal on purpose: the next lines index boxes[0], which must not happen on an empty list.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, L"画層 " + std::wstring(c.named) + L" がﾛｯｸされています、確認してください。");
        EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    }
    Lock(L"CURRENT", false);
    // Locked again because the calls in the loop may already have released it. The release seen
    // below is then the work of the one call that follows.
    Lock(L"_KX_HIDE");
    EXPECT_EQ(TestEntityLayerLocked(user), 0);
    EXPECT_FALSE(Locked(L"_KX_HIDE")) << "a program layer is released";
    // This layer has been locked since before the loop, so it has kept its lock through every call
    // above, including those that returned 0.
    EXPECT_TRUE(Locked(L"17")) << "17 is no code layer of route blocks";
    EXPECT_TRUE(Locked(L"LOCKED"));
}

// Two entities share one locked layer. Both are refused, but the layer gives one message box and
// one entry in the caller's vector, so a loop over many entities does not repeat the message.
TEST_F(CommonOperationsTest, ALoopReportsALockedLayerOnce)
{
    const host::ObjectId first = LineOn(L"LOCKED");
    const host::ObjectId second = LineOn(L"LOCKED");
    const host::ObjectId free = LineOn(L"FREE");
    Lock(L"LOCKED");
    std::vector<std::wstring> reported;
    LockedLayerList list(reported);
    EXPECT_FALSE(list.Usable(first));
    EXPECT_FALSE(list.Usable(second));
    EXPECT_TRUE(list.Usable(free));
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(reported, std::vector<std::wstring>{L"LOCKED"});
}

// KAKU gives 1 and MARU gives 0 in either case of letters; other text gives -1. S041 counts just
// when S016 is empty: OVAL with MARU stays -1 and does not fall through to 0.
TEST(DuctShape, FromS016ElseS041WithoutRegardToCase)
{
    struct Case {
        const wchar_t* s016;
        const wchar_t* s041;
        int shape;
    } cases[] = {
        {L"kaku", L"", 1}, {L"KAKU", L"MARU", 1}, {L"", L"MARU", 0}, {L"Maru", L"", 0},
        {L"", L"", -1},    {L"OVAL", L"", -1},    {L"OVAL", L"MARU", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.s016) + L"/" + c.s041));
        EXPECT_EQ(DuctShapeFrom(c.s016, c.s041), c.shape);
    }
}

TEST(Midpoint, HalfwayInEveryCoordinate)
{
    // The signs differ on purpose: y is (10 - 10) / 2 = 0 and z is (-4 + 8) / 2 = 2, so a halved
    // difference in place of a halved sum would show up.
    const host::Point3d m = Midpoint({0, 10, -4}, {100, -10, 8});
    EXPECT_DOUBLE_EQ(m.x, 50);
    EXPECT_DOUBLE_EQ(m.y, 0);
    EXPECT_DOUBLE_EQ(m.z, 2);
}

TEST(WidenedListWidth, TheWidestEntryWithTheScrollBarTheZeroAndThreePixels)
{
    // The widest entry stands in the middle, so taking the first or the last would fail. The sum
    // is 90 + 17 + 6 + 3 = 116.
    const int widths[] = {40, 90, 10};
    EXPECT_EQ(WidenedListWidth(widths, 17, 6), 90 + 17 + 6 + 3);
    // With no entries the scroll bar's 17 is left out as well: 6 + 3 = 9.
    EXPECT_EQ(WidenedListWidth({}, 17, 6), 9) << "no entries: the zero and the margin";
}

TEST_F(CommonOperationsTest, TheComboListIsSetToTheComputedWidthEvenWhenEveryEntryIsShorter)
{
    CExComboBox combo;
    // The control is created 400 wide, far wider than its two short entries need, so the list has
    // to become narrower than the control.
    ASSERT_TRUE(combo.Create({L"ComboBox", L"", host::style::kChild | host::style::kComboDropList, 0,
                              {0, 0, 400, 200}, host::MainWindow(), 211}));
    for (const wchar_t* entry : {L"A", L"区画"})
        (void)combo.AddString(entry);
    host::Font font;
    // The test gives the combo no font of its own, so the expected width is measured with the
    // default GUI font.
    font.spec = *host::FontObjectSpec(host::DefaultGuiFont());
    const int expected = host::MeasureTextWidth(font, L"区画") + host::kScrollBarPx +
                         host::MeasureTextWidth(font, L"0") + 3;
    // Guards the test itself: if the computed width reached 400, the checks below would no longer
    // show that the list may be narrower than the control.
    EXPECT_LT(expected, 400);
    // The handler returns the width it computed and also applies it to the list, so both the
    // return value and the control's state are checked.
    EXPECT_EQ(combo.OnDropDown(), expected);
    EXPECT_EQ(combo.DroppedWidth(), expected);
}

}  // namespace
}  // namespace kxreport
