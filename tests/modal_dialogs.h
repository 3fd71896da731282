// Answers the modal dialogs that the window opens in an event loop of its own
// (the file dialog, a message box) as a user would, so that the key press
// that opened them returns to the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>

namespace cet::testing {

class ModalAnswers {
 public:
  // Each answer must close the dialog it is given.
  using Answer = std::function<void(QDialog*)>;

  // The answers to the modal dialogs, in the order they appear; a dialog
  // beyond them, or one that an answer left open, is rejected.
  explicit ModalAnswers(std::deque<Answer> answers) : answers_(std::move(answers)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start(10);
  }

  // Each dialog seen: its class, and for a message box its text.
  const QStringList& seen() const { return seen_; }
  bool allAnswered() const { return answers_.empty(); }

 private:
  void look() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (dialog == answered_ || answers_.empty()) {
      if (dialog != answered_) seen_ << describe(dialog);
      seen_ << QStringLiteral("(left open, rejected)");
      dialog->reject();
      return;
    }
    seen_ << describe(dialog);
    answered_ = dialog;
    const Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
  }

  static QString describe(QDialog* dialog) {
    QString what = QString::fromLatin1(dialog->metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) what += QLatin1Char(' ') + box->text();
    return what;
  }

  std::deque<Answer> answers_;
  QStringList seen_;
  QPointer<QDialog> answered_;
  QTimer poll_;
};

// Types `path` into the file dialog's name field and saves.
inline ModalAnswers::Answer typeIntoSaveDialog(const QString& path) {
  return [path](QDialog* dialog) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (qobject_cast<QFileDialog*>(dialog) == nullptr || field == nullptr) {
      ADD_FAILURE() << "expected the file dialog with its name field";
      dialog->reject();
      return;
    }
    field->setText(path);
    dialog->accept();
  };
}

}  // namespace cet::testing
