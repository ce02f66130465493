// The symbol picker on a copy of the sample symbol folder: hidden symbols left out, a ".kxf" twin
// picked by its own file name, an empty folder answering OK with nothing, each palette's cache
// rebuilt only after that palette emptied it, and the keep-focus query answered.
#include "AddIn/WireMark/symbols/symbol_picker.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Open runs a real modal picker and uses the wait hook to look inside it: once the dialog waits
// for input, the hook copies the labels, sends the focus query and lets act queue the key or
// double click that ends the run. Each Open makes a new picker, so what carries over between two
// openings is the name cache kept for each palette outside the dialog. Tests with several openings
// depend on their order for that reason.
class SymbolPickerTest : public wiremark_test::WireMarkFixture {
protected:
    void TearDown() override
    {
        // The hook refers to local variables of Open, so it must not outlive that call; this
        // covers an Open left by an exception, which skips the removal at its end.
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    void CopySymbols()
    {
        // The last name is not plain ASCII, so the names go through FromUtf8 and ToPath; a path
        // built directly from narrow text would depend on the platform's encoding.
        for (const char* name : {"J2.dxf", "J3.dxf", "J3E.dxf", "J4.kxf", "ソート順定義.csv"})
            CopySample(fs::path(host::ToPath(L"配線条数")) / host::ToPath(host::FromUtf8(name)));
    }
    struct Opening {
        int result = 0;
        std::wstring picked;
        std::vector<std::wstring> labels;
        host::LResult keepFocus = 0;
    };
    // Opens the picker in a mode; once it waits, notes its labels and does what act queues.
    Opening Open(bool stampPalette, const std::function<void()>& act)
    {
        Opening opening;
        bool acted = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            auto* picker = dynamic_cast<CJosuList*>(&dialog);
            // The hook can be called for other dialogs and more than once for the same one; the
            // cast passes over the former, and the flag keeps the input from being queued twice.
            if (picker == nullptr || acted)
                return;
            acted = true;
            for (int i = 0; i < picker->List().Count(); ++i)
                opening.labels.push_back(picker->List().ItemText(i));
            opening.keepFocus = host::Send(picker->Handle(), host::msg::kKeepFocus);
            act();
        });
        CJosuList picker;
        picker.SetMode(stampPalette);
        opening.result = picker.RunModal();
        opening.picked = picker.Result();
        host::SetModalDialogWaitHook({});
        return opening;
    }
    static std::function<void()> DoubleClick(const wchar_t* label)
    {
        // The action is pushed when the hook calls the returned function, not when DoubleClick is
        // called. Only the pointer to the label is captured, so the label must live until then, as
        // the string literals used here do.
        return [label] {
            host::InputQueue::Get().Push(host::UiAction{.windowId = wiremark::kSymbolPickerDialogId,
                                                        .controlId = wiremark::kSymbolPickerList,
                                                        .verb = host::UiVerb::DoubleClick,
                                                        .value = std::wstring(label)});
        };
    }
    static std::function<void()> Enter()
    {
        return [] { host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x0D}); };
    }
};

TEST_F(SymbolPickerTest, ShowsTheShownSymbolsAndPicksATwinByItsOwnFileName)
{
    CopySymbols();
    const Opening opening = Open(false, DoubleClick(L"J4"));
    // The label J4 carries no extension, while the picked name below is J4.kxf: the result comes
    // from the symbol's file, not from the text shown.
    EXPECT_EQ(opening.labels, (std::vector<std::wstring>{L"J2", L"J3", L"J4"})) << "J3E is hidden";
    EXPECT_EQ(opening.result, host::kIdOk);
    EXPECT_EQ(opening.picked, L"J4.kxf");
    EXPECT_EQ(opening.keepFocus, 1);
}

TEST_F(SymbolPickerTest, AnEmptyFolderAnswersOkWithNothingPicked)
{
    // The fixture has created the symbol folder but put nothing in it, not even the sort order
    // file.
    const Opening opening = Open(false, Enter());
    EXPECT_TRUE(opening.labels.empty());
    EXPECT_EQ(opening.result, host::kIdOk);
    EXPECT_EQ(opening.picked, L"");
}

TEST_F(SymbolPickerTest, EscapeCancels)
{
    CopySymbols();
    const Opening opening =
        Open(true, [] { host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x1B}); });
    EXPECT_EQ(opening.result, host::kIdCancel);
    EXPECT_EQ(opening.picked, L"");
}

TEST_F(SymbolPickerTest, OnlyThePaletteThatEmptiedItsCacheSeesANewSymbol)
{
    // The two openings that follow fill the caches of both palettes before J5 exists; without them
    // the second palette would have no old list to keep.
    CopySymbols();
    (void)Open(false, Enter());
    (void)Open(true, Enter());
    fs::copy_file(SymbolFolder() / "J2.dxf", SymbolFolder() / "J5.dxf");
    // The leading line break puts J5|1 on a row of its own even if the copied file does not end
    // with one.
    WriteBytes(SymbolFolder() / host::ToPath(L"ソート順定義.csv"),
               ReadBytes(SymbolFolder() / host::ToPath(L"ソート順定義.csv")) + "\nJ5|1");
    // The flag is the same one Open passes to SetMode, so this empties the list used by
    // Open(false) and leaves the one used by Open(true) with three names.
    wiremark::ClearSymbolNameCache(false);

    const Opening registering = Open(false, DoubleClick(L"J5"));
    EXPECT_EQ(registering.labels, (std::vector<std::wstring>{L"J2", L"J3", L"J4", L"J5"}));
    EXPECT_EQ(registering.picked, L"J5.dxf");
    const Opening other = Open(true, DoubleClick(L"J4"));
    EXPECT_EQ(other.labels, (std::vector<std::wstring>{L"J2", L"J3", L"J4"}))
        << "the other palette keeps its cache";
    EXPECT_EQ(other.picked, L"J4.kxf");
}

}  // namespace
