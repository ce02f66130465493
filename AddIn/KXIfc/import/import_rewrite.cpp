/*
 * Splits the working copy between two importers: objects whose property sets the rebuild can use
 * go into the rebuild list and are struck out of the text, and what remains is left for the host
 * import. After the load and a damage check, one pass over the property relations gathers an
 * object's sets, completes their names and decides; an object that fails the decision gets its
 * lines back. Box records are collected after that pass, and the text is saved once at the end if
 * it changed.
 */
#include "AddIn/KXIfc/import/import_rewrite.h"

#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/import/box_records.h"
#include "AddIn/KXIfc/import/exported_part_sets.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/material_codes.h"
#include "AddIn/KXIfc/import/progress_placement.h"
#include "AddIn/KXIfc/import/property_set_ops.h"
#include "AddIn/KXIfc/import/storey_elevation.h"
#include "AddIn/KXIfc/ui/progress_window.h"
#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace kxifc {

namespace import_rewrite_steps {

// Line indexes into the loaded text, gathered once before the pass. They stay valid because a
// deleted line keeps its place and gains a leading *.
struct RewriteLines {
    std::vector<std::size_t> sets, storeys, values, relations, containments;
};

RewriteLines CollectRewriteLines(const CIfcText& text)
{
    RewriteLines lines;
    text.CollectLines(L"IFCPROPERTYSET", lines.sets);
    text.CollectLines(L"IFCBUILDINGSTOREY", lines.storeys);
    text.CollectLines(L"IFCPROPERTYLISTVALUE", lines.values);
    text.CollectLines(L"IFCPROPERTYSINGLEVALUE", lines.values);
    text.CollectLines(L"IFCRELDEFINESBYPROPERTIES", lines.relations);
    text.CollectLines(L"IFCRELCONTAINEDINSPATIALSTRUCTURE", lines.containments);
    return lines;
}

bool IsTaken(const std::wstring& line)
{
    // The leading * is the mark of a deleted line; dropping that one character restores it, as the
    // rewrite does for parts it cannot rebuild.
    return !line.empty() && line.front() == L'*';
}

// The first record that is cut short (no ";" at its end) or holds an unterminated text (an odd
// number of quotes; a quote inside a text is doubled); empty when the data section is whole.
std::wstring DamagedRecord(const CIfcText& text)
{
    for (std::size_t n = 0; n < text.LineCount(); ++n) {
        const std::wstring line = text.LineAt(n);
        if (line.empty() || line.front() == L'*')
            continue;
        // '3''6' holds four quotes and passes; cut to '3''6 it holds three and is reported. The
        // record is named by its number, or by its first 20 characters when it has none.
        if (line.back() != L';' || std::count(line.begin(), line.end(), L'\'') % 2 != 0)
            return EntityIdOf(line).empty() ? line.substr(0, 20) : EntityIdOf(line);
    }
    // Whole records alone do not prove a whole file: without a line starting with ENDSEC; (upper
    // or lower case) after the data, the file stopped early.
    for (const std::wstring& line : text.TailLines())
        if (line.size() >= 7 &&
            std::equal(line.begin(), line.begin() + 7, L"ENDSEC;", [](wchar_t a, wchar_t b) {
                return static_cast<wchar_t>(std::towupper(a)) == b;
            }))
            return {};
    return L"(end of file)";
}

std::wstring BaseName(const std::wstring& path)
{
    return host::NormalizePath(path).stem().wstring();
}

std::unique_ptr<CProgressWnd> OpenProgress(bool show, const std::wstring& pickedFile,
                                           std::size_t relations)
{
    // Null means no window, so the caller tests the pointer before each step.
    if (!show)
        return nullptr;
    auto progress = std::make_unique<CProgressWnd>(nullptr, L"IFC → Tarvo 進行状況", false);
    progress->GoModal(L"IFC → Tarvo 進行状況", false);
    progress->SetRange(0, static_cast<int>(relations) - 1, 1);
    progress->SetText(BaseName(pickedFile) + L".ifc ファイルを読み込み中...");
    MoveToActiveViewCorner(*progress);
    return progress;
}

// The property-set line a relation names, as the one-element list TakeBeBridgeSet walks: the
// numbered model finds it by its number instead of a scan of every set line.
std::vector<std::size_t> SetLineOf(const CIfcText& text, const std::wstring& setId)
{
    // A relation can also name a quantity set or a number that is not in the file; both give an
    // empty list, so there is no set to take.
    const long long index = text.FindEntityLine(setId);
    if (index < 0 ||
        text.LineAt(static_cast<std::size_t>(index)).find(L"IFCPROPERTYSET") == std::wstring::npos)
        return {};
    return {static_cast<std::size_t>(index)};
}

// The positions in relations of the relations naming each object (the reference before the
// last), in order: one forward scan of the relations for every object at once.
std::unordered_map<std::wstring, std::vector<std::size_t>> RelationsByObject(
    const CIfcText& text, const std::vector<std::size_t>& relations)
{
    std::unordered_map<std::wstring, std::vector<std::size_t>> byObject;
    // In #90=IFCRELDEFINESBYPROPERTIES(...,(#40),#80) the set #80 comes last and the object #40
    // before it, so the relation's position is filed under #40. Positions go in rising, in the
    // order of the relations.
    for (std::size_t r = 0; r < relations.size(); ++r) {
        host::StringList refs;
        ReferencesOf(text.LineAt(relations[r]), refs);
        if (refs.size() >= 2)
            byObject[refs[refs.size() - 2]].push_back(r);
    }
    return byObject;
}

}  // namespace import_rewrite_steps

