#include "AddIn/KXIfc/export/export_rewrite.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/export/element_typing.h"
#include "AddIn/KXIfc/export/modelless_parts.h"
#include "AddIn/KXIfc/export/property_sets.h"
#include "AddIn/KXIfc/export/spatial_structure.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ui/progress_window.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/aci_colors.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <vector>

namespace kxifc {

namespace {

// The typed elements of one route kind: their layer records and 3D references, in step.
struct ExportGroup {
    const wchar_t* name;
    unsigned progressText;
    std::vector<std::size_t> layers;
    host::ObjectIdList references;
};

std::wstring ReferenceAt(const std::wstring& line, std::size_t n)
{
    host::StringList references;
    ReferencesOf(line, references);
    return n < references.size() ? references[n] : std::wstring{};
}

constexpr std::wstring_view kModelLayerPrefix = L"_KX_3D";

// The layer record of a shape: the first of the layers, not deleted, that lists it (compared
// without case), found through a map of every layer's references instead of a walk over the
// layers per element.
class ShapeLayers {
public:
    ShapeLayers(const CIfcText& model, const std::vector<std::size_t>& layers)
        : m_model(model), m_layers(layers)
    {
        for (const std::size_t line : m_layers)
            m_layerLines.insert(line);
        Map();
    }

    std::optional<std::size_t> Find(const std::wstring& shape) const
    {
        const auto found = m_first.find(Key(shape));
        return found == m_first.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }

    // The typing rewrote this line: a layer's references may have changed with it.
    void LineRewritten(std::size_t line)
    {
        if (m_layerLines.count(line) != 0)
            Map();
    }

private:
    static std::wstring Key(std::wstring_view reference)
    {
        std::wstring key(reference);
        for (wchar_t& c : key)
            c = static_cast<wchar_t>(std::towupper(c));
        return key;
    }

    void Map()
    {
        m_first.clear();
        for (const std::size_t candidate : m_layers) {
            const std::wstring text = m_model.LineAt(candidate);
            if (text.starts_with(L"*"))
                continue;
            host::StringList references;
            ReferencesOf(text, references);
            for (const std::wstring& reference : references)
                m_first.emplace(Key(reference), candidate);
        }
    }

