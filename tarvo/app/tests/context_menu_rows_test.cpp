// The object and default menus: rows chosen by their conditions, the fixed equipment entries, the
// owner-drawn forms with their icons and the host's own items, and the command text an entry
// sends, answered as a script's "@context" answers them.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/app/shell.h"
#include "tarvo_fixture.h"

#include "host/db/database.h"
#include "host/editor/context_menus.h"
#include "host/editor/document.h"
#include "host/editor/sysvars.h"
#include "host/ui/canvas.h"
#include "host/ui/menu.h"

namespace tarvo::testing {
namespace {

// Drives the object menu and the default menu through host::InvokeContextMenu and GetMenu, then
// compares two results: the menu flattened to text by Entries and the command strings queued on
// the current document, read by Sent. The fixture opens a new document for each test and places
// parts in its database. A test calls StartShell before it touches a menu, since the menu objects
// hang off Shell(). Tests that alter menu files do so before that call. Host variables, the
// pending strings and DefaultMenuStyle() outlive a single step, so tests set or clear them around
// each check.
int g_appId;

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The menu as text: one entry per item, "-" for a separator, "name>" before a sub-menu's items.
std::vector<std::wstring> Entries(const host::Menu& menu)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < menu.Count(); ++i) {
        if (menu.IsSeparator(i)) {
            entries.push_back(L"-");
        } else if (const host::Menu* sub = menu.SubMenu(i)) {
            entries.push_back(menu.ItemText(i) + L">");
            // The recursion indents by two spaces per level, so an item two sub-menus deep gets
            // four. Later tests count on this flattening: a sub-menu takes one entry for itself
            // plus one for each entry inside.
            for (const std::wstring& inner : Entries(*sub))
                entries.push_back(L"  " + inner);
        } else {
            entries.push_back(menu.ItemText(i));
        }
    }
    return entries;
}

class ContextMenuRowsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        // The builder needs the database of the document just opened, which is why it is an
        // optional filled here and not a plain member.
        m_builder.emplace(Doc().GetDatabase());
    }
    void TearDown() override
    {
        // Drops the builder, which was made on this document's database, before the base class
        // tears down.
        m_builder.reset();
        (void)host::SetVarInt(L"SHORTCUTMENU", 11);
        TarvoTest::TearDown();
    }
    // The shell is not started in SetUp, so that a test can first remove or write menu files.
    void StartShell(const std::string& options = "ｺﾏﾝﾄﾞ履歴=5\n")
    {
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", options);
        SetUpShell(&g_appId);
    }
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::ObjectId Part(const std::wstring& name, const std::wstring& link,
                        const Attributes& attributes = {})
    {
        // Each part goes 100 further along x than the last (0, 100, 200), so no two share an
        // insertion point.
        kxcomn_test::PartSpec spec{.name = name, .at = {m_placed++ * 100.0, 0, 0}};
        spec.linkRecord = link;
        spec.attributes = attributes;
        return m_builder->Place(spec);
    }
    // Copies the queued texts without consuming them. A test that sends more than once must clear
    // PendingStrings between sends.
    static std::vector<std::wstring> Sent()
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : Doc().PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
    // Dereferences the shell's pointer, so it may be called only after StartShell.
    CKXContextMenu& ObjectMenu() { return *Shell().objectMenu; }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    int m_placed = 0;
};

