/*
 * Takes one picked entity as the sample, gathers its area, colour, attribute elements and, on
 * request, its wire-count mark into the start values of a modal dialog, then scans the drawing
 * with the conditions the dialog leaves behind. Those conditions travel through one vector, handed
 * over when the dialog is built and read after it closes. The pick-first set is read before the
 * prompt and written back only at the end, extended by the finds.
 */
#include "AddIn/KXToolAddIn/quickfind/quick_find_run.h"

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/quickfind/find_rows.h"
#include "AddIn/KXToolAddIn/quickfind/find_scan.h"
#include "AddIn/KXToolAddIn/quickfind/quick_find_dialog.h"
#include "AddIn/KXToolAddIn/quickfind/wire_count.h"
#include "hostutil/xdata_core.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <algorithm>
#include <cwchar>

namespace kxtool {

namespace {

// The lower part's start from the sample: its wire-count text and symbol (the first element of
// its KX_WIREJOSU data ending in ".dxf", without it) and its line type among the drawing's.
WiringStart WiringOf(host::Database& db, host::ObjectId sample)
{
    WiringStart wiring{.pickUp = true};
    // When the mark cannot be read, text and symbol keep their defaults, while the line types
    // below are still filled in.
    if (WireCountMark mark; ReadWireCountMark(sample, mark) == 0) {
        wiring.text = mark.count.text;
        for (const std::wstring& element : mark.elements)
            if (element.size() > 4 &&
                host::EqualCaseless(element.substr(element.size() - 4), L".dxf")) {
                // An element "A12.dxf" gives the symbol "A12". The size test above turns away a
                // bare ".dxf" and keeps size() - 4 from wrapping around on shorter strings.
                wiring.symbol = element.substr(0, element.size() - 4);
                break;
            }
    }
    if (auto table = host::OpenForRead<host::LinetypeTable>(db.LinetypeTableId()))
        for (const host::ObjectId id : table->Records())
            if (auto record = host::OpenForRead<host::SymbolRecord>(id))
                wiring.lineTypes.push_back(record->Name());
    wiring.lineType = ObjectValue(sample, {std::wstring(kLineTypeId), {}, {}, {}});
    return wiring;
}

}  // namespace

int QuickFindAlone(bool pickUp)
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return static_cast<int>(host::Status::Error);
    // The objects selected before stay selected beside those found.
    const host::ObjectIdList before = document->PickFirst();
    host::Answer<host::Pick> pick;
    do
        pick = host::PickEntity({.prompt = L"\nｵﾌﾞｼﾞｪｸﾄ選択:"});
    while (pick.status == host::Status::Error);
    // Only Error repeats the prompt; whatever else is not Normal ends here as Cancel.
    if (pick.status != host::Status::Normal)
        return static_cast<int>(host::Status::Cancel);
    const host::ObjectId sample = pick.value.entity;

    host::StringList elements;
    (void)hostutil::ReadXDataStrings(sample, L"KX_ATTR", elements);
    // The value comes as text; wcstol below turns an empty or non-numeric one into 0.
    const std::wstring colour = ObjectValue(sample, {std::wstring(kColourId), {}, {}, {}});
    const TableRows& parameters = LoadedHoverTables().attributeParameters;
    std::vector<FindCondition> conditions;
    CQuickFind dialog(
        FindRows(ObjectArea(sample), static_cast<int>(std::wcstol(colour.c_str(), nullptr, 10)),
                 elements, ReadTitleTable(), parameters),
        parameters, conditions, pickUp ? WiringOf(document->GetDatabase(), sample) : WiringStart{});
    const int result = dialog.RunModal();
    // A confirmed dialog without conditions still returns kIdOk, but starts no scan and leaves the
    // selection alone.
    if (result != host::kIdOk || conditions.empty())
        return result;
    // With A and B selected before and B and C found, the new set is A, B, C.
    host::ObjectIdList found = before;
    for (const host::ObjectId id :
         FindByConditions(document->GetDatabase(), sample, conditions, {}))
        if (std::find(before.begin(), before.end(), id) == before.end())
            found.push_back(id);
    document->SetPickFirst(found);
    return result;
}

}  // namespace kxtool