ImportRewriteOutcome RewriteIfcForImport(const std::wstring& workingCopy,
                                         const std::wstring& pickedFile, bool showProgress)
{
    using namespace import_rewrite_steps;
    ImportRewriteOutcome outcome;
    CIfcText text;
    text.SetMode(CIfcText::Mode::Numbered);
    // Zero means nothing was loaded. The copy is removed here because the host import, whose
    // continuations delete it otherwise, will not start.
    if (text.LoadIfcText(workingCopy) == 0) {
        outcome.unread = true;
        outcome.messages.push_back(pickedFile +
                                   L": the IFC file cannot be read; it is not "
                                   L"imported.");
        host::Print(L"\n" + outcome.messages.back() + L"\n");
        std::error_code ignored;
        std::filesystem::remove(host::NormalizePath(workingCopy), ignored);
        return outcome;
    }
    if (const std::wstring damaged = DamagedRecord(text); !damaged.empty()) {
        outcome.damaged = true;
        outcome.messages.push_back(pickedFile + L": the IFC file is damaged at record " + damaged +
                                   L" (cut short or holding an unterminated text); it is not "
                                   L"imported.");
        host::Print(L"\n" + outcome.messages.back() + L"\n");
        std::error_code ignored;
        std::filesystem::remove(host::NormalizePath(workingCopy), ignored);
        return outcome;
    }
    const RewriteLines lines = CollectRewriteLines(text);
    const auto progress = OpenProgress(showProgress, pickedFile, lines.relations.size());

    const std::wstring system = ImportSystemFolder();
    const bool boxes =
        std::filesystem::exists(host::NormalizePath(system + L"\\IFC\\EquipmentBox.csv"));
    const std::wstring option = IfcOptionText();
    // Stays empty without the option word and goes to TakeBeBridgeSet like that; materials below
    // is filled either way, since AddRebuildNamesOfExportedSets needs it.
    PipeMaterialRows table;
    if (option.find(L"LMSCodeCheck") != std::wstring::npos)
        table = ReadPipeMaterialRows(ImportMaterialTablePath());
    outcome.messages.insert(outcome.messages.end(), table.messages.begin(), table.messages.end());
    // the suite's own export names a pipe's material, which this table gives the codes of
    const PipeMaterialRows materials =
        table.rows.empty() ? ReadPipeMaterialRows(ImportMaterialTablePath()) : table;

    const auto relationsByObject = RelationsByObject(text, lines.relations);
    const StoreyElevations elevations(text, lines.containments, lines.storeys);
    std::vector<unsigned> handled;
    host::StringList boxCandidates;
    std::unordered_set<std::wstring> candidateSet;
    bool changed = false;
    for (std::size_t r = 0; r < lines.relations.size(); ++r) {
        if (progress)
            progress->StepIt();
        const std::size_t relation = lines.relations[r];
        if (IsTaken(text.LineAt(relation)))
            continue;
        host::StringList refs;
        ReferencesOf(text.LineAt(relation), refs);
        if (refs.size() < 2)
            continue;  // a relation without its object and set
        const std::wstring object = refs[refs.size() - 2];
        host::StringList properties;
        if (TakeBeBridgeSet(text, properties, SetLineOf(text, refs.back()), lines.values,
                            refs.back(), handled, table, -1)) {
            // The relation and object lines struck out for this object, kept so they can be
            // restored; its set lines are noted apart in handled.
            std::vector<std::size_t> removed{relation};
            text.DeleteLine(relation);
            // An object with no storey elevation gets 0, which leaves its heights unshifted below.
            const double elevation = elevations.Of(object).value_or(0);
            const long long objectLine = text.FindEntityLine(object);
            if (objectLine >= 0) {
                text.DeleteLine(static_cast<std::size_t>(objectLine));
                removed.push_back(static_cast<std::size_t>(objectLine));
            }
            // at() finds the key, as the map was built by the same rule from the same lines.
            // Relations up to r have had their turn; the sets of the later ones are merged into
            // the same property list.
            for (const std::size_t later : relationsByObject.at(object)) {
                if (later <= r)
                    continue;
                const std::wstring laterLine = text.LineAt(lines.relations[later]);
                if (IsTaken(laterLine))
                    continue;
                host::StringList laterRefs;
                ReferencesOf(laterLine, laterRefs);
                if (laterRefs.size() < 2 || laterRefs[laterRefs.size() - 2] != object)
                    continue;
                if (TakeBeBridgeSet(text, properties, SetLineOf(text, laterRefs.back()),
                                    lines.values, laterRefs.back(), handled, table, objectLine)) {
                    text.DeleteLine(lines.relations[later]);
                    removed.push_back(lines.relations[later]);
                }
            }
            // Has to run before the two tests below: the data_class, pattern numbers or material
            // codes they look for may be added only here.
            AddRebuildNamesOfExportedSets(properties, materials);
            if (!properties.empty() && IsRebuildDataClass(properties, option) &&
                ExportedPartRebuildable(properties)) {
                if (elevation != 0)
                    ShiftPlacementHeights(properties, elevation);
                ImportLists().rebuildList.push_back(std::move(properties));
            } else {
                // Not rebuildable: the mark is cut off again, *#40=... becoming #40=..., so the
                // host import sees the object. Lines without the mark stay untouched.
                for (const std::size_t line : removed)
                    if (const std::wstring t = text.LineAt(line); IsTaken(t))
                        text.SetLineAt(line, t.substr(1));
                for (const unsigned line : handled)  // the sets taken for this object come back
                    if (const std::wstring t = text.LineAt(line); IsTaken(t))
                        text.SetLineAt(line, t.substr(1));
            }
            // Emptied for the next object, whose restore would otherwise bring back sets belonging
            // to this one.
            handled.clear();
            changed = true;
        }
        // The set admits an object once, however many relations it has; the list keeps the order
        // of first sight, which a hash set would not.
        if (candidateSet.insert(object).second)
            boxCandidates.push_back(object);
    }
    bool boxRemoved = false;
    if (boxes)
        boxRemoved = CollectBoxRecords(text, elevations, boxCandidates);
    else if (!boxCandidates.empty())
        // The objects a box would be made of go to the host import as they are: said, as the
        // drawing would otherwise lack its boxes without a word.
        kxcomn::WarnDataOnce(system +
                             L"\\IFC\\EquipmentBox.csv: not found; the objects left to the host "
                             L"import are imported as they are, and no box solid is made of them");
    // Without a change the copy stays as it was loaded and written stays false, as it does when
    // the save fails.
    if ((changed || boxRemoved) && text.SaveIfcText(workingCopy))
        outcome.written = true;
    return outcome;
}

}  // namespace kxifc
