/*
 * Binds each question to a lambda that builds its dialog only when asked, so every call starts
 * with a fresh one.
 */
#include "UserQuestions.h"

#include <QMessageBox>

#include "ExportDialogs.h"

tUserQuestions DialogQuestions(QWidget* parent) {
  // Filled by position, in the field order of tUserQuestions: the five export entries share one
  // signature, so swapped ones would still compile. The lambdas keep the bare parent pointer,
  // which must outlive them.
  return {
      [parent](const QString& suggested) {
        return ChoosePath(*MakePictureDialog(parent, suggested));
      },
      [parent](const QString& suggested) { return ChoosePath(*MakeFilmDialog(parent, suggested)); },
      [parent](const QString& suggested) {
        return ChoosePath(*MakeTableDialog(parent, suggested));
      },
      [parent](const QString& suggested) {
        return ChoosePath(*MakeProbeTableDialog(parent, suggested));
      },
      [parent](const QString& suggested) {
        return ChoosePath(*MakeSoundDialog(parent, suggested));
      },
      [parent] { return ChoosePath(*MakeOpenDialog(parent)); },
      [parent] { return ChoosePath(*MakeSaveDialog(parent)); },
      [parent] { return AskToSaveChanges(parent); },
      [parent](const QString& message) {
        // Modal: the caller goes on only after the user closes the box.
        QMessageBox::warning(parent, QStringLiteral("Velmora3D"), message);
      }};
}
