#include "ShortcutHelp.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "CommandActions.h"
#include "KeyRules.h"

namespace {

struct tRow {
  QString Keys, Text;
};

// What the mouse does with a key held, and the Escape of the ruler: no
// action of their own, so they are named here.
const std::vector<tRow>& MouseRows() {
  static const std::vector<tRow> rows{
      {QStringLiteral("Umschalt + Ziehen"), QStringLiteral("Messlineal auf der Draufsicht")},
      {QStringLiteral("Esc"), QStringLiteral("Messlineal entfernen")},
      {QStringLiteral("Mausrad"), QStringLiteral("Vergrößern und verkleinern")},
  };
  return rows;
}

std::vector<tRow> Rows(const std::vector<const QAction*>& actions) {
  std::vector<tRow> rows;
  for (const QAction* action : actions) {
    const std::string keys = GermanKeyList(PortableKeys(*action));
    if (keys.empty()) continue;
    // The command without the dots that promise a dialog.
    QString text = action->text();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
    rows.push_back({QString::fromStdString(keys), text});
  }
  rows.insert(rows.end(), MouseRows().begin(), MouseRows().end());
  return rows;
}

}  // namespace

tShortcutHelp::tShortcutHelp(const std::vector<const QAction*>& actions, QWidget* parent)
    : QDialog(parent) {
  setObjectName("DialogTastenkuerzel");
  setWindowTitle(QStringLiteral("Tastenkürzel"));
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
  for (const tRow& row : Rows(actions)) {
    lines_ << row.Keys + QStringLiteral(": ") + row.Text;
    html += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                .arg(row.Keys.toHtmlEscaped(), row.Text.toHtmlEscaped());
  }
  html += QStringLiteral("</table>");
  table_ = new QLabel(html, this);
  table_->setTextFormat(Qt::RichText);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(table_);
  column->addWidget(close);
}
