/*
 * Reads a CEQ file into the import list, one record for each element of a fixed number of lines.
 * The whole file is checked before the first record is listed; then each element's lines are
 * handed by their number to the pipe or the duct reader. The line with the use code triggers the
 * product look-up in the middle of the element, and a finishing step completes the record after
 * its last line. The list's cursor points to the element being read, as some of these steps are
 * passed only the state.
 */
#include "AddIn/KXCeq/import/ceq_attribute_reader.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/ceq_file_check.h"
#include "AddIn/KXCeq/import/element_finishing.h"
#include "AddIn/KXCeq/records/number_texts.h"
#include "AddIn/KXCeq/records/product_links.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"
#include "AddIn/KXCeq/tables/route_tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <new>

namespace kxceq {
namespace ceq_reader {

// The file's lines without their line ends; the read's reason when it cannot be read.
struct FileText {
    host::StringList lines;
};

host::Result<FileText> FileLines(const std::wstring& path)
{
    auto text = host::ReadTextFile(path);
    if (!text)
        return text.error();
    FileText file;
    host::StringList& lines = file.lines;
    // Splitting at the line feed alone leaves the carriage return of a Windows line end on each
    // line; it is removed below, since values are compared whole and "0\r" would not equal "0".
    lines = host::Split(text.value().text, L"\n");
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();  // the text after the last line end is no line
    for (auto& line : lines) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
    }
    return file;
}

// Comma field number (from 0) of text, empty past the end.
std::wstring CommaField(const std::wstring& text, std::size_t number)
{
    // An empty field between two commas keeps its place, so "1,,3" gives an empty field 1 and "3"
    // as field 2.
    const host::StringList fields = host::Split(text, L",");
    return number < fields.size() ? fields[number] : std::wstring();
}

double DirectionComponent(const std::wstring& text, std::size_t number)
{
    const double value = host::WtoF(CommaField(text, number));
    // Anything within 0.0001 of zero becomes exactly zero, so 0.00005 left by a rounded cosine
    // does not tilt an axis.
    return std::fabs(value) <= 0.0001 ? 0.0 : value;
}

void ReadDirection(const std::wstring& text, double& x, double& y, double& z)
{
    x = DirectionComponent(text, 0);
    y = DirectionComponent(text, 1);
    z = DirectionComponent(text, 2);
}

void ReadPlacement(ImportElementRecord& element, const std::wstring& text)
{
    // The work position shares x and y with the placement but lies at height zero; the height goes
    // on separately in the elevation text, which alone is cleaned. "100,200,2700" gives work point
    // 100, 200, "0.0" and an elevation from "2700".
    element.placementX = element.workX = CommaField(text, 0);
    element.placementY = element.workY = CommaField(text, 1);
    element.placementZ = CommaField(text, 2);
    element.workZ = L"0.0";
    element.elevationText = element.placementZ;
    CleanNumberText(element.elevationText, kIntegerForm);
}

void ReadConnectPoint(ImportElementRecord& element, const std::wstring& text)
{
    // "0" marks an unused point line and takes no slot, so the points stand close together: if the
    // first point line is "0", the second one fills index 0. Points beyond the array's size are
    // dropped.
    if (text == L"0" || element.pointCount >= static_cast<int>(element.points.size()))
        return;
    ImportConnectPoint& point = element.points[static_cast<std::size_t>(element.pointCount)];
    point.x = CommaField(text, 0);
    point.y = CommaField(text, 1);
    point.z = CommaField(text, 2);
    // The fourth field is optional; when empty or "0" the point keeps the value it had.
    const std::wstring tag = CommaField(text, 3);
    if (!tag.empty() && tag != L"0")
        point.fourth = tag;
    ++element.pointCount;
}

void AppendParameter(ImportElementRecord& element, const std::wstring& line)
{
    // Each line is closed by ";", the last one too: WA=300 and HA=200 become "WA=300;HA=200;".
    // Lines holding "0" are fillers.
    if (line != L"0")
        element.parameterList += line + L";";
}

// A duct parameter line "KEY=value" into its slot; keys outside the list stay only in the list.
void FillDuctSlot(ImportElementRecord& element, const std::wstring& line)
{
    const std::size_t equals = line.find(L'=');
    if (equals == std::wstring::npos)
        return;
    const std::wstring key = line.substr(0, equals);
    const std::wstring value = line.substr(equals + 1);
    struct Slot {
        const wchar_t* key;
        std::wstring ImportElementRecord::*field;
    };
    // Two keys may share a field: DB is stored where WB goes and TD where TW goes. If an element
    // gives both, the later line wins.
    static const Slot kSlots[] = {
        {L"WA", &ImportElementRecord::wa}, {L"HA", &ImportElementRecord::ha},
        {L"WB", &ImportElementRecord::wb}, {L"DB", &ImportElementRecord::wb},
        {L"HB", &ImportElementRecord::hb}, {L"WC", &ImportElementRecord::wc},
        {L"HC", &ImportElementRecord::hc}, {L"WD", &ImportElementRecord::wd},
        {L"RA", &ImportElementRecord::ra}, {L"DA", &ImportElementRecord::da},
        {L"LA", &ImportElementRecord::la}, {L"LB", &ImportElementRecord::lb},
        {L"RI", &ImportElementRecord::ri}, {L"TW", &ImportElementRecord::tw},
        {L"TD", &ImportElementRecord::tw}, {L"TH", &ImportElementRecord::th},
        {L"NC", &ImportElementRecord::nc},
    };
    for (const Slot& slot : kSlots) {
        if (key == slot.key) {
            element.*slot.field = value;
            return;
        }
    }
}

// The name of the folder `up` levels above the file of a "\" path; empty when there is none.
std::wstring FolderAbove(const std::wstring& path, std::size_t up)
{
    // Counted from the end: for "A\B\C" one level up is "B" and two levels up is "A". With only
    // "B\C" there is nothing two levels up and the result is empty.
    const host::StringList parts = host::Split(path, L"\\");
    return parts.size() > up ? parts[parts.size() - 1 - up] : std::wstring();
}

void LookUpProduct(ExchangeState& state, ImportElementRecord& element)
{
    // Needs the use code and the kind to be set already, and the cursor on this element, as the
    // chosen-product link is passed only the state.
    if (state.ImportOptionsSet != 0)
        LinkFromChosenProduct(state);
    else
        LookupImportProduct(state, element.useCode, element.productPath, element.linkText);
    // A path without a folder names no product, which includes an empty one. The element then gets
    // a fixed layer and colour by its kind, and a duct's product and material words are left
    // alone.
    if (element.productPath.find(L'\\') == std::wstring::npos) {
        element.layerText = element.kind == kPipeElement ? L"PW-P" : L"AD-PA";
        element.colourText = L"131";
        return;
    }
    if (element.kind == kDuctElement) {
        element.productWord = FolderAbove(element.productPath, 1);
        element.materialWord = FolderAbove(element.productPath, 2);
    }
    // The product path is relative to the route folder of the standard parts, so the full path is
    // built only for reading the layer and colour.
    const std::wstring full =
        host::Format(L"%s\\経路\\%s", StandardPartsFolder().c_str(), element.productPath.c_str());
    LayerOfRouteProduct(full, element.layerText, element.colourText);
}

// Line number `number` (1 the id line) of a pipe element.
void ReadPipeLine(ExchangeState& state, ImportElementRecord& element, int number,
                  const std::wstring& line)
{
    // Numbers without a branch are ignored. The ranges follow the pipe layout of the file and
    // differ from the duct layout, so the two readers cannot share them.
    if (number == 5)
        element.kindCode = line;
    else if (number == 6)
        element.subCode = line;
    else if (number == 7)
        element.subCode2 = line;
    else if (number >= 10 && number <= 25)
        AppendParameter(element, line);
    else if (number == 26 && line != L"0") {
        ReadDirection(line, element.startX, element.startY, element.startZ);
        element.hasDirections = 1;
    } else if (number == 27) {
        if (line == L"0")
            element.hasDirections = 0;
        else
            ReadDirection(line, element.endX, element.endY, element.endZ);
    } else if (number == 28)
        ReadPlacement(element, line);
    else if (number >= 29 && number <= 32)
        ReadConnectPoint(element, line);
    else if (number == 35) {
        // The use code has to be stored before the look-up, which searches by it.
        element.useCode = line;
        LookUpProduct(state, element);
    }
}

void ReadDuctLine(ExchangeState& state, ImportElementRecord& element, int number,
                  const std::wstring& line)
{
    if (number == 5) {
        element.kindCode = line;
        // Codes above 8 are the round ducts, the rest rectangular: "11" is round, "3" is not.
        element.shapeWord = host::WtoI(line) > 8 ? L"丸ダクト" : L"角ダクト";
    } else if (number == 6)
        element.subCode2 = line;
    else if (number >= 7 && number <= 24) {
        // Each parameter goes into the list, and those with a known key into a field of their own
        // as well, so an unknown key is still carried on.
        AppendParameter(element, line);
        if (line != L"0")
            FillDuctSlot(element, line);
    } else if (number == 27)
        ReadPlacement(element, line);
    else if (number >= 28 && number <= 31)
        ReadConnectPoint(element, line);
    else if (number == 32)
        ReadDirection(line, element.startX, element.startY, element.startZ);
    else if (number == 33)
        ReadDirection(line, element.endX, element.endY, element.endZ);
    else if (number == 34) {
        element.useCode = line;
        LookUpProduct(state, element);
    } else if (number == 37) {
        // Only the part before the first comma is the code; an empty one or "0" leaves the code
        // text as it was.
        const std::wstring code = CommaField(line, 0);
        if (!code.empty() && code != L"0")
            element.codeText = code;
    }
}

// The reason a file is not imported, with its name and the line where one is known.
void ShowRefused(const std::wstring& path, const std::wstring& why)
{
    host::ShowMessageBox(host::WindowHandle(), path + L"\n" + why, L"KXCeq",
                         host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// The first few values left out of the file on the command line, each with the file and line.
void PrintLeftOutValues(const std::wstring& path, const host::StringList& warnings)
{
    // With 7 values left out, five are printed and a last line tells that 2 more follow.
    constexpr std::size_t kShown = 5;
    for (std::size_t n = 0; n < warnings.size() && n < kShown; ++n)
        host::Print(host::Format(L"\n%s: %s", path.c_str(), warnings[n].c_str()));
    if (warnings.size() > kShown)
        host::Print(host::Format(L"\n%s: ほか%d箇所で値が省かれています", path.c_str(),
                                 static_cast<int>(warnings.size() - kShown)));
    if (!warnings.empty())
        host::Print(L"\n");
}

void ShowOutOfMemory(const wchar_t* text)
{
    host::ShowMessageBox(host::WindowHandle(), text, L"KXCeq", host::MessageBoxButtons::Ok,
                         host::MessageBoxIcon::Error);
}

}  // namespace ceq_reader

int ReadCeqAttributes(ExchangeState& state, std::wstring path)
{
    using namespace ceq_reader;
    // The old list goes first, so a file that is then refused leaves an empty list and zero
    // counts, not the elements of the previous import.
    state.importList.Free();
    state.importElementCount = 0;
    state.verticalStraightCount = 0;
    const auto file = FileLines(path);
    if (!file) {
        ShowRefused(path, file.error().message);
        return -1;
    }
    const host::StringList* lines = &file.value().lines;
    // A damaged file is refused before anything of it is listed: a part of it would import as
    // the whole.
    if (const auto fault = CeqFileFault(*lines)) {
        // The message comes from the check itself and is shown with the path. Past this point
        // every element is known to have all its lines, which the unchecked indexing below relies
        // on.
        ShowRefused(path, *fault);
        return -1;
    }
    PrintLeftOutValues(path, CeqFileWarnings(*lines));
    std::unique_ptr<ImportElementRecord> first;
    try {
        // The first record is made before the loop, so a lack of memory shows before any element
        // is listed. The first element takes this record and each later one makes its own.
        first = NewImportRecord();
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory(L"メモリが不足です！");
        return -1;
    }
    const std::size_t count = lines->size();
    for (std::size_t at = 0; at < count; ++at) {
        // Lines between elements that open nothing are skipped.
        if (!OpensCeqElement((*lines)[at]))
            continue;
        ImportElementRecord* element = nullptr;
        if (first) {
            element = &state.importList.Append(std::move(first));
        } else {
            try {
                element = &state.importList.Append(NewImportRecord());
            } catch (const std::bad_alloc&) {
                ShowOutOfMemory(L"メモりが不足です！");
                return -1;
            }
        }
        // Set before any line is read, because the product link and the finishing steps find the
        // element through the state.
        state.importList.cursor = element;
        ++state.importElementCount;
        element->elementCodeLines.clear();
        // The first letter of the id line decides the kind, and with it which line layout applies
        // to all that follows.
        element->kind = (*lines)[at].front() == L'D' ? kDuctElement : kPipeElement;
        element->shapeWord = element->kind == kPipeElement ? L"配管" : L"";
        element->elementId = (*lines)[at];
        // The running number makes the block name unique within one import: "*U1", "*U2" and so
        // on.
        element->blockName = host::Format(L"*U%ld", static_cast<long>(state.importElementCount));
        // The lines that follow belong to the element whatever they hold; the check above made
        // sure they are all there.
        for (int number = 2; number <= kCeqElementLines; ++number) {
            // Numbers count from 1 at the id line, so with the id at index 10, number 2 is index
            // 11.
            const std::wstring& line = (*lines)[at + static_cast<std::size_t>(number - 1)];
            if (element->kind == kPipeElement)
                ReadPipeLine(state, *element, number, line);
            else
                ReadDuctLine(state, *element, number, line);
        }
        // Together with the loop's own step this lands on the first line after the element, so a
        // line inside it that looks like an id line opens no element of its own.
        at += kCeqElementLines - 1;
        // Finishing waits until all lines are read, as the record is complete only then.
        if (element->kind == kPipeElement)
            FinishPipeElement(state);
        else
            FinishDuctElement(state);
    }
    return 0;
}

void InsertLinkVariant(std::wstring& linkText, int variant)
{
    const std::wstring field = host::Format(L"|%02d|", variant);
    std::size_t bar = std::wstring::npos;
    // Searches backwards for the sixth bar from the end and puts the two-digit field in its place.
    // Variant 3 turns "1000\nA|B|C|D|E|F|G" into "1000\nA|03|B|C|D|E|F|G".
    std::size_t from = linkText.size();
    for (int found = 0; found < 6; ++found) {
        // A bar at position 0 leaves nothing in front of it to search; without this test from - 1
        // would wrap round and the search would start again from the end.
        bar = from == 0 ? std::wstring::npos : linkText.rfind(L'|', from - 1);
        if (bar == std::wstring::npos) {
            // In front of the first value, not of its "1000" line: the record's lines must
            // stay group-code and value pairs.
            const std::size_t value = linkText.starts_with(L"1000\n") ? 5 : 0;
            linkText.insert(value, field);
            return;
        }
        from = bar;
    }
    // The bar found is dropped, because the inserted field brings a bar on both sides.
    linkText = linkText.substr(0, bar) + field + linkText.substr(bar + 1);
}

}  // namespace kxceq
