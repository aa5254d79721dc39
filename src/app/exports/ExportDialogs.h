#pragma once
// The dialogs of the export commands: a picture of the view (PNG), a film
// (MP4, WebM or GIF, the format by the chosen filter) and a screen's table
// (CSV), the probes' table (CSV) and a probe's tone (WAV), each with a name made from the project.
// Implemented in ExportDialogs.cpp.

#include <QFileDialog>
#include <QString>
#include <memory>

#include "UTarvoData.h"

// The name the export dialogs suggest, without folder and extension: the
// project file's name, an example's menu caption, "Velmora3D" for a new project.
QString ExportBaseName(const tProgramData& data, bool projectFromFile);
// The folder the export dialogs open in: the project file's, else the current one.
QString ExportFolder(const tProgramData& data, bool projectFromFile);

// Save dialogs that ask before an existing file is overwritten and add the
// filter's extension to a name without one; `suggested` is a whole path.
std::unique_ptr<QFileDialog> MakePictureDialog(QWidget* parent, const QString& suggested);
std::unique_ptr<QFileDialog> MakeFilmDialog(QWidget* parent, const QString& suggested);
std::unique_ptr<QFileDialog> MakeTableDialog(QWidget* parent, const QString& suggested);
std::unique_ptr<QFileDialog> MakeProbeTableDialog(QWidget* parent, const QString& suggested);
std::unique_ptr<QFileDialog> MakeSoundDialog(QWidget* parent, const QString& suggested);
