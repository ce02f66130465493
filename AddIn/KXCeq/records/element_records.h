// The element records both directions of the exchange carry between their steps: one import
// record per element of a CEQ file, one export record per block reference of an exported drawing,
// each kind in a singly linked list with a head, a tail and a cursor (the record worked on).
// What each field means and how it is filled belongs to the CEQ reader and the export DXF reader;
// here stand the values a new record holds and the lists that own them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kxceq {

// Kinds of an exchange element (the first field of its KX_LINK record).
inline constexpr int kPipeElement = 1;
inline constexpr int kDuctElement = 2;

// A connection point of an import element: x, y, z, a fourth text and one more, all empty.
struct ImportConnectPoint {
    std::wstring x, y, z, fourth, extra;
};

struct ImportElementRecord {
    int kind = 0;  // kPipeElement or kDuctElement, set by the reader
    std::wstring kindCode, subCode, subCode2;
    std::wstring shapeWord;    // "角ダクト" or "丸ダクト" for ducts, "配管" for pipes
    std::wstring elementKey;   // the CEQ key, "|6|2"
    std::wstring useCode;
    std::wstring parameterList;  // "WA=400;HA=200;"
    std::wstring placementX, placementY, placementZ;
    std::wstring rotationText = L"0.0";
    std::wstring elevationText = L"0";
    std::wstring riseText;
    std::wstring productPath, linkText, materialWord, productRemark;
    std::wstring elementCodeLines;
    // Duct parameters: WB also holds DB, TW also holds TD.
    std::wstring wa = L"400", wb = L"400", wc = L"400", wd = L"400";
    std::wstring ha = L"200", hb = L"200", hc = L"200";
    std::wstring ra = L"90.0", da = L"150";
    std::wstring la = L"0.0", lb = L"0.0", ri = L"0.0", tw = L"0.0", th = L"0.0", nc = L"0.0";
    std::wstring spareParameter;
    std::array<ImportConnectPoint, 4> points{};
    int pointCount = 0;
    int found = 0, alternateOrigin = 0, moveGeometry = 1;
    int straightPiece = 0, hasDirections = 0, verticalStraight = 0, hasRecords = 0;
    int elementCodeWritten = 0;
    double startPlanAngle = 0.0, endPlanAngle = 0.0;  // radians; the reader sets the end angle
    double insertRotation = 0.0;                      // radians
    int variant = 0;                                  // set by the reader
    // Filled by the CEQ reader: the working placement pair later steps may move (its z "0.0"),
    // the two end directions (components within 0.0001 of 0 stored as 0), their cross product,
    // the layer and colour of the product, the product's folder word and the code text.
    std::wstring elementId;  // the 20-character id line, the element's block in the DXF
    std::wstring blockName;  // "*U<position in the file>"
    std::wstring workX, workY, workZ = L"0.0";
    double startX = 0.0, startY = 0.0, startZ = 0.0, endX = 0.0, endY = 0.0, endZ = 0.0;
    double normalX = 0.0, normalY = 0.0, normalZ = 0.0;
    std::wstring layerText, colourText, productWord, codeText;
    // Set by the DXF rewriter: the block reference's insertion point and its block's base point.
    std::wstring insertX, insertY, blockBaseX, blockBaseY;
    // The direction of each end seen from the base point, degrees, set as its point is written.
    std::array<std::wstring, 4> armTexts{};
    std::wstring elementText;  // the KX_ELEMENT lines of the piece's block definition
    ImportElementRecord* next = nullptr;               // owned by the list
};

// One of the four connection ports of an export element.
struct ExportPort {
    int present = 0;
    double x = 0.0, y = 0.0, z = 0.0;
    int linked = 0;
    std::wstring pointText;           // "x,y,z", later followed by ",<partner id>"
    int connectedPortNumber = 0;      // also the joint kind the classification tables give
    // The end's size text: its share of SSP1 ("300,"), which linking may replace by a straight
    // pipe's size lines. "0" while the end has no size.
    std::wstring partnerText = L"0";
};

