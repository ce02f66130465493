// Extended data of one application as ordered texts or typed values: the writers, the readers
// and removal behind the ApiComn_ exports.
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "hostutil/xdata_find.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/db/xdata_groups.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <cassert>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace hostutil {
namespace {

constexpr int kBadInput = -1;

bool IsAppName(const wchar_t* appName)
{
    return appName != nullptr && *appName != L'\0';
}

int ReportBadInput(const char* function, const wchar_t* what)
{
    host::LogLine(host::FromUtf8(function) + L": " + what);
    return kBadInput;
}

// Adds the name to the drawing's application table when it is missing. A failure shows later,
// when the host refuses data of an unregistered application.
void RegisterIn(host::Database* db, std::wstring_view appName)
{
    if (db != nullptr)
        (void)host::RegisterApp(*db, appName);
}

// Step shared by the writers: whether the object can be read, and its drawing.
host::Opened<host::DbObject> OpenToCheck(host::ObjectId id)
{
    return host::OpenForRead<host::DbObject>(id);
}

// Writes list to the object as the application's data.
XDataWrite WriteList(host::ObjectId id, const host::CodedList& list)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    if (!object)
        return XDataWrite::Unreadable;  // gone since the first open
    // A refused write is reported, not dropped: callers must not take it for stored data.
    if (object.UpgradeToWrite() != host::Status::Ok)
        return XDataWrite::NoWriteAccess;
    const host::Status written = object->SetXData(list);
    if (written == host::Status::NotOpenForWrite)
        return XDataWrite::NoWriteAccess;
    if (written != host::Status::Ok) {
        host::LogLine(L"extended data of application " +
                      std::get<std::wstring>(list.front().value) + L": refused by the drawing: " +
                      host::StatusName(written));
        return XDataWrite::Refused;
    }
    return XDataWrite::Written;
}

// The list a writer stores: the application's 1001 group, then the values.
host::CodedList WithAppGroup(std::wstring_view app, std::size_t valueCount)
{
    host::CodedList list;
    list.reserve(valueCount + 1);
    list.push_back({1001, std::wstring(app)});
    return list;
}

// The screen update the string-array writer asks for: only while the active document shows
// the working drawing.
void RefreshDisplay()
{
    auto& documents = host::DocumentManager::Get();
    host::Document* active = documents.MdiActive();
    host::Database* working = host::WorkingDatabase();
    if (active == nullptr || working == nullptr || &active->GetDatabase() != working)
        return;
    if (host::Document* current = documents.Current()) {
        current->QueueGraphicsFlush();
        current->FlushGraphics();
    }
    host::UpdateDisplay();
}

// How each kind of value moves between a caller and a stored group.

// The writer's pointer of a pair as a stored value; nothing for a null pointer.
std::optional<host::Value> TakeString(std::va_list& args)
{
    const auto* text = va_arg(args, const wchar_t*);
    if (text == nullptr)
        return std::nullopt;
    return std::wstring(text);
}

template <class T>
std::optional<host::Value> TakeNumber(std::va_list& args)
{
    const auto* value = va_arg(args, const T*);
    if (value == nullptr)
        return std::nullopt;
    return *value;
}

std::optional<host::Value> TakePoint(std::va_list& args)
{
    const auto* xyz = va_arg(args, const double*);
    if (xyz == nullptr)
        return std::nullopt;
    return host::Point3d{xyz[0], xyz[1], xyz[2]};
}

// Copies a stored value into a reader's output; nothing when the value is of another kind.
void CopyString(const host::Value& value, void* out)
{
    if (const auto* text = std::get_if<std::wstring>(&value))
        std::wmemcpy(static_cast<wchar_t*>(out), text->c_str(), text->size() + 1);
}

void CopyShort(const host::Value& value, void* out)
{
    if (const auto i = host::IntOf(value))
        *static_cast<std::int32_t*>(out) = static_cast<std::int16_t>(*i);
}

void CopyLong(const host::Value& value, void* out)
{
    if (const auto i = host::IntOf(value))
        *static_cast<std::int32_t*>(out) = *i;
}

void CopyReal(const host::Value& value, void* out)
{
    if (const auto r = host::RealOf(value))
        *static_cast<double*>(out) = *r;
}

void CopyPoint(const host::Value& value, void* out)
{
    if (const auto p = host::PointOf(value)) {
        auto* xyz = static_cast<double*>(out);
        xyz[0] = p->x;
        xyz[1] = p->y;
        xyz[2] = p->z;
    }
}

// The text a string reader gives for a stored value; false when the value is of another kind.
bool StringText(const host::Value& value, std::wstring& out)
{
    const auto* text = std::get_if<std::wstring>(&value);
    if (text == nullptr)
        return false;
    out.assign(*text);
    return true;
}

