// The pipe route common functions the main plug-in's repairs share.
#include "tarvo/common/routines/pipe_common.h"

#include "tarvo/common/settings_access.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo::pipe {
namespace {

// The part name of a block reference; nullopt for anything else.
std::optional<std::wstring> ReferencePartName(host::ObjectId id)
{
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return std::nullopt;
    }
    // Not cleared: the export ends the name it writes (an empty one before it can fail), and the
    // part kind of every part of a run is asked many times over.
    std::array<wchar_t, 1024> name;
    if (KxComn_GetIDByBlockName(id, name.data()) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

struct SymbolLetter {
    wchar_t letter;
    int kind;
};
// Route symbols ("RB") by their third letter; "S" is decided by the fourth (SlopeKind).
constexpr SymbolLetter kSymbolKinds[] = {
    {L'4', 10}, {L'C', 4}, {L'E', 9}, {L'L', 2}, {L'R', 8}, {L'T', 3}, {L'9', 11},
};

int SlopeKind(std::wstring_view name)
{
    if (name.size() > 3 && name[3] == L'L')
        return 5;
    if (name.size() > 3 && name[3] == L'T')
        return 6;
    return 7;
}

}  // namespace

int PartsTypeOfName(std::wstring_view partName)
{
    if (partName.starts_with(L"KK"))
        return 0;
    if (partName.starts_with(L"RT"))
        return 1;
    if (!partName.starts_with(L"RB"))
        return -1;
    if (partName.size() < 3)
        return 12;
    if (partName[2] == L'S')
        return SlopeKind(partName);
    for (const SymbolLetter& s : kSymbolKinds)
        if (partName[2] == s.letter)
            return s.kind;
    return 12;
}

}  // namespace tarvo::pipe

int PipeComn_PgetPartsType(host::ObjectId id)
{
    const auto name = tarvo::pipe::ReferencePartName(id);
    return name ? tarvo::pipe::PartsTypeOfName(*name) : -1;
}

void PipeComn_RemoveXData(host::ObjectId id, const wchar_t* application)
{
    if (application == nullptr || *application == L'\0')
        return;
    (void)hostutil::RemoveXData(id, application);
}

void PipeComn_UpdateDisplay()
{
    if (tarvo::ReadOption(L"UPDATEDISPLAY") == L"OFF")
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    doc->FlushGraphics();
    doc->UpdateDisplay();
}

int PipeComn_WideAtoi(const wchar_t* text)
{
    return host::WtoI(text);
}

namespace tarvo::pipe {

std::wstring PartAttribute(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(part, id);
}

void WritePartAttributes(host::ObjectId part,
                         const std::vector<std::pair<std::wstring, std::wstring>>& items)
{
    auto record = hostutil::XDataStrings(part, kxcomn::kAttributeApp);
    if (!record)
        return;
    const CAttributeData reader;
    for (const auto& [id, value] : items)
        if (reader.SetAtAtt(&*record, id + L"|", value) != 0)
            record->push_back(id + L"|" + value + L"|");
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, *record);
}

void WritePartAttribute(host::ObjectId part, const std::wstring& id, const std::wstring& value)
{
    WritePartAttributes(part, {{id, value}});
}

}  // namespace tarvo::pipe
