// The handrail tests' reading of what they wrote with the readers other programs use: Python's
// configparser for KxConfig.ini and ezdxf for a saved drawing, run by /usr/bin/python3.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rail::test {

// Runs the script (saved in folder) with the arguments; its output, error output included.
inline std::string RunPython(const std::filesystem::path& folder, const std::string& script,
                             const std::vector<std::string>& args)
{
    const std::filesystem::path file = folder / "check.py";
    std::ofstream(file, std::ios::binary) << script;
    std::string command = "/usr/bin/python3 '" + file.string() + "'";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            out += buffer;
        (void)pclose(pipe);
    }
    return out;
}

// Section 手摺作図 of the settings file as configparser reads it: "key=value" a line, sorted.
inline std::string RailSectionByConfigParser(const std::filesystem::path& folder,
                                             const std::filesystem::path& configIni)
{
    return RunPython(folder,
                     "import configparser,sys\n"
                     "c=configparser.ConfigParser(interpolation=None)\n"
                     "c.optionxform=str\n"
                     "c.read(sys.argv[1],encoding='cp932')\n"
                     "print('\\n'.join(sorted(k+'='+v for k,v in c['手摺作図'].items())))\n",
                     {configIni.string()});
}

// Each block reference of the drawing as ezdxf reads it, in model-space order: the structural
// members of its block and its KX_STEEL lines, "members/lines" a line.
inline std::string HandrailsByEzdxf(const std::filesystem::path& folder,
                                    const std::filesystem::path& drawing)
{
    return RunPython(folder,
                     "import sys,ezdxf\n"
                     "doc=ezdxf.readfile(sys.argv[1])\n"
                     "for r in doc.modelspace().query('INSERT'):\n"
                     "    b=doc.blocks.get(r.dxf.name)\n"
                     "    m=sum(1 for e in b if e.dxftype()=='AECSTRUCTURALMEMBER')\n"
                     "    n=len(r.get_xdata('KX_STEEL')) if r.has_xdata('KX_STEEL') else 0\n"
                     "    print(f'{m}/{n}')\n",
                     {drawing.string()});
}

}  // namespace rail::test
