// The pipe element's queries and setters, and the run's element list.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <utility>

namespace nf_pipe_detail {

bool IsConnectionLabel(std::wstring_view text)
{
    return text == L"C1" || text == L"C2" || text == L"CP" || text == L"L1";
}

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < 4;
}

}  // namespace nf_pipe_detail

CNfPipe::CNfPipe(host::ObjectId objectId, CKXNFDlg* dialog) : m_objectId(objectId), m_dialog(dialog)
{
}

int CNfPipe::GetLineNumber() const
{
    return host::WtoI(header.lineNumber);
}

std::wstring CNfPipe::GetSizeText() const
{
    return kind == kxrvmnf::kPipeSegment || kind == kxrvmnf::kRiserSymbol ? element.sizeText
                                                                           : std::wstring(L"0");
}

double CNfPipe::GetOutsideDiameter() const
{
    return kind == kxrvmnf::kPipeSegment || kind == kxrvmnf::kRiserSymbol ? element.outsideDiameter
                                                                           : 0.0;
}

host::Vector3d CNfPipe::GetDirection(int slot) const
{
    return nf_pipe_detail::ValidSlot(slot) ? slots.directions[static_cast<std::size_t>(slot)]
                                           : host::Vector3d{};
}

host::Vector3d CNfPipe::GetReference(int slot) const
{
    return nf_pipe_detail::ValidSlot(slot) ? slots.references[static_cast<std::size_t>(slot)]
                                           : host::Vector3d{};
}

int CNfPipe::GetEndPoints(std::vector<host::Point3d>& points) const
{
    points.clear();
    points.push_back(slots.points[0]);
    if (IsTee() && pointCount >= 3)
        points.push_back(slots.points[3]);
    points.push_back(slots.points[2]);
    return static_cast<int>(points.size());
}

std::vector<host::Point3d> CNfPipe::EndPoints() const
{
    std::vector<host::Point3d> points;
    GetEndPoints(points);
    return points;
}

int CNfPipe::GetAllPoints(std::vector<host::Point3d>& points) const
{
    points.assign(slots.points.begin(), slots.points.begin() + 3);
    if (IsTee())
        points.push_back(slots.points[3]);
    return static_cast<int>(points.size());
}

std::wstring CNfPipe::GetLineFileName(int replaceBlanks) const
{
    std::wstring name = element.lineName;
    if (replaceBlanks == 1)
        for (std::size_t n = 0; n < name.size() && n < 8; ++n)
            if (name[n] == L' ')
                name[n] = L'-';
    return name;
}

bool CNfPipe::SetConnectionCount(int n)
{
    if (n > 2 || n < 0)
        return false;
    connectionCount = n;
    return true;
}

void CNfPipe::SetSequence(int sequence, int previous)
{
    element.sequence = sequence;
    element.previousSequence = previous;
}

bool CNfPipe::SetBranchNumber(int n)
{
    if (n <= 0)
        return false;
    element.branchMark = host::Format(L"BR%d", n);
    return true;
}

void CNfPipe::SetEndCodes(std::wstring_view code1, std::wstring_view code2, int swap)
{
    if (swap == 1) {
        std::swap(element.endCode1, element.endCode2);
        return;
    }
    if (!code1.empty())
        element.endCode1 = code1;
    if (!code2.empty())
        element.endCode2 = code2;
}

bool CNfPipe::SetConnectionCode(int index, std::wstring_view text)
{
    if (index == 0) {
        std::swap(slots.codes[0], slots.codes[IsTee() ? 3 : 2]);
        return true;
    }
    if (index < 1 || index > 4 || !nf_pipe_detail::IsConnectionLabel(text))
        return false;
    slots.codes[static_cast<std::size_t>(index - 1)] = std::wstring(text) + L" ";
    return true;
}

bool CNfPipe::SetPoint(int end, const host::Point3d& point)
{
    switch (end) {
    case 0:
        slots.points[0] = point;
        return true;
    case 1:
        slots.points[IsTee() ? 3 : 2] = point;
        return true;
    case 2:
        if (!IsTee())
            return false;
        slots.points[2] = point;
        return true;
    default:
        return false;
    }
}

void CNfPipe::SwapPoints(int mode)
{
    auto& p = slots.points;
    if (IsTee() && mode == 2)
        std::swap(p[2], p[3]);
    else if (IsTee() && mode != 1)
        std::swap(p[0], p[3]);
    else
        std::swap(p[0], p[2]);
}

void CNfPipe::SetDirection(int slot, const host::Vector3d& vector)
{
    if (nf_pipe_detail::ValidSlot(slot))
        slots.directions[static_cast<std::size_t>(slot)] = vector;
}

void CNfPipe::SetReference(int slot, const host::Vector3d& vector)
{
    if (nf_pipe_detail::ValidSlot(slot))
        slots.references[static_cast<std::size_t>(slot)] = vector;
}

void CNfPipe::SetExclusion(int index, std::wstring_view text)
{
    if (index >= 0 && index < 10)
        header.exclusions[static_cast<std::size_t>(index)] = text;
}

void CNfPipe::RebuildElementName()
{
    const std::wstring& size = element.sizeText;
    element.elementName = nameBase + L"-" + size + (size.empty() ? L"" : L"A") + L"-" +
                          host::Trim(header.systemCode4) + L"-" + header.lineNumber;
    header.elementName = element.elementName;
}

namespace kxrvmnf {

NfPipeData& PipeData()
{
    static NfPipeData data;
    return data;
}

void ResetPipeData()
{
    PipeData() = NfPipeData{};
}

}  // namespace kxrvmnf
