/*
 * Turns a list of actions into a two-column table of keys and commands, followed by fixed rows for
 * gestures that have no action. Rows collects the pairs in the language in force, and Fill writes
 * them both as HTML for the label and as plain lines.
 */
#include "ShortcutHelp.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "CommandActions.h"
#include "KeyRules.h"
#include "Language.h"

namespace {

struct tRow {
  QString Keys, Text;
};

// What the mouse does with a key held, and the Escape of the ruler: no
// action of their own, so they are named here.
const std::vector<std::pair<tTextSource, tTextSource>>& MouseRows() {
  // Built once, but it holds only the text sources; Rows translates them on each call, so a
  // language change still reaches them.
  static const std::vector<std::pair<tTextSource, tTextSource>> rows{
      {VELMORA_TEXT("Keys", "Umschalt + Ziehen"),
       VELMORA_TEXT("Keys", "Messlineal auf der Draufsicht")},
      {VELMORA_TEXT("Keys", "Esc"), VELMORA_TEXT("Keys", "Messlineal entfernen")},
      {VELMORA_TEXT("Keys", "Mausrad"), VELMORA_TEXT("Keys", "Vergrößern und verkleinern")},
      {VELMORA_TEXT("Keys", "Strg + Klick"),
       VELMORA_TEXT("Keys", "Ein Tropfen fällt auf das Wasser (Draufsicht oder 3D-Ansicht)")},
  };
  return rows;
}

std::vector<tRow> Rows(const std::vector<const QAction*>& actions) {
  std::vector<tRow> rows;
  for (const QAction* action : actions) {
    const std::string keys = KeyList(PortableKeys(*action));
    // An action without a key gets no row, so callers may pass one.
    if (keys.empty()) continue;
    // The command without the dots that promise a dialog.
    QString text = PlainCommandText(*action);
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
    rows.push_back({QString::fromStdString(keys), text});
  }
  for (const auto& [keys, text] : MouseRows()) rows.push_back({Shown(keys), Shown(text)});
  return rows;
}

}  // namespace

// The actions are not owned and are read again in every Fill, so they must outlive the last call.
tShortcutHelp::tShortcutHelp(std::vector<const QAction*> actions, QWidget* parent)
    : QDialog(parent), actions_(std::move(actions)) {
  setObjectName("DialogTastenkuerzel");
  table_ = new QLabel(this);
  table_->setTextFormat(Qt::RichText);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so the box reports it as rejected, not accepted.
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(table_);
  column->addWidget(close);
  Fill();
}

void tShortcutHelp::Fill() {
  setWindowTitle(Shown(VELMORA_TEXT("Commands", "Tastenkürzel")));
  lines_.clear();
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
  for (const tRow& row : Rows(actions_)) {
    lines_ << row.Keys + QStringLiteral(": ") + row.Text;
    // The label reads rich text, so a key such as "<" must be escaped. Passing both values to one
    // arg call keeps a "%2" inside the first from being replaced.
    html += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                .arg(row.Keys.toHtmlEscaped(), row.Text.toHtmlEscaped());
  }
  html += QStringLiteral("</table>");
  table_->setText(html);
  adjustSize();
}
