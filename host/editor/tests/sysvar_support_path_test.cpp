// ACADPREFIX: the support folders, a session string that a session may point elsewhere.
#include "host/editor/sysvars.h"
#include "host/editor/tests/document_fixture.h"

namespace host::testing {
namespace {

using SupportPathVar = DocumentFixture;

TEST_F(SupportPathVar, NamesTheHostsSupportFolderUntilSet)
{
    auto value = GetVar(L"acadprefix");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->code, rt::kString);
    EXPECT_EQ(GetVarString(L"ACADPREFIX"), L"C:\\hostcad\\Support");
}

TEST_F(SupportPathVar, KeepsASetValueUntilTheSessionIsReset)
{
    ASSERT_EQ(SetVarString(L"ACADPREFIX", L"D:\\cad\\lib;E:\\more"), Status::Normal);
    EXPECT_EQ(GetVarString(L"ACADPREFIX"), L"D:\\cad\\lib;E:\\more");
    ResetSysVars();
    EXPECT_EQ(GetVarString(L"ACADPREFIX"), L"C:\\hostcad\\Support");
}

}  // namespace
}  // namespace host::testing
