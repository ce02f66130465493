// Which records of a part drawing a preview draws, and how: DXF records by kind and figure lines
// by code, all in the one pen of the Draw.
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/preview_rules.h"

#include "host/base/numbers.h"

#include <algorithm>

namespace {

// Draws a part preview from two sources: DrawEntities walks typed DXF records, and DrawEntities2
// walks the text lines that FigureLines() returns. Both ask IsHiddenLayer which layers to leave
// out, then hand coordinates to the drawing primitives, which apply the insert placement and view
// mapping. DrawEntities calls itself for the blocks of inserts and dimensions, with an open-block
// check stopping endless nesting. DrawEntities2 is a small state machine: a line's meaning can
// depend on the code drawn before it, so lines must be handled in file order.
struct FigurePoint {
    double x = 0;
    double y = 0;
};

// Callers count k from 1, since the code itself is read from the start of the line. field starts
// out empty, so a member that GetRecordMember leaves unset is converted from an empty string.
double PreviewField(int k, const std::wstring& line)
{
    std::wstring field;
    kxcomn::DxfFileReader::GetRecordMember(k, line, field);
    return host::WtoF(field.c_str());
}

std::wstring TextField(int k, const std::wstring& line)
{
    std::wstring field;
    kxcomn::DxfFileReader::GetRecordMember(k, line, field);
    return field;
}

// tags is a set of single characters, not a prefix: with "CLSTW" a line beginning with T matches.
// The empty test must come first because line[0] is read next.
bool StartsWithAny(const std::wstring& line, std::wstring_view tags)
{
    return !line.empty() && tags.find(line[0]) != std::wstring_view::npos;
}

}  // namespace

void CAcadDxf::DrawEntities(const CTable<CEnt>* records, int displayMode)
{
    // The recursive calls pass FindBlock's result straight in, so this test also lets a null block
    // draw nothing.
    if (records == nullptr)
        return;
    // Light-weight and heavy polylines alike: lines through the vertices (bulges not used), back
    // to the first vertex when the flags have bit value 1.
    const auto drawChain = [this](const auto& vertices, auto flags) {
        // GetAt(0) below needs at least one vertex.
        if (vertices.IsEmpty())
            return;
        const auto* first = vertices.GetAt(0);
        MoveTo(first->x, first->y);
        // Starts at 1 because MoveTo has already put the pen on vertex 0; the two-argument
        // DrawLine continues from wherever the pen stands.
        for (std::size_t i = 1; i < vertices.GetCount(); ++i)
            DrawLine(vertices.GetAt(i)->x, vertices.GetAt(i)->y);
        if (flags & 1)
            DrawLine(first->x, first->y);
    };
    for (const auto& owned : *records) {
        const CEnt* record = owned.get();
        if (record->space != 0 ||
            kxcomn::preview::IsHiddenLayer(record->layer, displayMode, Layer9Switch()))
            continue;
        // The type value is the sole basis for the static_casts below, so a record's type and its
        // class must agree; a mismatch would be undefined behaviour.
        switch (record->type) {
            case DXF_LINE: {
                const auto* line = static_cast<const CLine*>(record);
                DrawLine(line->x, line->y, line->endX, line->endY);
                break;
            }
            case DXF_LWPOLYLINE: {
                const auto* pline = static_cast<const CLwPline*>(record);
                drawChain(pline->vertices, pline->flags);
                break;
            }
            case DXF_POLYLINE: {
                const auto* pline = static_cast<const CPline*>(record);
                drawChain(pline->vertices, pline->flags);
                break;
            }
            case DXF_CIRCLE: {
                const auto* circle = static_cast<const CCircle*>(record);
                DrawCircle(circle->x, circle->y, circle->radius);
                break;
            }
            case DXF_ARC: {
                const auto* arc = static_cast<const CArc*>(record);
                DrawArc(arc->x, arc->y, arc->radius, arc->startAngle, arc->endAngle);
                break;
            }
            case DXF_ELLIPSE: {
                const auto* e = static_cast<const CEllipse*>(record);
                DrawEllipse(e->x, e->y, e->majorX, e->majorY, e->ratio, e->startParam, e->endParam);
                break;
            }
            case DXF_INSERT: {
                const auto* insert = static_cast<const CInsert*>(record);
                // A block that inserts itself, directly or through others, is refused here.
                if (!PushInsert(*insert))
                    break;
                // Block contents are tested with display mode 0 whatever the caller's mode: inside
                // a block, layers 1 and 16 are drawn and layer 2 is left out.
                DrawEntities(FindBlock(insert->blockName), 0);
                // Pairs with the successful PushInsert above; the refused case breaks out before
                // it, so the placements stay balanced.
                PopInsert();
                break;
            }
            case DXF_DIMENSION: {
                const auto* dim = static_cast<const CDim*>(record);
                // Names of the dimension blocks currently being drawn, outermost first. A name
                // already in the list means the block has reached itself, and drawing it again
                // would recurse without end.
                auto& open = m_openDimensionBlocks;
                if (std::find(open.begin(), open.end(), dim->blockName) != open.end())
                    break;
                open.push_back(dim->blockName);
                // No insert is pushed for a dimension, so its block is drawn under the placement
                // already in force.
                DrawEntities(FindBlock(dim->blockName), 0);
                // Taking the name off again lets a later dimension with the same block be drawn.
                open.pop_back();
                break;
            }
            case DXF_TEXT:
                DrawTextW(static_cast<const CText*>(record));
                break;
            default:
                break;  // VERTEX, MTEXT, POINT
        }
    }
}

