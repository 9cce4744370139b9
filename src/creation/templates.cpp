// The built-in level templates and the level names.
#include <string>
#include <vector>

#include "creation/creator.h"

namespace norvane {

namespace {

// The tables, written by tools/templates (see level_templates.inc).
#include "creation/level_templates.inc"

}  // namespace

void Creator::FillLevelTemplates() {
  for (int i = 0; i < kLevelCount; ++i) {
    // Cleared first, so a repeated call rebuilds the list instead of doubling it.
    templates_[i].clear();
    for (const char* entry : kLevelTemplateTables[i]) {
      // A null entry ends the level's list; a std::string must not be built from a null pointer.
      if (entry == nullptr) break;
      templates_[i].emplace_back(entry);
    }
  }
}

const std::vector<std::string>& Creator::LevelTemplates(int level) const {
  // Static because the result is a reference, which must outlive the call.
  static const std::vector<std::string> kNone;
  if (level < 1 || level > kLevelCount) return kNone;
  return templates_[level - 1];
}

void Creator::InitLevelNames() {
  for (int i = 0; i < kLevelCount; ++i) level_names_[i] = std::to_string(i + 1);
}

// Counts from 0, unlike LevelTemplates: index 0 gives "1" once InitLevelNames has run.
const std::string& Creator::LevelName(int index) const {
  static const std::string kNone;
  if (index < 0 || index >= kLevelCount) return kNone;
  return level_names_[index];
}

}  // namespace norvane
