// The cases of both_faces.json, which the page's tests run too, on the window:
// the same events give the same figures, words and copied text.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <vector>

#include "calc/papers.h"
#include "tests/test_support.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"

namespace cet::testing {
namespace {

struct FacesCase {
  std::string name;
  QJsonObject json;
};

void PrintTo(const FacesCase& c, std::ostream* os) { *os << c.name; }

std::vector<FacesCase> facesCases() {
  QFile file(QStringLiteral(":/both_faces.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<FacesCase> cases;
  for (const QJsonValue c : QJsonDocument::fromJson(file.readAll())["cases"].toArray()) {
    cases.push_back({c["name"].toString().toStdString(), c.toObject()});
  }
  return cases;
}

class BothFaces : public Today, public ::testing::WithParamInterface<FacesCase> {
 protected:
  void type(const QString& name, const QString& text) {
    auto* box = find<QLineEdit>(name);
    ASSERT_NE(box, nullptr) << name.toStdString();
    // A click into a box selects what it holds, as the first box is selected
    // when the window opens.
    if (!box->hasFocus()) QTest::mouseClick(box, Qt::LeftButton);
    for (QChar digit : text) QTest::keyClick(box, digit.toLatin1());
  }
};

TEST_P(BothFaces, TheWindowShowsWhatThePageShows) {
  const QJsonObject& c = GetParam().json;
  const Paper* paper = paperById(c["paper"].toString().toStdString());
  ASSERT_NE(paper, nullptr);
  open(*paper);
  for (const QJsonValue event : c["events"].toArray()) {
    const QString what = event["do"].toString();
    const QString row = event["row"].toString();
    if (what == "type") {
      type(name::countBox(row), event["text"].toString());
    } else if (what == "typeWrong") {
      type(name::wrongCountBox(row), event["text"].toString());
    } else {
      FAIL() << "no such event: " << what.toStdString();
    }
  }
  const QJsonObject expect = c["expect"].toObject();
  QStringList counts;
  for (std::size_t row = 0; row < paper->rows.size(); ++row) {
    counts << text(name::countBox(*paper, row));
  }
  EXPECT_EQ(counts.join(u' '), expect["counts"].toVariant().toStringList().join(u' '));
  EXPECT_EQ(text(name::kTotal), expect["total"].toString());
  EXPECT_EQ(text(name::kRange), expect["range"].toString());
  EXPECT_EQ(text(name::kVerdict), expect["verdict"].toString());
  QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expect["copied"].toString());
}

INSTANTIATE_TEST_SUITE_P(Cases, BothFaces, ::testing::ValuesIn(facesCases()), CaseName());

}  // namespace
}  // namespace cet::testing
