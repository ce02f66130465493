// Extended data of one application as ordered texts or typed values: the writers, the readers
// and removal behind the ApiComn_ exports.
#include "hostutil/xdata.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <cstdarg>
#include <cstdint>
#include <cwchar>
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
void RegisterIn(host::Database* db, const wchar_t* appName)
{
    if (db != nullptr)
        (void)host::RegisterApp(*db, appName);
}

// Step shared by the writers: whether the object can be read, and its drawing.
host::Opened<host::DbObject> OpenToCheck(host::ObjectId id)
{
    return host::OpenForRead<host::DbObject>(id);
}

// Writes list to the object as the application's data. 0, or the writers' refusal codes.
int WriteList(host::ObjectId id, const host::CodedList& list)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    if (!object)
        return 1;  // gone since the first open
    // A refused write is reported, not dropped: callers must not take it for stored data.
    if (object.UpgradeToWrite() != host::Status::Ok)
        return kApiComnXDataNoWriteAccess;
    const host::Status written = object->SetXData(list);
    if (written == host::Status::NotOpenForWrite)
        return kApiComnXDataNoWriteAccess;
    if (written != host::Status::Ok) {
        host::LogLine(L"extended data of application " +
                      std::get<std::wstring>(list.front().value) + L": refused by the drawing: " +
                      host::StatusName(written));
        return kApiComnXDataRefused;
    }
    return 0;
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

