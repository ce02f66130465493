// Reading part drawings: a 10 MB ASCII DXF and a 10 MB binary DXF (throughput), and a part-sized
// 50 KB drawing (time per read). The drawings are made here, with the mix of records part
// drawings have: lines, light-weight polylines, circles, arcs and texts on code layers.
#include "kxcomn/data/dxf/dxf_reader.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Builds a DXF drawing in memory once, then times reading it back. MakeDrawing sends group codes
// and values through Writer, which encodes them as text or binary, and stops once the target size
// is reached. ReadDrawing keeps those bytes outside the timed loop and builds a new MemoryReader
// from them in each iteration, so a timing covers the parsing and the building and freeing of the
// entities, but not the making of the drawing. The four benchmark functions differ only in the
// form and size they pass.
class MemoryReader : public kxcomn::DxfFileReader {
public:
    explicit MemoryReader(std::string_view bytes) { LoadBytes(bytes, false, L"bench.dxf"); }
};

// Group codes and values written as ASCII or binary DXF.
class Writer {
public:
    explicit Writer(bool binary) : m_binary(binary)
    {
        // The length is given because the 22-byte signature ends in a NUL, which a plain C string
        // assignment would drop.
        if (binary)
            m_out.assign("AutoCAD Binary DXF\r\n\x1a\0", 22);
    }
    // Binary codes take two bytes, low byte first: 370 (0x172) becomes 72 01. ASCII codes are
    // padded to three columns on a line of their own, so 0 becomes two spaces and a 0.
    void Code(int code)
    {
        if (m_binary) {
            m_out.push_back(static_cast<char>(code & 0xFF));
            m_out.push_back(static_cast<char>(code >> 8));
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "%3d\n", code);
            m_out += buffer;
        }
    }
    // The terminator marks where the value ends, so the text itself must hold no NUL in binary
    // form and no line break in ASCII form.
    void Text(int code, const char* text)
    {
        Code(code);
        m_out += text;
        m_out.push_back(m_binary ? '\0' : '\n');
    }
    void Real(int code, double v)
    {
        Code(code);
        if (m_binary) {
            m_out.append(reinterpret_cast<const char*>(&v), sizeof v);
        } else {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.6f\n", v);
            m_out += buffer;
        }
    }
    // The binary form narrows v to 16 bits while the ASCII form writes it whole, so the two agree
    // only for values from -32768 to 32767.
    void Int16(int code, int v)
    {
        Code(code);
        if (m_binary) {
            const auto s = static_cast<std::int16_t>(v);
            m_out.append(reinterpret_cast<const char*>(&s), sizeof s);
        } else {
            m_out += std::to_string(v) + "\n";
        }
    }
    // Binary DXF stores no value type or length; a reader infers the width from the group code.
    // Code 90 needs these four bytes, while 62, 70, 72 and 370 need two. The wrong method would
    // shift everything after it.
    void Int32(int code, int v)
    {
        Code(code);
        if (m_binary)
            m_out.append(reinterpret_cast<const char*>(&v), sizeof v);
        else
            m_out += std::to_string(v) + "\n";
    }
    std::size_t Size() const { return m_out.size(); }
    // Moves the buffer out, so this must be the last call on the writer.
    std::string Take() { return std::move(m_out); }

private:
    bool m_binary;
    std::string m_out;
};

