/*
 * Fills a pick's fields from its store text through the shared type table.
 */
#include "efis/picked_entry.h"

#include "efis/pick_fields.h"

namespace sv {

bool PickedEntry::show_entry(const std::array<QString, 3>& entry_text) {
  Text7 = entry_text[1];
  const auto fields = pick_fields(entry_text);
  if (!fields) return false;
  Text6 = fields->type_word;
  Text3 = fields->frequency;
  // ORed in, so buttons a caller already showed stay shown.
  for (size_t b = 0; b < shown.size(); ++b) shown[b] = shown[b] || fields->buttons[b];
  return true;
}

}  // namespace sv
