// The palette registry: palettes register their windows, absent or closed ones answer "no
// window", the unload destroys what exists in its fixed order, and the main dialog bar's page
// calls at drawing load and close.
#include "tarvo/common/windows/palette_registry.h"

#include "tarvo/app/drawing_load.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/app/shell.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo_fixture.h"

#include "host/editor/document_manager.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A palette that notes when its window is destroyed.
class NotingPalette : public host::Window {
public:
    NotingPalette(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log)
    {
    }
    ~NotingPalette() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kDestroy)
            m_log.push_back(m_name);
        return Default(m);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

std::unique_ptr<NotingPalette> MakePalette(const std::string& name, std::vector<std::string>& log)
{
    auto palette = std::make_unique<NotingPalette>(name, log);
    EXPECT_TRUE(palette->Create({.text = host::FromUtf8(name)}));
    return palette;
}

class PaletteRegistryTest : public TarvoTest {};

TEST_F(PaletteRegistryTest, AbsentAndClosedPalettesAnswerNoWindow)
{
    std::vector<std::string> log;
    EXPECT_EQ(FindPalette(PaletteKind::Pipe), nullptr);
    EXPECT_TRUE(PaletteWindow(PaletteKind::Pipe).IsNull());
    EXPECT_EQ(FindPaletteCalls(PaletteKind::Pipe), nullptr);

    RegisterPalette(PaletteKind::Pipe, MakePalette("pipe", log));
    const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe);
    EXPECT_FALSE(pipe.IsNull());
    EXPECT_NE(FindPaletteCalls(PaletteKind::Pipe), nullptr);
    ASSERT_TRUE(pipe.Destroy());  // the user closed it: the object stays, the window is gone
    EXPECT_NE(FindPalette(PaletteKind::Pipe), nullptr);
    EXPECT_TRUE(PaletteWindow(PaletteKind::Pipe).IsNull());

    // A second palette of a kind replaces the first.
    RegisterPalette(PaletteKind::Duct, MakePalette("duct 1", log));
    RegisterPalette(PaletteKind::Duct, MakePalette("duct 2", log));
    EXPECT_EQ(log, (std::vector<std::string>{"pipe", "duct 1"}));
    EXPECT_EQ(RegisteredPaletteCount(), 2);
    DestroyAllPalettes();
}

TEST_F(PaletteRegistryTest, TheUnloadDestroysWhatExistsInItsOrder)
{
    struct Case {
        const char* what;
        std::vector<PaletteKind> opened;  // in the order opened
        std::vector<std::string> destroyed;
    };
    using K = PaletteKind;
    const Case cases[] = {
        {"no palette was ever opened", {}, {}},
        {"parts, attribute and route palettes opened in another order",
         {K::MainDialogBar, K::Pipe, K::WireParts, K::AttributeEdit, K::DesignManager,
          K::PipeParts},
         {"design manager", "pipe parts", "attribute", "wire parts", "pipe", "bar"}},
    };
    const auto nameOf = [](K kind) -> std::string {
        switch (kind) {
            case K::DesignManager:
                return "design manager";
            case K::PipeParts:
                return "pipe parts";
            case K::AttributeEdit:
                return "attribute";
            case K::WireParts:
                return "wire parts";
            case K::Pipe:
                return "pipe";
            default:
                return "bar";
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", "ｺﾏﾝﾄﾞ履歴=0\n");
        int appId = 0;
        SetUpShell(&appId);
        std::vector<std::string> log;
        // The menu palette, made by KX_MENU after the load, goes with the others.
        EXPECT_EQ(MenuPalette(), nullptr);
        ASSERT_TRUE(CreateMenuPalette());
        ASSERT_NE(MenuPalette(), nullptr);
        const host::WindowHandle menu = MenuPalette()->Handle();
        EXPECT_TRUE(menu.Exists());
        for (K kind : c.opened)
            RegisterPalette(kind, MakePalette(nameOf(kind), log));
        UnloadPlugIn();
        EXPECT_EQ(log, c.destroyed);
        EXPECT_EQ(RegisteredPaletteCount(), 0);
        EXPECT_EQ(MenuPalette(), nullptr);
        EXPECT_FALSE(menu.Exists());
    }
}

TEST_F(PaletteRegistryTest, ThePlacementPalettesObjectGoesWithThePlugIn)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", "ｺﾏﾝﾄﾞ履歴=0\n");
    int appId = 0;
    SetUpShell(&appId);
    ASSERT_TRUE(host::DocumentManager::Get().New());
    ASSERT_NE(equipment::OpenKikiPalette(KikiPartRecord{}, 0, 0), nullptr);
    // A placement whose part cannot be made closes the window and keeps the object.
    equipment::CloseKikiPalette();
    ASSERT_NE(equipment::KikiPalette(), nullptr);
    EXPECT_FALSE(equipment::KikiPalette()->Handle().Exists());
    UnloadPlugIn();
    EXPECT_EQ(equipment::KikiPalette(), nullptr);
    EXPECT_EQ(equipment::KikiPlacement().currentPalette, nullptr);
}

TEST_F(PaletteRegistryTest, TheMainDialogBarPagesFollowTheOpenDocuments)
{
    std::vector<std::string> calls;
    ShowDialogBarPage(false);  // no bar: nothing to call
    ShowDialogBarPage(true);
    std::vector<std::string> log;
    RegisterPalette(PaletteKind::MainDialogBar, MakePalette("bar", log),
                    {.showSectionPage = [&] { calls.push_back("section page"); },
                     .hidePages = [&] { calls.push_back("hide pages"); }});
    auto& documents = host::DocumentManager::Get();
    ASSERT_TRUE(documents.New());
    ShowDialogBarPage(false);  // one document: the section page
    ShowDialogBarPage(true);   // at most one left: pages hidden
    ASSERT_TRUE(documents.New());
    ShowDialogBarPage(false);  // two documents: no page switch
    ShowDialogBarPage(true);   // two still open while the first closes: nothing hidden
    EXPECT_EQ(calls, (std::vector<std::string>{"section page", "hide pages"}));
    DestroyAllPalettes();
}

}  // namespace
}  // namespace tarvo::testing
