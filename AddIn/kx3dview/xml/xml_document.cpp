// The XML layer over libxml2 (DOM, XPath) and libxslt (XSLT), shut off from the network and from
// files the caller did not name.
#include "AddIn/kx3dview/xml/xml_document.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace kx3d::xml {

namespace detail {

// Owns the parsed tree. Document, node and list handles share it, so raw node pointers stay valid
// until the last handle is gone.
struct DocumentState {
    xmlDocPtr doc = nullptr;
    // Contents replaced by a transformation, kept while nodes of them may still be held.
    std::vector<xmlDocPtr> retired;
    ~DocumentState()
    {
        for (xmlDocPtr old : retired)
            xmlFreeDoc(old);
        if (doc != nullptr)
            xmlFreeDoc(doc);
    }
};

struct NodeState {
    // Members are destroyed after the destructor's body, so the document still exists when a clone
    // is freed below; libxml2 looks at the node's document while freeing it.
    std::shared_ptr<DocumentState> owner;
    xmlNodePtr node = nullptr;
    bool clone = false;  // a copy made here, freed with its handle unless it was attached
    ~NodeState()
    {
        // Once appended, a clone has a parent and is freed with the tree; freeing it here as well
        // would free it twice.
        if (clone && node != nullptr && node->parent == nullptr)
            xmlFreeNode(node);
    }
};

// A snapshot of the nodes found. The nodes belong to the tree, which the owner keeps alive.
struct ListState {
    std::shared_ptr<DocumentState> owner;
    std::vector<xmlNodePtr> nodes;
};

}  // namespace detail

namespace {

using detail::DocumentState;
using detail::ListState;
using detail::NodeState;

// Blank text nodes are dropped, so the children of an indented file are not mixed with line
// breaks, and CDATA becomes plain text. Messages are off because a failed parse is told by its
// null result.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR |
                              XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

// What the entity loader lets through: only while a transformation runs, and then only files
// below the read root (the style sheet's document() and imports).
struct ReadPolicy {
    // Held in canonical form; empty means that no file may be read.
    std::filesystem::path root;
    bool transforming = false;
};
ReadPolicy& Policy()  // main thread only
{
    static ReadPolicy policy;
    return policy;
}

// Without these two handlers the library would print its messages to stderr.
void IgnoreStructuredError(void*, xmlErrorPtr) {}
void IgnoreGenericError(void*, const char*, ...) {}

// The file a URL or path names: "file://" dropped, %-escapes undone.
std::string LocalPathOf(const char* url)
{
    std::string path = url != nullptr ? url : "";
    if (path.rfind("file://", 0) == 0)
        path.erase(0, 7);
    if (char* plain = xmlURIUnescapeString(path.c_str(), 0, nullptr)) {
        path = plain;
        xmlFree(plain);
    }
    return path;
}

bool BelowReadRoot(const char* url)
{
    const ReadPolicy& policy = Policy();
    if (policy.root.empty() || url == nullptr)
        return false;
    const std::string path = LocalPathOf(url);
    if (path.find("://") != std::string::npos)
        return false;
    std::error_code error;
    // Resolves ".." and symbolic links before the comparison, so a path that leads out of the root
    // is judged by where it ends. The file itself need not exist.
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (error)
        return false;
    const auto [rootEnd, targetAt] =
        std::mismatch(policy.root.begin(), policy.root.end(), target.begin(), target.end());
    return rootEnd == policy.root.end();
}

xmlParserInputPtr GuardedEntityLoader(const char* url, const char* id, xmlParserCtxtPtr context)
{
    // Outside a transformation nothing external is loaded, so an entity or DTD named in a loaded
    // document is refused whatever the root is.
    if (!Policy().transforming || !BelowReadRoot(url))
        return nullptr;
    (void)id;
    // Opens the same decoded path that was checked above.
    return xmlNewInputFromFile(context, LocalPathOf(url).c_str());
}

int AllowReadBelowRoot(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* value)
{
    // libxslt takes 1 as permission and 0 as refusal.
    return BelowReadRoot(value) ? 1 : 0;
}

// The entity loader the library had before ours; given back when the module goes.
xmlExternalEntityLoader& LoaderBeforeOurs()
{
    static xmlExternalEntityLoader loader = nullptr;
    return loader;
}

// The library's handlers are process-wide and another copy of this layer (the module beside a
// program that links the same code) may have set its own: ours are set again at every use.
void StartLibrary()
{
    // Again at every use: another copy of this layer may have cleaned the library up (below).
    xmlInitParser();
    // The former loader is saved only when ours is not in place; otherwise ours would be saved as
    // its own predecessor and StopLibrary could not give the former one back.
    if (xmlGetExternalEntityLoader() != GuardedEntityLoader) {
        LoaderBeforeOurs() = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(GuardedEntityLoader);
    }
    xmlSetStructuredErrorFunc(nullptr, IgnoreStructuredError);
    xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
    xsltSetGenericErrorFunc(nullptr, IgnoreGenericError);
}

// Takes over a string allocated by libxml2 and frees it; null becomes an empty text.
std::wstring TextOf(xmlChar* owned)
{
    if (owned == nullptr)
        return {};
    std::wstring text = host::FromUtf8(reinterpret_cast<const char*>(owned));
    xmlFree(owned);
    return text;
}

// The pointer is valid as long as the given string lives unchanged, so callers keep the string in
// a variable of its own.
const xmlChar* Chars(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// For methods that cannot answer without a node; the name of the calling method goes into the
// error. text, setText, children and point test for null themselves instead.
NodeState& Need(const std::shared_ptr<NodeState>& state, const char* what)
{
    if (state == nullptr || state->node == nullptr)
        throw XmlError(std::string(what) + ": no node");
    return *state;
}

CxmlNode Wrap(const std::shared_ptr<DocumentState>& owner, xmlNodePtr node, bool clone = false)
{
    // A node that was not found becomes a null CxmlNode, which callers can test with isNull().
    if (node == nullptr)
        return {};
    auto state = std::make_shared<NodeState>();
    state->owner = owner;
    state->node = node;
    // Set for cloneDeep alone. Any other handle to the same node must not free it.
    state->clone = clone;
    return CxmlNode(std::move(state));
}

xmlDocPtr Parse(const std::string& bytes, const std::string& url, const char* encoding)
{
    StartLibrary();
    // The url is the base for relative names in the document. A null encoding leaves the choice to
    // the document's own declaration; a given one overrides it.
    return xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()),
                         url.empty() ? nullptr : url.c_str(), encoding, kParseOptions);
}

