// The class tests of host objects: by run-time class, derived classes included.
#include "tarvo/app/host_class_tests.h"

#include "tarvo/app/reactors.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/system_registry.h"
#include "host/editor/command_stack.h"
#include "host/editor/registry_entries.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using ClassTest = host::TypedObject* (*)(host::TypedObject*);

TEST(HostClassTests, AnswerByTheObjectsClass)
{
    (void)host::CommandStack::Get();  // puts the editor's registry entries in place
    host::MText mtext;
    host::PointEntity point;
    host::Line line({0, 0, 0}, {1, 0, 0});
    CKXDbDoubleClickEdit edit;
    host::TypedObject* commands = host::SystemRegistryEntry(L"ACAD_REGISTERED_COMMANDS");
    host::TypedObject* linker = host::SystemRegistryEntry(L"DynamicLinker");
    ASSERT_NE(commands, nullptr);
    ASSERT_NE(linker, nullptr);

    struct Case {
        const char* name;
        ClassTest test;
        host::TypedObject* accepted;
    };
    const Case cases[] = {
        {"AsDoubleClickEdit", &AsDoubleClickEdit, &edit},
        {"AsMText", &AsMText, &mtext},
        {"AsDbPoint", &AsDbPoint, &point},
        {"AsCommandStack", &AsCommandStack, commands},
        {"AsDynamicLinker", &AsDynamicLinker, linker},
    };
    host::TypedObject* all[] = {&mtext, &point, &line, &edit, commands, linker};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.test(nullptr), nullptr);
        for (host::TypedObject* object : all)
            EXPECT_EQ(c.test(object), object == c.accepted ? object : nullptr)
                << host::ToUtf8(std::wstring(object->Class().Name()));
    }
}

}  // namespace
}  // namespace tarvo::testing
