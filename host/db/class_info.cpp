// The class dictionary, protocol extensions and the service registry.
#include "host/db/class_info.h"

#include <map>
#include <utility>

#include "host/base/text.h"

namespace host {

// Owns every registered class; registration and look-ups run on the main thread.
struct ClassRegistry {
    // The pointers keep each ClassInfo at one address while the map grows, which inOrder, m_parent
    // and the extension keys rely on; nothing here removes a class. The transparent less lets a
    // string_view be looked up without building a string.
    std::map<std::wstring, std::unique_ptr<ClassInfo>, std::less<>> byName;
    std::vector<const ClassInfo*> inOrder;
    // AddExtension erases on null, so an entry found here always holds an object.
    std::map<std::pair<const ClassInfo*, const ClassInfo*>, std::shared_ptr<TypedObject>>
        extensions;  // (class, protocol) -> extension
    std::map<std::wstring, void*, std::less<>> services;

    static ClassRegistry& Get()
    {
        // Built on first use, so a Type() that registers its class early in start-up still finds
        // the registry.
        static ClassRegistry registry;
        return registry;
    }

    static std::unique_ptr<ClassInfo> Make(ClassSpec spec)
    {
        // make_unique cannot reach the private constructor; this struct is the class's friend and
        // can.
        return std::unique_ptr<ClassInfo>(new ClassInfo(std::move(spec)));
    }
};

ClassInfo::ClassInfo(ClassSpec spec)
    : m_name(std::move(spec.name)),
      m_dxfName(std::move(spec.dxfName)),
      m_parent(spec.parent),
      m_create(spec.create)
{
}

bool ClassInfo::IsDerivedFrom(const ClassInfo& base) const
{
    for (const ClassInfo* c = this; c != nullptr; c = c->m_parent) {
        // Addresses stand for identity, since Register keeps one ClassInfo per name.
        if (c == &base)
            return true;
    }
    return false;
}

std::unique_ptr<TypedObject> ClassInfo::Create() const
{
    return m_create != nullptr ? m_create() : nullptr;
}

void ClassInfo::AddExtension(const ClassInfo& protocol, std::shared_ptr<TypedObject> extension) const
{
    auto& extensions = ClassRegistry::Get().extensions;
    if (extension == nullptr)
        extensions.erase({this, &protocol});
    else
        extensions[{this, &protocol}] = std::move(extension);
}

TypedObject* ClassInfo::QueryExtension(const ClassInfo& protocol) const
{
    const auto& extensions = ClassRegistry::Get().extensions;
    // Nearest class first: with extensions on both a class and its parent, the class's own
    // answers, and the parent's serves only descendants without one.
    for (const ClassInfo* c = this; c != nullptr; c = c->m_parent) {
        auto it = extensions.find({c, &protocol});
        if (it != extensions.end())
            return it->second.get();
    }
    return nullptr;
}

std::shared_ptr<TypedObject> ClassInfo::SharedExtension(const ClassInfo& protocol) const
{
    const auto& extensions = ClassRegistry::Get().extensions;
    for (const ClassInfo* c = this; c != nullptr; c = c->m_parent) {
        auto it = extensions.find({c, &protocol});
        if (it != extensions.end())
            return it->second;
    }
    return nullptr;
}

void ClassInfo::RemoveExtension(const ClassInfo& protocol) const
{
    ClassRegistry::Get().extensions.erase({this, &protocol});
}

const ClassInfo* ClassInfo::Find(std::wstring_view name)
{
    detail::EnsureHostClasses();
    const auto& byName = ClassRegistry::Get().byName;
    auto it = byName.find(name);
    return it != byName.end() ? it->second.get() : nullptr;
}

const ClassInfo* ClassInfo::FindByDxfName(std::wstring_view dxfName)
{
    detail::EnsureHostClasses();
    // Classes without a DXF name register an empty one, TypedObject among them, so an empty query
    // would match the first of these.
    if (dxfName.empty())
        return nullptr;
    for (const ClassInfo* c : ClassRegistry::Get().inOrder) {
        if (EqualCaseless(c->DxfName(), dxfName))
            return c;
    }
    return nullptr;
}

const ClassInfo& ClassInfo::Register(ClassSpec spec)
{
    auto& registry = ClassRegistry::Get();
    auto it = registry.byName.find(spec.name);
    // The first registration wins: a later spec under the same name is dropped, with its parent
    // and creation function.
    if (it != registry.byName.end())
        return *it->second;
    // The name is copied out before spec is moved from, as it is still needed for the key.
    std::wstring name = spec.name;
    auto info = ClassRegistry::Make(std::move(spec));
    const ClassInfo* raw = info.get();
    registry.byName.emplace(std::move(name), std::move(info));
    registry.inOrder.push_back(raw);
    return *raw;
}

std::vector<const ClassInfo*> ClassInfo::All()
{
    detail::EnsureHostClasses();
    // Returned by value, so a caller can go through it while classes are being registered.
    return ClassRegistry::Get().inOrder;
}

TypedObject::~TypedObject() = default;

const ClassInfo& TypedObject::Type()
{
    // The static reference makes Register run once, and later calls return the same address.
    static const ClassInfo& info = ClassInfo::Register({L"TypedObject", L"", nullptr, nullptr});
    return info;
}

void RegisterService(std::wstring_view name, void* service)
{
    auto& services = ClassRegistry::Get().services;
    if (service == nullptr) {
        auto it = services.find(name);
        if (it != services.end())
            services.erase(it);
        return;
    }
    services.insert_or_assign(std::wstring(name), service);
}

void* LookUpService(std::wstring_view name)
{
    const auto& services = ClassRegistry::Get().services;
    auto it = services.find(name);
    return it != services.end() ? it->second : nullptr;
}

}  // namespace host
