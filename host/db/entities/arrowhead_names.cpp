/*
 * Turns a local arrowhead name into its global one by scanning one constant table, and hands out
 * that table for listing. A name without an entry comes back unchanged.
 */
#include "host/db/entities/arrowhead_names.h"

namespace host::arrowhead {

namespace {

constexpr NamePair kLocalNames[] = {
    {L"塗り潰し矢印", L"ClosedFilled"},
    {L"中抜き矢印", L"ClosedBlank"},
    {L"閉じた矢印", L"Closed"},
    {L"黒丸", L"Dot"},
    {L"建築目盛", L"ArchTick"},
    {L"斜線", L"Oblique"},
    {L"開矢印", L"Open"},
    {L"原点表示", L"Origin"},
    {L"原点表示 2", L"Origin2"},
    {L"直角矢印", L"Open90"},
    {L"30 度開矢印", L"Open30"},
    {L"小黒丸", L"DotSmall"},
    {L"白丸", L"DotBlank"},
    {L"小白丸", L"Small"},
    {L"白抜き四角", L"BoxBlank"},
    {L"塗り潰し四角", L"BoxFilled"},
    {L"白抜きデータム三角", L"DatumBlank"},
    {L"塗り潰しデータム三角", L"DatumFilled"},
    {L"積分記号", L"Integral"},
    {L"なし", L"None"},
};

}  // namespace

std::span<const NamePair> LocalNames()
{
    return kLocalNames;
}

std::wstring GlobalName(std::wstring_view localName)
{
    for (const NamePair& pair : kLocalNames)
        if (pair.local == localName)
            return std::wstring(pair.global);
    // L"黒丸" leaves the loop as L"Dot"; L"Dot" itself, or kUserArrowheadName, matches no local name
    // and ends here.
    return std::wstring(localName);
}

}  // namespace host::arrowhead
