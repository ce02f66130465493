// One NF record line as the record writers build it: fields appended in layout order in their
// field kinds, then the trailing filler and a line feed. A record is 512 characters and a line
// feed (1024 for the duct element record); one of another length is not used. Widths count the
// characters of the wide text. Points and lengths come in millimetres and are written in
// centimetres.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxrvmnf {

inline constexpr int kRecordWidth = 512;
inline constexpr int kDuctElementRecordWidth = 1024;

class NfRecordBuilder {
public:
    // Starts with the record kind: the six-character kind name and two blanks ("KANN01  ").
    explicit NfRecordBuilder(std::wstring_view kind);

    // text cut or padded to width.
    NfRecordBuilder& Text(std::wstring_view text, int width);
    // count blanks (none for a negative count).
    NfRecordBuilder& Filler(int count);
    // text as it is.
    NfRecordBuilder& Raw(std::wstring_view text);
    // "%04d" or "%03d" by digits (4 or 3).
    NfRecordBuilder& Counter(int value, int digits);
    // A point in millimetres as "%12.3lf" three times, in centimetres, each value near zero
    // after the scaling written as 0.
    NfRecordBuilder& Point(const host::Point3d& pointMm);
    // A unit vector as "%9.3lf" three times, each component near zero written as 0.
    NfRecordBuilder& Axis(const host::Vector3d& axis);
    // A length in millimetres as "%12.3lf" in centimetres.
    NfRecordBuilder& Length(double lengthMm);

    const std::wstring& TextSoFar() const { return m_text; }
    const std::wstring& Kind() const { return m_kind; }

    // The record with its trailing filler and line feed when it then has exactly width characters
    // before the line feed; nullopt otherwise, after one command-line note naming the entity's
    // handle and the record kind (the record is dropped).
    std::optional<std::wstring> Finish(int fillerCount, host::ObjectId entity,
                                       int width = kRecordWidth) const;

private:
    std::wstring m_kind;
    std::wstring m_text;
};

}  // namespace kxrvmnf
