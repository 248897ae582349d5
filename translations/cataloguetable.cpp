// Writes the English catalogue as a C++ table for the part of the command line
// that loads no Qt: every entry of translations/quendrel_en.ts that Qt's compiled
// catalogue holds (a translation that is neither empty nor gone), as its source,
// comment and translation, sorted by source and comment.
//
// Run as: quendrel_catalogue_table CATALOGUE.ts OUT.cpp
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Entry {
    std::string source;
    std::string comment;
    std::string translation;
};

// A C++ string literal of the bytes: printable ASCII as it is, the rest as octal escapes.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CATALOGUE.ts OUT.cpp\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<Entry> entries;
    QXmlStreamReader xml(&in);
    Entry current;
    bool kept = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"message") {
                current = {};
                kept = true;
            } else if (name == u"source") {
                current.source = xml.readElementText().toStdString();
            } else if (name == u"comment") {
                current.comment = xml.readElementText().toStdString();
            } else if (name == u"translation") {
                const QStringView type = xml.attributes().value(QStringLiteral("type"));
                kept = type != u"vanished" && type != u"obsolete";
                current.translation = xml.readElementText().toStdString();
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && kept && !current.translation.empty()) {
            entries.push_back(current);
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], xml.errorString().toLocal8Bit().constData());
        return 1;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.source, a.comment) < std::tie(b.source, b.comment);
    });

    std::string code = "// Made at build time from the English catalogue: do not edit.\n"
                       "#include \"cli/standalone/englishcatalogue.h\"\n\n"
                       "namespace quendrel::cli {\n\n"
                       "namespace {\n"
                       "constexpr CatalogueEntry kEntries[] = {\n";
    for (const Entry& e : entries) {
        code += "    {" + literal(e.source) + ", " + literal(e.comment) + ", " + literal(e.translation) + "},\n";
    }
    code += "};\n"
            "} // namespace\n\n"
            "std::span<const CatalogueEntry> englishCatalogue() { return kEntries; }\n\n"
            "} // namespace quendrel::cli\n";
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || std::fwrite(code.data(), 1, code.size(), out) != code.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