// The records argument is not used; the input is FigureLines(). Letter lines set the layer or text
// style, and digit lines carry geometry whose first number is the code.
void CAcadDxf::DrawEntities2(const CTable<CEnt>* /*records*/, int displayMode)
{
    int state = -1;  // none handled yet
    bool skip = false;
    // Kept as text and reused by each code 8 line until the next T line replaces it.
    std::wstring style[5];  // height, width factor, rotation, justification, fifth
    std::vector<FigurePoint> points;
    FigurePoint lineStart;

    for (const std::wstring& line : FigureLines()) {
        if (line.empty())
            continue;
        // On a hidden layer, digit lines are dropped before they can touch state or points, while
        // L lines still get through to end the hiding and T lines to keep the style current.
        if (skip && !StartsWithAny(line, L"CLSTW"))
            continue;
        const wchar_t tag = line[0];
        if (tag == L'L') {
            skip = kxcomn::preview::IsHiddenLayer(TextField(1, line), displayMode, Layer9Switch());
            continue;
        }
        if (tag == L'C' || tag == L'S' || tag == L'W')
            continue;
        if (tag == L'T') {
            for (int k = 1; k <= 5; ++k)
                style[k - 1] = TextField(k, line);
            continue;
        }
        // Lets just digit lines reach WtoI, so other text cannot be taken for a code or change
        // state.
        if (tag < L'0' || tag > L'9')
            continue;

        const int code = host::WtoI(line);
        switch (code) {
            case 0: {
                const FigurePoint end{PreviewField(1, line), PreviewField(2, line)};
                if (state == 2) {
                    DrawLine(lineStart.x, lineStart.y, end.x, end.y);
                } else if (state == 3 || state == 4) {
                    points.push_back(end);
                    for (std::size_t i = 1; i < points.size(); ++i)
                        DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
                    // Emptied so that the next chain does not start from this one's points.
                    points.clear();
                }
                break;
            }
            case 2:
                lineStart = {PreviewField(1, line), PreviewField(2, line)};
                break;
            case 3:
            case 4:
                points.push_back({PreviewField(1, line), PreviewField(2, line)});
                break;
            case 5:
                // Field 3 is passed over here and for circles; code 7 does pass it on, but
                // DrawEllipse2 ignores it.
                DrawArc(PreviewField(1, line), PreviewField(2, line), PreviewField(4, line),
                        PreviewField(5, line), PreviewField(6, line));
                break;
            case 6:
                DrawCircle(PreviewField(1, line), PreviewField(2, line), PreviewField(4, line));
                break;
            case 7:
                DrawEllipse2(PreviewField(1, line), PreviewField(2, line), PreviewField(3, line),
                             PreviewField(4, line), PreviewField(5, line), PreviewField(6, line),
                             PreviewField(7, line), PreviewField(8, line));
                break;
            case 8:
                DrawText2(style[0], style[1], style[2], style[3], style[4], PreviewField(1, line),
                          PreviewField(2, line), PreviewField(3, line), PreviewField(4, line),
                          PreviewField(5, line), PreviewField(6, line), TextField(7, line));
                break;
            default:
                break;
        }
        // Set after the switch because case 0 needs the previous code. Unknown codes are stored
        // too, so a 0 after one of them, or after another 0, draws nothing.
        state = code;
    }
}
