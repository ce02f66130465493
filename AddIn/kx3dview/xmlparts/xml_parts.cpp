#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "AddIn/kx3dview/builders/kept_solids.h"
#include "AddIn/kx3dview/builders/solid_steps.h"
#include "AddIn/kx3dview/builders/tube_solids.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/xml/xml_document.h"
#include "AddIn/kx3dview/xmlparts/definition_cache.h"
#include "AddIn/kx3dview/xmlparts/element_types.h"

#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"

#include <numbers>
#include <optional>

namespace kx3d {

namespace {

constexpr double kPlacementRadPerDegree = std::numbers::pi / 180.0;

// Step 5 of the read: the first sheet's output becomes top-level content of the second sheet.
void AppendAsSheetContent(const xml::CxmlDocument& output, const xml::CxmlDocument& sheet)
{
    const xml::CxmlNode sheetRoot = sheet.root();
    const xml::CxmlNodeList content = output.root().children();
    for (long i = 0; i < content.length(); ++i)
        sheetRoot.appendChild(content.item(i).cloneDeep());
}

// All an element's shape is made of before it is placed: its type, values and outline and the
// steps.
std::vector<double> ElementShapeSizes(const Cxmlparts::PrimParts& element, const MeshSteps& steps)
{
    std::vector<double> sizes{static_cast<double>(element.type),
                              static_cast<double>(steps.circleN),
                              static_cast<double>(steps.ductDelta),
                              static_cast<double>(steps.ductStepAngle)};
    sizes.insert(sizes.end(), element.parameters.begin(), element.parameters.end());
    // The counts keep the values apart from the outline.
    sizes.push_back(static_cast<double>(element.parameters.size()));
    for (const host::Point3d& p : element.bottom)
        sizes.insert(sizes.end(), {p.x, p.y, p.z});
    sizes.push_back(static_cast<double>(element.bottom.size()));
    return sizes;
}

// All a placed element is made of: its shape's sizes and the placement.
std::vector<double> PlacedElementSizes(const Cxmlparts::PrimParts& element, const MeshSteps& steps,
                                       const host::Matrix3d& placement)
{
    std::vector<double> sizes = ElementShapeSizes(element, steps);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            sizes.push_back(placement(row, col));
    return sizes;
}

}  // namespace

int ElementTypeCode(const std::wstring& typeName)
{
    const auto types = ElementTypes();
    for (size_t code = 0; code < types.size(); ++code) {
        if (typeName == types[code].name)
            return static_cast<int>(code);
    }
    return -1;
}

bool readPlacement(const xml::CxmlNode& node, host::Matrix3d& matrix)
{
    const xml::CxmlNodeList steps = node.selectNodes(L"Translate|Rotate");
    if (steps.isNull())
        return false;
    for (long i = 0; i < steps.length(); ++i) {
        const xml::CxmlNode step = steps.item(i);
        const host::Point3d value = step.point();
        if (step.baseName() == L"Translate") {
            matrix = host::Matrix3d::Translation({value.x, value.y, value.z}) * matrix;
            continue;
        }
        if (value.x != 0)
            matrix =
                host::Matrix3d::Rotation(value.x * kPlacementRadPerDegree, host::Vector3d::kXAxis) *
                matrix;
        if (value.y != 0)
            matrix =
                host::Matrix3d::Rotation(value.y * kPlacementRadPerDegree, host::Vector3d::kYAxis) *
                matrix;
        if (value.z != 0)
            matrix =
                host::Matrix3d::Rotation(value.z * kPlacementRadPerDegree, host::Vector3d::kZAxis) *
                matrix;
    }
    return true;
}

bool readPoints(const xml::CxmlNode& node, const std::wstring& childName,
                std::vector<host::Point3d>& points)
{
    const xml::CxmlNodeList items = node.selectNodes(childName + L"/Point");
    for (long i = 0; i < items.length(); ++i) {
        const xml::CxmlNode item = items.item(i);
        if (item)
            points.push_back(item.point());
    }
    return !points.empty();
}

bool Cxmlparts::PrimParts::readElement(const xml::CxmlNode& node)
{
    const std::wstring typeName = node.attribute(L"type").text();
    if (typeName.empty())
        return false;
    type = ElementTypeCode(typeName);
    if (type < 0)
        return false;
    if (typeName == L"Pillar" && !readPoints(node, L"Bottom", bottom))
        return false;
    parameters.clear();
    for (const wchar_t* name : ElementTypes()[type].parameters)
        parameters.push_back(node.number(name));
    matrix = host::Matrix3d::Identity();
    if (!readPlacement(node, matrix))
        matrix = host::Matrix3d::Identity();
    return true;
}

ElementEntity Cxmlparts::PrimParts::build(const MeshSteps& steps) const
{
    const auto types = ElementTypes();
    if (type < 0 || type >= static_cast<int>(types.size()) ||
        parameters.size() != types[type].parameters.size())
        return nullptr;
    return types[type].build(*this, steps);
}

Cxmlparts::Cxmlparts(const std::wstring& file, const PartParameters* parameters)
    : m_file(file),
      m_parameters(parameters),
      m_firstSheet(Env().xsl1st),
      m_secondSheet(Env().xsl2nd)
{
}

void Cxmlparts::setStyleSheets(std::wstring first, std::wstring second)
{
    m_firstSheet = std::move(first);
    m_secondSheet = std::move(second);
    m_keyKnown = false;
}

void Cxmlparts::applyParams(const xml::CxmlNode& part, const PartParameters& parameters)
{
    const xml::CxmlNodeList vars = part.selectNodes(L"Params/var");
    for (long i = 0; i < vars.length(); ++i) {
        const xml::CxmlNode var = vars.item(i);
        const auto given = parameters.find(var.attribute(L"name").text());
        var.attribute(L"default").setText(given != parameters.end() ? given->second : L"0");
    }
}

bool Cxmlparts::takeKept(const std::optional<std::string>& key)
{
    m_elements.clear();
    m_partMatrix = host::Matrix3d::Identity();
    if (!key)
        return false;
    std::optional<ReadDefinition> kept = FindReadDefinition(*key);
    if (!kept)
        return false;
    m_elements = std::move(kept->elements);
    m_partMatrix = kept->partMatrix;
    return true;
}

bool Cxmlparts::readKept()
{
    m_key = ReadDefinitionKey(m_file, m_firstSheet, m_secondSheet, m_parameters);
    m_keyKnown = true;
    return takeKept(m_key);
}

bool Cxmlparts::readFile()
{
    // The key readKept has just worked out (the texts of three files hashed), else worked out
    // now.
    if (!m_keyKnown)
        m_key = ReadDefinitionKey(m_file, m_firstSheet, m_secondSheet, m_parameters);
    m_keyKnown = false;
    std::optional<std::string> key = std::move(m_key);
    m_failedSheet.clear();
    if (takeKept(key))
        return true;
    bool read = false;
    try {
        read = readThrough();
    } catch (const xml::XmlError&) {
        // The XML library failed while the documents were navigated: no part from this file.
        m_elements.clear();
        m_partMatrix = host::Matrix3d::Identity();
        return false;
    }
    if (read && key)
        KeepReadDefinition(std::move(*key), {m_elements, m_partMatrix});
    return read;
}

bool Cxmlparts::readThrough()
{
    const xml::CxmlDocument definition = xml::CxmlDocument::create();
    const xml::CxmlDocument sheet = xml::CxmlDocument::create();
    const xml::CxmlDocument result = xml::CxmlDocument::create();
    if (!definition.load(m_file))
        return false;
    const xml::CxmlNode part = definition.node().selectSingleNode(L"Parts/Part");
    if (!part)
        return false;
    if (m_parameters != nullptr)
        applyParams(part, *m_parameters);
    // The definition read, a failure now lies with the sheet that was being applied.
    m_failedSheet = m_firstSheet;
    if (!sheet.load(m_firstSheet) || !definition.transform(sheet) || definition.root().isNull())
        return false;
    m_failedSheet = m_secondSheet;
    if (!sheet.load(m_secondSheet) || sheet.root().isNull())
        return false;
    AppendAsSheetContent(definition, sheet);
    if (!result.transform(sheet) || result.root().isNull())
        return false;
    m_failedSheet.clear();
    if (!readPlacement(result.root(), m_partMatrix))
        m_partMatrix = host::Matrix3d::Identity();
    const xml::CxmlNodeList found = result.node().selectNodes(L"Elements/Element");
    for (long i = 0; i < found.length(); ++i) {
        const xml::CxmlNode node = found.item(i);
        if (!node) {
            m_elements.clear();
            return false;
        }
        PrimParts element;
        if (element.readElement(node))
            m_elements.push_back(std::move(element));
    }
    return !m_elements.empty();
}

ElementEntity Cxmlparts::makeElement(const MeshSteps& steps, int index) const
{
    if (index < 0 || index >= static_cast<int>(m_elements.size()))
        return nullptr;
    const PrimParts& element = m_elements[index];
    const host::Matrix3d placement = m_partMatrix * element.matrix;
    // A run's parts of one kind and size place the same solids the same way: a solid placed
    // before is handed out again without being built and moved.
    const std::vector<double> sizes = PlacedElementSizes(element, steps, placement);
    if (auto kept = FindKeptSolid(KeptSolidKind::PlacedElement, sizes))
        return std::make_unique<host::Solid3d>(std::move(*kept));
    // A part places one element shape at several places (a flange at each end), and parts of
    // one kind place the same shapes: the shape's solid, built once, is moved to each place. A
    // move copies the solid without checking it again, as the built one was moved before.
    const std::vector<double> shapeSizes = ElementShapeSizes(element, steps);
    ElementEntity entity;
    if (auto shape = FindKeptSolid(KeptSolidKind::ElementShape, shapeSizes)) {
        entity = std::make_unique<host::Solid3d>(std::move(*shape));
    } else {
        // A duct shape sampled as a tube mesh is handed out as its solid, as the straight
        // pieces are.
        entity = AsTubeSolid(element.build(steps));
        if (const host::SolidModel* solid = entity ? ModelOf(entity.get()) : nullptr)
            KeepSolid(KeptSolidKind::ElementShape, shapeSizes, *solid);
    }
    if (entity == nullptr || transformElement(*entity, placement) != 1)
        return nullptr;
    if (const host::SolidModel* solid = ModelOf(entity.get()))
        KeepSolid(KeptSolidKind::PlacedElement, sizes, *solid);
    return entity;
}

}  // namespace kx3d
