// The host's own LISP functions through the function invocation: the colour dialog's index or
// nil, its ByLayer flag, and names and arguments it does not take.
#include "host/editor/lisp_invoke.h"

#include "host/editor/tests/document_fixture.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

namespace host {
namespace {

class LispInvokeTest : public testing::DocumentFixture {};

TEST_F(LispInvokeTest, ColourDialogGivesTheChosenIndexOrNil)
{
    InputQueue::Get().Push(ColorAnswer{3});
    auto chosen = InvokeLispFunction(L"ACAD_COLORDLG", {LispValue(1), LispValue()});
    ASSERT_TRUE(chosen.HasValue());
    EXPECT_EQ(*chosen, LispValue(3));
    InputQueue::Get().Push(ColorAnswer{});  // Cancel
    EXPECT_EQ(*InvokeLispFunction(L"acad_colordlg", {LispValue(1)}), LispValue());
    // Without the flag the dialog offers no ByLayer; with it, it does.
    InputQueue::Get().Push(ColorAnswer{256});
    EXPECT_EQ(*InvokeLispFunction(L"acad_colordlg", {LispValue(1), LispValue()}), LispValue());
    InputQueue::Get().Push(ColorAnswer{256});
    EXPECT_EQ(*InvokeLispFunction(L"acad_colordlg", {LispValue(1), LispValue(1)}), LispValue(256));
}

TEST_F(LispInvokeTest, UnknownNamesAndWrongArgumentsAreRefused)
{
    EXPECT_EQ(InvokeLispFunction(L"kx_none", {}).status(), Status::KeyNotFound);
    EXPECT_EQ(InvokeLispFunction(L"acad_colordlg", {}).status(), Status::InvalidInput);
    EXPECT_EQ(InvokeLispFunction(L"acad_colordlg", {LispValue(L"1")}).status(), Status::InvalidInput);
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
}

}  // namespace
}  // namespace host
