// Opening objects by id. Opened<T> is the scoped form: it closes itself. OpenObject is the raw
// form for code that hands an open object around: DbObject::Close ends it.
//
// The model: any number of readers, or one writer. Failures: NullId (null id or a database that
// is gone), WasErased (unless openErased), WrongKind (not a T), OnLockedLayer (an entity on a
// locked layer, for write), AlreadyOpen (write while others have it open, read while it is open
// for write). Opening for notify always succeeds on a valid id and gives read access.
#pragma once

#include <utility>

#include "host/db/class_info.h"
#include "host/db/object.h"
#include "host/export.h"

namespace host {

HOST_API Status OpenObject(DbObject*& out, ObjectId id, OpenMode mode, bool openErased = false);

namespace detail {
// Opens when the object is a kind; WrongKind otherwise (checked before it is opened).
HOST_API Status OpenObjectOfKind(DbObject*& out, ObjectId id, OpenMode mode, bool openErased,
                                 const ClassInfo& kind);
// Opens for write without looking up the layer of an entity: for a file reader opening an entity
// it has just added on a layer it knows is not locked. The other failures stay.
HOST_API Status OpenForWriteOnUnlockedLayer(DbObject*& out, ObjectId id);
// Ends one open of this mode (the most recent one); sends the close notifications.
HOST_API void CloseOpen(DbObject* object, OpenMode mode) noexcept;
}  // namespace detail

template <class T>
class Opened {
public:
    Opened() = default;
    Opened(Status failure) : m_status(failure) {}
    Opened(T* object, OpenMode mode) : m_object(object), m_mode(mode), m_status(Status::Ok) {}
    Opened(Opened&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)),
          m_mode(other.m_mode),
          m_status(other.m_status)
    {
    }
    Opened& operator=(Opened&& other) noexcept
    {
        if (this != &other) {
            Close();
            m_object = std::exchange(other.m_object, nullptr);
            m_mode = other.m_mode;
            m_status = other.m_status;
        }
        return *this;
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened() { Close(); }

    explicit operator bool() const { return m_object != nullptr; }
    // Ok while open; the failure when opening failed.
    Status status() const { return m_status; }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    OpenMode Mode() const { return m_mode; }

    Status UpgradeToWrite()
    {
        if (m_object == nullptr)
            return Status::NullId;
        if (m_mode == OpenMode::Write)
            return Status::Ok;
        Status s = m_object->UpgradeOpen();
        if (s == Status::Ok)
            m_mode = OpenMode::Write;
        return s;
    }
    Status DowngradeToRead()
    {
        if (m_object == nullptr)
            return Status::NullId;
        if (m_mode != OpenMode::Write)
            return Status::Ok;
        Status s = m_object->DowngradeOpen();
        if (s == Status::Ok)
            m_mode = OpenMode::Read;
        return s;
    }
    void Close()
    {
        if (m_object != nullptr)
            detail::CloseOpen(std::exchange(m_object, nullptr), m_mode);
    }
    // The same open as a U; WrongKind (and closed) when the object is not one.
    template <class U>
    Opened<U> As() &&
    {
        if (m_object == nullptr)
            return Opened<U>(m_status);
        U* typed = Cast<U>(static_cast<TypedObject*>(m_object));
        if (typed == nullptr) {
            Close();
            return Opened<U>(Status::WrongKind);
        }
        m_object = nullptr;
        return Opened<U>(typed, m_mode);
    }
    // Gives the open to the caller, who ends it with DbObject::Close.
    T* ReleaseToCaller() { return std::exchange(m_object, nullptr); }

private:
    T* m_object = nullptr;
    OpenMode m_mode = OpenMode::Read;
    Status m_status = Status::NullId;
};

template <class T>
Opened<T> OpenAs(ObjectId id, OpenMode mode, bool openErased)
{
    DbObject* object = nullptr;
    Status s = detail::OpenObjectOfKind(object, id, mode, openErased, T::Type());
    if (s != Status::Ok)
        return Opened<T>(s);
    return Opened<T>(static_cast<T*>(object), mode);
}

template <class T = DbObject>
Opened<T> OpenForRead(ObjectId id, bool openErased = false)
{
    return OpenAs<T>(id, OpenMode::Read, openErased);
}
template <class T = DbObject>
Opened<T> OpenForWrite(ObjectId id, bool openErased = false)
{
    return OpenAs<T>(id, OpenMode::Write, openErased);
}
template <class T = DbObject>
Opened<T> OpenForNotify(ObjectId id, bool openErased = false)
{
    return OpenAs<T>(id, OpenMode::Notify, openErased);
}

}  // namespace host
