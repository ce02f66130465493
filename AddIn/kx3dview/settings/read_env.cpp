// The reader of "kx3denv.xml" (see env3d.h): every pattern is selected from the document node, its
// first step the root element kx3denv.
#include "AddIn/kx3dview/settings/env3d.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/xml/xml_document.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <optional>

namespace kx3d {

namespace {

using xml::CxmlNode;

// Version numbers beyond this lie outside any data the suite writes; such an entry is skipped
// rather than growing the table without bound.
constexpr int kMaxVersion = 1023;
constexpr int kMatrixSize = 4;

struct FileKey {
    const wchar_t* key;
    bool systemBase;  // else the standard-parts folder
    std::wstring Cenv3d::*path;
};
// In the order of reading.
constexpr FileKey kFileKeys[] = {
    {L"pipe", true, &Cenv3d::pipe},
    {L"maruDuct", true, &Cenv3d::maruDuct},
    {L"kakuDuct", true, &Cenv3d::kakuDuct},
    {L"laceway", true, &Cenv3d::laceway},
    {L"layer3d", true, &Cenv3d::layer3d},
    {L"matProp2ddir", true, &Cenv3d::matProp2ddir},
    {L"paramKiki2ddir", false, &Cenv3d::paramKiki2ddir},
    {L"parts3ddir", false, &Cenv3d::parts3ddir},
    {L"xsl1st", false, &Cenv3d::xsl1st},
    {L"xsl2nd", false, &Cenv3d::xsl2nd},
    {L"csvdir", false, &Cenv3d::csvdir},
    {L"pipedir", false, &Cenv3d::pipedir},
    {L"ductdir", false, &Cenv3d::ductdir},
    {L"dxfkikidir", false, &Cenv3d::dxfkikidir},
    {L"cablerackdir", false, &Cenv3d::cablerackdir},
    {L"paramkikidir", false, &Cenv3d::paramkikidir},
    {L"dwgdir", false, &Cenv3d::dwgdir},
};

struct AttributeKey {
    const wchar_t* key;
    std::wstring Cenv3d::*text;
};
constexpr AttributeKey kAttributeKeys[] = {
    {L"parts3d", &Cenv3d::parts3d},         {L"parts2d", &Cenv3d::parts2d},
    {L"dualName", &Cenv3d::dualName},       {L"singleName", &Cenv3d::singleName},
    {L"ductName", &Cenv3d::ductName},       {L"z", &Cenv3d::z},
    {L"angle", &Cenv3d::angle},             {L"length", &Cenv3d::length},
    {L"rParam", &Cenv3d::rParam},           {L"elbowParam", &Cenv3d::elbowParam},
    {L"ductWidth", &Cenv3d::ductWidth},     {L"ductHeight", &Cenv3d::ductHeight},
    {L"ductKakuMaru", &Cenv3d::ductKakuMaru}, {L"ductVersion", &Cenv3d::ductVersion},
    {L"ductMatProp", &Cenv3d::ductMatProp}, {L"silenceDuct", &Cenv3d::silenceDuct},
    {L"silenceDuctR", &Cenv3d::silenceDuctR}, {L"cablerackR", &Cenv3d::cablerackR},
};

struct SurfaceKey {
    const wchar_t* key;
    int Cenv3d::*value;
};
constexpr SurfaceKey kSurfaceKeys[] = {
    {L"CircleN", &Cenv3d::circleN},
    {L"DuctDelta", &Cenv3d::ductDelta},
    {L"DuctStepAngle", &Cenv3d::ductStepAngle},
};

std::wstring AttributeText(const CxmlNode& node, const wchar_t* name)
{
    return node.attribute(name).text();
}

int AttributeInt(const CxmlNode& node, const wchar_t* name)
{
    return host::WtoI(AttributeText(node, name));
}

// The node of pattern whose attribute name equals key; the key is one of ours, never quoted.
CxmlNode Named(const CxmlNode& document, const wchar_t* pattern, const wchar_t* key)
{
    return document.selectSingleNode(std::wstring(pattern) + L"[@name=\"" + key + L"\"]");
}

bool ReadFiles(const CxmlNode& document, const EnvFolders& folders, Cenv3d& env)
{
    for (const FileKey& file : kFileKeys) {
        const CxmlNode node = Named(document, L"kx3denv/files/file", file.key);
        if (node.isNull())
            return false;
        const std::wstring& base = file.systemBase ? folders.system : folders.parts;
        env.*file.path = base + L"/" + AttributeText(node, L"filename");
    }
    return true;
}

bool ReadLayers(const CxmlNode& document, Cenv3d& env)
{
    const CxmlNode connect = document.selectSingleNode(L"kx3denv/layer/connect");
    if (connect.isNull())
        return false;
    env.connectLayer = AttributeText(connect, L"name");
    const CxmlNode center = document.selectSingleNode(L"kx3denv/layer/center");
    if (center.isNull())
        return false;
    env.centerLayer = AttributeText(center, L"name");
    return true;
}

Cvers ReadVersion(const CxmlNode& version)
{
    Cvers entry;
    const xml::CxmlNodeList rows = version.selectNodes(L"row");
    for (long i = 0; i < rows.length() && i < kMatrixSize; ++i) {
        const xml::CxmlNodeList cols = rows.item(i).selectNodes(L"col");
        for (long j = 0; j < cols.length() && j < kMatrixSize; ++j)
            entry.matrix[static_cast<std::size_t>(i * kMatrixSize + j)] =
                host::WtoF(cols.item(j).text());
    }
    return entry;
}

void ReadTranslate(const CxmlNode& version, Cvers& entry)
{
    const CxmlNode translate = version.selectSingleNode(L"translate");
    if (translate.isNull())
        return;
    const std::pair<const wchar_t*, std::wstring Cvers::*> parts[] = {
        {L"x", &Cvers::x}, {L"y", &Cvers::y}, {L"z", &Cvers::z}};
    for (const auto& [name, text] : parts) {
        const CxmlNode part = translate.selectSingleNode(name);
        if (!part.isNull())
            entry.*text = part.text();
    }
}

bool ReadVersions(const CxmlNode& document, Cenv3d& env)
{
    const xml::CxmlNodeList versions = document.selectNodes(L"kx3denv/versions/version");
    if (versions.length() == 0)
        return false;
    for (long i = 0; i < versions.length(); ++i) {
        const CxmlNode version = versions.item(i);
        const int number = AttributeInt(version, L"type");
        if (number < 0 || number > kMaxVersion)
            continue;
        if (env.versions.size() < static_cast<std::size_t>(number) + 1)
            env.versions.resize(static_cast<std::size_t>(number) + 1);
        Cvers& entry = env.versions[static_cast<std::size_t>(number)];
        entry.matrix = ReadVersion(version).matrix;
        ReadTranslate(version, entry);
    }
    return true;
}

bool ReadVersionFields(const CxmlNode& document, Cenv3d& env)
{
    env.versionField.fill(-1);
    const xml::CxmlNodeList links = document.selectNodes(L"kx3denv/kxlinks/kxlink");
    if (links.length() == 0)
        return false;
    for (long i = 0; i < links.length(); ++i) {
        const CxmlNode link = links.item(i);
        const int kind = AttributeInt(link, L"type");
        const CxmlNode field = link.selectSingleNode(L"field[@type=\"version\"]");
        if (!field.isNull() && kind >= 0 && kind < kLinkKinds)
            env.versionField[static_cast<std::size_t>(kind)] = AttributeInt(field, L"no");
    }
    return true;
}

void ReadLayerNames(const CxmlNode& document, Cenv3d& env)
{
    const xml::CxmlNodeList layers = document.selectNodes(L"kx3denv/layer3d/layer");
    for (long i = 0; i < layers.length(); ++i) {
        std::wstring name = host::Trim(AttributeText(layers.item(i), L"name"), L" \t");
        if (!name.empty())
            env.layers3d.push_back(std::move(name));
    }
    ReadListFile(env.layer3d, env.layers3d);
}

bool ReadAttributes(const CxmlNode& document, Cenv3d& env)
{
    for (const AttributeKey& key : kAttributeKeys) {
        const CxmlNode node = Named(document, L"kx3denv/attributes/attribute", key.key);
        if (node.isNull())
            return false;
        env.*key.text = AttributeText(node, L"attrname");
    }
    const std::pair<const wchar_t*, int Cenv3d::*> heights[] = {
        {L"VertPipeTopHeight", &Cenv3d::vertPipeTopHeight},
        {L"VertPipeBottomHeight", &Cenv3d::vertPipeBottomHeight}};
    for (const auto& [key, value] : heights) {
        const CxmlNode node = Named(document, L"kx3denv/attributes/attribute", key);
        if (node.isNull())
            return false;
        env.*value = AttributeInt(node, L"attrname");
    }
    return true;
}

// The raceway size list: the raceway table's path with ".csv" replaced by ".siz".
std::wstring SizeListPath(const std::wstring& racewayTable)
{
    std::wstring path = racewayTable;
    const std::size_t dot = path.rfind(L".csv");
    if (dot != std::wstring::npos)
        path.replace(dot, 4, L".siz");
    return path;
}

bool ReadTables(Cenv3d& env)
{
    if (!env.circular.load(env.pipe) || !env.circular.load(env.maruDuct) ||
        !env.rectangular.load(env.kakuDuct))
        return false;
    // The raceway rules and sizes serve the sizing only: a refused line there keeps the rules
    // read before it.
    (void)env.raceway.load(env.laceway);
    if (auto sizes = kxcomn::ReadTable(SizeListPath(env.laceway), 0, {}, L'|'))
        env.racewaySizes = std::move(*sizes);
    return true;
}

void ReadColours(const CxmlNode& document, Cenv3d& env)
{
    env.flexColour = {255, 255, 255};
    const xml::CxmlNodeList colours = document.selectNodes(L"kx3denv/colors/color");
    for (long i = 0; i < colours.length(); ++i) {
        const CxmlNode colour = colours.item(i);
        const std::wstring name = AttributeText(colour, L"name");
        const RgbOffset offset{AttributeInt(colour, L"red"), AttributeInt(colour, L"green"),
                               AttributeInt(colour, L"blue")};
        if (name == L"_ELBOW")
            env.elbowColour = offset;
        else if (name == L"_DUCTFLEX")
            env.flexColour = offset;
    }
}

// The builders divide by these and loop over them: a value that is not above 0 keeps the default.
void ReadSurface(const CxmlNode& document, const std::wstring& file, Cenv3d& env)
{
    for (const SurfaceKey& key : kSurfaceKeys) {
        const CxmlNode node = document.selectSingleNode(std::wstring(L"kx3denv/surface/") + key.key);
        if (node.isNull())
            continue;
        const int value = AttributeInt(node, L"value");
        if (value > 0) {
            env.*key.value = value;
            continue;
        }
        host::Print(host::Format(L"\n%s: surface/%s: %d は使えません。%d のままにします。\n",
                                 file.c_str(), key.key, value, env.*key.value));
    }
}

bool ReadDocument(const CxmlNode& document, const EnvFolders& folders, const std::wstring& file,
                  Cenv3d& env)
{
    if (!ReadFiles(document, folders, env) || !ReadLayers(document, env) ||
        !ReadVersions(document, env) || !ReadVersionFields(document, env))
        return false;
    ReadLayerNames(document, env);
    if (!ReadAttributes(document, env) || !ReadTables(env))
        return false;
    ReadColours(document, env);
    ReadSurface(document, file, env);
    return true;
}

void ShowPlain(unsigned messageId)
{
    (void)host::ShowMessageBox({}, LoadText(messageId), L"", host::MessageBoxButtons::Ok);
}

}  // namespace

Cenv3d& Env()
{
    static Cenv3d env;
    return env;
}

bool ReadEnvFile(const EnvFolders& folders, Cenv3d& env)
{
    const std::wstring file = folders.system + L"/kx3denv.xml";
    try {
        xml::CxmlDocument document;
        try {
            document = xml::CxmlDocument::create();
        } catch (const xml::XmlError&) {
            ShowPlain(res::kNoXmlComponent);
            return false;
        }
        if (!document.load(file))
            return false;
        return ReadDocument(document.node(), folders, file, env);
    } catch (const std::exception&) {
        // An error of the XML layer or of a table reader is a failed read, never an escape from
        // the add-in's entry.
        return false;
    }
}

bool Read3dEnv()
{
    Cenv3d& env = Env();
    env.mainModule = kMainModule;
    const auto settingsFile = MainSettingsFile();
    if (!settingsFile || !HasConfigData())
        return false;
    env.settingsFile = *settingsFile;
    const std::wstring section = LoadText(res::kSettingsSection);
    const auto system = ConfigData(section, LoadText(res::kSystemFolderKey));
    const auto parts = ConfigData(section, LoadText(res::kPartsFolderKey));
    const EnvFolders folders{system.value_or(L""), parts.value_or(L"")};
    xml::SetStyleSheetReadRoot(folders.parts);
    return ReadEnvFile(folders, env);
}

}  // namespace kx3d