    const CIfcText& m_model;
    const std::vector<std::size_t>& m_layers;
    std::set<std::size_t> m_layerLines;
    std::unordered_map<std::wstring, std::size_t> m_first;
};

// Types every element; the drawing frame's element leaves the list. exported receives the
// handle of each part whose 3D model the host wrote, typed or not.
void TypeElements(CIfcText& model, std::vector<std::size_t>& elements,
                  const std::vector<std::size_t>& layers, std::array<ExportGroup, 3>& groups,
                  CProgressWnd& progress, std::set<std::wstring>& exported)
{
    PropertyRecordIndex index;
    ShapeLayers layerOfShape(model, layers);
    for (std::size_t i = 0; i < elements.size();) {
        progress.StepIt();
        progress.PeekAndPump();
        const std::size_t line = elements[i];
        const std::wstring record = model.LineAt(line);
        if (record.find(L"KX_WAKU") != std::wstring::npos) {
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        host::StringList references;
        ReferencesOf(record, references);
        if (references.size() < 3)
            continue;
        const long long representation = model.FindEntityLine(references[2]);
        if (representation < 0)
            continue;
        const std::wstring shape =
            ReferenceAt(model.LineAt(static_cast<std::size_t>(representation)), 0);
        if (shape.empty())
            continue;
        const std::optional<std::size_t> layer = layerOfShape.Find(shape);
        if (!layer)
            continue;
        const std::wstring layerName = QuotedText(model.LineAt(*layer));
        if (layerName.starts_with(kModelLayerPrefix))
            exported.insert(layerName.substr(kModelLayerPrefix.size()));
        const host::StringList element = {model.LineAt(*layer), references[0], references[1],
                                          references[2], EntityIdOf(record), QuotedText(record),
                                          std::to_wstring(line)};
        host::ObjectId reference;
        const int kind = TypeElement(model, element, reference, &index);
        layerOfShape.LineRewritten(line);
        if (kind == kTypedEquipment || kind == kTypedPipe || kind == kTypedDuct) {
            ExportGroup& group = groups[kind == kTypedPipe ? 0 : kind == kTypedDuct ? 1 : 2];
            group.layers.push_back(*layer);
            group.references.push_back(reference);
        }
    }
}

std::int64_t NumberOf(const std::wstring& id)
{
    return EntityNumberOf(id).value_or(0);
}

// One layer for the group: the first layer record lists every shape, the others go with their
// styles; each layer's colour record takes its part's colour.
void MergeGroup(CIfcText& model, const ExportGroup& group, CProgressWnd& progress)
{
    progress.SetPos(0);
    progress.SetRange(0, static_cast<int>(group.layers.size()) - 2, 1);
    progress.SetText(LoadIfcString(group.progressText));
    const std::size_t first = group.layers.front();
    std::wstring assigned = ReferenceAt(model.LineAt(first), 0);
    for (std::size_t i = 1; i < group.layers.size(); ++i) {
        progress.StepIt();
        progress.PeekAndPump();
        const std::size_t line = group.layers[i];
        const std::wstring text = model.LineAt(line);
        if (text.starts_with(L"*"))
            continue;  // a layer two elements share: merged once
        assigned += L"," + ReferenceAt(text, 0);
        model.DeleteLine(line);
        const long long style = model.FindEntityLine(ReferenceAt(text, 1));
        if (style >= 0) {
            const std::wstring styleText = model.LineAt(static_cast<std::size_t>(style));
            model.DeleteLine(static_cast<std::size_t>(style));
            const long long sub = model.FindEntityLine(ReferenceAt(styleText, 0));
            if (sub >= 0)
                model.DeleteLine(static_cast<std::size_t>(sub));
        }
    }
    const std::wstring firstText = model.LineAt(first);
    model.SetLineAt(first, host::Format(L"%s= %s('%s','',(%s),$,.T.,.F.,.F.,(%s));",
                                        EntityIdOf(firstText), L"IFCPRESENTATIONLAYERWITHSTYLE",
                                        group.name, assigned, ReferenceAt(firstText, 1)));

    std::vector<std::size_t> colours;
    model.CollectLines(L"IFCCOLOURRGB", colours);
    // Each layer's colour is the first colour record numbered after the layer's first shape:
    // the first whose running highest number passes it, found by a binary search.
    std::vector<std::int64_t> highest;
    highest.reserve(colours.size());
    for (const std::size_t colour : colours) {
        const std::int64_t number = NumberOf(EntityIdOf(model.LineAt(colour)));
        highest.push_back(highest.empty() ? number : std::max(highest.back(), number));
    }
    for (std::size_t i = 0; i < group.layers.size(); ++i) {
        std::wstring layerText = model.LineAt(group.layers[i]);
        if (layerText.starts_with(L"*"))
            layerText.erase(0, 1);
        const std::int64_t n = NumberOf(ReferenceAt(layerText, 0));
        const auto after = std::upper_bound(highest.begin(), highest.end(), n);
        if (after == highest.end())
            continue;
        const std::size_t colour = colours[static_cast<std::size_t>(after - highest.begin())];
        const std::wstring id = EntityIdOf(model.LineAt(colour));
        const auto rgb = ColourOf(group.references[i]);
        model.SetLineAt(colour, host::Format(L"%s= %s($,%s);", id, L"IFCCOLOURRGB",
                                             host::Format(L"%g,%g,%g", rgb[0], rgb[1], rgb[2])));
    }
}

}  // namespace

bool CanReplaceFile(const std::wstring& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(host::NormalizePath(path), error);
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    return (status.permissions() & std::filesystem::perms::owner_write) !=
           std::filesystem::perms::none;
}

std::array<double, 3> ColourOf(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    if (!opened)
        return {0, 0, 0};
    const int index = opened->ColorIndex();
    opened.Close();
    const host::Rgb rgb = host::AciToRgb(index);
    return {rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0};
}

bool RewriteExport(const std::wstring& windowsPath, const std::wstring& windowsScratchPath,
                   PartsWithoutElement missing)
{
    // The settings name folders the Windows way ("data\System"); the text model takes real paths.
    const std::wstring path = host::PathToText(host::NormalizePath(windowsPath));
    const std::wstring scratchPath =
        windowsScratchPath.empty() ? std::wstring{}
                                   : host::PathToText(host::NormalizePath(windowsScratchPath));
    CIfcText model(path);
    model.SetMode(CIfcText::Mode::Sequential);
    if (model.LoadIfcText(path) == 0)
        return false;
    std::vector<std::size_t> elements;
    std::vector<std::size_t> layers;
    model.CollectLines(host::Format(L"%s(", L"IFCBUILDINGELEMENTPROXY"), elements);
    model.CollectLines(host::Format(L"%s(", L"IFCPRESENTATIONLAYERWITHSTYLE"), layers);

    CProgressWnd progress(nullptr, L"Tarvo → IFC", false, false);
    progress.GoModal(L"Tarvo → IFC", false, false);
    progress.SetRange(0, static_cast<int>(elements.size()) - 1, 1);
    progress.SetText(LoadIfcString(res::kConvertingIfc));

    std::array<ExportGroup, 3> groups = {
        ExportGroup{L"KX_PIPE", res::kConvertingPipes, {}, {}},
        ExportGroup{L"KX_DUCT", res::kConvertingDucts, {}, {}},
        ExportGroup{L"KX_EQUIPMENT", res::kConvertingEquipment, {}, {}},
    };
    std::set<std::wstring> exported;
    const SetTableMemo tables;  // every part reads the same set tables
    PropertyRecordIndex modellessIndex;
    TypeElements(model, elements, layers, groups, progress, exported);
    for (const ExportGroup& group : groups)
        if (!group.layers.empty())
            MergeGroup(model, group, progress);
    const host::StringList modelless = missing == PartsWithoutElement::Write
                                           ? WriteModellessParts(model, ModellessPartsOf(exported),
                                                                 &modellessIndex)
                                           : host::StringList{};
    (void)AddSpatialStructure(model, elements, modelless);

    if (!scratchPath.empty())
        return model.SaveIfcText(scratchPath);
    // The written file is replaced only when it could be deleted; the save puts the new text in
    // place with one rename, so a failed save leaves the host's file whole.
    if (!CanReplaceFile(path))
        return false;
    return model.SaveIfcText(path);
}

}  // namespace kxifc
