// The papers the calculator knows.
#pragma once

#include <span>
#include <string_view>

#include "calc/paper.h"

namespace cet {

// Band 6 as set from 2006 until the reform: the calculator's original window.
const Paper& cet6Paper2006();
// Band 6 and band 4 as set since June 2016.
const Paper& cet6Paper2016();
const Paper& cet4Paper2016();

// Every paper, today's first, as the paper menu lists them.
std::span<const Paper* const> allPapers();
// The paper a start without a chosen paper opens: the original window.
const Paper& defaultPaper();
// The paper the launcher opens before any paper has been used: today's band 6.
const Paper& firstRunPaper();
// The paper with this id, or nullptr.
const Paper* paperById(std::string_view id);

}  // namespace cet
