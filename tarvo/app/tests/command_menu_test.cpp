// The command context menu: what the palette hook, an add-in's hook and the builder list put on
// it, and which handlers see the chosen entry.
#include "tarvo/common/windows/command_menu.h"

#include "tarvo/common/windows/context_menus.h"
#include "tarvo/app/process_state.h"

#include "host/ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// What the callbacks did, in order; each callback's word is its name.
std::vector<std::string> g_calls;
// Compared only by address, so it needs no entries: GetMenu has to hand back this very object when
// the palette's builder decides what is shown.
host::Menu g_paletteMenu;  // a menu of the palette's own

// The registered word comes back to each callback untouched as a void pointer; here it has to
// point to a null-ended string, as kPalette and the other arrays do.
std::string NameOf(void* word)
{
    return static_cast<const char*>(word);
}

// Adds one entry to the menu it is given and returns null. Null does not by itself mean that
// nothing is shown: with list builders alone GetMenu still gives the filled menu, while an add-in
// hook's null is its answer.
host::Menu* FillingBuilder(const host::ClassInfo*, const host::ObjectIdList*, host::Menu* menu,
                           CCmdsContextMenu*, void* word)
{
    g_calls.push_back("build " + NameOf(word));
    // Ids count up from 1 in building order, so after two builders the menu holds entries 1 and 2,
    // and OnCommand(1) chooses the one built first.
    menu->AddItem(static_cast<int>(menu->Count() + 1), host::FromUtf8(NameOf(word)));
    return nullptr;
}

// Leaves the passed menu alone and answers with a menu of its own, which lets the test tell a
// palette's answer from the filled pop-up.
host::Menu* OwnMenuBuilder(const host::ClassInfo*, const host::ObjectIdList*, host::Menu*,
                           CCmdsContextMenu*, void* word)
{
    g_calls.push_back("build " + NameOf(word));
    return &g_paletteMenu;
}

// Serves as first, list and last handler alike, so the log tells them apart only by word and
// position: "handle add-in 1" at both ends of a list is the add-in's first and last handler.
void Handler(unsigned id, CCmdsContextMenu*, void* word)
{
    g_calls.push_back("handle " + NameOf(word) + " " + std::to_string(id));
}

// Writable arrays rather than literals, because a const char pointer does not convert to the void
// pointer the hooks take. They have static storage, so the registered words stay valid after
// arrange has returned.
char kPalette[] = "palette";
char kAddIn[] = "add-in";
char kListed[] = "listed";
char kOther[] = "other";

TEST(CommandMenu, HooksFillTheMenuAndHandlersSeeTheChosenEntry)
{
    enum class Shown { Nothing, Filled, PaletteMenu };
    struct Case {
        const char* what;
        // The lambdas capture nothing, which is what lets them convert to this plain function
        // pointer.
        void (*arrange)();
        Shown shown;
        // Compared only when GetMenu returns the filled menu, so neither for null nor for the
        // palette's own menu.
        int filledItems;
        std::vector<std::string> calls;  // building, then choosing entry 1
    };
    const Case cases[] = {
        {"no hook and an empty list: nothing", [] {}, Shown::Nothing, 0, {}},
        {"list builders only: the filled pop-up, although they return null",
         [] {
             AddCmdMenuBuilder(&FillingBuilder, &Handler, kListed);
             AddCmdMenuBuilder(&FillingBuilder, nullptr, kOther);
         },
         Shown::Filled,
         2,
         {"build listed", "build other", "handle listed 1"}},
        {"the palette hook wins over the add-in's for what is shown; all handlers run",
         [] {
             // The two handlers are the first and the last one. The expected log has the first
             // before the listed handler and the last after the palette's, while building runs the
             // other way about: list, add-in, palette.
             KxAddLastCmdMenu(&FillingBuilder, &Handler, &Handler, kAddIn);
             AddCmdMenuBuilder(&FillingBuilder, &Handler, kListed);
             SetCmdMenuHook(&OwnMenuBuilder, &Handler, kPalette);
         },
         Shown::PaletteMenu,
         2,
         {"build listed", "build add-in", "build palette", "handle add-in 1", "handle listed 1",
          "handle palette 1", "handle add-in 1"}},
        {"the add-in's hook alone: its builder's answer (null)",
         [] { KxAddCmdMenu(&FillingBuilder, &Handler, kAddIn); },
         Shown::Nothing,
         1,
         {"build add-in", "handle add-in 1"}},
        {"a later add-in hook replaces the last handler too",
         [] {
             // Registers a last handler under another word; after the next call no "other" may
             // turn up in the log, neither from building nor from handling.
             KxAddLastCmdMenu(&FillingBuilder, &Handler, &Handler, kOther);
             KxAddCmdMenu(&FillingBuilder, &Handler, kAddIn);
         },
         Shown::Nothing,
         1,
         {"build add-in", "handle add-in 1"}},
        {"a palette builder with a null handler keeps the list",
         [] {
             AddCmdMenuBuilder(&FillingBuilder, &Handler, kListed);
             // Null for the handler alone still installs the builder; it takes null for both, as
             // in the next case, to drop the hook and the list.
             SetCmdMenuHook(&OwnMenuBuilder, nullptr, kPalette);
         },
         Shown::PaletteMenu,
         1,
         {"build listed", "build palette", "handle listed 1"}},
        {"two nulls end the palette hook and empty the list",
         [] {
             AddCmdMenuBuilder(&FillingBuilder, &Handler, kListed);
             SetCmdMenuHook(&OwnMenuBuilder, &Handler, kPalette);
             SetCmdMenuHook(nullptr, nullptr, nullptr);
         },
         Shown::Nothing,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hooks and list builders are registered through free functions and belong to no object
        // here, so without the reset one case would run with the callbacks of those before it.
        tarvo::ResetProcessState();
        g_calls.clear();
        c.arrange();
        CCmdsContextMenu menu;
        const host::Menu* shown = menu.GetMenu();
        switch (c.shown) {
            case Shown::Nothing:
                EXPECT_EQ(shown, nullptr);
                break;
            case Shown::PaletteMenu:
                EXPECT_EQ(shown, &g_paletteMenu);
                break;
            case Shown::Filled:
                // Has to stop the test, because the next line reads through the pointer.
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->Count(), c.filledItems);
                break;
        }
        // Chosen even when GetMenu gave null: the add-in cases show nothing and still expect their
        // handler to run.
        menu.OnCommand(1);
        EXPECT_EQ(g_calls, c.calls);
        // A second showing starts from an empty menu.
        g_calls.clear();
        // If entries were kept between showings, the two list builders would leave 4 here instead
        // of 2.
        if (const host::Menu* again = menu.GetMenu(); again != nullptr && again != &g_paletteMenu) {
            EXPECT_EQ(again->Count(), c.filledItems);
        }
    }
    EXPECT_EQ(KxGetCmdMenu(), nullptr);  // no palette hook after the last case
    // The getter is checked against the builder's address, so it has to return the function itself
    // and not merely say that a hook is set.
    SetCmdMenuHook(&OwnMenuBuilder, &Handler, kPalette);
    EXPECT_EQ(KxGetCmdMenu(), &OwnMenuBuilder);
    tarvo::ResetProcessState();
}

}  // namespace
}  // namespace tarvo::testing
