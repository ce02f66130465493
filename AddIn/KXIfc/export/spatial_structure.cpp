/*
 * Anchors found in the loaded lines give the ids that a chain of six appended records refers to:
 * project, site, building, storey and the elements contained in the storey. Line look-ups, checks
 * and id texts come first, so an early return leaves the model and its number counter as they
 * were. The writing part then takes entity numbers in the order the records are appended. The
 * host's aggregation line is marked deleted at the end.
 */
#include "AddIn/KXIfc/export/spatial_structure.h"

#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include "host/base/format.h"

#include <optional>
#include <string>

namespace kxifc {

namespace {

// The first line, deleted ones included, holding the text.
std::optional<std::size_t> FirstLineWith(const CIfcText& model, std::wstring_view text)
{
    for (std::size_t i = 0; i < model.LineCount(); ++i)
        if (model.LineAt(i).find(text) != std::wstring::npos)
            return i;
    return std::nullopt;
}

// Every call uses up an entity number, so it is called once for each record written.
std::wstring NextSpatialId(CIfcText& model)
{
    return L"#" + std::to_wstring(model.TakeEntityNumber());
}

}  // namespace

int AddSpatialStructure(CIfcText& model, const std::vector<std::size_t>& elements,
                        const host::StringList& added)
{
    // These indexes stay good to the end of the function: appended records go to a separate list,
    // and deleting a line only marks it.
    const auto projectLine = FirstLineWith(model, L"IFCPROJECT");
    const auto buildingLine = FirstLineWith(model, L"IFCBUILDING");
    const auto aggregateLine = FirstLineWith(model, L"IFCRELAGGREGATES");
    std::vector<std::size_t> placements;
    model.CollectLines(L"IFCLOCALPLACEMENT", placements);
    if (!projectLine || !buildingLine || placements.size() < 2 ||
        (elements.empty() && added.empty()))
        return -1;

    std::wstring owner;
    if (!elements.empty()) {
        // The owner history is the first "#" reference of the first element: "#50=
        // IFCWALL('x',#2,$)" gives "#2".
        host::StringList references;
        ReferencesOf(model.LineAt(elements.front()), references);
        owner = references.empty() ? std::wstring{} : references.front();
    } else {
        // Without exported elements to copy from, the first owner history record that is not
        // deleted serves.
        std::vector<std::size_t> owners;
        model.CollectLines(L"IFCOWNERHISTORY(", owners);
        owner = owners.empty() ? std::wstring{} : EntityIdOf(model.LineAt(owners.front()));
    }
    // The first two placements in file order are used: the first places the site, the second the
    // storey.
    const std::wstring placement1 = EntityIdOf(model.LineAt(placements[0]));
    const std::wstring placement2 = EntityIdOf(model.LineAt(placements[1]));
    const std::wstring project = EntityIdOf(model.LineAt(*projectLine));
    const std::wstring building = EntityIdOf(model.LineAt(*buildingLine));
    std::wstring contained;
    for (const std::size_t element : elements) {
        if (!contained.empty())
            contained += L",";
        contained += EntityIdOf(model.LineAt(element));
    }
    // Added ids are already "#n" texts and need no line look-up. Elements #50 and #60 with added
    // #90 give "#50,#60,#90".
    for (const std::wstring& id : added) {
        if (!contained.empty())
            contained += L",";
        contained += id;
    }

    // The last two arguments are the parent and its child; the child stands in parentheses because
    // that parameter is a list.
    constexpr wchar_t kAggregate[] = L"%s= %s('%s',%s,$,$,%s,(%s));";
    const std::wstring site = NextSpatialId(model);
    model.AppendNewLine(host::Format(
        L"%s= %s('%s',%s,'Default Site',$,$,%s,$,$,.ELEMENT.,$,$,$,$,$);", site, L"IFCSITE",
        CIfcText::NewGlobalId(), owner, placement1));
    model.AppendNewLine(host::Format(kAggregate, NextSpatialId(model), L"IFCRELAGGREGATES",
                                     CIfcText::NewGlobalId(), owner, site, building));
    model.AppendNewLine(host::Format(kAggregate, NextSpatialId(model), L"IFCRELAGGREGATES",
                                     CIfcText::NewGlobalId(), owner, project, site));
    // The storey is referred to before it is written: it takes the number after this record's.
    const std::wstring buildingAggregate = NextSpatialId(model);
    // This reads the counter without moving it. If the site took #101, this aggregation is #104
    // and the storey is announced as #105. The storey record below must therefore be the next to
    // take a number, or the reference would point elsewhere.
    const std::wstring storey = L"#" + std::to_wstring(model.NextEntityNumber());
    model.AppendNewLine(host::Format(kAggregate, buildingAggregate, L"IFCRELAGGREGATES",
                                     CIfcText::NewGlobalId(), owner, building, storey));
    model.AppendNewLine(host::Format(L"%s= %s('%s',%s,$,$,$,%s,$,$,.ELEMENT.,0.);",
                                     NextSpatialId(model), L"IFCBUILDINGSTOREY", CIfcText::NewGlobalId(),
                                     owner, placement2));
    model.AppendNewLine(host::Format(L"%s= %s('%s',%s,$,$,(%s),%s);", NextSpatialId(model),
                                     L"IFCRELCONTAINEDINSPATIALSTRUCTURE", CIfcText::NewGlobalId(),
                                     owner, contained, storey));
    if (aggregateLine)
        model.DeleteLine(*aggregateLine);
    return 0;
}

}  // namespace kxifc
