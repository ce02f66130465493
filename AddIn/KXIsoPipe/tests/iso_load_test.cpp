// KXIsoPipe.arx loaded as the host loads it: refused without Tarvo.arx, its commands registered
// into the main plug-in's group as key ISO of the main settings file asks, its language chosen
// from LANGUAGE/LCID, and exactly its commands withdrawn at unload.
#include "AddIn/shared/tests/frame_fixture.h"

#include <algorithm>

namespace {

using kxaddin_test::AddInModule;
using kxaddin_test::CommandsOfModule;
namespace fs = std::filesystem;

// Twelve names that each expected list below starts with, whatever key ISO holds. The order
// counts, because the lists are compared element by element with CommandsOfModule.
const std::vector<std::wstring> kAlwaysRows = {
    L"KX_ISO_PIPE",    L"KX_ISO_PIPE_GO",       L"KX_ISO_PIPE_RUN", L"KX_ISO_PIPE_CONT",
    L"KX_ISO_DIM",     L"KX_ISO_PARTS_REVERSE", L"KX_ISO_AUTO_DIM", L"KX_ISO_HIDE",
    L"KX_ISO_RECOVER", L"KX_ISO_45SIGN",        L"KX_ISO_ANNO",     L"KX_ISO_PIPE_TEST_ATT"};
// Expected when key ISO contains STRETCH. In the longest list these four stand between
// KX_ISO_BUHIN and KX_ISO_BALLOON.
const std::vector<std::wstring> kStretchRows = {L"KX_ISO_W", L"KX_ISO_STRETCH", L"KX_ISO_EDIT",
                                                L"KX_ISO_EDIT_DONE"};

class IsoLoad : public kxaddin_test::FrameFixture {
protected:
    // A failed ASSERT leaves a test before its own unload, so a module that is still loaded is
    // taken out here, before the base class clears up. Tests that already unloaded it, or whose
    // load was refused, skip the call.
    void TearDown() override
    {
        if (host::FindPlugIn(L"KXIsoPipe.arx"))
            (void)host::UnloadPlugIn(L"KXIsoPipe.arx");
        FrameFixture::TearDown();
    }
    // The tests call this before LoadAddIn, since the rows they expect follow the value the key
    // has at load. A failed ASSERT returns from this helper but not from the calling test.
    void SetIso(const std::wstring& words) const
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", words));
    }
    static bool Known(const std::wstring& name)
    {
        return host::CommandStack::Get().Find(name) != nullptr;
    }
    // Joins the lists in the order given, without sorting or dropping duplicates, so the caller's
    // order becomes the expected order.
    static std::vector<std::wstring> Rows(std::initializer_list<std::vector<std::wstring>> parts)
    {
        std::vector<std::wstring> rows;
        for (const auto& part : parts)
            rows.insert(rows.end(), part.begin(), part.end());
        return rows;
    }
};

TEST_F(IsoLoad, WithoutTarvoTheLoadIsRefusedSilentlyWithNothingRegistered)
{
    auto loaded = LoadAddIn(AddInModule("KXIsoPipe"));
    // An ASSERT, because the next line reads error(), which has a meaning just for a failed load.
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().status, host::Status::Refused);
    EXPECT_EQ(Printed(), "");
    for (const auto& name : Rows({kAlwaysRows, kStretchRows, {L"KX_ISO_BUHIN", L"KX_ISO_DIMTAD"}}))
        EXPECT_FALSE(Known(name)) << host::ToUtf8(name);
}

TEST_F(IsoLoad, TheWordsOfKeyIsoChooseTheOptionalRowsInTableOrder)
{
    struct Case {
        const wchar_t* iso;
        std::vector<std::wstring> rows;
    };
    // Words are found as upper-case substrings: STRETCHED brings the stretch rows, while
    // "buhin,stretch" brings nothing. The order inside the key does not matter: the last case
    // names MBALLOON before STRETCH, yet KX_ISO_BALLOON comes after the stretch rows.
    // KX_ISO_DIMTAD closes each list, even for an empty key.
    const Case cases[] = {
        {L"", Rows({kAlwaysRows, {L"KX_ISO_DIMTAD"}})},
        {L"BUHIN,MBALLOON",
         Rows({kAlwaysRows, {L"KX_ISO_BUHIN", L"KX_ISO_BALLOON"}, {L"KX_ISO_DIMTAD"}})},
        {L",AUTO,STRETCHED", Rows({kAlwaysRows, kStretchRows, {L"KX_ISO_DIMTAD"}})},
        {L"buhin,stretch", Rows({kAlwaysRows, {L"KX_ISO_DIMTAD"}})},
        {L",AUTO,BUHIN,MBALLOON,STRETCH,LEADER,DIMEX,KK3D,VSC=Conceptual",
         Rows({kAlwaysRows,
               {L"KX_ISO_BUHIN"},
               kStretchRows,
               {L"KX_ISO_BALLOON"},
               {L"KX_ISO_DIMTAD"}})},
    };
    LoadTarvo();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.iso));
        SetIso(c.iso);
        ASSERT_TRUE(LoadAddIn(AddInModule("KXIsoPipe")));
        EXPECT_EQ(CommandsOfModule("KXIsoPipe"), c.rows);
        for (const auto& name : c.rows)
            EXPECT_EQ(host::CommandStack::Get().Find(name)->group, L"TESSAL");
        // The next case loads the same module again under another key value, so the loop stops if
        // this unload fails; otherwise rows of the earlier case could be counted for the later
        // one.
        ASSERT_EQ(host::UnloadPlugIn(L"KXIsoPipe.arx"), host::Status::Ok);
    }
}

