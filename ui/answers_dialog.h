// 对答案, dlgAnswers: the answer key and the candidate's letters pasted or
// typed in, each item right or wrong in a grid, each row's count as 填入
// would enter it, and what was not read. The texts go to the session as they
// change, so that they are kept with the entries; 填入 is the window's to do,
// as one step of its history.
#pragma once

#include <QDialog>

#include "calc/session.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace cet::ui {

class AnswersDialog : public QDialog {
  Q_OBJECT
 public:
  // Checks the letters of the session's shown paper, which has a key.
  explicit AnswersDialog(Session& session, QWidget* parent = nullptr);

 signals:
  // The key or the letters changed in the session.
  void textsChanged();
  // 填入 was pressed; the dialog closes after.
  void fillRequested();

 private:
  void textEdited();
  // The grid, the rows' counts and what was not read, for the texts as they are.
  void showCheck();
  void showItems(const AnswerCheck& checked);
  void showRows(const AnswerCheck& checked);
  void showProblems(const AnswerCheck& checked);
  void fill();
  // As large as it likes, but on the screen, frame included.
  void fitScreen();

  Session& session_;
  const Paper& paper_;
  QPlainTextEdit* key_ = nullptr;
  QPlainTextEdit* mine_ = nullptr;
  QTableWidget* items_ = nullptr;
  QLabel* rows_ = nullptr;
  QLabel* problems_ = nullptr;
  QPushButton* fill_ = nullptr;
};

}  // namespace cet::ui
