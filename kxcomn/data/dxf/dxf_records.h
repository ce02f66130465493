// Records of a part drawing read from a DXF file: layers, blocks and the entity kinds the program
// draws. Each record keeps the fields the preview and the block makers use, with the defaults a new
// record has before its group codes fill it. No z coordinate is kept: part drawings lie in XY.
#pragma once

#include "kxcomn/export.h"

#include <cstddef>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

// Type codes of the entity records.
enum DxfEntType : int {
    DXF_NONE = 0,
    DXF_LINE = 1,
    DXF_LWPOLYLINE = 2,
    DXF_CIRCLE = 3,
    DXF_ARC = 4,
    DXF_ELLIPSE = 5,
    DXF_POLYLINE = 6,
    DXF_VERTEX = 7,
    DXF_INSERT = 8,
    DXF_DIMENSION = 9,
    DXF_TEXT = 10,
    DXF_MTEXT = 11,
    DXF_POINT = 12,
};

class KXCOMN_API CObject {
public:
    virtual ~CObject() = default;
};

// An owning list of records in file order.
template <class T>
class CTable : public CObject {
public:
    using value_type = std::unique_ptr<T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Appends record and returns it; the table owns it from now on.
    template <class U>
    U* Add(std::unique_ptr<U> record)
    {
        U* raw = record.get();
        m_items.push_back(std::move(record));
        return raw;
    }
    bool IsEmpty() const { return m_items.empty(); }
    std::size_t GetCount() const { return m_items.size(); }
    T* GetAt(std::size_t index) const { return m_items[index].get(); }
    T* GetTail() const { return m_items.empty() ? nullptr : m_items.back().get(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<value_type> m_items;
};

// Base of every entity record.
class KXCOMN_API CEnt : public CObject {
public:
    int lineWeight = 256;       // 370
    int type = DXF_NONE;        // set by the subclass
    std::wstring layer = L"0";  // 8
    int colour = 256;           // 62; 256 = by layer
    int space = 0;              // 67; 0 model space
    double x = 0;               // 10
    double y = 0;               // 20

protected:
    explicit CEnt(int typeCode) : type(typeCode) {}
};

class KXCOMN_API CDblPoint : public CObject {
public:
    double x = 0;
    double y = 0;
};

class KXCOMN_API CLine : public CEnt {
public:
    CLine() : CEnt(DXF_LINE) {}
    double endX = 0;  // 11
    double endY = 0;  // 21
};

class KXCOMN_API CLwPline : public CEnt {
public:
    CLwPline() : CEnt(DXF_LWPOLYLINE) {}
    CTable<CDblPoint> vertices;  // one per code 10
    int flags = 0;               // 70; bit 1 closed
};

class KXCOMN_API CCircle : public CEnt {
public:
    CCircle() : CEnt(DXF_CIRCLE) {}
    double radius = 0;  // 40

protected:
    explicit CCircle(int typeCode) : CEnt(typeCode) {}
};

class KXCOMN_API CArc : public CCircle {
public:
    CArc() : CCircle(DXF_ARC) {}
    double startAngle = 0;  // 50, degrees
    double endAngle = 0;    // 51, degrees
};

class KXCOMN_API CEllipse : public CEnt {
public:
    CEllipse() : CEnt(DXF_ELLIPSE) {}
    double majorX = 0;  // 11, relative to the centre
    double majorY = 0;  // 21
    double majorZ = 0;
    double normalX = 0;
    double normalY = 0;
    double normalZ = 1.0;
    double ratio = 1.0;                      // 40
    double startParam = 0;                   // 41, radians
    double endParam = 2 * std::numbers::pi;  // 42, radians
};

class KXCOMN_API CVertex : public CEnt {
public:
    CVertex() : CEnt(DXF_VERTEX) {}
    int flags = 0;     // 70
    double bulge = 0;  // 42
};

class KXCOMN_API CPline : public CEnt {
public:
    CPline() : CEnt(DXF_POLYLINE) {}
    CTable<CVertex> vertices;
    int flags = 0;  // 70; bit 1 closed
};

class KXCOMN_API CInsert : public CEnt {
public:
    CInsert() : CEnt(DXF_INSERT) {}
    std::wstring blockName;  // 2
    double scaleX = 1.0;     // 41
    double scaleY = 1.0;     // 42
    double rotation = 0;     // 50, degrees
};

class KXCOMN_API CDim : public CEnt {
public:
    CDim() : CEnt(DXF_DIMENSION) {}
    std::wstring blockName;  // 2: the dimension's own block
};

class KXCOMN_API CText : public CEnt {
public:
    CText() : CEnt(DXF_TEXT) {}
    double height = 0;         // 40
    std::wstring text;         // 1
    double rotation = 0;       // 50, degrees
    double widthFactor = 1.0;  // 41
    int hJust = 0;             // 72
    int vJust = 0;             // 73
    double alignX = 0;         // 11
    double alignY = 0;         // 21
};

class KXCOMN_API CMtext : public CEnt {
public:
    CMtext() : CEnt(DXF_MTEXT) {}
    double height = 0;   // 40
    std::wstring text;   // 1
    int attachment = 1;  // 71
    double dirX = 1.0;   // 11
    double dirY = 0;     // 21
};

class KXCOMN_API CAcPoint : public CEnt {
public:
    CAcPoint() : CEnt(DXF_POINT) {}
};

class KXCOMN_API CLayer : public CObject {
public:
    std::wstring name;                      // 2
    int colour = 7;                         // 62; negative when the layer is off
    std::wstring lineType = L"CONTINUOUS";  // 6
    int flags = 0;                          // 70
};

// A block definition: its entity records plus the block's own data.
class KXCOMN_API CBlock : public CTable<CEnt> {
public:
    std::wstring name;   // 2
    std::wstring name2;  // 3
    int flags = 0;       // 70
    double baseX = 0;    // 10
    double baseY = 0;    // 20
    double baseZ = 0;    // 30
};
