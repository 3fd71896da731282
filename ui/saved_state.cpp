#include "ui/saved_state.h"

#include "calc/papers.h"

namespace cet::ui {

const Paper& paperUsedLast() { return firstRunPaper(); }

}  // namespace cet::ui
