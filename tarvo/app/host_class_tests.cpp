// The class tests of host objects.
#include "tarvo/app/host_class_tests.h"

#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/system_registry.h"
#include "host/editor/registry_entries.h"

namespace {

// The public tests all end here: each supplies a class description, and the object comes back
// unchanged if it is of that class or a derived one, otherwise null. Nothing is converted or
// opened. All but the double-click test take the description straight from the class.
host::TypedObject* IfKindOf(host::TypedObject* object, const host::ClassInfo* info)
{
    // Both null checks must come before IsKindOf, which is called through object and given *info.
    return object != nullptr && info != nullptr && object->IsKindOf(*info) ? object : nullptr;
}

}  // namespace

host::TypedObject* AsDoubleClickEdit(host::TypedObject* object)
{
    // Looked up by name, as any module may, so that a failed lookup is retried next time.
    static const host::ClassInfo* info = nullptr;
    if (info == nullptr) {
        if (auto* classes =
                host::Cast<host::ClassDictionary>(host::SystemRegistryEntry(L"ClassDictionary")))
            info = classes->At(L"DoubleClickHandler");
    }
    // While the lookup has not succeeded info is null, and the answer is null for every object.
    return IfKindOf(object, info);
}

host::TypedObject* AsMText(host::TypedObject* object)
{
    return IfKindOf(object, &host::MText::Type());
}

host::TypedObject* AsDbPoint(host::TypedObject* object)
{
    return IfKindOf(object, &host::PointEntity::Type());
}

host::TypedObject* AsCommandStack(host::TypedObject* object)
{
    return IfKindOf(object, &host::RegisteredCommands::Type());
}

host::TypedObject* AsDynamicLinker(host::TypedObject* object)
{
    return IfKindOf(object, &host::DynamicLinker::Type());
}
