// The reader of "kx3denv.xml" (see env3d.h): every pattern is selected from the document node, its
// first step the root element kx3denv.
#include "AddIn/kx3dview/settings/env3d.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/xml/xml_document.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace kx3d {

namespace {

using xml::CxmlNode;

// Version numbers beyond this lie outside any data the suite writes; such an entry is skipped
// rather than growing the table without bound.
constexpr int kMaxVersion = 1023;
// Serves both as the limit on rows and columns read and as the row stride in Cvers::matrix.
constexpr int kMatrixSize = 4;

// Ties a file element's name to its base folder and to the Cenv3d member that takes the path, so
// one loop can read them all.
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

// Ties an attribute element's name to its text member. Each row of the table is required:
// ReadAttributes fails when the element is missing.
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

// Ties an optional surface element to its number. Unlike the two tables above, a missing or
// unusable entry here leaves the setting as it is.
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

// The node of pattern whose attribute name equals key; the key is one of ours, never quoted.
CxmlNode Named(const CxmlNode& document, const wchar_t* pattern, const wchar_t* key)
{
    return document.selectSingleNode(std::wstring(pattern) + L"[@name=\"" + key + L"\"]");
}

// One read of the file: its name, and why the read stopped, naming the file and the setting.
struct Reading {
    std::wstring file;
    std::wstring problem;

