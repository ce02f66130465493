#include "AddIn/KXGenTaniDlg/records/section_records.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/decimal_text.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/ids.h"

namespace gentani {

namespace {

// The labels read, in string-table order from 155.
enum class Label : unsigned {
    Name,
    AreaCode,
    BuildingUse,
    RoomUseOrName,  // 部屋名称: the room use in KX_GENTANIPARA, the room name in KX_ILLUMPARA
    RoomName,       // 室名:
    RoomUse,        // 部屋用途: (KX_ILLUMPARA)
    Width,
    Depth,
    Area,
    UnitRate,
};
constexpr unsigned kLabelCount = 10;

std::wstring LabelText(Label label)
{
    return LoadText(res::kFirstReadLabel + static_cast<unsigned>(label));
}

// A line begins with a label when the label stands at position 0.
bool BeginsWith(const std::wstring& line, const std::wstring& label)
{
    return !label.empty() && line.compare(0, label.size(), label) == 0;
}

// Everything after the line's first ":"; empty when it is the last character or missing.
std::wstring ValueOf(const std::wstring& line)
{
    const std::size_t colon = line.find(L':');
    return colon == std::wstring::npos ? std::wstring() : line.substr(colon + 1);
}

std::wstring WriteLabel(unsigned offset, const std::wstring& value)
{
    return host::Format(LoadText(res::kFirstWriteLabel + offset).c_str(), value.c_str());
}

void TakeElement(const std::wstring& line, SectionRecordKind kind, bool keepRoomName,
                 CGentaniJob01& bar, int& result)
{
    for (unsigned i = 0; i < kLabelCount; ++i) {
        const auto label = static_cast<Label>(i);
        if (!BeginsWith(line, LabelText(label)))
            continue;
        const std::wstring value = ValueOf(line);
        GentaniSectionRecord& read = bar.m_recordRead;
        switch (label) {
        case Label::Name: read.name = value, result = 0; break;
        case Label::AreaCode: read.areaCode = value; break;
        case Label::BuildingUse: read.buildingUse = value; break;
        case Label::RoomUseOrName:
            if (kind == SectionRecordKind::UnitRate)
                read.roomUse = value;
            else if (!keepRoomName)
                bar.m_roomName = value;
            break;
        case Label::RoomName: bar.m_roomName = value; break;
        case Label::RoomUse:
            if (kind == SectionRecordKind::Illuminance)
                read.roomUse = value;
            break;
        case Label::Width: read.width = value, read.widthM = host::WtoF(value); break;
        case Label::Depth: read.depth = value, read.depthM = host::WtoF(value); break;
        case Label::Area: read.area = value, read.areaM2 = host::WtoF(value); break;
        case Label::UnitRate: bar.m_unitRateLines.push_back(line); break;
        }
        return;
    }
}

std::wstring PartNameOf(host::ObjectId id)
{
    wchar_t name[260] = L"";
    (void)KxComn_GetIDByBlockName(id, name);
    return name;
}

// The current row's unit-rate line; empty when column 2 is empty.
std::wstring NewUnitRateLine(const CGentaniJob01& bar)
{
    const auto& row = bar.m_currentRow;
    if (row[2].empty())
        return {};
    return host::Format(LoadText(res::kFirstWriteLabel + 8).c_str(), row[2].c_str(),
                        row[3].c_str(), DecimalText(bar.m_countBeforeRounding).c_str(),
                        host::Format(L"%d", bar.m_count).c_str(), row[5].c_str(), row[4].c_str());
}

// The key of a unit-rate line: its text up to and including its second "|".
std::wstring KeyOf(const std::wstring& line)
{
    const std::size_t first = line.find(L'|');
    const std::size_t second = first == std::wstring::npos ? first : line.find(L'|', first + 1);
    return second == std::wstring::npos ? line : line.substr(0, second + 1);
}

void MergeUnitRateLine(host::StringList& elements, const host::StringList& existing,
                       const std::wstring& newLine)
{
    if (newLine.empty()) {
        elements.insert(elements.end(), existing.begin(), existing.end());
        if (existing.empty())
            elements.emplace_back();
        return;
    }
    const std::wstring key = KeyOf(newLine);
    bool replaced = false;
    for (const std::wstring& line : existing) {
        const bool same = line.compare(0, key.size(), key) == 0;
        elements.push_back(same ? newLine : line);
        replaced = replaced || same;
    }
    if (!replaced)
        elements.push_back(newLine);
}

bool UpdateIlluminanceRoomName(host::ObjectId sectionId, const std::wstring& roomName)
{
    auto elements = hostutil::XDataStrings(sectionId, kIlluminanceApp);
    if (!elements)
        return true;
    const std::wstring label = LabelText(Label::RoomUseOrName);
    bool changed = false;
    for (std::wstring& element : *elements) {
        if (!BeginsWith(element, label))
            continue;
        const std::wstring line = element.substr(0, element.find(L':') + 1) + roomName;
        changed = changed || line != element;
        element = line;
    }
    return !changed || hostutil::WriteXDataStrings(sectionId, kIlluminanceApp, *elements) ==
                           hostutil::XDataWrite::Written;
}

}  // namespace

int ReadSectionRecord(host::ObjectId sectionId, SectionRecordKind kind, bool keepRoomName)
{
    const wchar_t* app = kind == SectionRecordKind::UnitRate ? kUnitRateApp : kIlluminanceApp;
    const auto elements = hostutil::XDataStrings(sectionId, app);
    if (!elements)
        return -1;
    CGentaniJob01& bar = GentaniBar();
    bar.m_unitRateLines.clear();
    bar.m_recordRead = GentaniSectionRecord();
    int result = -1;
    for (const std::wstring& line : *elements)
        TakeElement(line, kind, keepRoomName, bar, result);
    return result;
}

void ReadUnitRateLines(host::ObjectId sectionId)
{
    const auto elements = hostutil::XDataStrings(sectionId, kUnitRateApp);
    if (!elements)
        return;
    CGentaniJob01& bar = GentaniBar();
    bar.m_unitRateLines.clear();
    const std::wstring label = LabelText(Label::UnitRate);
    for (const std::wstring& line : *elements)
        if (BeginsWith(line, label))
            bar.m_unitRateLines.push_back(line);
}

bool WriteSectionRecord(host::ObjectId sectionId)
{
    CGentaniJob01& bar = GentaniBar();
    GentaniSectionTexts& section = bar.m_section;
    section.name = PartNameOf(sectionId);
    host::StringList elements = {
        WriteLabel(0, section.name),     WriteLabel(1, section.areaCode),
        WriteLabel(2, bar.m_buildingUse), WriteLabel(3, bar.m_roomUse),
        WriteLabel(4, section.width),    WriteLabel(5, section.depth),
        WriteLabel(6, section.area),     WriteLabel(7, bar.m_roomName),
    };
    MergeUnitRateLine(elements, bar.m_unitRateLines, NewUnitRateLine(bar));
    const bool written = hostutil::WriteXDataStrings(sectionId, kUnitRateApp, elements) ==
                         hostutil::XDataWrite::Written;
    return UpdateIlluminanceRoomName(sectionId, bar.m_roomName) && written;
}

}  // namespace gentani