// The size is tested before each entity, so the result passes targetBytes by at most one entity
// plus the closing records. A target smaller than the header gives a drawing with no entities.
std::string MakeDrawing(bool binary, std::size_t targetBytes)
{
    Writer w(binary);
    w.Text(0, "SECTION");
    w.Text(2, "HEADER");
    w.Text(9, "$ACADVER");
    w.Text(1, "AC1015");
    w.Text(0, "ENDSEC");
    w.Text(0, "SECTION");
    w.Text(2, "ENTITIES");
    static const char* const layers[] = {"1", "2", "3", "11", "16"};
    for (int i = 0; w.Size() < targetBytes; ++i) {
        // 997 and 613 share no factor, so a pair of offsets comes back only after 611,161
        // entities. For i = 1000, x is 3 * 1.25 = 3.75 and y is 387 * 0.75 = 290.25.
        const double x = (i % 997) * 1.25, y = (i % 613) * 0.75;
        // The layer and the entity type both follow i % 5, so each type stays on one layer: lines
        // on 1, polylines on 2, circles on 3, arcs on 11 and texts on 16.
        const char* layer = layers[i % 5];
        switch (i % 5) {
            case 0:
                w.Text(0, "LINE");
                w.Text(5, "1A2B");
                w.Text(100, "AcDbEntity");
                w.Text(8, layer);
                w.Text(100, "AcDbLine");
                w.Real(10, x);
                w.Real(20, y);
                w.Real(30, 0);
                w.Real(11, x + 10);
                w.Real(21, y + 5);
                w.Real(31, 0);
                break;
            case 1:
                w.Text(0, "LWPOLYLINE");
                w.Text(100, "AcDbEntity");
                w.Text(8, layer);
                w.Text(100, "AcDbPolyline");
                // This vertex count must match the number of 10/20 pairs written by the loop
                // below.
                w.Int32(90, 4);
                w.Int16(70, 1);
                for (int k = 0; k < 4; ++k) {
                    w.Real(10, x + (k & 1) * 5);
                    w.Real(20, y + (k >> 1) * 5);
                }
                break;
            case 2:
                w.Text(0, "CIRCLE");
                w.Text(8, layer);
                w.Int16(62, 3);
                w.Real(10, x);
                w.Real(20, y);
                w.Real(40, 2.5);
                break;
            case 3:
                w.Text(0, "ARC");
                w.Text(8, layer);
                w.Int16(370, 25);
                w.Real(10, x);
                w.Real(20, y);
                w.Real(40, 4);
                w.Real(50, 30);
                w.Real(51, 120);
                break;
            default:
                w.Text(0, "TEXT");
                w.Text(8, layer);
                w.Real(10, x);
                w.Real(20, y);
                w.Real(40, 2.5);
                w.Text(1, "PART-0042 label");
                w.Int16(72, 1);
                break;
        }
    }
    w.Text(0, "ENDSEC");
    w.Text(0, "EOF");
    return w.Take();
}

void ReadDrawing(benchmark::State& state, bool binary, std::size_t bytes)
{
    const std::string drawing = MakeDrawing(binary, bytes);
    // Declared outside the loop so that the count from the last read is still there for the
    // counter.
    std::size_t records = 0;
    for (auto _ : state) {
        MemoryReader reader(drawing);
        records = reader.Entities().GetCount();
        benchmark::DoNotOptimize(records);
        if (!reader.LoadError().empty())
            state.SkipWithError("the drawing did not load whole");
    }
    // Uses the real size of the drawing rather than the requested one, since the drawing runs
    // slightly past its target.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * drawing.size()));
    state.counters["records"] = static_cast<double>(records);
    state.counters["file_kb"] = static_cast<double>(drawing.size()) / 1024;
}

void BM_ReadAsciiDxf10MB(benchmark::State& state)
{
    ReadDrawing(state, false, 10u << 20);
}
void BM_ReadBinaryDxf10MB(benchmark::State& state)
{
    ReadDrawing(state, true, 10u << 20);
}
void BM_ReadAsciiPart50KB(benchmark::State& state)
{
    ReadDrawing(state, false, 50u << 10);
}
void BM_ReadBinaryPart50KB(benchmark::State& state)
{
    ReadDrawing(state, true, 50u << 10);
}

BENCHMARK(BM_ReadAsciiDxf10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBinaryDxf10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAsciiPart50KB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBinaryPart50KB)->Unit(benchmark::kMicrosecond);

}  // namespace
