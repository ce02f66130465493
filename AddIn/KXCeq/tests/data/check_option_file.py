# Reads an option file as the host reads it: CP932 text with CR LF line ends. Prints one line per
# section and entry in file order ("[section]" or "key=value"); exits 1 when a line ends
# otherwise or the bytes are not CP932.
import configparser
import sys

data = open(sys.argv[1], "rb").read()
text = data.decode("cp932")
if text.replace("\r\n", "").count("\n") or text.replace("\r\n", "").count("\r"):
    sys.exit(1)
parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
parser.optionxform = str
parser.read_string(text)
out = []
for section in parser.sections():
    out.append("[" + section + "]")
    for key, value in parser.items(section):
        out.append(key + "=" + value)
sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))