// The text a group reads as, or nothing for groups the string readers skip.
bool AppendText(const host::CodedValue& group, std::wstring& out)
{
    switch (group.code) {
        case 1000:
            if (const auto* text = std::get_if<std::wstring>(&group.value)) {
                out.assign(*text);
                return true;
            }
            return false;
        case 1010:
            if (const auto p = host::PointOf(group.value)) {
                out = host::Format(L"%lf,%lf,%lf", p->x, p->y, p->z);
                return true;
            }
            return false;
        case 1040:
            if (const auto r = host::RealOf(group.value)) {
                out = host::Format(L"%lf", *r);
                return true;
            }
            return false;
        case 1070:
        case 1071:
            if (const auto i = host::IntOf(group.value)) {
                out = std::to_wstring(*i);  // "%d" / "%ld": sign-extended decimal
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool IsValueGroup(int code)
{
    return code == 1000 || code == 1010 || code == 1040 || code == 1070 || code == 1071;
}

int ExtractStrings(const host::DbObject& object, const wchar_t* appName, host::StringList* strings)
{
    const host::CodedList data = object.XData(appName);
    if (data.empty())
        return 1;
    if (strings == nullptr)
        return 0;
    // Reuses the caller's strings in place, so a list read again and again keeps its storage.
    std::size_t count = 0;
    std::wstring text;
    for (std::size_t i = 1; i < data.size(); ++i) {
        if (!AppendText(data[i], text))
            continue;
        if (count < strings->size())
            (*strings)[count].swap(text);
        else
            strings->push_back(std::move(text));
        ++count;
    }
    strings->resize(count);
    return 0;
}

// Reads one (type code, pointer) pair of a writer into a group; false for a null pointer of a
// known code. A pair of an unknown code is consumed and adds nothing.
bool TakeWritePair(std::va_list& args, host::CodedList& list)
{
    const int type = va_arg(args, int);
    switch (type) {
        case kApiComnTypeString: {
            const auto* text = va_arg(args, const wchar_t*);
            if (text == nullptr)
                return false;
            list.push_back({1000, std::wstring(text)});
            return true;
        }
        case kApiComnTypeShort: {
            const auto* value = va_arg(args, const std::int16_t*);
            if (value == nullptr)
                return false;
            list.push_back({1070, *value});
            return true;
        }
        case kApiComnTypeLong: {
            const auto* value = va_arg(args, const std::int32_t*);
            if (value == nullptr)
                return false;
            list.push_back({1071, *value});
            return true;
        }
        case kApiComnTypeReal: {
            const auto* value = va_arg(args, const double*);
            if (value == nullptr)
                return false;
            list.push_back({1040, *value});
            return true;
        }
        case kApiComnTypePoint: {
            const auto* xyz = va_arg(args, const double*);
            if (xyz == nullptr)
                return false;
            list.push_back({1010, host::Point3d{xyz[0], xyz[1], xyz[2]}});
            return true;
        }
        default:
            (void)va_arg(args, const void*);
            return true;
    }
}

// Copies group into the output of one (type code, pointer) pair when the code matches it.
void TakeReadPair(std::va_list& args, const host::CodedValue* group)
{
    const int type = va_arg(args, int);
    void* out = va_arg(args, void*);
    if (group == nullptr || out == nullptr)
        return;
    switch (type) {
        case kApiComnTypeString:
            if (const auto* text = std::get_if<std::wstring>(&group->value);
                text && group->code == 1000)
                std::wmemcpy(static_cast<wchar_t*>(out), text->c_str(), text->size() + 1);
            break;
        case kApiComnTypeShort:
            if (const auto i = host::IntOf(group->value); i && group->code == 1070)
                *static_cast<std::int32_t*>(out) = static_cast<std::int16_t>(*i);
            break;
        case kApiComnTypeLong:
            if (const auto i = host::IntOf(group->value); i && group->code == 1071)
                *static_cast<std::int32_t*>(out) = *i;
            break;
        case kApiComnTypeReal:
            if (const auto r = host::RealOf(group->value); r && group->code == 1040)
                *static_cast<double*>(out) = *r;
            break;
        case kApiComnTypePoint:
            if (const auto p = host::PointOf(group->value); p && group->code == 1010) {
                auto* xyz = static_cast<double*>(out);
                xyz[0] = p->x;
                xyz[1] = p->y;
                xyz[2] = p->z;
            }
            break;
        default:
            break;
    }
}

}  // namespace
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
        host::Database* db = nullptr;
        {
            auto object = OpenToCheck(id);
            if (!object)
                return 1;
            db = object->GetDatabase();
        }
        RegisterIn(db, appName);
        RegisterIn(host::WorkingDatabase(), appName);

        host::CodedList list;
        list.reserve(strings->size() + 1);
        list.push_back({1001, std::wstring(appName)});
        for (const std::wstring& text : *strings)
            list.push_back({1000, text});
        const int written = WriteList(id, list);
        if (written == 0 && refresh)
            RefreshDisplay();
        return written;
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
    host::CodedList list;
    bool pairsGood = true;
    {
        std::va_list args;
        va_start(args, count);
        const int failed = host::Guarded(1, [&] {
            list.push_back({1001, std::wstring(appName)});
            for (int i = 0; i < count; ++i)
                pairsGood = TakeWritePair(args, list) && pairsGood;
            return 0;
        });
        va_end(args);
        if (failed != 0)
            return kBadInput;
    }
    if (!pairsGood)
        return ReportBadInput(__func__, L"a value pointer is null");
    return host::Guarded(kBadInput, [&] {
        {
            auto object = OpenToCheck(id);
            if (!object)
                return 1;
        }
        RegisterIn(host::WorkingDatabase(), appName);
        return WriteList(id, list);
    });
}

extern "C" HOSTUTIL_API int ApiComn_extractAttributesArray(const host::DbObject* object,
                                                           const wchar_t* appName,
                                                           host::StringList* strings) noexcept
{
    if (object == nullptr)
        return 1;
    if (!IsAppName(appName))
        return ReportBadInput(__func__, L"no application name");
    return host::Guarded(kBadInput, [&] { return ExtractStrings(*object, appName, strings); });
}

extern "C" HOSTUTIL_API int ApiComn_extractAttributesArrayID(host::ObjectId id,
                                                             const wchar_t* appName,
                                                             host::StringList* strings,
                                                             bool openErased) noexcept
{
    if (!IsAppName(appName))
        return ReportBadInput(__func__, L"no application name");
    return host::Guarded(kBadInput, [&] {
        auto object = host::OpenForRead<host::DbObject>(id, openErased);
        if (!object)
            return -1;
        return ExtractStrings(*object, appName, strings);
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
    host::CodedList data;
    if (host::Guarded(1, [&] {
            data = object->XData(appName);
            return 0;
        }) != 0)
        return kBadInput;
    if (data.empty())
        return 1;

    std::size_t next = 1;
    while (next < data.size() && !IsValueGroup(data[next].code))
        ++next;
    std::va_list args;
    va_start(args, count);
    for (int i = 0; i < count; ++i) {
        const host::CodedValue* group = next < data.size() ? &data[next++] : nullptr;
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
        auto object = host::OpenForRead<host::DbObject>(id);
        if (!object)
            return 0;
        if (object->XData(appName).empty())
            return static_cast<int>(host::Status::Normal);
        if (object.UpgradeToWrite() != host::Status::Ok)
            return kApiComnXDataNoWriteAccess;
        if (object->SetXData({{1001, std::wstring(appName)}}) != host::Status::Ok)
            return kApiComnXDataNoWriteAccess;
        return static_cast<int>(host::Status::Normal);
    });
}