void Replace(DocumentState& state, xmlDocPtr parsed)
{
    // Not freed here, since node handles given out earlier may still point into the old tree.
    if (state.doc != nullptr)
        state.retired.push_back(state.doc);
    state.doc = parsed;
}

// Sets the read policy for one transformation and puts it back however it ends.
class TransformScope {
public:
    TransformScope() { Policy().transforming = true; }
    // The flag goes back to false and not to an earlier value, so these scopes must not be nested.
    ~TransformScope() { Policy().transforming = false; }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;
};

// Collects what one transformation allocates, so that each early return or throw in transform()
// frees it.
struct SheetParts {
    xsltStylesheetPtr sheet = nullptr;
    xsltTransformContextPtr context = nullptr;
    xsltSecurityPrefsPtr security = nullptr;
    xmlDocPtr result = nullptr;
    xmlChar* output = nullptr;
    ~SheetParts()
    {
        if (output != nullptr)
            xmlFree(output);
        if (result != nullptr)
            xmlFreeDoc(result);
        // The context goes before the security settings and the sheet, because it points to both.
        if (context != nullptr)
            xsltFreeTransformContext(context);
        if (security != nullptr)
            xsltFreeSecurityPrefs(security);
        if (sheet != nullptr)
            xsltFreeStylesheet(sheet);
    }
};

xsltSecurityPrefsPtr NoWritesPrefs()
{
    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    if (prefs == nullptr)
        throw XmlError("cannot make the style sheet's security settings");
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
    // Reading files is not forbidden outright but decided file by file, by the same test as in the
    // entity loader.
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_FILE, AllowReadBelowRoot);
    return prefs;
}

}  // namespace

