// Part drawings for the preview tests, built from a few DXF records or figure lines in the test
// itself, and helpers that read what a preview drew.
#pragma once

#include "kxcomn/data/dxf/part_drawing.h"

#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"

#include <memory>
#include <string>
#include <vector>

namespace kxcomn_test {

// "0\nLINE\n8\n<layer>\n10\n..." for a line on layer.
inline std::string DxfLine(double x1, double y1, double x2, double y2, const char* layer = "0",
                           bool paperSpace = false)
{
    std::string out = "0\nLINE\n8\n" + std::string(layer) + "\n";
    if (paperSpace)
        out += "67\n1\n";
    return out + "10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n11\n" +
           std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n";
}

inline std::string DxfInsert(const char* block, double x, double y, double scale = 1.0,
                             double rotationDeg = 0)
{
    return "0\nINSERT\n8\n0\n2\n" + std::string(block) + "\n10\n" + std::to_string(x) + "\n20\n" +
           std::to_string(y) + "\n41\n" + std::to_string(scale) + "\n42\n" + std::to_string(scale) +
           "\n50\n" + std::to_string(rotationDeg) + "\n";
}

inline std::string DxfBlock(const char* name, const std::string& entities)
{
    return "0\nBLOCK\n8\n0\n2\n" + std::string(name) + "\n70\n0\n10\n0\n20\n0\n3\n" +
           std::string(name) + "\n" + entities + "0\nENDBLK\n8\n0\n";
}

inline std::string DxfDrawing(const std::string& entities, const std::string& blocks = "")
{
    std::string out;
    if (!blocks.empty())
        out += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    return out + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// A drawing loaded from DXF text.
inline std::unique_ptr<CAcadDxf> LoadDxf(const std::string& text)
{
    auto drawing = std::make_unique<CAcadDxf>(host::StringList{}, 0, 0);
    drawing->LoadBytes(text, false, L"test.dxf");
    return drawing;
}

// A drawing of figure lines.
inline std::unique_ptr<CAcadDxf> LoadFigure(const host::StringList& lines)
{
    return std::make_unique<CAcadDxf>(lines, 0, 0);
}

inline std::vector<host::DrawOp> OpsOf(const host::Canvas& canvas, host::DrawOpKind kind)
{
    std::vector<host::DrawOp> out;
    for (const auto& op : canvas.Recording())
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

}  // namespace kxcomn_test