    // Notes the problem of the setting (an XPath below kx3denv); false, for the callers' return.
    bool Refuse(const std::wstring& setting, const std::wstring& why)
    {
        // A missing connect layer, for instance, yields the file's path, then "layer/connect",
        // then the reason. A later refusal would overwrite this text, so callers return at the
        // first one.
        problem = host::Format(L"%s: %s: %s", file, setting, why);
        return false;
    }
    bool Missing(const std::wstring& setting) { return Refuse(setting, L"ありません。"); }
};

std::wstring Quoted(const std::wstring& text)
{
    // The cut at 80 characters keeps a long value from swamping the message.
    return L"\"" + host::Left(text, 80) + L"\"";
}

// A whole number of the setting: the text must be one (blanks around allowed). "1e999" or "nan"
// read as the host reads numbers would give 1 or 0 and go unnoticed.
std::optional<int> StrictInt(Reading& reading, const std::wstring& setting,
                             const std::wstring& text)
{
    // On failure the problem is already noted in reading, so callers need only return false.
    if (const auto value = host::ParseIntStrict(text))
        return *value;
    (void)reading.Refuse(setting, Quoted(text) + L" は整数ではありません。");
    return std::nullopt;
}

// A finite real of the setting, "1e999" and "nan" refused: an infinite placement or radius
// builds solids that meet nothing.
std::optional<double> StrictReal(Reading& reading, const std::wstring& setting,
                                 const std::wstring& text)
{
    // The finite test follows the parse because a text can be accepted as a number and still be
    // infinite or nan.
    if (const auto value = host::ParseRealStrict(text); value && std::isfinite(*value))
        return *value;
    (void)reading.Refuse(setting, Quoted(text) + L" は数値ではありません。");
    return std::nullopt;
}

// A file or folder below the base folder: no ".." step, no absolute or drive path, so that every
// path the settings name stays inside the folders the main settings file gives.
bool StaysBelowBase(const std::wstring& relative)
{
    // The colon test refuses a colon anywhere, which also covers a drive-relative name such as
    // "C:parts" that has no leading slash.
    return host::StaysBelowRoot(relative) && relative.find(L':') == std::wstring::npos;
}

bool ReadFiles(const CxmlNode& document, const EnvFolders& folders, Cenv3d& env, Reading& reading)
{
    // The first bad entry ends the read, and the paths stored before it stay in env.
    for (const FileKey& file : kFileKeys) {
        // The setting text is meant for messages and leaves out the root element, while the
        // pattern used for the selection starts with it.
        const std::wstring setting = host::Format(L"files/file[@name=\"%s\"]", file.key);
        const CxmlNode node = Named(document, L"kx3denv/files/file", file.key);
        if (node.isNull())
            return reading.Missing(setting);
        const std::wstring filename = AttributeText(node, L"filename");
        if (!StaysBelowBase(filename))
            return reading.Refuse(setting + L"/@filename",
                                  Quoted(filename) + L" はフォルダの外を指しています。");
        const std::wstring& base = file.systemBase ? folders.system : folders.parts;
        // With the base "D:/sys" and the filename "pipe.csv" the stored path is "D:/sys/pipe.csv".
        // The folders must therefore come without a closing slash.
        env.*file.path = base + L"/" + filename;
    }
    return true;
}

// Both elements must exist, but their names are not checked, so an empty layer name is accepted.
bool ReadLayers(const CxmlNode& document, Cenv3d& env, Reading& reading)
{
    const CxmlNode connect = document.selectSingleNode(L"kx3denv/layer/connect");
    if (connect.isNull())
        return reading.Missing(L"layer/connect");
    env.connectLayer = AttributeText(connect, L"name");
    const CxmlNode center = document.selectSingleNode(L"kx3denv/layer/center");
    if (center.isNull())
        return reading.Missing(L"layer/center");
    env.centerLayer = AttributeText(center, L"name");
    return true;
}

bool ReadVersion(const CxmlNode& version, const std::wstring& setting, Cvers& entry,
                 Reading& reading)
{
    const xml::CxmlNodeList rows = version.selectNodes(L"row");
    // Missing rows and columns leave the identity's values in entry, and those beyond the fourth
    // are ignored.
    for (long i = 0; i < rows.length() && i < kMatrixSize; ++i) {
        const xml::CxmlNodeList cols = rows.item(i).selectNodes(L"col");
        for (long j = 0; j < cols.length() && j < kMatrixSize; ++j) {
            // XPath positions count from 1, so the cell with i = 1 and j = 3 is reported as
            // row[2]/col[4].
            const auto value =
                StrictReal(reading, host::Format(L"%s/row[%d]/col[%d]", setting, i + 1, j + 1),
                           cols.item(j).text());
            if (!value)
                return false;
            // The same cell, i = 1 and j = 3, is stored at index 7.
            entry.matrix[static_cast<std::size_t>(i * kMatrixSize + j)] = *value;
        }
    }
    return true;
}

bool ReadTranslate(const CxmlNode& version, const std::wstring& setting, Cvers& entry,
                   Reading& reading)
{
    // The translate element and each of its parts are optional; what is not given leaves the
    // entry's text unchanged.
    const CxmlNode translate = version.selectSingleNode(L"translate");
    if (translate.isNull())
        return true;
    const std::pair<const wchar_t*, std::wstring Cvers::*> parts[] = {
        {L"x", &Cvers::x}, {L"y", &Cvers::y}, {L"z", &Cvers::z}};
    for (const auto& [name, text] : parts) {
        const CxmlNode part = translate.selectSingleNode(name);
        if (part.isNull())
            continue;
        const std::wstring value = part.text();
        // Kept as text, as the builders read it; an empty one is 0 to them.
        if (!host::Trim(value).empty() &&
            !StrictReal(reading, setting + L"/translate/" + name, value))
            return false;
        // The number test above is a check only; the text is stored untrimmed, just as the file
        // has it.
        entry.*text = value;
    }
    return true;
}

bool ReadVersions(const CxmlNode& document, Cenv3d& env, Reading& reading)
{
    const xml::CxmlNodeList versions = document.selectNodes(L"kx3denv/versions/version");
    if (versions.length() == 0)
        return reading.Missing(L"versions/version");
    for (long i = 0; i < versions.length(); ++i) {
        const CxmlNode version = versions.item(i);
        const std::wstring setting = host::Format(L"versions/version[%d]", i + 1);
        const auto number =
            StrictInt(reading, setting + L"/@type", AttributeText(version, L"type"));
        if (!number)
            return false;
        // The entry is passed over before its rows are read, so bad numbers inside it do not stop
        // the read. A type that is no whole number does.
        if (*number < 0 || *number > kMaxVersion)
            continue;
        // The matrix is read into a local entry first, so a refused cell leaves the table of
        // versions untouched.
        Cvers read;
        if (!ReadVersion(version, setting, read, reading))
            return false;
        // Version 6 read into an empty table makes seven entries; 0 to 5 hold the identity until
        // their own elements are read. The size only grows, so a smaller number that follows does
        // not cut the table.
        if (env.versions.size() < static_cast<std::size_t>(*number) + 1)
            env.versions.resize(static_cast<std::size_t>(*number) + 1);
        // The reference is taken after the resize, which may move the entries.
        Cvers& entry = env.versions[static_cast<std::size_t>(*number)];
        // When a type appears twice, the later matrix replaces the earlier one whole, identity
        // cells included. The translate texts are merged instead, as parts not given keep their
        // earlier text.
        entry.matrix = read.matrix;
        if (!ReadTranslate(version, setting, entry, reading))
            return false;
    }
    return true;
}

bool ReadVersionFields(const CxmlNode& document, Cenv3d& env, Reading& reading)
{
    // Clears what an earlier read left, so -1 marks each kind for which the file gives no version
    // field.
    env.versionField.fill(-1);
    const xml::CxmlNodeList links = document.selectNodes(L"kx3denv/kxlinks/kxlink");
    if (links.length() == 0)
        return reading.Missing(L"kxlinks/kxlink");
    for (long i = 0; i < links.length(); ++i) {
        const CxmlNode link = links.item(i);
        const std::wstring setting = host::Format(L"kxlinks/kxlink[%d]", i + 1);
        const auto kind = StrictInt(reading, setting + L"/@type", AttributeText(link, L"type"));
        if (!kind)
            return false;
        const CxmlNode field = link.selectSingleNode(L"field[@type=\"version\"]");
        // Kinds outside 0 to 31 and links without a version field are skipped, yet their type had
        // to be a whole number above.
        if (field.isNull() || *kind < 0 || *kind >= kLinkKinds)
            continue;
        const auto no = StrictInt(reading, setting + L"/field/@no", AttributeText(field, L"no"));
        if (!no)
            return false;
        // When a kind is listed twice, the later field number stands.
        env.versionField[static_cast<std::size_t>(*kind)] = *no;
    }
    return true;
}

void ReadLayerNames(const CxmlNode& document, Cenv3d& env)
{
    const xml::CxmlNodeList layers = document.selectNodes(L"kx3denv/layer3d/layer");
    for (long i = 0; i < layers.length(); ++i) {
        // Blanks and tabs around a name are cut off, and a name that is empty after that is
        // dropped.
        std::wstring name = host::Trim(AttributeText(layers.item(i), L"name"), L" \t");
        if (!name.empty())
            env.layers3d.push_back(std::move(name));
    }
    // The path was stored by ReadFiles, which must have run before. Reading the list last keeps
    // the XML's own names in front.
    ReadListFile(env.layer3d, env.layers3d);
}

// The attribute keys whose attrname holds a length rather than an attribute ID.
bool HoldsLength(const AttributeKey& key)
{
    // The member pointer identifies the row, so the table needs no extra column for these two.
    return key.text == &Cenv3d::silenceDuctR || key.text == &Cenv3d::cablerackR;
}

bool ReadAttributes(const CxmlNode& document, Cenv3d& env, Reading& reading)
{
    for (const AttributeKey& key : kAttributeKeys) {
        const std::wstring setting = host::Format(L"attributes/attribute[@name=\"%s\"]", key.key);
        const CxmlNode node = Named(document, L"kx3denv/attributes/attribute", key.key);
        if (node.isNull())
            return reading.Missing(setting);
        const std::wstring text = AttributeText(node, L"attrname");
        // A length is checked as a finite real but kept as text like the other attributes, because
        // its member is a string.
        if (HoldsLength(key) && !StrictReal(reading, setting + L"/@attrname", text))
            return false;
        env.*key.text = text;
    }
    // The two heights are whole numbers with int members, so they cannot share the table of text
    // members.
    const std::pair<const wchar_t*, int Cenv3d::*> heights[] = {
        {L"VertPipeTopHeight", &Cenv3d::vertPipeTopHeight},
        {L"VertPipeBottomHeight", &Cenv3d::vertPipeBottomHeight}};
    for (const auto& [key, value] : heights) {
        const std::wstring setting = host::Format(L"attributes/attribute[@name=\"%s\"]", key);
        const CxmlNode node = Named(document, L"kx3denv/attributes/attribute", key);
        if (node.isNull())
            return reading.Missing(setting);
        const auto height =
            StrictInt(reading, setting + L"/@attrname", AttributeText(node, L"attrname"));
        if (!height)
            return false;
        env.*value = *height;
    }
    return true;
}

// The raceway size list: the raceway table's path with ".csv" replaced by ".siz".
std::wstring SizeListPath(const std::wstring& racewayTable)
{
    std::wstring path = racewayTable;
    // The last ".csv" is the one replaced, and the match is case-sensitive: "laceway.csv" becomes
    // "laceway.siz". A path without it comes back unchanged.
    const std::size_t dot = path.rfind(L".csv");
    if (dot != std::wstring::npos)
        path.replace(dot, 4, L".siz");
    return path;
}

bool ReadTables(Cenv3d& env, Reading& reading)
{
    // The pipe and round duct tables go into the same rule set, pipe first. Each load writes its
    // own reason into reading.problem, and the first failure skips the loads after it.
    if (!env.circular.load(env.pipe, &reading.problem) ||
        !env.circular.load(env.maruDuct, &reading.problem) ||
        !env.rectangular.load(env.kakuDuct, &reading.problem))
        return false;
    // The raceway rules and sizes serve the sizing only: a refused line there keeps the rules
    // read before it, and the command line says which line that was.
    std::wstring racewayProblem;
    // The problem goes into a separate text because the read still succeeds; it is printed here
    // and does not reach reading.problem.
    if (!env.raceway.load(env.laceway, &racewayProblem))
        host::Print(L"\n" + racewayProblem + L" ここから後の規則は使いません。\n");
    // Without a readable size list racewaySizes keeps what it held, and the read goes on.
    if (auto sizes = kxcomn::ReadTable(SizeListPath(env.laceway), 0, {}, L'|'))
        env.racewaySizes = std::move(*sizes);
    return true;
}

bool ReadColours(const CxmlNode& document, Cenv3d& env, Reading& reading)
{
    // The "not set" value is put back first, so a file without a "_DUCTFLEX" entry does not keep
    // the colour of an earlier read.
    env.flexColour = {255, 255, 255};
    const xml::CxmlNodeList colours = document.selectNodes(L"kx3denv/colors/color");
    for (long i = 0; i < colours.length(); ++i) {
        const CxmlNode colour = colours.item(i);
        const std::wstring name = AttributeText(colour, L"name");
        // A new offset of 0, 0, 0 for each element keeps one colour's parts from carrying over
        // into the next.
        RgbOffset offset;
        const std::pair<const wchar_t*, int RgbOffset::*> parts[] = {
            {L"red", &RgbOffset::red}, {L"green", &RgbOffset::green}, {L"blue", &RgbOffset::blue}};
        for (const auto& [part, value] : parts) {
            // A part not given is 0.
            const std::wstring text = AttributeText(colour, part);
            if (host::Trim(text).empty())
                continue;
            const auto read =
                StrictInt(reading, host::Format(L"colors/color[%d]/@%s", i + 1, part), text);
            if (!read)
                return false;
            offset.*value = *read;
        }
        // Colours with other names are ignored, but only after their parts were parsed, so a bad
        // number in one of them still fails the read. Of two entries with the same name the later
        // one stands.
        if (name == L"_ELBOW")
            env.elbowColour = offset;
        else if (name == L"_DUCTFLEX")
            env.flexColour = offset;
    }
    return true;
}

// The builders divide by these and loop over them: a value that is not above 0 keeps the default.
void ReadSurface(const CxmlNode& document, const std::wstring& file, Cenv3d& env)
{
    for (const SurfaceKey& key : kSurfaceKeys) {
        const CxmlNode node = document.selectSingleNode(std::wstring(L"kx3denv/surface/") + key.key);
        if (node.isNull())
            continue;
        const std::wstring text = AttributeText(node, L"value");
        // The parser is called directly instead of StrictInt, since a bad value here must not
        // record a problem. "0" for CircleN, for example, prints a note and leaves 32.
        const auto value = host::ParseIntStrict(text);
        if (value && *value > 0) {
            env.*key.value = *value;
            continue;
        }
        host::Print(host::Format(L"\n%s: surface/%s: %s は使えません。%d のままにします。\n",
                                 file.c_str(), key.key, Quoted(text), env.*key.value));
    }
}

bool ReadDocument(const CxmlNode& document, const EnvFolders& folders, Cenv3d& env,
                  Reading& reading)
{
    // ReadFiles has to come first: the layer list and the tables are opened from the paths it
    // stores. The || chain stops at the first step that fails, with its reason in reading.
    if (!ReadFiles(document, folders, env, reading) || !ReadLayers(document, env, reading) ||
        !ReadVersions(document, env, reading) || !ReadVersionFields(document, env, reading))
        return false;
    ReadLayerNames(document, env);
    if (!ReadAttributes(document, env, reading) || !ReadTables(env, reading) ||
        !ReadColours(document, env, reading))
        return false;
    // Surface values cannot fail the read, so it reports success after them.
    ReadSurface(document, reading.file, env);
    return true;
}

// The problem of the last Read3dEnv.
std::wstring& LastProblem()
{
    static std::wstring problem;
    return problem;
}

void ShowPlain(unsigned messageId)
{
    (void)host::ShowMessageBox({}, LoadText(messageId), L"", host::MessageBoxButtons::Ok);
}

}  // namespace