void StopLibrary()
{
    // If another copy has set its own loader since, that one is left in place.
    if (xmlGetExternalEntityLoader() == GuardedEntityLoader && LoaderBeforeOurs() != nullptr)
        xmlSetExternalEntityLoader(LoaderBeforeOurs());
    // Null brings back the library's default handlers.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    xsltSetGenericErrorFunc(nullptr, nullptr);
    // The library goes with the module: what its start-up and the reader thread made is freed now,
    // not left unreachable once the library's image is gone.
    xsltCleanupGlobals();
    xmlCleanupParser();
}

void SetStyleSheetReadRoot(std::wstring_view folder)
{
    std::filesystem::path root;
    if (!folder.empty()) {
        std::error_code error;
        // Canonical like the targets in BelowReadRoot, or the comparison by components would fail
        // on a link or "..".
        root = std::filesystem::weakly_canonical(host::NormalizePath(folder), error);
        if (error)
            root.clear();
    }
    Policy().root = root;
}

// --- documents

CxmlDocument CxmlDocument::create()
{
    StartLibrary();
    auto state = std::make_shared<DocumentState>();
    // The new document has no root element, so root() is a null node until something is loaded.
    state->doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (state->doc == nullptr)
        throw XmlError("cannot make an XML document");
    return CxmlDocument(std::move(state));
}

// Const because the handle stays the same; the shared state changes, and other handles to this
// document see the new contents. A handle without a document throws, while a file that cannot be
// read or parsed gives false and keeps the old contents.
bool CxmlDocument::load(std::wstring_view path) const
{
    if (m_state == nullptr)
        throw XmlError("load: no document");
    const std::filesystem::path file = host::NormalizePath(path);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // The absolute path is the base for relative names; if it cannot be found out, the document is
    // parsed without one.
    xmlDocPtr parsed = Parse(bytes, error ? std::string() : absolute.string(), nullptr);
    if (parsed == nullptr)
        return false;
    Replace(*m_state, parsed);
    return true;
}

bool CxmlDocument::loadXml(std::wstring_view text) const
{
    if (m_state == nullptr)
        throw XmlError("loadXml: no document");
    // The text has just been converted to UTF-8, so the encoding is forced and a declaration in
    // the text that names another one does not count.
    xmlDocPtr parsed = Parse(host::ToUtf8(text), {}, "UTF-8");
    if (parsed == nullptr)
        return false;
    Replace(*m_state, parsed);
    return true;
}

CxmlNode CxmlDocument::root() const
{
    if (m_state == nullptr)
        throw XmlError("root: no document");
    return Wrap(m_state, xmlDocGetRootElement(m_state->doc));
}

CxmlNode CxmlDocument::node() const
{
    if (m_state == nullptr)
        throw XmlError("node: no document");
    // libxml2 lays out a document with the same leading fields as a node, which allows this cast.
    // XPath from here starts above the root element, as in part/a.
    return Wrap(m_state, reinterpret_cast<xmlNodePtr>(m_state->doc));
}

std::wstring CxmlDocument::xml() const
{
    if (m_state == nullptr)
        throw XmlError("xml: no document");
    xmlChar* bytes = nullptr;
    int size = 0;
    // The buffer is allocated by the library and freed in TextOf; if it stays null, the text is
    // empty.
    xmlDocDumpMemoryEnc(m_state->doc, &bytes, &size, "UTF-8");
    return TextOf(bytes);
}

