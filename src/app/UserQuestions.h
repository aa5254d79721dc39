#pragma once
// Where the window's commands ask the user: the file dialogs, the question
// before unsaved changes are dropped and the error message box. Tests put in
// their own answers. The export dialogs get the path they suggest.
// Implemented in UserQuestions.cpp.

#include <QString>
#include <functional>

#include "ProjectDialogs.h"

struct tUserQuestions {
  std::function<QString(const QString& suggested)> ChoosePicturePath;
  std::function<QString(const QString& suggested)> ChooseFilmPath;
  std::function<QString(const QString& suggested)> ChooseTablePath;
  std::function<QString(const QString& suggested)> ChooseProbeTablePath;
  std::function<QString(const QString& suggested)> ChooseSoundPath;
  std::function<QString()> ChooseOpenPath;
  std::function<QString()> ChooseSavePath;
  std::function<tSaveAnswer()> AskToSave;
  std::function<void(const QString& message)> ShowError;
};

// The real dialogs and the message box "Velmora3D", over `parent`.
tUserQuestions DialogQuestions(QWidget* parent);
