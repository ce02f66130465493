// Reader of part drawings: ASCII DXF, binary DXF (two-byte group codes) and figure files (.kxf).
// It loads everything at construction into records (dxf_records.h) that the preview and the block
// makers use. Loading never throws and never stops the program: a file that ends early or holds
// something unreadable keeps what was read before it, and LoadError names file, line (or byte
// offset) and what was wrong. Depends on the standard library and host/base only.
#pragma once

#include "kxcomn/data/dxf/dxf_records.h"
#include "kxcomn/data/dxf/dxf_transform.h"
#include "kxcomn/export.h"

#include "host/base/text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kxcomn {

// Where the part's drawing was found.
enum DxfSourceKind : int {
    DXF_SOURCE_DXF = 0,      // a DXF file, or nothing found
    DXF_SOURCE_FIGURE = 2,   // a figure file or figure lines
    DXF_SOURCE_DRAWING = 3,  // only a .dwg file, which cannot be read here
};

class KXCOMN_API DxfFileReader {
public:
    // Finds the part's drawing beside path (base name + ".dxf", else ".kxf", else ".dwg") and
    // loads it. layer13: 0 keeps code layer "13" out of the extents; layer15: non-zero keeps "15"
    // out; layer9: non-zero lets previews draw code layer "9".
    DxfFileReader(const std::wstring& path, int layer13, int layer15, int layer9);
    // Figure lines held in memory; an empty list loads nothing.
    DxfFileReader(const host::StringList& lines, int layer13, int layer15);
    DxfFileReader(const DxfFileReader&) = delete;
    DxfFileReader& operator=(const DxfFileReader&) = delete;
    ~DxfFileReader();

    // Loads a whole file's bytes (DXF in either form, told apart by the binary sentinel, or a
    // figure file when figure is true) into an empty reader; name is used in LoadError.
    void LoadBytes(std::string_view bytes, bool figure, std::wstring_view name = L"");

    int Version() const { return m_version; }
    double MinX() const { return m_minX; }
    double MinY() const { return m_minY; }
    double MaxX() const { return m_maxX; }
    double MaxY() const { return m_maxY; }
    int TextMode() const { return m_textMode; }
    int SourceKind() const { return m_sourceKind; }
    int Layer13Switch() const { return m_layer13; }
    int Layer15Switch() const { return m_layer15; }
    int Layer9Switch() const { return m_layer9; }
    const std::wstring& ResolvedPath() const { return m_resolvedPath; }
    const CTable<CLayer>& Layers() const { return m_layers; }
    const CTable<CBlock>& Blocks() const { return m_blocks; }
    CTable<CEnt>& Entities() { return m_entities; }
    const CTable<CEnt>& Entities() const { return m_entities; }
    const host::StringList& FigureLines() const { return m_figureLines; }
    // Empty when the whole source was read; else why and where loading stopped.
    const std::wstring& LoadError() const { return m_loadError; }

    // The first block named exactly name, or null.
    const CBlock* FindBlock(std::wstring_view name) const;

    // Inserts whose blocks are being expanded, innermost last. Push refuses (false) an insert whose
    // block is already being expanded (a block that inserts itself, directly or through others),
    // any nesting deeper than kMaxInsertDepth, and any insert past kMaxInsertExpansions since the
    // last ResetInsertBudget, so that blocks inserting each other many times cannot multiply
    // without end. Callers reset the budget when they start on a whole drawing.
    static constexpr std::size_t kMaxInsertDepth = 32;
    static constexpr std::size_t kMaxInsertExpansions = 100000;
    void ResetInsertBudget() { m_expansions = 0; }
    bool PushInsert(const CInsert& insert);
    void PopInsert();
    const std::vector<const CInsert*>& InsertStack() const { return m_insertStack; }
    // The map from the innermost expanded block's coordinates to the drawing's.
    const DxfTransform& InsertTransform() const { return m_transforms.back(); }

    // Field k (k >= 1) of a figure line: after the first blank of the k-th run of blanks, up to
    // the next blank or the end. 0, or -1 (field empty) when the line has fewer fields.
    static int GetRecordMember(int k, std::wstring_view line, std::wstring& field);

protected:
    DxfFileReader();

    int DxfExistOrNot(const std::wstring& path, std::wstring& resolved);
    // 1 ASCII, 0 binary (the file starts with "AutoCAD Binary DXF").
    static int IsAscii(const std::wstring& path);
    void LoadDxf(const std::wstring& path);
    void LoadDxf(const host::StringList& lines);
    void LoadDxfData();
    bool LoadKxfData();
    bool LoadKxfData(const host::StringList& lines);
    // 1 when a record was read; 0 at the end or when the record cannot be read (LoadError set).
    int GetRecord();
    // Reads records up to one with code (and exactly value, when given): 1; at the end 0.
    int Skip(int code, const char* value);
    void LoadHeader();
    void LoadTables();
    void LoadLayer();
    void LoadBlocks();
    void LoadEnt(CTable<CEnt>* list);
    void UpDateObjExtX(double x);
    void UpDateObjExtY(double y);
    bool CheckEntities(std::wstring_view layer) const;

    // The current record.
    std::uint16_t m_code = 0;
    bool IsValue(std::string_view text) const;  // a text value equal to text
    std::wstring TextValue() const;             // decoded, at most 255 characters
    double RealValue() const;
    std::int32_t IntValue() const;

    int m_textMode = 1;
    int m_layer13 = 0;
    int m_layer15 = 0;
    int m_version = 0;
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    int m_extentsState = 0;  // bit 0 gathering, bit 1 x set, bit 2 y set
    CTable<CLayer> m_layers;
    CTable<CBlock> m_blocks;
    CTable<CEnt> m_entities;
    std::vector<const CInsert*> m_insertStack;
    std::vector<DxfTransform> m_transforms{DxfTransform{}};
    int m_layer9 = 0;
    int m_sourceKind = DXF_SOURCE_DXF;
    host::StringList m_figureLines;
    std::wstring m_resolvedPath;

private:
    // The sections up to the EOF record; LoadDxfData says when there is none.
    void LoadDxfSections();
    bool NextLine(std::string_view& line);
    bool ReadValueText();
    bool ReadValueBinary();
    void Fail(std::wstring_view what);
    // The same for the file as a whole: no line or byte in the message.
    void FailWhole(std::wstring_view what);
    // Runs a load; an exception (memory) ends it with LoadError set instead of leaving.
    void Guard(const std::function<void()>& load);
    bool ReadFile(const std::wstring& path);
    void LoadLoadedBytes(bool figure);
    void AddFigureLine(std::wstring line);
    // An entity's real value; a value that is not finite or beyond 1e15 ends the load.
    bool EntityReal(double& out);
    void FinishRecord(CTable<CEnt>* list, int type);
    void FillField(CTable<CEnt>* list, int type);

    std::string m_bytes;      // the whole file
    std::size_t m_pos = 0;    // next unread byte
    std::size_t m_line = 0;   // lines read (text mode)
    std::string_view m_text;  // the current value's bytes (text values)
    double m_real = 0;        // binary numeric values
    std::int64_t m_int = 0;
    int m_binaryKind = 0;  // DxfValueKind of the current binary value
    bool m_atEnd = false;
    bool m_endRecordRead = false;  // the DXF data's EOF record
    std::size_t m_expansions = 0;  // inserts expanded since the last ResetInsertBudget
    std::wstring m_sourceName;
    std::wstring m_loadError;
};

}  // namespace kxcomn
