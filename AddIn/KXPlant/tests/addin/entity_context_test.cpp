// The entity context menu on one linked block and the asset-manager request it sends: the record
// byte for byte, the two failures with their boxes, and the pick-first set emptied in every case.
#include "AddIn/KXPlant/link/entity_context.h"

#include "AddIn/KXPlant/link/register_request.h"
#include "AddIn/KXPlant/tests/addin/plant_fixture.h"

#include "host/editor/context_menus.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <cstring>

namespace {

using kxplant_test::PlantFixture;

// The item of the sub-menu "設備管理"; the host finds it in sub-menus by its text.
constexpr wchar_t kItem[] = L"設備台帳表示";

// A stand-in for the asset manager's main window: it keeps each payload and answers as told.
struct ForeignWindow {
    static std::vector<std::vector<std::uint8_t>>& Payloads()
    {
        static std::vector<std::vector<std::uint8_t>> payloads;
        return payloads;
    }
    static host::LResult& Answer()
    {
        static host::LResult answer = 1;
        return answer;
    }
    static host::LResult Proc(host::WindowHandle window, host::MessageId id, host::WParam wParam,
                              host::LParam lParam)
    {
        if (id != host::msg::kCopyData)
            return host::DefaultProcedure(window, id, wParam, lParam);
        const auto* data = reinterpret_cast<const host::CopyDataRecord*>(lParam);
        const auto* bytes = static_cast<const std::uint8_t*>(data->bytes);
        Payloads().emplace_back(bytes, bytes + data->size);
        return Answer();
    }
};

class EntityContextTest : public PlantFixture {
protected:
    void SetUp() override
    {
        PlantFixture::SetUp();
        ForeignWindow::Payloads().clear();
        ForeignWindow::Answer() = 1;
    }
    void TearDown() override
    {
        TearDownWindow();
        PlantFixture::TearDown();
    }
    void TearDownWindow()
    {
        if (!m_window.IsNull())
            (void)m_window.Destroy();
        m_window = {};
        (void)host::UnregisterWindowClass(L"KXAManager32Class");
    }
    void StartAssetManager(host::LResult answer)
    {
        ForeignWindow::Answer() = answer;
        ASSERT_TRUE(
            host::RegisterWindowClass({.name = L"KXAManager32Class", .proc = ForeignWindow::Proc}));
        m_window = host::NewWindow({.className = L"KXAManager32Class", .text = L"AM"});
        ASSERT_FALSE(m_window.IsNull());
    }
    host::Status Choose(host::ObjectIdList picked)
    {
        Doc().SetPickFirst(picked);
        host::Transcript::Get().Clear();
        return host::InvokeContextMenu(picked.empty() ? host::ObjectId() : picked.front(), kItem);
    }

private:
    host::WindowHandle m_window;
};

TEST_F(EntityContextTest, TheRecordIsTwoZeroSixTheNumberAndZeros)
{
    const auto record = kxplant::RegisterRequest(12);
    ASSERT_EQ(record.size(), 536u);
    const std::uint8_t head[] = {2, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 12, 0, 0, 0};
    EXPECT_EQ(std::memcmp(record.data(), head, sizeof head), 0);
    EXPECT_TRUE(
        std::all_of(record.begin() + 16, record.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(EntityContextTest, OneLinkedBlockOffersTheItemAndSendsItsNumber)
{
    LoadPlant();
    StartAssetManager(1);
    const host::ObjectId block = AddEquipment({0, 0, 0}, L"12|3|4");
    ASSERT_EQ(Choose({block}), host::Status::Ok);
    ASSERT_EQ(ForeignWindow::Payloads().size(), 1u);
    const auto expected = kxplant::RegisterRequest(12);
    EXPECT_EQ(ForeignWindow::Payloads().front(),
              std::vector<std::uint8_t>(expected.begin(), expected.end()));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Doc().PickFirst().empty());
}

TEST_F(EntityContextTest, NoMenuForTwoBlocksOrABlockWithoutANumber)
{
    LoadPlant();
    const host::ObjectId a = AddEquipment({0, 0, 0}, L"5");
    const host::ObjectId b = AddEquipment({50, 0, 0}, L"6");
    const host::ObjectId unregistered = AddEquipment({100, 0, 0}, L"");
    // The host makes the entity it invokes a menu for the pick-first set, so the menu source is
    // asked directly here.
    CFMEntityContext menu;
    Doc().SetPickFirst({a, b});
    EXPECT_EQ(menu.GetMenu(), nullptr);
    Doc().SetPickFirst({unregistered});
    EXPECT_EQ(menu.GetMenu(), nullptr);
    Doc().SetPickFirst({});
    EXPECT_EQ(menu.GetMenu(), nullptr);
    Doc().SetPickFirst({a});
    ASSERT_NE(menu.GetMenu(), nullptr);
    EXPECT_EQ(Choose({unregistered}), host::Status::KeyNotFound) << "nothing else offers the item";
}

TEST_F(EntityContextTest, FailuresShowTheirBoxAndANumberBelowOneSendsNothing)
{
    struct Case {
        const char* name;
        const wchar_t* number;
        bool managerRuns;
        host::LResult answer;
        std::vector<std::wstring> boxes;
    } cases[] = {
        {"no asset manager", L"7", false, 0, {L"Korvex Asset Manager GUIが見つかりません。"}},
        {"answer 0", L"7", true, 0, {L"Korvex Asset Manager GUIとの通信に失敗しました。"}},
        {"number 0", L"0", true, 1, {}},
        {"number below 0", L"-3", true, 1, {}},
    };
    LoadPlant();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForeignWindow::Payloads().clear();
        if (c.managerRuns)
            StartAssetManager(c.answer);
        const host::ObjectId block = AddEquipment({0, 0, 0}, c.number);
        ASSERT_EQ(Choose({block}), host::Status::Ok);
        EXPECT_EQ(Boxes(), c.boxes);
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            EXPECT_EQ(box.icon, host::MessageBoxIcon::Error);
        if (c.number[0] == L'0' || c.number[0] == L'-')
            EXPECT_TRUE(ForeignWindow::Payloads().empty());
        EXPECT_TRUE(Doc().PickFirst().empty());
        TearDownWindow();
    }
}

}  // namespace