Cenv3d& Env()
{
    // Built on the first call and kept for the process. A failed read does not reset it, so values
    // read before the failure remain.
    static Cenv3d env;
    return env;
}

bool ReadEnvFile(const EnvFolders& folders, Cenv3d& env, std::wstring& problem)
{
    Reading reading{folders.system + L"/kx3denv.xml", {}};
    problem.clear();
    // The returns below go through this helper, so problem is empty after success and holds the
    // noted reason after failure.
    const auto done = [&](bool read) {
        problem = read ? std::wstring() : std::move(reading.problem);
        return read;
    };
    try {
        xml::CxmlDocument document;
        // This inner try separates a missing XML component, which is shown in a message box, from
        // the errors caught further down. No problem text is noted in this case.
        try {
            document = xml::CxmlDocument::create();
        } catch (const xml::XmlError&) {
            ShowPlain(res::kNoXmlComponent);
            return done(false);
        }
        std::error_code error;
        // The overload with an error code does not throw when the path cannot be queried; it
        // returns false, and the file is reported as absent.
        if (!std::filesystem::is_regular_file(host::NormalizePath(reading.file), error)) {
            reading.problem = reading.file + L": ファイルがありません。";
            return done(false);
        }
        if (!document.load(reading.file)) {
            reading.problem = reading.file + L": XML として読めません。";
            return done(false);
        }
        return done(ReadDocument(document.node(), folders, env, reading));
    } catch (const std::exception& e) {
        // An error of the XML layer or of a table reader is a failed read, never an escape from
        // the add-in's entry.
        if (reading.problem.empty())
            reading.problem = reading.file + L": " + host::FromUtf8(e.what());
        // A reason noted before the exception is kept, since it names the setting more closely
        // than the exception's own text.
        return done(false);
    }
}