TEST_F(IsoLoad, WithoutStretchTheStretchCommandsAreUnknownToTheHost)
{
    LoadTarvo();
    SetIso(L"BUHIN,MBALLOON");
    ASSERT_TRUE(LoadAddIn(AddInModule("KXIsoPipe")));
    for (const auto& name : kStretchRows) {
        EXPECT_FALSE(Known(name)) << host::ToUtf8(name);
        EXPECT_NE(Run(name), "") << "the host answers an unknown command";
    }
    // Shows that the add-in did load, so the stretch names above are unknown because of the key
    // and not because of a failed load.
    EXPECT_TRUE(Known(L"KX_ISO_BALLOON"));
}

TEST_F(IsoLoad, TheUnloadWithdrawsTheNineteenCommandsAndKeepsTheMainPlugInsGroup)
{
    LoadTarvo();
    const host::ModuleHandle tarvo = host::FindPlugIn(L"Tarvo.arx");
    // Taken before the add-in loads. Both plug-ins register into one group, so the comparison
    // after the unload goes by owning module, not by group.
    const std::vector<std::wstring> tarvoCommands =
        host::CommandStack::Get().CommandsOwnedBy(tarvo);
    // With an empty list the comparison and the loop at the end would pass without checking a
    // single command.
    ASSERT_FALSE(tarvoCommands.empty());
    SetIso(L"BUHIN,MBALLOON,STRETCH");
    ASSERT_TRUE(LoadAddIn(AddInModule("KXIsoPipe")));
    // 19 is the 12 constant rows, the 4 stretch rows, and KX_ISO_BUHIN, KX_ISO_BALLOON and
    // KX_ISO_DIMTAD.
    EXPECT_EQ(CommandsOfModule("KXIsoPipe").size(), 19u);
    ASSERT_EQ(host::UnloadPlugIn(L"KXIsoPipe.arx"), host::Status::Ok);
    for (const auto& name :
         Rows({kAlwaysRows, kStretchRows, {L"KX_ISO_BUHIN", L"KX_ISO_BALLOON", L"KX_ISO_DIMTAD"}}))
        EXPECT_FALSE(Known(name)) << host::ToUtf8(name);
    EXPECT_EQ(host::CommandStack::Get().CommandsOwnedBy(tarvo), tarvoCommands);
    for (const auto& name : tarvoCommands)
        EXPECT_TRUE(Known(name)) << host::ToUtf8(name);
}

TEST_F(IsoLoad, EveryCommandIsBuiltAndTheModuleListsNoStandIn)
{
    using StandInListingFn = int (*)(void (*)(const char*, void*), void*);
    SetIso(L"BUHIN,STRETCH,MBALLOON");
    LoadTarvo();
    ASSERT_TRUE(LoadAddIn(AddInModule("KXIsoPipe")));
    const auto listing = host::FindExportAs<StandInListingFn>(host::FindPlugIn(L"KXIsoPipe.arx"),
                                                              "KxStandInListing");
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> lines;
    // A lambda without captures converts to the plain function pointer the export takes, so the
    // vector travels through the user pointer and is cast back inside.
    EXPECT_EQ(
        listing([](const char* line,
                   void* user) { static_cast<std::vector<std::string>*>(user)->push_back(line); },
                &lines),
        0);
    // The streamed part is evaluated just when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(IsoLoad, TheLanguageIdDecidesWhetherAModuleIsLookedFor)
{
    struct Case {
        const wchar_t* lcid;
        bool reportsMissingModule;
    };
    // 1041, an empty value and a text without a number load without output. 1033 reports the
    // missing resource module with its number, and the load still succeeds with the same commands.
    const Case cases[] = {{L"1041", false}, {L"", false}, {L"abc", false}, {L"1033", true}};
    LoadTarvo();
    const fs::path copy = CopyOfAddIn("KXIsoPipe", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.lcid));
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"LANGUAGE", L"LCID", c.lcid));
        // Drops what Tarvo.arx and the earlier cases printed, so that Printed() below holds the
        // output of this one load.
        host::Transcript::Get().Clear();
        ASSERT_TRUE(LoadAddIn(copy));
        const std::string printed = Printed();
        EXPECT_EQ(printed.find("ERROR:Resource dll load failed.") != std::string::npos,
                  c.reportsMissingModule)
            << printed;
        if (c.reportsMissingModule)
            EXPECT_NE(printed.find("1033"), std::string::npos) << printed;
        else
            EXPECT_EQ(printed, "");
        // This test sets no words in key ISO, which leaves the 12 constant rows and KX_ISO_DIMTAD.
        EXPECT_EQ(CommandsOfModule("KXIsoPipe").size(), 13u);
        ASSERT_EQ(host::UnloadPlugIn(L"KXIsoPipe.arx"), host::Status::Ok);
    }
}

}  // namespace
