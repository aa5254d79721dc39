/*
 * Sets up Qt file dialogs for project files, runs them, and asks what to do with unsaved changes.
 * MakeOpenDialog and MakeSaveDialog add their mode to the common setup of MakeDialog; the caller
 * may adjust the result before ChoosePath runs it modally.
 */
#include "ProjectDialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

QString ProjectFileFilter() {
  return QCoreApplication::translate("ProjectDialogs", "Velmora3D Projektdatei (*.velmora3d)");
}

namespace {

// A non-null parent also holds the dialog as its child and would delete it, so the returned
// pointer must be destroyed before the parent goes.
std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent, const QString& title) {
  auto dialog = std::make_unique<QFileDialog>(parent, title);
  dialog->setNameFilter(ProjectFileFilter());
  // Typing "welle" when saving gives "welle.velmora3d"; a name that already has a suffix keeps it.
  dialog->setDefaultSuffix(QStringLiteral("velmora3d"));
  dialog->setOption(QFileDialog::ReadOnly, false);
  dialog->setSizeGripEnabled(true);  // resizable
  return dialog;
}

}  // namespace

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent) {
  auto dialog = MakeDialog(parent, QCoreApplication::translate("ProjectDialogs", "Öffnen"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);  // the path and the file must exist
  return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent) {
  auto dialog =
      MakeDialog(parent, QCoreApplication::translate("ProjectDialogs", "Speichern unter"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);  // ask before overwriting
  return dialog;
}

QString ChoosePath(QFileDialog& dialog) {
  // An accepted dialog without a selection counts as cancelled, so front() is not reached on an
  // empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

tSaveAnswer AskToSaveChanges(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora3D"),
                  QCoreApplication::translate("ProjectDialogs", "Änderungen am Projekt speichern?"),
                  QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(QCoreApplication::translate("ProjectDialogs", "Speichern"),
                                    QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QCoreApplication::translate("ProjectDialogs", "Verwerfen"),
                                       QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("ProjectDialogs", "Abbrechen"),
                                      QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return tSaveAnswer::Save;
  if (box.clickedButton() == discard) return tSaveAnswer::Discard;
  // Reached for Abbrechen, and for Escape or closing the box, which the escape button stands for;
  // a dismissed question neither saves nor discards.
  return tSaveAnswer::Cancel;
}
