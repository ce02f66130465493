// Run-time identity of database objects, reactors and other typed host objects: a class
// dictionary by name, creation by class, protocol extensions per class, and named services.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/fwd.h"
#include "host/export.h"

namespace host {

// What a class registers. Host database classes use the DXF subclass marker as their name
// ("AcDbLine") and the DXF record type as their DXF name ("LINE"); classes without a marker use
// their own name ("Curve") and no DXF name.
struct ClassSpec {
    std::wstring name;
    std::wstring dxfName;
    const ClassInfo* parent = nullptr;
    std::unique_ptr<TypedObject> (*create)() = nullptr;  // null: not creatable (abstract)
};

class HOST_API ClassInfo {
public:
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    std::wstring_view Name() const { return m_name; }
    std::wstring_view DxfName() const { return m_dxfName; }
    const ClassInfo* Parent() const { return m_parent; }
    // True for the class itself and every class derived from base.
    bool IsDerivedFrom(const ClassInfo& base) const;
    bool IsCreatable() const { return m_create != nullptr; }
    // A new default object of this class; null when the class is not creatable. The caller owns it.
    std::unique_ptr<TypedObject> Create() const;

    // Protocol extensions: an object serving the protocol class for this class and, unless they
    // have their own, for the classes derived from it. Adding again replaces.
    void AddExtension(const ClassInfo& protocol, std::shared_ptr<TypedObject> extension) const;
    // This class's extension for the protocol, else the nearest parent's; null when none.
    TypedObject* QueryExtension(const ClassInfo& protocol) const;
    // The same extension shared, so that a caller can keep it after it is replaced or removed.
    std::shared_ptr<TypedObject> SharedExtension(const ClassInfo& protocol) const;
    void RemoveExtension(const ClassInfo& protocol) const;

    // The class dictionary. Names compare exactly. Host classes are always registered.
    static const ClassInfo* Find(std::wstring_view name);
    // The first class registered with this DXF record type (caseless); null when none.
    static const ClassInfo* FindByDxfName(std::wstring_view dxfName);
    // Adds a class, or returns the one already registered under the name. Call it from a module's
    // entry function or a class's Type(), never from a global constructor.
    static const ClassInfo& Register(ClassSpec spec);
    static std::vector<const ClassInfo*> All();

private:
    explicit ClassInfo(ClassSpec spec);
    friend struct ClassRegistry;

    std::wstring m_name;
    std::wstring m_dxfName;
    const ClassInfo* m_parent = nullptr;
    std::unique_ptr<TypedObject> (*m_create)() = nullptr;
};

class HOST_API TypedObject {
public:
    virtual ~TypedObject();
    virtual const ClassInfo& Class() const = 0;
    bool IsKindOf(const ClassInfo& c) const { return Class().IsDerivedFrom(c); }
    static const ClassInfo& Type();
};

// The object as a T, or null when it is not one. Every class has a static Type().
template <class T>
T* Cast(TypedObject* object)
{
    return object != nullptr && object->IsKindOf(T::Type()) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* Cast(const TypedObject* object)
{
    return object != nullptr && object->IsKindOf(T::Type()) ? static_cast<const T*>(object)
                                                            : nullptr;
}

// For classes' Type(): the creation function of ClassSpec for a default-constructible class.
template <class T>
std::unique_ptr<TypedObject> CreateInstance()
{
    return std::make_unique<T>();
}

// Named services modules offer each other (a pointer the provider owns). Registering again
// replaces; null removes. LookUpService gives null for an unknown name.
HOST_API void RegisterService(std::wstring_view name, void* service);
HOST_API void* LookUpService(std::wstring_view name);

namespace detail {
// Registers the host's own database classes once; the class dictionary calls it before a lookup.
HOST_API void EnsureHostClasses();
}  // namespace detail

}  // namespace host
