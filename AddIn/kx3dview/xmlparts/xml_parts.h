// Cxmlparts: a part built from its XML definition (".kxx"). readFile turns the definition and
// the drawing part's parameter values through the two style sheets into a flat list of
// elements, each a simple body with its sizes and placement, plus the whole part's placement;
// makeElement then builds one element with the element builders and places it.
//
// readFile runs on the part builder's worker thread and touches no host object (only the XML
// layer and the style-sheet paths taken at construction); makeElement runs on the main thread.
#pragma once

#include "AddIn/kx3dview/builders/element_builders.h"

#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kx3d {

namespace xml {
class CxmlNode;
}

using PartParameters = std::map<std::wstring, std::wstring>;

class Cxmlparts {
public:
    // One element of the part.
    struct PrimParts {
        int type = -1;                      // the element type code, 0 to 24
        std::vector<double> parameters;     // one value per parameter name of the type
        host::Matrix3d matrix;              // the element's own placement
        std::vector<host::Point3d> bottom;  // the outline of a Pillar

        // Fills this from an Element node; false when its type is missing or unknown, or a
        // Pillar has no point.
        bool readElement(const xml::CxmlNode& node);
        // The element's builder called with its values; null when the builder refuses them.
        ElementEntity build(const MeshSteps& steps) const;
    };

    // The definition file and the drawing part's parameter values (null: the definition's
    // defaults stay), both owned by the caller; the style sheets are the settings' "xsl1st" and
    // "xsl2nd".
    Cxmlparts(const std::wstring& file, const PartParameters* parameters);
    // Another pair of style sheets (tests, tools).
    void setStyleSheets(std::wstring first, std::wstring second);

    // Reads the definition through both style sheets; true when at least one element was read.
    bool readFile();
    // The elements of a read kept from the same definition, sheets and values (see
    // definition_cache.h), without reading anything through the sheets: false when none is kept.
    // The key it works out serves the readFile that follows it.
    bool readKept();
    // Element index built and placed by part matrix x element matrix; null for an index out of
    // range, a refused element or a placement the host does not take. The caller owns it.
    ElementEntity makeElement(const MeshSteps& steps, int index) const;

    std::wstring fileName() const { return m_file; }
    // After a readFile that failed: the style sheet that could not be read or applied; empty
    // when the definition itself was at fault (or the read did not fail).
    const std::wstring& failedSheet() const { return m_failedSheet; }
    const std::vector<PrimParts>& elements() const { return m_elements; }
    const host::Matrix3d& partMatrix() const { return m_partMatrix; }

    // Every Params/var of the part node gets the map's value, "0" for a name the map lacks.
    static void applyParams(const xml::CxmlNode& part, const PartParameters& parameters);

private:
    bool readThrough();
    // The read kept under key, taken as this part's; false (no elements) when none is.
    bool takeKept(const std::optional<std::string>& key);

    std::wstring m_file;
    const PartParameters* m_parameters;
    std::wstring m_firstSheet, m_secondSheet;
    std::wstring m_failedSheet;
    std::vector<PrimParts> m_elements;
    host::Matrix3d m_partMatrix;
    // readKept's key of the read, until readFile takes it.
    std::optional<std::string> m_key;
    bool m_keyKnown = false;
};

// Multiplies the node's Translate and Rotate children, in document order, into matrix from the
// left (within a Rotate: X, then Y, then Z, in degrees about the origin). False when the node's
// children cannot be selected.
bool readPlacement(const xml::CxmlNode& node, host::Matrix3d& matrix);
// Appends the points of node's childName/Point children; true when the list then holds any.
bool readPoints(const xml::CxmlNode& node, const std::wstring& childName,
                std::vector<host::Point3d>& points);

// The element type code of a type name (compared exactly); -1 for none.
int ElementTypeCode(const std::wstring& typeName);

}  // namespace kx3d