TEST_F(ContextMenuRowsTest, OnePickedPartShowsTheRowsItsConditionsAllowInFileOrder)
{
    StartShell();
    const host::ObjectId single = Part(L"LT-01", L"3|P|0|", {{L"S390", L"5"}});
    const host::ObjectId doubled = Part(L"PW-02", L"4|P|1|", {{L"S390", L""}});
    const host::ObjectId duct = Part(L"DT-03", L"2|P|0|");
    // The block's name is the prefix plus the handle of the 2D part, so that part must be placed
    // first. It has no link record of its own, yet the last case expects the same rows as for the
    // 2D part.
    const host::ObjectId threeD = Part(L"_KX_3D" + single.GetHandle().ToText(), L"");
    struct Case {
        const char* what;
        host::ObjectId part;
        const wchar_t* choose;
        std::vector<std::wstring> shown;
        const wchar_t* sent;
    };
    const Case cases[] = {
        {"single wiring named LT with S390: kind, name and attribute rows hold",
         single,
         L"照明用",
         {L"単線のみ", L"照明用", L"属性あり", L"属性編集", L"-", L"区切り後"},
         L"KX_WIRE_LIGHT "},
        {"double cable rack named PW without values: only the double row",
         doubled,
         L"複線のみ",
         {L"複線のみ", L"属性編集", L"-", L"区切り後"},
         L"KX_WIRE_DOUBLE "},
        {"a category file without rows: the common rows",
         duct,
         L"属性編集",
         {L"属性編集", L"-", L"区切り後"},
         L"KX_ATTR_EDIT "},
        {"a 3D block acts as its 2D part",
         threeD,
         L"単線のみ",
         {L"単線のみ", L"照明用", L"属性あり", L"属性編集", L"-", L"区切り後"},
         L"KX_WIRE_SINGLE "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both resets keep the cases independent. Without the clear, Sent would also hold the
        // commands of earlier cases, and a mode left at 13 would let the later check pass without
        // the menu having done anything.
        Doc().PendingStrings().clear();
        (void)host::SetVarInt(L"INPUTHISTORYMODE", 15);
        ASSERT_EQ(host::InvokeContextMenu(c.part, c.choose), host::Status::Ok);
        EXPECT_EQ(Entries(ObjectMenu().LastShownMenu()), c.shown);
        // The comparison is exact: one queued string, including the space that ends the command.
        EXPECT_EQ(Sent(), std::vector<std::wstring>{c.sent});
        EXPECT_EQ(host::GetVarInt(L"INPUTHISTORYMODE"), 13);  // bit 2 cleared
    }
    // A row the conditions drop is not there to choose.
    EXPECT_EQ(host::InvokeContextMenu(doubled, L"単線のみ"), host::Status::KeyNotFound);
}

TEST_F(ContextMenuRowsTest, TheHostMenuGetsTheRowsWhenItHasNoEditMenuOfItsOwn)
{
    StartShell();
    const host::ObjectId single = Part(L"LT-01", L"3|P|0|", {{L"S390", L"5"}});
    const host::ObjectId unknownKind = Part(L"XX-01", L"9|P|0|");
    const host::ObjectId noLink = Part(L"YY-01", L"");
    ASSERT_EQ(host::SetVarInt(L"SHORTCUTMENU", 1), host::Status::Normal);
    // GetMenu takes no part as an argument; what it offers follows from the pick-first selection
    // set here.
    Doc().SetPickFirst({single});
    const host::Menu* menu = ObjectMenu().GetMenu();
    ASSERT_NE(menu, nullptr);
    // A separator before the first common row and before a row without a command.
    EXPECT_EQ(Entries(*menu),
              (std::vector<std::wstring>{L"Tarvo>", L"  単線のみ", L"  照明用", L"  属性あり",
                                         L"  -", L"  属性編集", L"  -", L"  区切り後"}));
    // One part of an unknown kind is enough to withhold the menu, even beside a part that would
    // get rows by itself. A part with an empty link record and an empty selection give none
    // either.
    for (const host::ObjectIdList& picked :
         {host::ObjectIdList{single, unknownKind}, host::ObjectIdList{unknownKind},
          host::ObjectIdList{noLink}, host::ObjectIdList{}}) {
        Doc().SetPickFirst(picked);
        EXPECT_EQ(ObjectMenu().GetMenu(), nullptr) << picked.size();
    }
    // Two picked with the host's edit menu on: nothing shown either.
    ASSERT_EQ(host::SetVarInt(L"SHORTCUTMENU", 11), host::Status::Normal);
    Doc().SetPickFirst({single, single});
    // Cleared just before the call, so the empty transcript below shows that GetMenu itself
    // printed nothing.
    host::Transcript::Get().Clear();
    EXPECT_EQ(ObjectMenu().GetMenu(), nullptr);
    EXPECT_TRUE(host::Transcript::Get().Lines().empty());
}

TEST_F(ContextMenuRowsTest, WithoutRowsAPartWithAttributesGetsTheFixedEquipmentEntries)
{
    // With neither file there are no rows to offer for these parts, which brings up the fixed
    // entries.
    fs::remove(Installation() / "Menu" / "機器.mni");
    fs::remove(Installation() / "Menu" / "共通.mni");
    StartShell();
    const host::ObjectId withAttributes = Part(L"KK-01", L"0|P|0|", {{L"S401", L"100"}});
    const host::ObjectId plain = Part(L"KK-02", L"0|P|0|");
    // Takes the attribute data off altogether, so this part differs from the other in having no
    // such record, not merely no values.
    ASSERT_EQ(hostutil::RemoveXData(plain, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
    Doc().SetPickFirst({withAttributes});
    const host::Menu* menu = ObjectMenu().GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Entries(*menu), (std::vector<std::wstring>{L"Korvex>", L"  機器配置", L"  機器複写",
                                                         L"  機器移動", L"  -", L"  属性編集"}));
    ASSERT_EQ(host::InvokeContextMenu(withAttributes, L"機器複写"), host::Status::Ok);
    EXPECT_EQ(Sent(), std::vector<std::wstring>{L"KX_KIKI_COPY "});
    EXPECT_EQ(host::InvokeContextMenu(plain, L"機器複写"), host::Status::KeyNotFound);
}

TEST_F(ContextMenuRowsTest, TheOwnerDrawnObjectMenuShowsTheRowIcons)
{
    StartShell();
    const host::ObjectId single = Part(L"LT-01", L"3|P|0|", {{L"S390", L"5"}});
    ASSERT_EQ(host::InvokeContextMenu(single, L"属性あり"), host::Status::Ok);
    const host::Menu& shown = ObjectMenu().LastShownMenu();
    // Fixes the row order that the image indexes 0 to 3 below rely on.
    ASSERT_EQ(Entries(shown)[0], L"単線のみ");
    ASSERT_NE(shown.ItemImage(0), nullptr);  // red.ico
    EXPECT_EQ(shown.ItemImage(0)->ColorAt(8, 8), (host::Rgb{255, 0, 0}));
    EXPECT_EQ(shown.ItemImage(1), nullptr);  // 照明用: its icon does not decode
    EXPECT_EQ(shown.ItemImage(2), nullptr);  // 属性あり: no icon named
    ASSERT_NE(shown.ItemImage(3), nullptr);  // 属性編集 of 共通.mni

    const host::Canvas picture = host::DrawMenu(shown);
    const fs::path png = Root() / "object_menu.png";
    ASSERT_TRUE(picture.SavePng(host::PathToText(png)));
    const host::Bitmap drawn = picture.RenderToBitmap();
    // The sample points assume a top margin of 1 and rows 22 high: y 11 falls in the first row and
    // y 33 in the second, both at x 10 in the icon column.
    EXPECT_EQ(drawn.ColorAt(10, 1 + 10), (host::Rgb{255, 0, 0}));       // first row's icon
    EXPECT_NE(drawn.ColorAt(10, 1 + 22 + 10), (host::Rgb{255, 0, 0}));  // second row: none
}

TEST_F(ContextMenuRowsTest, TheDefaultMenuFillsFromItsFileWithASeparatorForAnEmptyCaption)
{
    fs::remove(Installation() / "Menu" / "ｺﾏﾝﾄﾞ.mni");
    StartShell("ｺﾏﾝﾄﾞ履歴=5\n");
    ASSERT_EQ(Shell().defaultMenus.size(), 1u);
    CKXDefaultMenu& menu = *Shell().defaultMenus[0];
    // The capacity is one more than the configured history count: 5 gives 6.
    EXPECT_EQ(menu.HistoryCapacity(), 6);
    // No owner-drawn style: the host gets the menu.
    const host::Menu* handed = menu.GetMenu();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(Entries(*handed), (std::vector<std::wstring>{L"図面管理", L"-", L"属性編集"}));
    // A null object id asks for the default menu instead of a part's menu.
    ASSERT_EQ(host::InvokeContextMenu({}, L"属性編集"), host::Status::Ok);
    EXPECT_EQ(Sent(), std::vector<std::wstring>{L"KX_ATTR_EDIT "});
}

// Menu files of n rows with captions, for the default menu's owner-drawn form.
void WriteDefaultMenuFile(const fs::path& path, int rows)
{
    // For three rows this gives "KX_CMD1|Entry 1||red.ico", "KX_CMD2|Entry 2||broken.ico" and
    // "KX_CMD3|Entry 3", which covers a good icon, one that does not load and none at all.
    std::string text;
    for (int i = 1; i <= rows; ++i)
        text += "KX_CMD" + std::to_string(i) + "|Entry " + std::to_string(i) +
                (i == 1   ? "||red.ico"
                 : i == 2 ? "||broken.ico"
                          : "") +
                "\n";
    WriteBytes(path, text);
}

TEST_F(ContextMenuRowsTest, TheOwnerDrawnDefaultMenuPutsTheHostItemsBelowOrIntoASubMenu)
{
    struct Case {
        int rows;
        std::vector<std::wstring> shownTail;  // after the program's entries
        bool subMenu;
    };
    // The host's default items: repeated separators, a "$" item and a trailing separator drop.
    const std::vector<std::wstring> hostItems{L"繰り返し(&R)", L"-", L"元に戻す(&U)",
                                              L"やり直し(&D)", L"-", L"画面移動(&A)",
                                              L"ズーム(&Z)"};
    // The two cases sit on either side of the limit: with 6 program entries the host items follow
    // below, with 7 they move into a sub-menu.
    const Case cases[] = {{6, hostItems, false}, {7, hostItems, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Gives each case a new document and shell. The first pass undoes the framework's own
        // SetUp, and the framework's final TearDown pairs with the last SetUp here.
        TearDown();
        SetUp();
        WriteBytes(Installation() / "Menu" / "ｺﾏﾝﾄﾞ.mni", "Tarvo|rows.mni\n");
        WriteDefaultMenuFile(Installation() / "Menu" / "rows.mni", c.rows);
        StartShell("ｺﾏﾝﾄﾞ履歴=5\n");
        ASSERT_TRUE(CreateMenuPalette());  // the owner-drawn menu needs the menu palette
        DefaultMenuStyle().ownerDrawn = true;
        ASSERT_EQ(host::InvokeContextMenu({}, L"Entry 2"), host::Status::Ok);
        EXPECT_EQ(Sent(), std::vector<std::wstring>{L"KX_CMD2 "});
        const host::Menu& shown = Shell().defaultMenus[0]->LastShownMenu();
        EXPECT_EQ(shown.Title(), L"ﾃﾞﾌｫﾙﾄ ﾒﾆｭｰ");
        std::vector<std::wstring> entries = Entries(shown);
        if (c.subMenu) {
            ASSERT_EQ(entries.front(), L"AutoCAD>");
            // With 7 host items, index 0 is the sub-menu, 1 to 7 its items, 8 the separator and 9
            // the first program entry.
            std::vector<std::wstring> inside(
                entries.begin() + 1, entries.begin() + 1 + static_cast<long>(hostItems.size()));
            // Strips the two-space indent that Entries adds, so the items compare with the plain
            // captions.
            for (std::wstring& item : inside)
                item = item.substr(2);
            EXPECT_EQ(inside, hostItems);
            EXPECT_EQ(entries[1 + hostItems.size()], L"-");
            EXPECT_EQ(entries[2 + hostItems.size()], L"Entry 1");
        } else {
            // Six program entries, one separator and seven host items make 14, with the host items
            // starting at index 7.
            ASSERT_EQ(entries.size(), 6 + 1 + hostItems.size());
            EXPECT_EQ(entries[6], L"-");
            EXPECT_EQ(std::vector<std::wstring>(entries.begin() + 7, entries.end()), hostItems);
        }
        // Icons: the row's own, kxce.ico where the row's does not load, none for host items.
        const int first = c.subMenu ? 2 : 0;
        ASSERT_NE(shown.ItemImage(first), nullptr);
        EXPECT_EQ(shown.ItemImage(first)->ColorAt(8, 8), (host::Rgb{255, 0, 0}));
        ASSERT_NE(shown.ItemImage(first + 1), nullptr);
        EXPECT_EQ(shown.ItemImage(first + 1)->ColorAt(8, 8), (host::Rgb{0, 0, 255}));
        // A host item chosen goes to the host's main frame.
        Doc().PendingStrings().clear();
        ASSERT_EQ(host::InvokeContextMenu({}, L"ズーム"), host::Status::Ok);
        // The program's own entries queue a string on the document; a host item must leave that
        // queue empty.
        EXPECT_TRUE(Sent().empty());
        // The style is shared state. Resetting it lets later tests start without the owner-drawn
        // form, in which GetMenu hands the default menu to the host.
        DefaultMenuStyle() = {};
    }
}

}  // namespace
}  // namespace tarvo::testing
