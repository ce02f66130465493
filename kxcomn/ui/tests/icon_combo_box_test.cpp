// The icon combo box: icons from a module's icon group, from ".ico" files and from handles, what
// is refused, selection by text, painting only with a selection, and the icons it made freed
// with it.
#include "kxcomn/ui/icon_combo_box.h"

#include "kxcomn/module.h"

#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kxcomn::test {
namespace {

// Checks the icon combo box by what callers can observe: returned indexes, item data, recorded
// drawing and the count of live icons. The fixture registers the heater icon under an id in the
// library module and makes that module the current one before it creates the box, so a test can
// add icons by id, by file path or by handle. Each item's data is its icon handle, which both the
// painting helper and the pixel checks rely on. The live icon count taken in SetUp is the baseline
// for telling icons the box made from those the caller still owns.
constexpr unsigned kHeaterIconId = 301;

std::wstring DataFile(const char* name)
{
    return host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / name);
}

std::vector<std::byte> ReadBytes(const char* name)
{
    std::ifstream in(std::filesystem::path(KX_TEST_DATA_DIR) / name, std::ios::binary);
    const std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

class IconOwner : public host::Window {
public:
    ~IconOwner() override = default;
};

class IconComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create({.text = L"icons",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {0, 0, 200, 200}}));
        // Static storage keeps the bytes valid after SetUp returns, and the file is read only once
        // however many tests run.
        static const std::vector<std::byte> heater = ReadBytes("heater.ico");
        const host::ImageEntry images[] = {{kHeaterIconId, heater}};
        // SetUp runs before every test, so in a full run the same id is registered on the same
        // module again and must still give Ok.
        ASSERT_EQ(host::RegisterImageTable(LibraryModule(), images), host::Status::Ok);
        previousModule = host::SetCurrentResourceModule(LibraryModule());
        // Counted before the box exists, so that any later difference comes from the test itself.
        iconsBefore = host::LiveIconCount();
        combo = std::make_unique<CIconComboBox>();
        ASSERT_TRUE(
            combo->Create(host::style::kChild | host::style::kVisible | host::style::kComboDropList,
                          {10, 10, 60, 120}, owner.Handle(), 7, {16, 16}));
    }
    void TearDown() override
    {
        // The box goes before its owner window. A test may already have released it, and reset()
        // on an empty pointer does nothing.
        combo.reset();
        owner.Handle().Destroy();
        host::PumpUntilIdle();
        host::SetCurrentResourceModule(previousModule);
    }
    // The icons drawn when item is painted.
    int IconsDrawn(int item, unsigned state = 0)
    {
        host::Canvas canvas(50, 30);
        host::DrawItemRecord record;
        record.controlType = host::kOwnerDrawComboBox;
        record.itemId = item;
        record.action = host::kOwnerDrawEntire;
        record.state = state;
        record.canvas = &canvas;
        record.rect = {0, 0, 50, 20};
        // The record is filled in by hand and passed straight to DrawItem, so the item data, which
        // is the icon handle, has to be supplied here.
        record.itemData = combo->ItemData(item);
        combo->DrawItem(record);
        int blits = 0;
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Blit) {
                ++blits;
                // The 16x16 icon is centred in the item's rectangle, not in the canvas: 50 wide
                // gives a left of 17, and 20 high gives a top of 2. Centring on the 30-pixel
                // canvas would give 7.
                EXPECT_EQ(op.rect.left, 25 - 8);
                EXPECT_EQ(op.rect.top, 10 - 8);
            }
        return blits;
    }

    IconOwner owner;
    std::unique_ptr<CIconComboBox> combo;
    host::ModuleHandle previousModule;
    std::size_t iconsBefore = 0;
};