bool ReadEnvFile(const EnvFolders& folders, Cenv3d& env)
{
    std::wstring problem;
    // For callers that need only the result; the reason is dropped with the local text.
    return ReadEnvFile(folders, env, problem);
}

const std::wstring& Env3dProblem()
{
    return LastProblem();
}

bool Read3dEnv()
{
    Cenv3d& env = Env();
    env.mainModule = kMainModule;
    // Cleared before the early return below, so a failure in the main plug-in does not show the
    // reason of an earlier read.
    LastProblem().clear();
    const auto settingsFile = MainSettingsFile();
    if (!settingsFile || !HasConfigData())
        return false;
    env.settingsFile = *settingsFile;
    const std::wstring section = LoadText(res::kSettingsSection);
    const auto system = ConfigData(section, LoadText(res::kSystemFolderKey));
    const auto parts = ConfigData(section, LoadText(res::kPartsFolderKey));
    const EnvFolders folders{system.value_or(L""), parts.value_or(L"")};
    // The parts folder is set as the style sheet root before the file is read; xsl1st and xsl2nd
    // are built on that same folder in kFileKeys.
    xml::SetStyleSheetReadRoot(folders.parts);
    // LastProblem() is passed by reference, so Env3dProblem() returns this read's reason
    // afterwards.
    return ReadEnvFile(folders, env, LastProblem());
}

}  // namespace kx3d
