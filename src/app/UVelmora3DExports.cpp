// The window's export commands: the 3D view as a picture, the recording of
// the view as a film, and the selected screen's samples as a table. Errors
// are shown as German messages; the simulation goes on whatever happens.

#include <QApplication>
#include <QBuffer>
#include <QDir>

#include "ExportDialogs.h"
#include "FramedPanel.h"
#include "ObjectKinds.h"
#include "QtStrings.h"
#include "RecordingIndicator.h"
#include "ScreenProfile.h"
#include "UTarvoDiskProcedures.h"
#include "UVelmora3D.h"

QString tFormVelmora::SuggestedExportPath(const QString& suffix) const {
  return QDir(ExportFolder(data_, projectFromFile_))
      .filePath(ExportBaseName(data_, projectFromFile_) + suffix);
}

// ---- The picture ----

void tFormVelmora::MenuItemSavePictureClick() {
  const QString path = ChoosePicturePath(SuggestedExportPath(QStringLiteral(".png")));
  if (path.isEmpty()) return;
  // The view as it is now, at its size in pixels (drawn again for the grab).
  const QImage picture = view_->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  try {
    WriteFileAtomically(path.toStdString(), tBytes(png.begin(), png.end()));
  } catch (const tProjectError& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}

// ---- The recording ----

void tFormVelmora::MenuItemStartRecordingClick() {
  if (recording_.IsRecording()) return;
  const QString path = ChooseFilmPath(SuggestedExportPath(QStringLiteral(".mp4")));
  if (path.isEmpty()) return;
  try {
    recording_.Start(path.toStdString(), view_->grabFramebuffer(), clock_->Now());
  } catch (const tFilmError& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
  ShowRecordingState();
}

void tFormVelmora::RecordingTick() {
  if (!recording_.IsRecording()) return;
  const uint32_t now = clock_->Now();
  try {
    recording_.CatchUp(now);
    recordingIndicator_->SetElapsed(recording_.Elapsed(now));
  } catch (const tFilmError& error) {
    ShowRecordingState();
    ShowError(QString::fromUtf8(error.what()));
  }
}

void tFormVelmora::MenuItemStopRecordingClick() {
  if (!recording_.IsRecording()) return;
  // A GIF's second pass takes a while: the wait cursor says so.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString failure;
  try {
    recording_.Stop(clock_->Now());
  } catch (const tFilmError& error) {
    failure = QString::fromUtf8(error.what());
  }
  QApplication::restoreOverrideCursor();
  ShowRecordingState();
  if (!failure.isEmpty()) ShowError(failure);
}

// The menu enables the command that fits; the strip shows the red mark and
// grows by its width while recording.
void tFormVelmora::ShowRecordingState() {
  const bool recording = recording_.IsRecording();
  Action("AufnahmeStarten1")->setEnabled(!recording);
  Action("AufnahmeBeenden1")->setEnabled(recording);
  if (recording) {
    recordingTimer_.start();
    recordingIndicator_->SetElapsed(0);
  } else {
    recordingTimer_.stop();
  }
  recordingIndicator_->setVisible(recording);
  zoomControls_->setFixedWidth(ZoomControlsWidth + (recording ? recordingIndicator_->width() : 0));
  PlaceZoomControls();
}

// ---- The screen table ----

void tFormVelmora::MenuItemExportScreenClick() {
  const int32_t index = SelectedObject();
  if (index < 0 || KindOf(data_.Objects[index]) != tObjectKind::Screen) return;
  QString name = ToQString(data_.Objects[index].Name);
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  const QString path = ChooseTablePath(SuggestedExportPath(QStringLiteral(" ") + name + ".csv"));
  if (path.isEmpty()) return;
  const std::string table = ScreenProfileCsv(*data_.RippleTank, data_.Objects, index);
  try {
    WriteFileAtomically(path.toStdString(), tBytes(table.begin(), table.end()));
  } catch (const tProjectError& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}
