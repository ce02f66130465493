// KxAinNoteModify.arx loaded as the host loads it, beside the real Tarvo.arx and without it: its
// five commands in group KXADDIN in order, taken back one by one at the unload.
#include "AddIn/shared/tests/frame_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const wchar_t* kCommands[] = {L"KX_AIN_NOTEMODIFY", L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE",
                                        L"KX_AIN_NOTEMODIFY_PACKAGECHANGE",
                                        L"KX_AIN_NOTEMODIFY_ADDITION", L"KX_AIN_NOTEMODIFY_DELETE"};

class NoteModule : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        if (host::FindPlugIn(L"KxAinNoteModify.arx"))
            (void)host::UnloadPlugIn(L"KxAinNoteModify.arx");
        FrameFixture::TearDown();
    }
    static void ExpectCommandsRegistered()
    {
        for (const wchar_t* name : kCommands) {
            const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
            ASSERT_NE(spec, nullptr) << host::ToUtf8(name);
            EXPECT_EQ(spec->group, L"KXADDIN") << host::ToUtf8(name);
        }
        EXPECT_EQ(kxaddin_test::CommandsOfModule("KxAinNoteModify"),
                  std::vector<std::wstring>(std::begin(kCommands), std::end(kCommands)));
    }
    static void ExpectCommandsGone()
    {
        for (const wchar_t* name : kCommands)
            EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    }
};

TEST_F(NoteModule, BesideTarvoItRegistersItsCommandsAndTakesThemBackAtUnload)
{
    LoadTarvo();
    auto loaded = LoadAddIn(kxaddin_test::AddInModule("KxAinNoteModify"));
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    ExpectCommandsRegistered();
    ASSERT_EQ(host::UnloadPlugIn(L"KxAinNoteModify.arx"), host::Status::Ok);
    ExpectCommandsGone();
}

TEST_F(NoteModule, WithoutTarvoTheLoadIsNotRefusedAndNothingIsReported)
{
    auto loaded = LoadAddIn(kxaddin_test::AddInModule("KxAinNoteModify"));
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    ExpectCommandsRegistered();
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    ASSERT_EQ(host::UnloadPlugIn(L"KxAinNoteModify.arx"), host::Status::Ok);
    ExpectCommandsGone();
}

}  // namespace
