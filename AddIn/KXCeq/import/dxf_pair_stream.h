// The import's DXF text as group pairs: a group-code line and its value line, compared whole as
// our host writes them ("  0", " 10", "1001"). Read as a stream with a few pairs put back; written
// with one-byte line breaks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kxceq {

struct DxfPair {
    std::string code, value;
    bool Is(const char* c, const char* v) const { return code == c && value == v; }
};

class DxfPairReader {
public:
    explicit DxfPairReader(const std::filesystem::path& path) : m_in(path, std::ios::binary) {}
    bool IsOpen() const { return m_in.is_open(); }
    // The next pair; false at the end of the file. A code line without its value line is no pair
    // and ends the file too (cutAtEnd tells).
    bool Next(DxfPair& pair)
    {
        if (!m_back.empty()) {
            pair = std::move(m_back.back());
            m_back.pop_back();
            return true;
        }
        if (!Line(pair.code))
            return false;
        if (!Line(pair.value)) {
            m_cut = true;
            return false;
        }
        return true;
    }
    void PutBack(DxfPair pair) { m_back.push_back(std::move(pair)); }
    bool CutAtEnd() const { return m_cut; }

private:
    bool Line(std::string& line)
    {
        if (!std::getline(m_in, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

    std::ifstream m_in;
    std::vector<DxfPair> m_back;
    bool m_cut = false;
};

class DxfPairWriter {
public:
    explicit DxfPairWriter(const std::filesystem::path& path)
        : m_out(path, std::ios::binary | std::ios::trunc)
    {
    }
    bool IsOpen() const { return m_out.is_open(); }
    bool Good() const { return m_out.good(); }
    void Write(const std::string& code, const std::string& value)
    {
        m_out << code << '\n' << value << '\n';
    }
    void Write(const DxfPair& pair) { Write(pair.code, pair.value); }
    // Lines already ending in their line breaks.
    void WriteRaw(const std::string& lines) { m_out << lines; }
    std::streampos Position() { return m_out.tellp(); }
    void WriteAt(std::streampos at, const std::string& bytes)
    {
        const std::streampos end = m_out.tellp();
        m_out.seekp(at);
        m_out << bytes;
        m_out.seekp(end);
    }
    void Close() { m_out.close(); }

private:
    std::ofstream m_out;
};

}  // namespace kxceq
