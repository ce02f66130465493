// The system registry's table and the class dictionary entry.
#include "host/db/system_registry.h"

#include <map>
#include <string>

namespace host {

namespace {

std::map<std::wstring, TypedObject*, std::less<>>& Entries()
{
    static std::map<std::wstring, TypedObject*, std::less<>> entries;
    static ClassDictionary classes;
    if (entries.empty())
        entries.emplace(L"ClassDictionary", &classes);
    return entries;
}

}  // namespace

ClassDictionary::~ClassDictionary() = default;

const ClassInfo& ClassDictionary::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"ClassDictionary", L"", &TypedObject::Type(), nullptr});
    return info;
}

const ClassInfo* ClassDictionary::At(std::wstring_view name) const
{
    return ClassInfo::Find(name);
}

TypedObject* SystemRegistryEntry(std::wstring_view name)
{
    auto& entries = Entries();
    auto it = entries.find(name);
    return it != entries.end() ? it->second : nullptr;
}

void SetSystemRegistryEntry(std::wstring_view name, TypedObject* entry)
{
    auto& entries = Entries();
    if (entry == nullptr)
        entries.erase(std::wstring(name));
    else
        entries.insert_or_assign(std::wstring(name), entry);
}

}  // namespace host