bool CxmlDocument::transform(const CxmlDocument& styleSheet) const
{
    if (m_state == nullptr || styleSheet.m_state == nullptr)
        throw XmlError("transform: no document");
    StartLibrary();
    // Stands before the sheet is parsed, because its imports are loaded during parsing and the
    // entity loader lets them through only while the flag is set.
    const TransformScope scope;
    SheetParts parts;
    // The sheet takes its own copy of the style-sheet document, as a free-threaded copy would be.
    xmlDocPtr sheetCopy = xmlCopyDoc(styleSheet.m_state->doc, 1);
    if (sheetCopy == nullptr)
        return false;
    parts.sheet = xsltParseStylesheetDoc(sheetCopy);
    if (parts.sheet == nullptr) {
        // The sheet owns the copy once parsing succeeds; after a failure it is still ours to free.
        xmlFreeDoc(sheetCopy);
        return false;
    }
    parts.context = xsltNewTransformContext(parts.sheet, m_state->doc);
    if (parts.context == nullptr)
        throw XmlError("cannot start the transformation");
    // The settings have to be on the context before the sheet is applied, as the checks are made
    // while it runs.
    parts.security = NoWritesPrefs();
    if (xsltSetCtxtSecurityPrefs(parts.security, parts.context) != 0)
        throw XmlError("cannot set the style sheet's security settings");
    parts.result =
        xsltApplyStylesheetUser(parts.sheet, m_state->doc, nullptr, nullptr, nullptr, parts.context);
    // A result can exist although an error occurred on the way, for instance a refused write, so
    // the state is tested too.
    if (parts.result == nullptr || parts.context->state != XSLT_STATE_OK)
        return false;
    int size = 0;
    // Written out by the sheet's own output rules and parsed again below, so a sheet that produces
    // plain text or nothing ends in false.
    if (xsltSaveResultToString(&parts.output, &size, parts.result, parts.sheet) != 0 ||
        parts.output == nullptr || size == 0)
        return false;
    xmlDocPtr parsed =
        Parse(std::string(reinterpret_cast<const char*>(parts.output), size), {}, nullptr);
    if (parsed == nullptr)
        return false;
    // The first change of contents, so each failure above leaves the old tree in place.
    Replace(*m_state, parsed);
    return true;
}

// --- nodes

CxmlNodeList CxmlNode::selectNodes(std::wstring_view xpath) const
{
    NodeState& state = Need(m_state, "selectNodes");
    xmlXPathContextPtr context = xmlXPathNewContext(state.node->doc);
    if (context == nullptr)
        throw XmlError("cannot start an XPath selection");
    // Relative paths start at this node: from part, "a" finds its child elements of that name.
    context->node = state.node;
    const std::string expression = host::ToUtf8(xpath);
    xmlXPathObjectPtr found = xmlXPathEvalExpression(Chars(expression), context);
    xmlXPathFreeContext(context);
    if (found == nullptr)
        throw XmlError("not a node selection: " + expression);
    auto list = std::make_shared<ListState>();
    list->owner = state.owner;
    // Kept in a variable so that the result can be freed before the throw below. An expression
    // such as count(part/a) is valid but gives a number.
    const bool isNodeSet = found->type == XPATH_NODESET;
    // An empty selection may come without a node table; it gives an empty list and no error.
    if (isNodeSet && found->nodesetval != nullptr) {
        for (int i = 0; i < found->nodesetval->nodeNr; ++i)
            list->nodes.push_back(found->nodesetval->nodeTab[i]);
    }
    // Frees the result and its table but not the nodes, which belong to the tree.
    xmlXPathFreeObject(found);
    if (!isNodeSet)
        throw XmlError("not a node selection: " + expression);
    return CxmlNodeList(std::move(list));
}

CxmlNode CxmlNode::selectSingleNode(std::wstring_view xpath) const
{
    // With no match, item(0) gives a null node; an invalid expression throws as in selectNodes.
    return selectNodes(xpath).item(0);
}

CxmlNode CxmlNode::attribute(std::wstring_view name) const
{
    NodeState& state = Need(m_state, "attribute");
    if (state.node->type != XML_ELEMENT_NODE)
        return {};
    const std::string key = host::ToUtf8(name);
    xmlAttrPtr found = xmlHasProp(state.node, Chars(key));
    // An attribute shares its leading fields with a node, so it can be wrapped as one and read
    // with text().
    return Wrap(state.owner, reinterpret_cast<xmlNodePtr>(found));
}

std::wstring CxmlNode::text() const
{
    // Lets a lookup be chained without a test: the text of a missing attribute is empty.
    if (m_state == nullptr || m_state->node == nullptr)
        return {};
    return TextOf(xmlNodeGetContent(m_state->node));
}

