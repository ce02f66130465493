// The clearance dialog: what it accepts and stores in KxConfig.ini, what it refuses with the
// dialog staying open, and the restore button.
#include "AddIn/WireMark/composer/clearance_dialog.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

namespace {

namespace clearance = wiremark::clearance;
namespace fs = std::filesystem;

class ClearanceDialogTest : public wiremark_test::WireMarkFixture {
protected:
    void TearDown() override
    {
        // Actions that a dialog did not take would otherwise be waiting for the next test's
        // dialog.
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    fs::path Config() const { return SystemFolder() / "KxConfig.ini"; }
    std::wstring Stored() const
    {
        // The default "(none)" tells a key that was never written from one holding a number.
        return host::ReadProfileString(Config(), L"配線条数", clearance::kKey, L"(none)");
    }
    // The dialog run with the text typed (or the restore button pressed) and OK.
    int Run(const std::wstring& typed, bool restore, double* value = nullptr)
    {
        // All actions are queued before RunModal, which works through them in order. Queue and
        // transcript are emptied first, so that each case of a loop sees only its own input and
        // message boxes.
        auto& queue = host::InputQueue::Get();
        queue.Clear();
        host::Transcript::Get().Clear();
        // The restore button takes the place of typing: when restore is set, the typed text is not
        // used.
        if (restore)
            queue.Push(
                host::UiAction{.windowId = clearance::kResource, .controlId = clearance::kRestore});
        else
            queue.Push(host::UiAction{.windowId = clearance::kResource,
                                      .controlId = clearance::kEdit,
                                      .verb = host::UiVerb::Set,
                                      .value = typed});
        // OK comes last, so that it acts on the text just set or restored.
        queue.Push(host::UiAction{.windowId = clearance::kResource, .controlId = host::kIdOk});
        CDetailDlg2 dialog;
        const int result = dialog.RunModal();
        if (value != nullptr)
            *value = dialog.Value();
        return result;
    }
};

TEST_F(ClearanceDialogTest, StoresWhatItAcceptsWithG)
{
    struct Case {
        const char* sentence;
        const wchar_t* typed;
        bool restore;
        const wchar_t* stored;
        double value;
    };
    // The stored text is the number written with %g, which drops trailing zeros: 1.50 becomes 1.5
    // and 1.0 becomes 1.
    const Case cases[] = {
        {"zero is accepted", L"0", false, L"0", 0.0},
        {"1.50 is stored as 1.5", L"1.50", false, L"1.5", 1.5},
        {"a text that is no number counts as 0", L"abc", false, L"0", 0.0},
        {"the restore button gives 1, not 1.0", L"", true, L"1", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // No case expects -1, so a value that Run did not fill in would fail the comparison.
        double value = -1;
        EXPECT_EQ(Run(c.typed, c.restore, &value), host::kIdOk);
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    }
}

TEST_F(ClearanceDialogTest, RefusesANegativeValueAndStaysOpen)
{
    // A known 2 is stored first, so that the last check can show the refused -0.1 did not
    // overwrite it.
    ASSERT_TRUE(host::WriteProfileString(Config(), L"配線条数", clearance::kKey, L"2"));
    EXPECT_EQ(Run(L"-0.1", false), host::kIdCancel);  // the queue ran dry with the dialog open
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"入力値が不正です。");
    EXPECT_EQ(Stored(), L"2");
}

TEST_F(ClearanceDialogTest, OpensWithTheStoredValueOrOnePointZero)
{
    // Nothing is typed and no value was stored before, so OK takes over the very text the dialog
    // opened with.
    auto& queue = host::InputQueue::Get();
    queue.Push(host::UiAction{.windowId = clearance::kResource, .controlId = host::kIdOk});
    CDetailDlg2 first;
    EXPECT_EQ(first.RunModal(), host::kIdOk);
    EXPECT_EQ(Stored(), L"1");  // "1.0" read, stored with %g
}

}  // namespace
