// Loading a part drawing's bytes: DXF records or figure-file lines, and the insert stack.
#include "kxcomn/data/dxf/dxf_reader.h"

#include "kxcomn/data/dxf/dxf_values.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"

#include <cmath>
#include <exception>
#include <functional>

namespace kxcomn {

namespace {

// Loads a part drawing from bytes or from figure lines in memory, and keeps the stack of inserts
// being expanded. Loads run inside Guard, which turns an exception into LoadError; LoadLoadedBytes
// rewinds the cursor, tells figure, binary and ASCII sources apart, runs the matching loader and
// then frees the bytes. PushInsert and PopInsert move m_insertStack and m_transforms together, the
// second holding one more entry, the default transform at its bottom.
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
constexpr std::size_t kBinaryHeaderSize = 22;  // the sentinel, CR, LF, SUB and a zero byte
constexpr std::size_t kMaxLineChars = 255;

}  // namespace

DxfFileReader::DxfFileReader() = default;

DxfFileReader::~DxfFileReader() = default;

DxfFileReader::DxfFileReader(const host::StringList& lines, int layer13, int layer15)
    : m_layer13(layer13), m_layer15(layer15)
{
    // With an empty list LoadDxf is not reached, so the source kind stays DXF_SOURCE_DXF rather
    // than figure.
    if (!lines.empty())
        Guard([&] { LoadDxf(lines); });
}

void DxfFileReader::LoadDxf(const host::StringList& lines)
{
    m_textMode = 1;
    m_sourceKind = DXF_SOURCE_FIGURE;
    LoadKxfData(lines);
}

void DxfFileReader::LoadBytes(std::string_view bytes, bool figure, std::wstring_view name)
{
    m_sourceName = name;
    m_bytes.assign(bytes.begin(), bytes.end());
    Guard([&] { LoadLoadedBytes(figure); });
}

void DxfFileReader::LoadLoadedBytes(bool figure)
{
    m_pos = 0;
    m_line = 0;
    m_atEnd = false;
    if (figure) {
        m_textMode = 1;
        m_sourceKind = DXF_SOURCE_FIGURE;
        LoadKxfData();
    } else if (std::string_view(m_bytes).substr(0, kBinarySentinel.size()) == kBinarySentinel) {
        m_textMode = 0;
        // A file of 18 to 21 bytes can match the sentinel yet lack the rest of the header; without
        // this test m_pos would start past the end.
        if (m_bytes.size() < kBinaryHeaderSize)
            Fail(L"the binary DXF file ends inside its sentinel");
        else {
            m_pos = kBinaryHeaderSize;
            LoadDxfData();
        }
    } else {
        m_textMode = 1;
        // Skips a UTF-8 byte order mark, which would otherwise be read as part of the first group
        // code line.
        if (std::string_view(m_bytes).substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
        LoadDxfData();
    }
    // m_text is a view into m_bytes, so it is reset before the bytes go.
    m_text = {};
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

void DxfFileReader::AddFigureLine(std::wstring line)
{
    if (line.size() > kMaxLineChars)
        line.resize(kMaxLineChars);
    // A line starting with H carries the extents: "H 0 0 120 80" sets the minimum to 0,0 and the
    // maximum to 120,80. A later such line replaces the earlier values, but one value that is not
    // finite leaves all four as they were.
    if (!line.empty() && line[0] == L'H') {
        double v[4];
        bool finite = true;
        for (int k = 1; k <= 4; ++k) {
            std::wstring field;
            GetRecordMember(k, line, field);
            v[k - 1] = host::WtoF(field);
            finite = finite && std::isfinite(v[k - 1]);
        }
        if (finite) {
            m_minX = v[0];
            m_minY = v[1];
            m_maxX = v[2];
            m_maxY = v[3];
        }
    }
    m_figureLines.push_back(std::move(line));
}

void DxfFileReader::Guard(const std::function<void()>& load)
{
    try {
        load();
    } catch (const std::exception& e) {
        // Out of memory for a huge drawing: what was read stays, the load ends here.
        m_atEnd = true;
        m_loadError = m_sourceName + L": the drawing could not be read whole (" +
                      host::FromUtf8(e.what()) + L")";
    }
}

bool DxfFileReader::LoadKxfData()
{
    m_figureLines.clear();
    std::string_view bytes(m_bytes);
    auto decoded = host::Decode(bytes);
    if (decoded) {
        const std::wstring& text = decoded->text;
        std::size_t start = 0;
        // A final line break adds no empty line: "a\r\nb\r\n" gives "a" and "b", then start equals
        // the size, 6. Blank lines in between are kept.
        while (start < text.size()) {
            std::size_t end = text.find(L'\n', start);
            if (end == std::wstring::npos)
                end = text.size();
            std::size_t length = end - start;
            if (length > 0 && text[end - 1] == L'\r')
                --length;
            AddFigureLine(text.substr(start, length));
            start = end + 1;
        }
        return true;
    }
    // Bytes of no single encoding: each line on its own.
    while (true) {
        std::string_view line;
        if (!NextLine(line))
            break;
        AddFigureLine(DxfDecodeText(line, kMaxLineChars));
    }
    return true;
}

bool DxfFileReader::LoadKxfData(const host::StringList& lines)
{
    m_figureLines.clear();
    for (const auto& line : lines)
        AddFigureLine(line);
    return true;
}

int DxfFileReader::GetRecordMember(int k, std::wstring_view line, std::wstring& field)
{
    field.clear();
    int runs = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Counts only the first blank of a run. In "L 10  20" field 1 is "10", but field 2 starts
        // right after the first of two blanks, so it comes back empty with result 0.
        if (line[i] != L' ' || (i > 0 && line[i - 1] == L' '))
            continue;
        if (++runs < k)
            continue;
        const std::size_t start = i + 1;
        const std::size_t end = std::min(line.find(L' ', start), line.size());
        field.assign(line.substr(start, end - start));
        return 0;
    }
    return -1;
}

const CBlock* DxfFileReader::FindBlock(std::wstring_view name) const
{
    for (const auto& block : m_blocks) {
        if (block->name == name)
            return block.get();
    }
    return nullptr;
}

// A refusal changes nothing, so PopInsert belongs only to a true result; popping after false would
// take off the enclosing insert. The stack keeps the address of insert, which must stay alive
// until its pop.
bool DxfFileReader::PushInsert(const CInsert& insert)
{
    if (m_insertStack.size() >= kMaxInsertDepth || m_expansions >= kMaxInsertExpansions)
        return false;
    for (const CInsert* open : m_insertStack) {
        if (open->blockName == insert.blockName)
            return false;
    }
    const CBlock* block = FindBlock(insert.blockName);
    // An insert of an unknown block is still pushed, with base point 0,0.
    const double baseX = block ? block->baseX : 0;
    const double baseY = block ? block->baseY : 0;
    ++m_expansions;
    m_insertStack.push_back(&insert);
    // back() is still the enclosing block's map here, so the new entry leads through it to the
    // drawing's coordinates.
    m_transforms.push_back(DxfTransform::OfInsert(insert, baseX, baseY).Then(m_transforms.back()));
    return true;
}

void DxfFileReader::PopInsert()
{
    // An extra pop must not remove the bottom transform, since InsertTransform reads back()
    // without a check.
    if (m_insertStack.empty())
        return;
    m_insertStack.pop_back();
    m_transforms.pop_back();
}

}  // namespace kxcomn