bool IntegerText(const host::Value& value, std::wstring& out)
{
    const auto i = host::IntOf(value);
    if (!i)
        return false;
    out = std::to_wstring(*i);  // "%d" / "%ld": sign-extended decimal
    return true;
}

bool RealText(const host::Value& value, std::wstring& out)
{
    const auto r = host::RealOf(value);
    if (!r)
        return false;
    out = host::Format(L"%lf", *r);
    return true;
}

bool PointText(const host::Value& value, std::wstring& out)
{
    const auto p = host::PointOf(value);
    if (!p)
        return false;
    out = host::Format(L"%lf,%lf,%lf", p->x, p->y, p->z);
    return true;
}

// One kind of value of the typed writers and readers: the type code of its (type code, pointer)
// pairs, the group code it is stored under, and how its values move.
struct ValueKind {
    int type;
    int code;
    std::optional<host::Value> (*take)(std::va_list& args);
    void (*copy)(const host::Value& value, void* out);
    bool (*text)(const host::Value& value, std::wstring& out);
};

constexpr ValueKind kValueKinds[] = {
    {kApiComnTypeString, 1000, TakeString, CopyString, StringText},
    {kApiComnTypeShort, 1070, TakeNumber<std::int16_t>, CopyShort, IntegerText},
    {kApiComnTypeLong, 1071, TakeNumber<std::int32_t>, CopyLong, IntegerText},
    {kApiComnTypeReal, 1040, TakeNumber<double>, CopyReal, RealText},
    {kApiComnTypePoint, 1010, TakePoint, CopyPoint, PointText},
};

