// What the core answers the page, written as JSON: the papers as the page
// lays them out, the shown sheet with its report, and the shown paper's key
// check (web/README.md shows them).
#pragma once

#include <cstddef>

#include "calc/count_rules.h"
#include "calc/session.h"
#include "web/core/json.h"

namespace cet {

void writePapers(Json& json);

// The shown sheet, what undo and redo would do, and the entry just made in
// `row`, if any.
void writeSheet(Json& json, const Session& session, const Entry* entry = nullptr,
                std::size_t row = 0);

// The shown paper's key and the candidate's letters, item by item and row by
// row as the check finds them, and what was not read.
void writeAnswers(Json& json, const Session& session);

}  // namespace cet
