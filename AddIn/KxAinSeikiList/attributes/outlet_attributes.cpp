/*
 * Carries values between the palette and the outlets' attribute records, in both directions. Both
 * commands open a command scope first, which shows the palette, and then work on the dialog's
 * members: TransferData(true) reads the controls into them, TransferData(false) fills the controls
 * from them. Setting goes over a selection and skips parts that are no air outlets; getting reads
 * one picked part. Empty values are passed over both ways, so they erase nothing.
 */
#include "AddIn/KxAinSeikiList/attributes/outlet_attributes.h"

#include "AddIn/KxAinSeikiList/attributes/command_scope.h"
#include "AddIn/KxAinSeikiList/attributes/unset_marking.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/KxAinSeikiList/rows/outlet_collection.h"
#include "hostutil/commands.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/picking.h"

#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/ui/status_progress.h"

namespace seikilist {

namespace {

// A size attribute as the palette shows it: cut before its first ".".
std::wstring WithoutDecimals(const std::wstring& text)
{
    // Without a "." find gives npos and the whole text is kept: "250.5" becomes "250", "250"
    // stays, ".5" becomes empty.
    return text.substr(0, text.find(L'.'));
}

PaletteValues ValuesOf(CAinSeikiList& palette)
{
    (void)palette.TransferData(true);
    return {palette.m_roomName, palette.SelectedUse(), palette.m_airflow,
            palette.m_width,    palette.m_depth,       palette.m_remarks};
}

}  // namespace

bool WriteOutletAttributes(host::ObjectId outlet, const PaletteValues& values)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(outlet, kxcomn::kAttributeApp, &record, false) != 0)
        return false;
    const std::pair<const wchar_t*, const std::wstring*> items[] = {
        {L"S966", &values.room},  {L"S303", &values.use},   {L"S100", &values.airflow},
        {L"SSL0", &values.width}, {L"SSW0", &values.depth}, {L"S315", &values.remarks}};
    CAttributeData attributes;
    for (const auto& [id, value] : items) {
        if (value->empty())
            continue;
        // The whole record is written back after each item that was set in it. For an item the
        // record lacks, SetAtAtt does not return 0 and nothing is written.
        if (attributes.SetAtAtt(&record, id, *value) == 0)
            (void)ApiComn_appendAttributesArray(outlet, kxcomn::kAttributeApp, &record, true);
    }
    return true;
}

void SeikiList_SetAttributes()
{
    const AttributeCommandScope scope(true);
    CAinSeikiList* palette = SeikiPalette();
    if (!scope.HasDrawing() || palette == nullptr)
        return;
    const host::CodedList filter = PartRecordFilter();
    auto chosen = host::SelectionSet::Select(L"", &filter);
    if (!chosen)
        return;
    const host::ObjectIdList ids = chosen->Ids();
    if (ids.empty())
        return;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"制気口情報設定中…", 0, static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (IsAirOutlet(ids[i])) {
            (void)WriteOutletAttributes(ids[i], ValuesOf(*palette));
            // Must follow the write: it reads the room from the outlet again, so a room set just
            // now brings the old colour back at once.
            SeikiList_RestoreOutletColor(ids[i]);
        }
        (void)meter.SetPosition(static_cast<int>(i + 1));
        // A break leaves the outlets done so far with their new values, and the cleanup below
        // still runs.
        if (host::UserBreak())
            break;
    }
    *chosen = host::SelectionSet{};
    SeikiList_ClearPickFirst();
    (void)meter.Restore();
}

void SeikiList_GetAttributes()
{
    const AttributeCommandScope scope(true);
    CAinSeikiList* palette = SeikiPalette();
    if (!scope.HasDrawing() || palette == nullptr)
        return;
    host::ObjectIdList picked;
    const int status =
        KxComn_locate(L"\n制気口を選択:", picked, {0}, 0, 1, 1, nullptr, nullptr, nullptr);
    // Cancel and None also send CANCELCMD; any other status that is not Normal just returns below.
    if (status == static_cast<int>(host::Status::Cancel) ||
        status == static_cast<int>(host::Status::None)) {
        (void)ApiComn_sendCommand(L"CANCELCMD", false, false, true);
        return;
    }
    if (status != static_cast<int>(host::Status::Normal) || picked.empty())
        return;
    CAttributeData attributes;
    auto value = [&](const wchar_t* id) { return attributes.GetValueAttID(picked.front(), id); };
    const std::wstring room = value(L"S966");
    const std::wstring use = value(L"S303");
    (void)palette->TransferData(true);
    // An unset room leaves the palette's room name and its list selection alone.
    if (!IsUnset(room)) {
        const int entry = palette->FindRoomEntry(room, false);
        if (entry >= 0)
            palette->SelectRoomEntry(entry);
        else
            palette->AddRoomEntry(room);  // the palette's list only, not the file
        palette->m_roomName = room;
    }
    if (!use.empty())
        palette->SelectUseStartingWith(use);
    const std::pair<std::wstring, std::wstring*> fields[] = {
        {value(L"S100"), &palette->m_airflow},
        {WithoutDecimals(value(L"SSL0")), &palette->m_width},
        {WithoutDecimals(value(L"SSW0")), &palette->m_depth},
        {value(L"S315"), &palette->m_remarks}};
    // An attribute without a value leaves its member as it is. The controls were read into the
    // members above, so the last transfer shows again what the user had typed there.
    for (const auto& [text, field] : fields)
        if (!text.empty())
            *field = text;
    (void)palette->TransferData(false);
}

}  // namespace seikilist