constexpr const ValueKind* KindOfType(int type)
{
    for (const ValueKind& kind : kValueKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

constexpr const ValueKind* KindOfCode(int code)
{
    for (const ValueKind& kind : kValueKinds)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

// The text a group reads as, or nothing for groups the string readers skip.
bool AppendText(const host::CodedValue& group, std::wstring& out)
{
    const ValueKind* kind = KindOfCode(group.code);
    return kind != nullptr && kind->text(group.value, out);
}

bool IsValueGroup(int code)
{
    return KindOfCode(code) != nullptr;
}

// Reads one (type code, pointer) pair of a writer into a group; false for a null pointer of a
// known code. A pair of an unknown code is consumed and adds nothing.
bool TakeWritePair(std::va_list& args, host::CodedList& list)
{
    const ValueKind* kind = KindOfType(va_arg(args, int));
    if (kind == nullptr) {
        (void)va_arg(args, const void*);
        return true;
    }
    std::optional<host::Value> value = kind->take(args);
    if (!value)
        return false;
    list.push_back({kind->code, std::move(*value)});
    return true;
}

// Copies group into the output of one (type code, pointer) pair when the code matches it.
void TakeReadPair(std::va_list& args, const host::CodedValue* group)
{
    const ValueKind* kind = KindOfType(va_arg(args, int));
    void* out = va_arg(args, void*);
    if (group == nullptr || out == nullptr || kind == nullptr || group->code != kind->code)
        return;
    kind->copy(group->value, out);
}

}  // namespace

XDataWrite WriteXDataStrings(host::ObjectId id, std::wstring_view app,
                             const host::StringList& strings, bool refresh)
{
    assert(!app.empty() && "extended data needs an application name");
    host::Database* db = nullptr;
    {
        auto object = OpenToCheck(id);
        if (!object)
            return XDataWrite::Unreadable;
        db = object->GetDatabase();
    }
    RegisterIn(db, app);
    RegisterIn(host::WorkingDatabase(), app);

    host::CodedList list = WithAppGroup(app, strings.size());
    for (const std::wstring& text : strings)
        list.push_back({1000, text});
    const XDataWrite written = WriteList(id, list);
    if (written == XDataWrite::Written && refresh)
        RefreshDisplay();
    return written;
}

XDataWrite WriteXDataStrings(host::DbObject& object, std::wstring_view app,
                             const host::StringList& strings)
{
    assert(!app.empty() && "extended data needs an application name");
    if (!object.IsWriteEnabled())
        return XDataWrite::NoWriteAccess;
    RegisterIn(object.GetDatabase(), app);
    RegisterIn(host::WorkingDatabase(), app);
    host::CodedList list = WithAppGroup(app, strings.size());
    for (const std::wstring& text : strings)
        list.push_back({1000, text});
    const host::Status written = object.SetXData(list);
    if (written == host::Status::NotOpenForWrite)
        return XDataWrite::NoWriteAccess;
    if (written != host::Status::Ok) {
        host::LogLine(L"extended data of application " + std::wstring(app) +
                      L": refused by the drawing: " + host::StatusName(written));
        return XDataWrite::Refused;
    }
    return XDataWrite::Written;
}

XDataWrite WriteXDataValues(host::ObjectId id, std::wstring_view app, const host::CodedList& values)
{
    assert(!app.empty() && "extended data needs an application name");
    {
        auto object = OpenToCheck(id);
        if (!object)
            return XDataWrite::Unreadable;
    }
    RegisterIn(host::WorkingDatabase(), app);
    host::CodedList list = WithAppGroup(app, values.size());
    list.insert(list.end(), values.begin(), values.end());
    return WriteList(id, list);
}

bool ReadXDataStrings(const host::DbObject& object, std::wstring_view app,
                      host::StringList& strings)
{
    assert(!app.empty() && "extended data needs an application name");
    // Read where the data lies, into the caller's strings in place, so a list read again and
    // again keeps its storage and no list of values is made on the way.
    std::size_t count = 0;
    std::wstring text;
    const auto next = [&]() -> std::wstring& {
        if (count == strings.size())
            strings.emplace_back();
        return strings[count++];
    };
    const bool found = host::VisitXDataGroups(object, app, [&](const host::XDataGroupRef& group) {
        // Text is read only under its string code (1000), as AppendText reads it.
        if (group.isText) {
            if (group.code == 1000)
                (void)group.TextInto(next());
        } else if (AppendText({group.code, *group.value}, text)) {
            next().swap(text);
        }
        return false;
    });
    if (!found)
        return false;
    strings.resize(count);
    return true;
}

XDataRead ReadXDataStrings(host::ObjectId id, std::wstring_view app, host::StringList& strings,
                           bool openErased)
{
    auto object = host::OpenForRead<host::DbObject>(id, openErased);
    if (!object)
        return XDataRead::Unreadable;
    return ReadXDataStrings(*object, app, strings) ? XDataRead::Found : XDataRead::None;
}

namespace {

// The first of the texts ReadXDataStrings would give for the application's data that begins with
// prefix, into out (its storage reused); false, out unchanged, when none does.
bool FindXDataStringInto(const host::DbObject& object, std::wstring_view app,
                         std::wstring_view prefix, std::wstring& out)
{
    assert(!app.empty() && "extended data needs an application name");
    bool found = false;
    std::wstring text;
    (void)host::VisitXDataGroups(object, app, [&](const host::XDataGroupRef& group) {
        if (group.isText) {
            found = group.code == 1000 && group.TextStartsWith(prefix) && group.TextInto(out);
            return found;
        }
        // A number or a point read as text, as ReadXDataStrings gives it.
        if (!AppendText({group.code, *group.value}, text) || !text.starts_with(prefix))
            return false;
        out.swap(text);
        found = true;
        return true;
    });
    return found;
}

}  // namespace

std::optional<std::wstring> FindXDataString(host::ObjectId id, std::wstring_view app,
                                            std::wstring_view prefix, bool openErased)
{
    auto object = host::OpenForRead<host::DbObject>(id, openErased);
    if (!object)
        return std::nullopt;
    std::wstring found;
    if (!FindXDataStringInto(*object, app, prefix, found))
        return std::nullopt;
    return found;
}

bool FirstXDataString(const host::DbObject& object, std::wstring_view app, std::wstring& out)
{
    return FindXDataStringInto(object, app, {}, out);
}

bool HasXData(const host::DbObject& object, std::wstring_view app)
{
    assert(!app.empty() && "extended data needs an application name");
    return host::VisitXDataGroups(object, app, [](const host::XDataGroupRef&) { return true; });
}

XDataRead ProbeXData(host::ObjectId id, std::wstring_view app, bool openErased)
{
    auto object = host::OpenForRead<host::DbObject>(id, openErased);
    if (!object)
        return XDataRead::Unreadable;
    return HasXData(*object, app) ? XDataRead::Found : XDataRead::None;
}

std::optional<host::StringList> XDataStrings(const host::DbObject& object, std::wstring_view app)
{
    host::StringList strings;
    if (!ReadXDataStrings(object, app, strings))
        return std::nullopt;
    return strings;
}

std::optional<host::StringList> XDataStrings(host::ObjectId id, std::wstring_view app)
{
    host::StringList strings;
    if (ReadXDataStrings(id, app, strings) != XDataRead::Found)
        return std::nullopt;
    return strings;
}

std::optional<host::CodedList> XDataValues(const host::DbObject& object, std::wstring_view app)
{
    assert(!app.empty() && "extended data needs an application name");
    host::CodedList data = object.XData(app);
    if (data.empty())
        return std::nullopt;
    std::size_t first = 1;
    while (first < data.size() && !IsValueGroup(data[first].code))
        ++first;
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(first));
    return data;
}

XDataWrite RemoveXData(host::ObjectId id, std::wstring_view app)
{
    assert(!app.empty() && "extended data needs an application name");
    auto object = host::OpenForRead<host::DbObject>(id);
    if (!object)
        return XDataWrite::Unreadable;
    if (object->XData(app).empty())
        return XDataWrite::Written;
    if (object.UpgradeToWrite() != host::Status::Ok)
        return XDataWrite::NoWriteAccess;
    if (object->SetXData({{1001, std::wstring(app)}}) != host::Status::Ok)
        return XDataWrite::NoWriteAccess;
    return XDataWrite::Written;
}

}  // namespace hostutil

