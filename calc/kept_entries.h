// What the calculator keeps from one visit to the next, whichever face shows
// it: the paper shown last and the entries of every paper that keeps them,
// as one text. The window's settings and the web page's storage hold the
// same text:
//
//   format 4
//   paper cet4
//   cet4 1_1 6
//   cet4 1_2 8
//   cet4 key 1-5 BCADA\n6-10 …
//   cet4 mine BCADB DDCAA …
//
// Each count stands under its paper's id and its row's id, so that a row
// added to a paper leaves the others' counts where they were; a paper with a
// task box keeps its task as "cet6 task 选词填空"; a paper's answer key and
// the candidate's letters stand as "key" and "mine", where there are any.
// Every value is escaped (a backslash doubled, line breaks as \n and \r), so
// a pasted key keeps its lines. Format 4 added the key and the escapes to
// format 3, whose values stood as they were; format 3 followed the window's
// two layouts of its settings (a list in row order, then a setting per row)
// and the page's list in row order; each face moves those here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cet {

class Session;

inline constexpr int kKeptFormat = 4;

// What could not be used of a kept text; all the rest of it is.
struct KeptProblem {
  enum class Kind {
    Unreadable,        // not a kept text at all: nothing of it is read
    Newer,             // a later format: neither read nor to be written over
    UnknownPaper,      // the paper shown last, or entries, of no paper there is
    UnreadableCounts,  // a paper's counts that are not whole numbers: those rows at full marks
    CountsOutside,     // a paper's counts past their rows: brought within
  };
  Kind kind;
  std::string paper;  // the paper's id, where the problem is one paper's
};

struct KeptRead {
  std::vector<KeptProblem> problems;
  // Written by a later version: the face keeps nothing, so as not to write
  // over it.
  bool newer = false;
};

// Puts back what the text keeps into a session as it opened, the paper shown
// last shown; no step of the history. An empty text keeps nothing.
KeptRead restoreKept(Session& session, std::u16string_view text);

// What the session keeps now.
std::u16string keptText(const Session& session);

}  // namespace cet
