/*
 * Finds English wordings by binary search in the sorted catalogue table: find() does one exact
 * lookup, and englishForm() makes the key and falls back to the uncommented entry.
 */
#include "cli/standalone/englishcatalogue.h"

#include <algorithm>
#include <tuple>

namespace quendrel::cli {

namespace {

const CatalogueEntry* find(std::string_view source, std::string_view comment) {
    const std::span<const CatalogueEntry> entries = englishCatalogue();
    // The search needs the table sorted by source, then comment. It can stop at a different entry,
    // so both fields are compared again below.
    const auto at =
        std::lower_bound(entries.begin(), entries.end(), std::tie(source, comment),
                         [](const CatalogueEntry& e, const std::tuple<std::string_view&, std::string_view&>& key) {
                             return std::tie(e.source, e.comment) < key;
                         });
    return at != entries.end() && at->source == source && at->comment == comment ? &*at : nullptr;
}

} // namespace

std::optional<std::string> englishForm(const char* source, const char* comment) {
    const std::string_view note = comment == nullptr ? std::string_view() : std::string_view(comment);
    const CatalogueEntry* entry = find(source, note);
    // Without a comment the first search already used the empty key, so a second would repeat it.
    if (entry == nullptr && !note.empty()) {
        entry = find(source, {});
    }
    return entry == nullptr ? std::nullopt : std::optional<std::string>(entry->translation);
}

} // namespace quendrel::cli
