// Records on objects and handle texts.
#include "AddIn/kx3dview/context/record_routines.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "hostutil/xdata_core.h"

#include <algorithm>

namespace kx3d {

// Translates the results of the shared extended-data writer into two forms, a status for an entity
// that is already open and a number for an object given by id, and supplies handle texts. Both
// writers treat Unreadable and NoWriteAccess alike and let Refused fall out of the switch to the
// last return.
host::Status SetRecordOnEntity(host::Entity& entity, const wchar_t* app,
                               const host::StringList& texts)
{
    switch (hostutil::WriteXDataStrings(entity, app, texts)) {
    case hostutil::XDataWrite::Written:
        return host::Status::Ok;
    case hostutil::XDataWrite::Unreadable:
    case hostutil::XDataWrite::NoWriteAccess:
        return host::Status::NotOpenForWrite;
    case hostutil::XDataWrite::Refused:
        break;
    }
    return host::Status::NotRegistered;
}

int SetRecordOnObject(host::ObjectId id, const wchar_t* app, const host::StringList& texts,
                      bool redraw)
{
    switch (hostutil::WriteXDataStrings(id, app, texts, redraw)) {
    case hostutil::XDataWrite::Written:
        return 0;
    case hostutil::XDataWrite::Unreadable:
    case hostutil::XDataWrite::NoWriteAccess:
        return 1;
    case hostutil::XDataWrite::Refused:
        break;
    }
    return 2;
}

std::wstring HandleText(const host::DbObject& object)
{
    return object.GetHandle().ToText();
}

std::wstring HandleTextOfId(host::ObjectId id)
{
    auto object = host::OpenForRead(id);
    return object ? HandleText(*object) : std::wstring();
}

void RemoveDoubleQuotes(std::wstring& text)
{
    // Quotes go wherever they stand, not just at the ends: 3/4"x2" becomes 3/4x2, and a text of
    // quotes alone becomes empty.
    std::erase(text, L'"');
}

}  // namespace kx3d
