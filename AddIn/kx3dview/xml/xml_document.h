// The add-in's access to XML: documents, nodes and node lists as shared handles, XPath 1.0
// selection relative to a node, and the XSLT 1.0 transformation of a document by a style sheet.
// Texts cross as wide strings; no type of the XML library leaves this layer.
//
// Part definitions and their style sheets come from the parts library, so nothing here reaches
// out: no network, no DTD fetch, no external entity; a style sheet may not write files or make
// folders, and its document() reads only below the folder SetStyleSheetReadRoot names.
//
// A failure of the XML library other than the boolean results below, and every use of a null
// handle where a node is needed, throws XmlError. One thread uses a document and its nodes.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kx3d::xml {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct DocumentState;
struct NodeState;
struct ListState;
}  // namespace detail

class CxmlNodeList;

// A node (element, attribute or document); a null handle means "not found".
class CxmlNode {
public:
    CxmlNode() = default;
    explicit CxmlNode(std::shared_ptr<detail::NodeState> state) : m_state(std::move(state)) {}

    bool isNull() const { return m_state == nullptr; }
    explicit operator bool() const { return !isNull(); }

    CxmlNodeList selectNodes(std::wstring_view xpath) const;
    CxmlNode selectSingleNode(std::wstring_view xpath) const;
    // The attribute node of that name; null when the element has none.
    CxmlNode attribute(std::wstring_view name) const;
    // All descendant text joined; empty for a null handle.
    std::wstring text() const;
    // Replaces the node's content by the text; nothing for a null handle.
    void setText(std::wstring_view text) const;
    std::wstring baseName() const;
    // Null list for a null handle.
    CxmlNodeList children() const;
    // A deep copy, not attached to any parent.
    CxmlNode cloneDeep() const;
    void appendChild(const CxmlNode& child) const;
    // The first child element of that name read as the host reads numbers (leading number, else
    // 0); 0 when there is no such child or its text is empty.
    double number(std::wstring_view childName) const;
    // (number "X", number "Y", number "Z"); the origin for a null handle.
    host::Point3d point() const;

private:
    std::shared_ptr<detail::NodeState> m_state;
};

// The nodes of a selection in document order; a null list has no nodes.
class CxmlNodeList {
public:
    CxmlNodeList() = default;
    explicit CxmlNodeList(std::shared_ptr<detail::ListState> state) : m_state(std::move(state)) {}

    bool isNull() const { return m_state == nullptr; }
    long length() const;
    // Null for an index out of range.
    CxmlNode item(long index) const;

private:
    std::shared_ptr<detail::ListState> m_state;
};

class CxmlDocument {
public:
    // An empty document with external references off. Throws XmlError when the XML library
    // cannot make one.
    static CxmlDocument create();

    CxmlDocument() = default;
    bool isNull() const { return m_state == nullptr; }

    // Parses the file or the text into this document; false (content unchanged) when it is not
    // well-formed or cannot be read.
    bool load(std::wstring_view path) const;
    bool loadXml(std::wstring_view text) const;
    // The root element; null for an empty document.
    CxmlNode root() const;
    // The document node, from which patterns beginning with the root's name are selected.
    CxmlNode node() const;
    // The XML text of the document.
    std::wstring xml() const;
    // Applies the style sheet to this document and replaces its content by the output, parsed
    // again as XML. False when the sheet is not a style sheet, the transformation stops (a
    // forbidden write among the reasons), or the output is not XML.
    bool transform(const CxmlDocument& styleSheet) const;

private:
    explicit CxmlDocument(std::shared_ptr<detail::DocumentState> state) : m_state(std::move(state)) {}
    std::shared_ptr<detail::DocumentState> m_state;
};

// The folder below which a style sheet's document() may read (the standard-parts folder); empty
// forbids every read. Main thread; part of the add-in's process state.
void SetStyleSheetReadRoot(std::wstring_view folder);

// Gives the library back the handlers it had before this layer set its own and frees what it
// made (the module's unload: the library must not call into a module that is gone, nor keep what
// only the module reached).
void StopLibrary();

}  // namespace kx3d::xml
