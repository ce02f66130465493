// LISP functions defined per document: the call form, who may define, per-document lists,
// replacement and undefinition, and a call whose owner is no loaded plug-in.
#include "host/editor/lisp_functions.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/editor/tests/document_fixture.h"

namespace host {
namespace {

TEST(LispCallName, OnlyACallWithoutArguments)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"(kx_ta_pipe)", L"kx_ta_pipe"}, {L"  ( kx_ta_pipe )  ", L"kx_ta_pipe"},
        {L"(c:foo)", L"c:foo"},          {L"()", L""},
        {L"(a b)", L""},                 {L"(command \"LINE\")", L""},
        {L"kx_ta_pipe", L""},            {L"(kx_ta_pipe", L""},
        {L"((x))", L""},                 {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LispCallName(c.text), c.name) << ToUtf8(c.text);
}

class LispFunctionsTest : public testing::DocumentFixture {};

TEST_F(LispFunctionsTest, DefinedOnlyWhileAPlugInIsServedAndPerDocument)
{
    EXPECT_EQ(DefineLispFunction(L"kx_a", 1), Status::Refused);  // no plug-in being served
    int owner = 0;
    {
        const detail::ServingModule serving(ModuleHandle{&owner});
        EXPECT_EQ(DefineLispFunction(L"", 1), Status::InvalidInput);
        EXPECT_EQ(DefineLispFunction(L"a b", 1), Status::InvalidInput);
        EXPECT_EQ(DefineLispFunction(L"kx_a", 1), Status::Ok);
        EXPECT_EQ(DefineLispFunction(L"kx_b", 2), Status::Ok);
        EXPECT_EQ(DefineLispFunction(L"KX_A", 3), Status::Ok);  // replaces, caseless
    }
    EXPECT_EQ(DefinedLispFunctions(Doc()), (std::vector<std::wstring>{L"KX_A", L"kx_b"}));
    auto other = DocumentManager::Get().New();
    ASSERT_TRUE(other);
    EXPECT_TRUE(DefinedLispFunctions(**other).empty());
    EXPECT_EQ(RunLispCall(L"(kx_a)"), Status::KeyNotFound);  // the new document is current
    ASSERT_EQ(DocumentManager::Get().SetCurrent(Doc()), Status::Ok);
    // The owner is no loaded plug-in: the call fails, not crashes.
    EXPECT_EQ(RunLispCall(L"(kx_a)"), Status::Error);
    EXPECT_EQ(UndefineLispFunction(L"kx_a", 1), Status::KeyNotFound);  // the code is 3 now
    EXPECT_EQ(UndefineLispFunction(L"kx_a", 3), Status::Ok);
    EXPECT_EQ(DefinedLispFunctions(Doc()), (std::vector<std::wstring>{L"kx_b"}));
    EXPECT_EQ(detail::DropLispFunctionsOf(&owner), 1u);
    EXPECT_TRUE(DefinedLispFunctions(Doc()).empty());
    EXPECT_EQ(LispFunctionCode(), -1);
}

}  // namespace
}  // namespace host
