#pragma once
// The dialogs of the project commands: opening and saving a project file,
// and the question before unsaved changes are dropped.
// Implemented in ProjectDialogs.cpp.

#include <QFileDialog>
#include <QString>
#include <memory>

// "Velmora3D Projektdatei (*.velmora3d)"
QString ProjectFileFilter();

// The open dialog: an existing file, the project filter.
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent);
// The save dialog: the project filter, ".velmora3d" added to a name without
// one, a question before an existing file is overwritten.
std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent);

// Runs a dialog; the chosen path, or empty when the user cancelled.
QString ChoosePath(QFileDialog& dialog);

enum class tSaveAnswer { Save, Discard, Cancel };
// "Änderungen am Projekt speichern?" with Speichern, Verwerfen, Abbrechen.
tSaveAnswer AskToSaveChanges(QWidget* parent);
