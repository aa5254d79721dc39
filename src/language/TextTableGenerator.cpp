// velmora3d-textgen TSFILE OUTFILE: reads the English translation file
// (Qt Linguist's XML: contexts, each with messages of a German source and its
// translation) and writes the C++ source OUTFILE that holds every finished
// translation as a table (see EnglishTexts.h). Unfinished, vanished or
// obsolete translations and empty ones are left out, so that their German
// text is shown, as the translator of the window does.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct tEntry {
  std::string context, source, translation;
};

// The text between `open` and its closing tag from `at` on, with the tag's
// attributes in `attributes`; false when there is none before `end`.
bool Element(const std::string& xml, const std::string& tag, size_t& at, size_t end,
             std::string& text, std::string* attributes = nullptr) {
  const std::string open = "<" + tag;
  size_t start = xml.find(open, at);
  while (start != std::string::npos && start < end) {
    const char next = xml[start + open.size()];
    if (next == '>' || next == ' ' || next == '/') break;
    start = xml.find(open, start + 1);
  }
  if (start == std::string::npos || start >= end) return false;
  const size_t close = xml.find('>', start);
  if (close == std::string::npos) return false;
  if (attributes) *attributes = xml.substr(start + open.size(), close - start - open.size());
  if (xml[close - 1] == '/') {  // <tag/>
    text.clear();
    at = close + 1;
    return true;
  }
  const size_t finish = xml.find("</" + tag + ">", close);
  if (finish == std::string::npos) return false;
  text = xml.substr(close + 1, finish - close - 1);
  at = finish + tag.size() + 3;
  return true;
}

void PutUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The XML text with its entities replaced.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string::npos;
    if (semicolon == std::string::npos) {
      out += text[i];
      continue;
    }
    const std::string name = text.substr(i + 1, semicolon - i - 1);
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name.size() > 2 && name[0] == '#' && name[1] == 'x') PutUtf8(out, std::stoul(name.substr(2), nullptr, 16));
    else if (name.size() > 1 && name[0] == '#') PutUtf8(out, std::stoul(name.substr(1)));
    else out += text.substr(i, semicolon - i + 1);
    i = semicolon;
  }
  return out;
}

// A C++ string literal of the UTF-8 text: every byte outside printable
// ASCII as an octal escape, so that the source's encoding never matters.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F && c != '?') {
      out += static_cast<char>(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      out += escape;
    }
  }
  return out + "\"";
}

std::vector<tEntry> Entries(const std::string& xml) {
  std::vector<tEntry> entries;
  size_t at = 0;
  std::string context;
  while (Element(xml, "context", at, xml.size(), context)) {
    size_t inner = 0;
    std::string name, message;
    if (!Element(context, "name", inner, context.size(), name)) continue;
    while (Element(context, "message", inner, context.size(), message)) {
      size_t m = 0;
      std::string source, translation, attributes;
      if (!Element(message, "source", m, message.size(), source)) continue;
      if (!Element(message, "translation", m, message.size(), translation, &attributes)) continue;
      if (attributes.find("type=") != std::string::npos || translation.empty()) continue;
      entries.push_back({Unescaped(name), Unescaped(source), Unescaped(translation)});
    }
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: velmora3d-textgen TS-DATEI AUSGABEDATEI\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "velmora3d-textgen: %s lässt sich nicht lesen.\n", argv[1]);
    return 1;
  }
  std::stringstream xml;
  xml << in.rdbuf();
  std::string source =
      "// Generated by velmora3d-textgen from the English translation file; not to be edited.\n\n"
      "#include \"EnglishTexts.h\"\n\n"
      "const std::vector<tEnglishText>& EnglishTextTable() {\n"
      "  static const std::vector<tEnglishText> texts{\n";
  for (const tEntry& e : Entries(xml.str()))
    source += "      {" + Literal(e.context) + ", " + Literal(e.source) + ",\n       " +
              Literal(e.translation) + "},\n";
  source += "  };\n  return texts;\n}\n";
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << source;
  if (!out) {
    std::fprintf(stderr, "velmora3d-textgen: %s lässt sich nicht schreiben.\n", argv[2]);
    return 1;
  }
  return 0;
}
