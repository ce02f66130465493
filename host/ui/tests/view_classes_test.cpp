#include "host/ui/view_classes.h"

#include "host/ui/view.h"

#include <gtest/gtest.h>

namespace host::test {
namespace {

class NamedView : public View {};

std::unique_ptr<Window> MakeNamedView()
{
    return std::make_unique<NamedView>();
}

TEST(ViewClassesTest, AViewIsMadeByTheNameItsClassRegistered)
{
    EXPECT_EQ(CreateViewOfClass(L"NamedView"), nullptr) << "not registered yet";
    RegisterViewClass(L"NamedView", &MakeNamedView);
    const std::unique_ptr<Window> made = CreateViewOfClass(L"NamedView");
    EXPECT_NE(dynamic_cast<NamedView*>(made.get()), nullptr);
    EXPECT_EQ(CreateViewOfClass(L"namedview"), nullptr) << "names are exact";
    RegisterViewClass(L"NamedView", nullptr);
    EXPECT_EQ(CreateViewOfClass(L"NamedView"), nullptr) << "removed";
}

}  // namespace
}  // namespace host::test
