// Metafile: a picture kept as drawing calls instead of pixels. It records the same line, arc and
// text calls a DeviceContext takes, in its own integer coordinates, plays them back into any
// device context, and is kept on disk as a small text file (a frame in hundredths of a
// millimetre, a description, one call per line).
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/painting.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class DeviceContext;

struct MetafileRecord {
    enum class Kind { Pen, Move, Line, Arc, Text };
    Kind kind = Kind::Move;
    std::vector<PointPx> points;  // Move, Line: the point; Arc: start and end ray points
    RectPx box{};                 // Arc: the ellipse's box; Text: the rectangle
    Pen pen{};                    // Pen
    std::wstring text{};          // Text
    unsigned flags = 0;           // Text: text_flag:: layout flags
    friend bool operator==(const MetafileRecord&, const MetafileRecord&) = default;
};

class HOST_API Metafile {
public:
    Metafile() = default;
    Metafile(const RectPx& frameHundredthsMm, std::wstring description);

    const RectPx& Frame() const { return m_frame; }
    const std::wstring& Description() const { return m_description; }

    // Recording, with the meaning of the DeviceContext calls of the same names.
    void SelectPen(const Pen& pen);
    void MoveTo(PointPx to);
    void LineTo(PointPx to);
    void Arc(const RectPx& box, PointPx start, PointPx end);
    void DrawText(const RectPx& rect, std::wstring_view text, unsigned flags);

    const std::vector<MetafileRecord>& Records() const { return m_records; }

    // Replays every call into dc, in dc's logical coordinates; dc's pen is put back afterwards.
    void Play(DeviceContext& dc) const;

    // Writes the file through a temporary file and a rename (WriteFailed, logged, when it cannot).
    Status Save(const std::wstring& path) const;
    // Reads a file Save wrote. FileNotFound; ReadFailed "file:line: what" for a malformed one.
    static Result<Metafile> Load(const std::wstring& path);

private:
    RectPx m_frame{};
    std::wstring m_description;
    std::vector<MetafileRecord> m_records;
};

}  // namespace host
