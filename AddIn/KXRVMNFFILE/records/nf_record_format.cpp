// Building NF record lines.
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"

#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/geom/point_vector.h"

namespace {

std::wstring HandleText(host::ObjectId entity)
{
    return entity.IsValid() ? entity.GetHandle().ToText() : std::wstring(L"-");
}

}  // namespace

namespace kxrvmnf {

NfRecordBuilder::NfRecordBuilder(std::wstring_view kind) : m_kind(kind), m_text(kind) {}

NfRecordBuilder& NfRecordBuilder::Text(std::wstring_view text, int width)
{
    m_text += NfRec_FitWidth(width, text);
    return *this;
}

NfRecordBuilder& NfRecordBuilder::Filler(int count)
{
    m_text += NfRec_Blanks(count);
    return *this;
}

NfRecordBuilder& NfRecordBuilder::Raw(std::wstring_view text)
{
    m_text += text;
    return *this;
}

NfRecordBuilder& NfRecordBuilder::Counter(int value, int digits)
{
    m_text += host::Format(digits == 3 ? L"%03d" : L"%04d", value);
    return *this;
}

NfRecordBuilder& NfRecordBuilder::Point(const host::Point3d& pointMm)
{
    host::Point3d cm;
    NfRec_ScaledCopy(pointMm, cm);
    // The test is made on the value as written, after the scaling: no "-0.000".
    NfRec_ZeroIfTiny(cm.x);
    NfRec_ZeroIfTiny(cm.y);
    NfRec_ZeroIfTiny(cm.z);
    m_text += host::Format(L"%12.3lf%12.3lf%12.3lf", cm.x, cm.y, cm.z);
    return *this;
}

NfRecordBuilder& NfRecordBuilder::Axis(const host::Vector3d& axis)
{
    double x = axis.x, y = axis.y, z = axis.z;
    NfRec_ZeroIfTiny(x);
    NfRec_ZeroIfTiny(y);
    NfRec_ZeroIfTiny(z);
    m_text += host::Format(L"%9.3lf%9.3lf%9.3lf", x, y, z);
    return *this;
}

NfRecordBuilder& NfRecordBuilder::Length(double lengthMm)
{
    m_text += host::Format(L"%12.3lf", lengthMm / 10.0);
    return *this;
}

std::optional<std::wstring> NfRecordBuilder::Finish(int fillerCount, host::ObjectId entity,
                                                    int width) const
{
    std::wstring record = m_text + NfRec_Blanks(fillerCount);
    if (record.size() == static_cast<std::size_t>(width))
        return record + L'\n';
    // A value wider than its format widened the record: the converter cannot read it, so it is
    // left out, and the user is told which one.
    host::Print(host::Format(L"\nNFレコードの長さが不正なため出力しません（ハンドル %s、レコード %s、%d 文字）。",
                             HandleText(entity).c_str(), host::TrimRight(m_kind).c_str(),
                             static_cast<int>(record.size())));
    return std::nullopt;
}

}  // namespace kxrvmnf