void CxmlNode::setText(std::wstring_view text) const
{
    if (m_state == nullptr || m_state->node == nullptr)
        return;
    const std::string utf8 = host::ToUtf8(text);
    // xmlNodeSetContent reads entity references in its input, so special characters are escaped
    // first: A&B goes in as A&amp;B and is stored as A&B.
    xmlChar* escaped = xmlEncodeSpecialChars(m_state->node->doc, Chars(utf8));
    xmlNodeSetContent(m_state->node, escaped);
    xmlFree(escaped);
}

std::wstring CxmlNode::baseName() const
{
    NodeState& state = Need(m_state, "baseName");
    // The local name, since libxml2 keeps a namespace prefix apart. The document node has no name
    // and gives an empty text.
    return state.node->name != nullptr
               ? host::FromUtf8(reinterpret_cast<const char*>(state.node->name))
               : std::wstring();
}

CxmlNodeList CxmlNode::children() const
{
    if (m_state == nullptr || m_state->node == nullptr)
        return {};
    auto list = std::make_shared<ListState>();
    list->owner = m_state->owner;
    // Takes direct children of all kinds, comments included, but not attributes.
    for (xmlNodePtr child = m_state->node->children; child != nullptr; child = child->next)
        list->nodes.push_back(child);
    return CxmlNodeList(std::move(list));
}

CxmlNode CxmlNode::cloneDeep() const
{
    NodeState& state = Need(m_state, "cloneDeep");
    // The 1 asks for a deep copy with attributes and descendants. The copy belongs to the same
    // document but has no parent yet.
    xmlNodePtr copy = xmlDocCopyNode(state.node, state.node->doc, 1);
    if (copy == nullptr)
        throw XmlError("cannot copy a node");
    return Wrap(state.owner, copy, true);
}

void CxmlNode::appendChild(const CxmlNode& child) const
{
    NodeState& parent = Need(m_state, "appendChild");
    // Both nodes are checked before anything is changed.
    NodeState& added = Need(child.m_state, "appendChild");
    xmlNodePtr node = added.node;
    // A text node may be merged into a neighbour and freed, and a node of another document
    // must be copied into this one: both are added as copies.
    if (node->type == XML_TEXT_NODE || node->doc != parent.node->doc) {
        // The child's handle goes on pointing to the node it had, not to the copy placed in the
        // tree.
        node = xmlDocCopyNode(node, parent.node->doc, 1);
        if (node == nullptr)
            throw XmlError("cannot copy a node");
    } else {
        // Without a copy the node is moved: it leaves its former place, so it is not linked in two
        // places.
        xmlUnlinkNode(node);
    }
    if (xmlAddChild(parent.node, node) == nullptr)
        throw XmlError("cannot append a node");
}

double CxmlNode::number(std::wstring_view childName) const
{
    NodeState& state = Need(m_state, "number");
    const std::string name = host::ToUtf8(childName);
    for (xmlNodePtr child = state.node->children; child != nullptr; child = child->next) {
        // The first direct child element of that name decides, and later ones are not looked at.
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, Chars(name)))
            return host::WtoF(TextOf(xmlNodeGetContent(child)));
    }
    // A missing child cannot be told from one that holds 0.
    return 0.0;
}

host::Point3d CxmlNode::point() const
{
    // Tested here because number() throws on a null node.
    if (m_state == nullptr || m_state->node == nullptr)
        return {};
    return {number(L"X"), number(L"Y"), number(L"Z")};
}

// --- lists

long CxmlNodeList::length() const
{
    return m_state == nullptr ? 0 : static_cast<long>(m_state->nodes.size());
}

CxmlNode CxmlNodeList::item(long index) const
{
    // An index out of range gives a null node, on which selectSingleNode relies for an empty
    // selection.
    if (m_state == nullptr || index < 0 || index >= length())
        return {};
    // The new handle shares the document's owner, so it stays valid after the list is gone.
    return Wrap(m_state->owner, m_state->nodes[static_cast<std::size_t>(index)]);
}

}  // namespace kx3d::xml
