#include "language/translation.h"

#include "language/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <vector>

namespace quendrel::language {

namespace {

// The catalogue's form of a source text: from every translator in force, or,
// with `only` given, from that catalogue alone and nothing when it lacks one.
std::optional<QString> entry(const char* source, const char* comment, const QTranslator* only) {
    if (only == nullptr) {
        return QCoreApplication::translate(kTextContext, source, comment);
    }
    QString text = only->translate(kTextContext, source, comment);
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

std::optional<QString> wordedBy(const Message& message, const QTranslator* only) {
    const std::vector<MessageArgument>& arguments = message.arguments();
    switch (message.kind()) {
    case MessageKind::None:
        return QString();
    case MessageKind::Verbatim:
        return QString::fromStdString(arguments.empty() || arguments[0].name() == nullptr ? std::string()
                                                                                          : *arguments[0].name());
    case MessageKind::Text:
        return arguments.empty() || arguments[0].name() == nullptr ? QString()
                                                                   : entry(arguments[0].name()->c_str(), nullptr, only);
    default:
        break;
    }
    const MessageSource& source = messageSource(message.kind());
    const std::optional<QString> form = entry(source.italian, source.comment, only);
    if (!form) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    parts.reserve(arguments.size());
    for (const MessageArgument& argument : arguments) {
        if (const long long* number = argument.number()) {
            parts.push_back(std::to_string(*number));
        } else if (const std::string* name = argument.name()) {
            parts.push_back(*name);
        } else {
            const std::optional<QString> part = wordedBy(*argument.message(), only);
            if (!part) {
                return std::nullopt;
            }
            parts.push_back(part->toStdString());
        }
    }
    return QString::fromStdString(substituted(form->toStdString(), parts));
}

} // namespace

QString worded(const Message& message) { return wordedBy(message, nullptr).value_or(QString()); }

QString translated(const std::string& italian) { return QCoreApplication::translate(kTextContext, italian.c_str()); }

QString shownText(const std::string& text, const Message& parts) {
    const Message* built = partsOf(text, parts);
    return built != nullptr ? worded(*built) : translated(text);
}

std::optional<QString> lookUpTranslation(const std::string& italian, TextUse use) {
    const QTranslator* catalogue = installedCatalogue();
    return catalogue == nullptr ? std::nullopt
                                : entry(italian.c_str(), use == TextUse::Menu ? kMenuComment : nullptr, catalogue);
}

std::optional<QString> lookUpTranslation(const Message& message) {
    const QTranslator* catalogue = installedCatalogue();
    return catalogue == nullptr ? std::nullopt : wordedBy(message, catalogue);
}

} // namespace quendrel::language
