// The system registry: objects the host offers every module under fixed names. The host puts
// the class dictionary there ("ClassDictionary"); the editor adds its command stack
// ("ACAD_REGISTERED_COMMANDS") and its module linker ("DynamicLinker").
#pragma once

#include "host/db/class_info.h"
#include "host/export.h"

#include <string_view>

namespace host {

// The class dictionary as a registry entry: classes by name (ClassInfo::Find).
class HOST_API ClassDictionary : public TypedObject {
public:
    ~ClassDictionary() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    // The class registered under name; null when none. Names compare exactly.
    const ClassInfo* At(std::wstring_view name) const;
};

// The entry under name; null when none. The registry keeps borrowed pointers: the provider
// owns the entry and must outlive its registration.
HOST_API TypedObject* SystemRegistryEntry(std::wstring_view name);
// Registering again replaces; null removes.
HOST_API void SetSystemRegistryEntry(std::wstring_view name, TypedObject* entry);

}  // namespace host
