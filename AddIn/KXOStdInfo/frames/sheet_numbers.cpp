#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"

#include "AddIn/KXOStdInfo/frames/frame_grid.h"
#include "AddIn/KXOStdInfo/frames/frame_selection.h"
#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

namespace kxostd {

namespace {

// The single-line text itself: its subclasses (attributes) are no sheet numbers.
host::Opened<host::Text> OpenSingleLineText(host::ObjectId id)
{
    auto text = host::OpenForRead<host::Text>(id);
    if (text && &text->Class() != &host::Text::Type())
        return host::Opened<host::Text>(host::Status::WrongKind);
    return text;
}

}  // namespace

bool StdDwg_IsSheetNoText(host::ObjectId id)
{
    const auto text = OpenSingleLineText(id);
    return text && text->Layer() == Settings().sheetNoLayer;
}

bool StdDwg_FindSheetNoText(const std::vector<host::Point3d>& outline, host::ObjectId& id)
{
    id = host::ObjectId{};
    const FrameCorners corners = CornersOf(outline);
    host::ObjectIdList texts;
    if (!StdDwg_SelectInFrame(FrameSelectKind::SingleLineText, corners.topLeft, corners.bottomRight,
                              texts))
        return false;
    for (const host::ObjectId text : texts)
        if (StdDwg_IsSheetNoText(text)) {
            id = text;
            return true;
        }
    return false;
}

bool StdDwg_CollectSheetNoTexts(host::ObjectIdList& ids)
{
    ids.clear();
    const host::CodedList filter{{0, std::wstring(L"TEXT")}};
    auto selected = host::SelectionSet::Select(L"X", &filter);
    if (!selected)
        return false;
    for (const host::ObjectId id : selected->Ids())
        if (StdDwg_IsSheetNoText(id))
            ids.push_back(id);
    return !ids.empty();
}

bool StdDwg_GetSheetNo(host::ObjectId id, std::wstring& sheetNo)
{
    const auto text = OpenSingleLineText(id);
    if (!text)
        return false;
    sheetNo = StdDwg_ToHalfWidth(text->TextString());
    return true;
}

std::wstring StdDwg_ToHalfWidth(const std::wstring& source)
{
    return host::ToHalfWidth(source);
}

void StdDwg_SplitByInfo(host::ObjectIdList& ids, host::ObjectIdList& uninformed)
{
    uninformed.clear();
    host::ObjectIdList informed;
    for (const host::ObjectId id : ids) {
        if (id.IsNull())
            continue;
        host::StringList records;
        if (hostutil::ReadXDataStrings(id, kFirstInfoApp, records) == hostutil::XDataRead::Found)
            informed.push_back(id);
        else
            uninformed.push_back(id);
    }
    ids = std::move(informed);
}

}  // namespace kxostd