TEST_F(IconComboBoxTest, IconsComeFromResourcesFilesAndHandles)
{
    EXPECT_EQ(combo->AddIcon(kHeaterIconId, L"heater"), 0);
    EXPECT_EQ(combo->AddIcon(DataFile("fan.ico")), 1);
    EXPECT_EQ(combo->ItemText(1), DataFile("fan.ico")) << "the file name is the text";
    // Inserting at 0 moves the others down: fan, heater, fan. The next icon is therefore added at
    // 3, and the heater is read back from index 1 below.
    EXPECT_EQ(combo->InsertIcon(0, DataFile("fan.ico")), 0);
    const host::IconHandle mine = host::CreateIconFromImage(host::Bitmap(16, 16));
    EXPECT_EQ(combo->AddIcon(mine, L"mine"), 3);
    EXPECT_EQ(combo->Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(host::IconImage(static_cast<host::IconHandle>(combo->ItemData(i))), nullptr);
    const host::Bitmap* heater = host::IconImage(static_cast<host::IconHandle>(combo->ItemData(1)));
    EXPECT_EQ(heater->At(0, 0).a, 0) << "the AND mask makes the corner transparent";
    EXPECT_EQ(heater->ColorAt(4, 5), (host::Rgb{200, 40, 0}));

    // An unregistered id, a file that is no icon, a missing file and the plain string calls all
    // give -1 and must leave the four items as they are.
    EXPECT_EQ(combo->AddIcon(999u, L"none"), -1);
    EXPECT_EQ(combo->AddIcon(DataFile("not_an_icon.ico")), -1);
    EXPECT_EQ(combo->AddIcon(DataFile("missing.ico")), -1);
    EXPECT_EQ(combo->AddString(L"text"), -1);
    EXPECT_EQ(combo->InsertString(0, L"text"), -1);
    EXPECT_EQ(combo->DeleteString(0), -1);
    EXPECT_EQ(combo->Count(), 4) << "nothing was added or removed";

    // Three icons were made by the box, from the resource and twice from the file; the fourth is
    // the caller's.
    EXPECT_EQ(host::LiveIconCount(), iconsBefore + 4);
    combo.reset();  // the box goes with its window
    EXPECT_EQ(host::LiveIconCount(), iconsBefore + 1) << "only the caller's icon is left";
    // Success here shows that the box left the caller's handle alone, and the caller has to free
    // it.
    EXPECT_TRUE(host::DestroyIcon(mine));
}

TEST_F(IconComboBoxTest, SelectionAndDeletionByText)
{
    combo->AddIcon(kHeaterIconId, L"Heater");
    combo->AddIcon(kHeaterIconId, L"Fan");
    EXPECT_EQ(combo->SelectIcon(std::wstring(L"fan")), 1) << "caseless";
    EXPECT_EQ(combo->SelectIcon(std::wstring(L"pump")), 0) << "no such text: the first item";
    // Unlike SelectIcon, DeleteIcon does not fall back to the first item when the text is unknown,
    // so nothing is deleted by mistake.
    EXPECT_EQ(combo->DeleteIcon(std::wstring(L"pump")), host::kControlError);
    // The result is the number of items left, not an index: 1 after this call and 0 after the
    // next.
    EXPECT_EQ(combo->DeleteIcon(std::wstring(L"HEATER")), 1);
    EXPECT_EQ(combo->DeleteIcon(0), 0);
    EXPECT_EQ(combo->MeasureItem(), 18);
}

TEST_F(IconComboBoxTest, NoIconIsShownWithoutASelection)
{
    combo->AddIcon(kHeaterIconId, L"a");
    combo->AddIcon(DataFile("fan.ico"));
    EXPECT_EQ(IconsDrawn(0), 0);
    EXPECT_EQ(IconsDrawn(1, host::kOwnerDrawSelected), 0) << "not even in the list";
    // Any selection turns drawing on for every item. Item 0 is painted below although item 1 is
    // the selected one.
    combo->SelectIcon(1);
    EXPECT_EQ(IconsDrawn(0), 1);
    EXPECT_EQ(IconsDrawn(1, host::kOwnerDrawSelected), 1);
}

}  // namespace
}  // namespace kxcomn::test
