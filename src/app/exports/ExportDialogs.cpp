/*
 * Works out a name and a folder for an export from the project's state, and builds the save
 * dialogs. The public Make functions differ in title and filters only; MakeDialog does the shared
 * setup and keeps the default extension in step with the chosen filter. The caller owns the
 * returned dialog and runs it.
 */
#include "ExportDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ExampleProjects.h"
#include "Language.h"
#include "QtStrings.h"

QString ExportBaseName(const tProgramData& data, bool projectFromFile) {
  if (data.ProjectFileName.empty()) return QStringLiteral("Velmora3D");
  const QString name = ToQString(data.ProjectFileName);
  // Drops the folder and the last extension only: "Welle.v2.abc" gives "Welle.v2".
  if (projectFromFile) return QFileInfo(name).completeBaseName();
  // Without a file the project name is compared with the examples' resource names; one that
  // matches none, or whose example has no caption, is returned unchanged below.
  for (const tExampleProject& example : ExampleProjects())
    if (QString::fromStdString(example.ResourceName) == name && !example.MenuCaption.empty())
      return Translated("Examples", example.MenuCaption);  // as the menu names it
  return name;
}

QString ExportFolder(const tProgramData& data, bool projectFromFile) {
  if (projectFromFile && !data.ProjectFileName.empty())
    return QFileInfo(ToQString(data.ProjectFileName)).absolutePath();
  return QDir::currentPath();
}

namespace {

// `filters` in order; the extension follows the chosen one.
std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent, const QString& title,
                                        const QStringList& filters, const QString& suggested) {
  auto dialog = std::make_unique<QFileDialog>(parent, title);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // False keeps the question before an existing file is overwritten.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog->setSizeGripEnabled(true);
  dialog->setNameFilters(filters);
  const QFileInfo file(suggested);
  dialog->setDirectory(file.absolutePath());
  dialog->selectFile(file.fileName());
  // "MP4-Film (*.mp4)" -> "mp4"
  const auto suffixOf = [](const QString& filter) {
    // The part after "(*." is "mp4)", and chopping one character leaves "mp4". This relies on each
    // filter naming exactly one pattern and ending with the bracket.
    return filter.section(QStringLiteral("(*."), 1).chopped(1);
  };
  for (const QString& filter : filters) {
    // Preselects the format of the suggested name, ignoring case, so "Welle.WEBM" picks the WebM
    // filter.
    if (suffixOf(filter).compare(file.suffix(), Qt::CaseInsensitive) == 0)
      dialog->selectNameFilter(filter);
  }
  // Must follow the selection above, since it reads the filter chosen there.
  dialog->setDefaultSuffix(suffixOf(dialog->selectedNameFilter()));
  QFileDialog* raw = dialog.get();
  // Qt adds the default suffix only to a name typed without one. After a switch from MP4 to WebM,
  // "Welle" is thus saved as "Welle.webm". The lambda copies suffixOf because the local is gone by
  // the time the signal comes.
  QObject::connect(raw, &QFileDialog::filterSelected, raw, [raw, suffixOf](const QString& filter) {
    raw->setDefaultSuffix(suffixOf(filter));
  });
  return dialog;
}

}  // namespace

std::unique_ptr<QFileDialog> MakePictureDialog(QWidget* parent, const QString& suggested) {
  return MakeDialog(parent, QCoreApplication::translate("ExportDialogs", "Bild speichern"),
                    {QCoreApplication::translate("ExportDialogs", "PNG-Bild (*.png)")}, suggested);
}

std::unique_ptr<QFileDialog> MakeFilmDialog(QWidget* parent, const QString& suggested) {
  return MakeDialog(parent,
                    QCoreApplication::translate("ExportDialogs", "Aufnahme speichern unter"),
                    {QCoreApplication::translate("ExportDialogs", "MP4-Film (*.mp4)"),
                     QCoreApplication::translate("ExportDialogs", "WebM-Film (*.webm)"),
                     QCoreApplication::translate("ExportDialogs", "GIF-Animation (*.gif)")},
                    suggested);
}

std::unique_ptr<QFileDialog> MakeTableDialog(QWidget* parent, const QString& suggested) {
  return MakeDialog(parent, QCoreApplication::translate("ExportDialogs", "Schirmdaten exportieren"),
                    {QCoreApplication::translate("ExportDialogs", "CSV-Tabelle (*.csv)")},
                    suggested);
}

// Same filter as MakeTableDialog; only the title tells the user which data is saved.
std::unique_ptr<QFileDialog> MakeProbeTableDialog(QWidget* parent, const QString& suggested) {
  return MakeDialog(parent, QCoreApplication::translate("ExportDialogs", "Messdaten exportieren"),
                    {QCoreApplication::translate("ExportDialogs", "CSV-Tabelle (*.csv)")},
                    suggested);
}

std::unique_ptr<QFileDialog> MakeSoundDialog(QWidget* parent, const QString& suggested) {
  return MakeDialog(parent, QCoreApplication::translate("ExportDialogs", "Als WAV speichern"),
                    {QCoreApplication::translate("ExportDialogs", "WAV-Ton (*.wav)")}, suggested);
}