using namespace hostutil;

extern "C" HOSTUTIL_API int ApiComn_appendAttributesArray(host::ObjectId id, const wchar_t* appName,
                                                          const host::StringList* strings,
                                                          bool refresh) noexcept
{
    if (!IsAppName(appName))
        return ReportBadInput(__func__, L"no application name");
    if (strings == nullptr)
        return ReportBadInput(__func__, L"no string list");
    return host::Guarded(kBadInput, [&] {
        return static_cast<int>(WriteXDataStrings(id, appName, *strings, refresh));
    });
}

extern "C" HOSTUTIL_API int ApiComn_appendAttributes(host::ObjectId id, const wchar_t* appName,
                                                     int count, ...) noexcept
{
    if (!IsAppName(appName))
        return ReportBadInput(__func__, L"no application name");
    if (count < 0)
        return ReportBadInput(__func__, L"negative count");
    // The pairs are read before anything else, so a bad one writes nothing.
    host::CodedList values;
    bool pairsGood = true;
    {
        std::va_list args;
        va_start(args, count);
        const int failed = host::Guarded(1, [&] {
            for (int i = 0; i < count; ++i)
                pairsGood = TakeWritePair(args, values) && pairsGood;
            return 0;
        });
        va_end(args);
        if (failed != 0)
            return kBadInput;
    }
    if (!pairsGood)
        return ReportBadInput(__func__, L"a value pointer is null");
    return host::Guarded(kBadInput,
                         [&] { return static_cast<int>(WriteXDataValues(id, appName, values)); });
}

extern "C" HOSTUTIL_API int ApiComn_extractAttributesArray(const host::DbObject* object,
                                                           const wchar_t* appName,
                                                           host::StringList* strings) noexcept
{
    if (object == nullptr)
        return 1;
    if (!IsAppName(appName))
        return ReportBadInput(__func__, L"no application name");
    return host::Guarded(kBadInput, [&] {
        const bool found = strings != nullptr ? ReadXDataStrings(*object, appName, *strings)
                                              : HasXData(*object, appName);
        return found ? 0 : 1;
    });
}

extern "C" HOSTUTIL_API int ApiComn_extractAttributesArrayID(host::ObjectId id,
                                                             const wchar_t* appName,
                                                             host::StringList* strings,
                                                             bool openErased) noexcept
{
    if (!IsAppName(appName))
        return ReportBadInput(__func__, L"no application name");
    return host::Guarded(kBadInput, [&] {
        const XDataRead read = strings != nullptr
                                   ? ReadXDataStrings(id, appName, *strings, openErased)
                                   : ProbeXData(id, appName, openErased);
        return static_cast<int>(read);
    });
}

extern "C" HOSTUTIL_API int ApiComn_extractAttributes(const host::DbObject* object,
                                                      const wchar_t* appName, int count,
                                                      ...) noexcept
{
    if (object == nullptr)
        return 0;
    if (!IsAppName(appName))
        return ReportBadInput(__func__, L"no application name");
    std::optional<host::CodedList> values;
    if (host::Guarded(1, [&] {
            values = XDataValues(*object, appName);
            return 0;
        }) != 0)
        return kBadInput;
    if (!values)
        return 1;

    std::size_t next = 0;
    std::va_list args;
    va_start(args, count);
    for (int i = 0; i < count; ++i) {
        const host::CodedValue* group = next < values->size() ? &(*values)[next++] : nullptr;
        TakeReadPair(args, group);
    }
    va_end(args);
    return 0;
}

extern "C" HOSTUTIL_API int ApiComn_removeXData(host::ObjectId id, const wchar_t* appName) noexcept
{
    if (!IsAppName(appName))
        return 0;
    return host::Guarded(0, [&] {
        switch (RemoveXData(id, appName)) {
            case XDataWrite::Written:
                return static_cast<int>(host::Status::Normal);
            case XDataWrite::NoWriteAccess:
            case XDataWrite::Refused:
                return kApiComnXDataNoWriteAccess;
            case XDataWrite::Unreadable:
                break;
        }
        return 0;
    });
}
