// The import's copy of a DXF in the 2004 format: the host reads the user's DXF and writes it
// again as AC1018 under a free backup name beside it, which the rewrite then works on. The user's
// file is never changed; the caller deletes the copy when the import of the file is over.
#pragma once

#include <string>

namespace kxceq {

// path: in, the DXF; out, the copy. On every call with a non-empty path the path is lower-cased
// first. The copy's name is the path's extension replaced by "bak.dxf", else "bak0.dxf",
// "bak1.dxf", ... : the first for which neither that DXF nor its ".dwg" twin exists. The current
// document, when there is one, is locked for writing meanwhile. 0 done; -1 for an empty path, or
// after "DXFファイルの読み込みが失敗。errcode = %d" (with the reason naming the file) or
// "DXFファイルのバージョン変更が失敗。errcode = %d" (error icon); a failed read writes nothing.
int CeqImport_NormalizeDxf(std::wstring& path);

}  // namespace kxceq
