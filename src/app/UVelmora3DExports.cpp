// The window's export commands: the 3D view as a picture, the recording of
// the view as a film, and the selected screen's samples and the probes'
// heights as tables, and a probe's tone as a WAV file. Errors
// are shown as German messages; the simulation goes on whatever happens.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

#include "ExportDialogs.h"
#include "ObjectKinds.h"
#include "ProbeControl.h"
#include "ProbeLook.h"
#include "ProbeTone.h"
#include "QtStrings.h"
#include "ScreenProfile.h"
#include "ShowingErrors.h"
#include "TableDialect.h"
#include "UTarvoDiskProcedures.h"
#include "UVelmora3D.h"
#include "WavFile.h"

QString tFormVelmora::SuggestedExportPath(const QString& suffix) const {
  const bool fromFile = !document_->File().empty();
  return QDir(ExportFolder(data_, fromFile)).filePath(ExportBaseName(data_, fromFile) + suffix);
}

// ---- The picture ----

void tFormVelmora::MenuItemSavePictureClick() {
  const QString path = Ask.ChoosePicturePath(SuggestedExportPath(QStringLiteral(".png")));
  if (path.isEmpty()) return;
  // The view as it is now, at its size in pixels (drawn again for the grab).
  const QImage picture = view_->GrabPicture().convertToFormat(QImage::Format_RGB32);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  RunShowingError(Ask.ShowError,
                  [&] { WriteFileAtomically(path.toStdString(), tBytes(png.begin(), png.end())); });
}

// ---- The recording ----

void tFormVelmora::MenuItemStartRecordingClick() {
  recording_->Start(SuggestedExportPath(QStringLiteral(".mp4")));
}

void tFormVelmora::MenuItemStopRecordingClick() { recording_->Stop(); }

// ---- The screen table ----

void tFormVelmora::MenuItemExportScreenClick() {
  const int32_t index = SelectedObject();
  if (index < 0 || KindOf(data_.Objects[index]) != tObjectKind::Screen) return;
  QString name = ToQString(data_.Objects[index].Name);
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  const QString path =
      Ask.ChooseTablePath(SuggestedExportPath(QStringLiteral(" ") + name + ".csv"));
  if (path.isEmpty()) return;
  const std::string table = TableForSpreadsheet(
      ScreenProfileCsv(*data_.RippleTank, data_.Objects, index), CurrentTextLanguage().DecimalSign);
  RunShowingError(Ask.ShowError, [&] {
    WriteFileAtomically(path.toStdString(), tBytes(table.begin(), table.end()));
  });
}

// ---- The probes' table ----

void tFormVelmora::MenuItemExportProbesClick() {
  if (probes_->Probes().Count() == 0) return;  // the command is off then
  const QString path = Ask.ChooseProbeTablePath(SuggestedExportPath(
      QLatin1Char(' ') + QCoreApplication::translate("ExportDialogs", "Messpunkte") +
      QStringLiteral(".csv")));
  if (path.isEmpty()) return;
  const std::string table =
      TableForSpreadsheet(probes_->Table(), CurrentTextLanguage().DecimalSign);
  RunShowingError(Ask.ShowError, [&] {
    WriteFileAtomically(path.toStdString(), tBytes(table.begin(), table.end()));
  });
}

// ---- A probe's tone ----

// The last ten seconds of the tone "Anhören" plays, under the project's name
// and the probe's: "Zwei punktförmige Erreger Messpunkt 1.wav".
void tFormVelmora::SaveProbeSound(int32_t number) {
  if (!probes_->Probes().Has(number)) return;
  const QString path = Ask.ChooseSoundPath(SuggestedExportPath(
      QLatin1Char(' ') + ToQString(ProbeTitle(number)) + QStringLiteral(".wav")));
  if (path.isEmpty()) return;
  const std::vector<uint8_t> wav = WavBytes(probes_->Recording(number), ToneSampleRate);
  RunShowingError(Ask.ShowError, [&] { WriteFileAtomically(path.toStdString(), wav); });
}