struct ExportElementRecord {
    int kind = -1;                 // kPipeElement, kDuctElement, -1 not classified
    int firstApplication = -1;     // the first extended-data application seen, -1 none
    int flagAfterKind = 1;
    int headFlag1 = 0, headFlag2 = 0;
    std::wstring blockName;        // the INSERT's block name
    std::wstring elementId;        // "D00001", "P00002"
    std::wstring kindCode, subCode1, subCode2;
    std::wstring codeText = L"0";  // the code text after the kind code and the two sub-codes
    std::wstring heightText = L"4000";  // S401
    std::wstring lengthText = L"5200";  // S304
    std::wstring sizeLines;             // the size lines the CEQ writer gives a pipe fitting
    // Attribute values the classification look-ups read.
    std::wstring sbnm;  // SBNM: the use name of a pipe run, the fitting name of valves and dampers
    std::wstring snam;  // SNAM: the part name
    std::wstring s040;  // S040: the pipe type
    std::wstring s120;  // S120: the nominal diameter
    int rectangular = 1;               // ducts: 0 round, 1 rectangular
    std::wstring restOfRow;            // a pipe row's text after its joint kind, for the CEQ entry
    std::wstring sizeParameterText;    // pipe runs: "<diameter>,<size>" from the material table
    double x = 0.0, y = 0.0, z = 0.0;
    double headNumber1 = 0.0, headNumber2 = 0.0;
    double xScale = 1.0;
    double rotation = 0.0;  // degrees
    int variant = 1;        // the placement number (VsNo, or a library part's view number)
    int sizeLineCount = 0;
    std::array<ExportPort, 4> ports{};

    // Filled by the export DXF reader.
    std::wstring partName;        // the route key: a pipe's two link fields "a|b", a duct's part
    std::wstring s503;            // S503: the connection size
    // SSP1: sizes joined by "x", until the record preparation puts the part's own S120 in its
    // place (a pipe); the point step takes them in turn.
    std::wstring sizeText;
    std::wstring parameterLines;  // "LA=500\nWA=600\n...": fitting parameters, each ending "\n"
    int parameterLineCount = 0;
    double la = 0.0, ha = 0.0, wa = 0.0;  // SSL0, SSH0, SSW0
    double w1 = 0.0, h1 = 0.0, w2 = 0.0, h2 = 0.0, r2 = 0.0, w3 = 0.0, w4 = 0.0, r4 = 0.0;
    // The size parameters of KX_DUCTPARA (W1 to W4, H1 to H3, D1, D2) as read, in their order.
    std::vector<std::pair<std::wstring, std::wstring>> ductSizes;
    double armAngle = 0.0;  // ARM1, degrees
    int verticalDuct = 0;   // 複線PG is 立ﾀﾞｸﾄ
    int linkRead = 0;

    // Filled by the record preparation.
    double baseHeight = 0.0;
    std::wstring basePointText;  // "x,y,z" of the base point
    std::wstring midpointText;   // straight pieces: the middle of ends 1 and 2
    std::wstring mainDirection, subDirection;
    ExportElementRecord* next = nullptr;  // owned by the list
};

// A straight piece: a kind code beginning "A" (pipe runs), or the duct codes "3" and "13" with the
// last sub-code "1" (the straight duct of the CEQ keys "|3|1" and "|13|1").
bool IsStraightPiece(const ExportElementRecord& record);

// A singly linked list that owns its records: head, tail and the cursor the steps work on.
template <class Record>
class ElementList {
public:
    ElementList() = default;
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;
    ~ElementList() { Free(); }

    // Appends a record, which becomes the tail (the cursor is not moved).
    Record& Append(std::unique_ptr<Record> record)
    {
        Record* added = record.release();
        if (m_tail != nullptr)
            m_tail->next = added;
        else
            m_head = added;
        m_tail = added;
        ++m_size;
        return *added;
    }
    // Destroys every record, walking from the head (no recursion, however long the list).
    void Free()
    {
        for (Record* record = m_head; record != nullptr;) {
            Record* following = record->next;
            delete record;
            record = following;
        }
        m_head = m_tail = cursor = nullptr;
        m_size = 0;
    }

    Record* Head() const { return m_head; }
    Record* Tail() const { return m_tail; }
    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_head == nullptr; }

    Record* cursor = nullptr;  // the record being worked on; never owning

private:
    Record* m_head = nullptr;
    Record* m_tail = nullptr;
    std::size_t m_size = 0;
};

using ImportList = ElementList<ImportElementRecord>;
using ExportList = ElementList<ExportElementRecord>;

// New records with their values at construction. Allocation failure throws std::bad_alloc, which
// the readers turn into their own report.
std::unique_ptr<ImportElementRecord> NewImportRecord();
std::unique_ptr<ExportElementRecord> NewExportRecord();

}  // namespace kxceq
