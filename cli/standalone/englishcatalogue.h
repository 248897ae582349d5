#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The English catalogue for the part of the command line that loads no Qt: the
// entries of translations/quendrel_en.ts, made into a table at build time, looked
// up as Qt's translator looks up its compiled catalogue.
namespace quendrel::cli {

struct CatalogueEntry {
    std::string_view source;
    std::string_view comment;
    std::string_view translation;
};

// Every entry, sorted by source and comment.
std::span<const CatalogueEntry> englishCatalogue();

// The English form of a source text with its comment (none: nullptr): the entry
// of that source and comment, or else the one of the same source without a
// comment; nothing when neither is there.
std::optional<std::string> englishForm(const char* source, const char* comment);

} // namespace quendrel::cli
