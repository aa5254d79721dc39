#pragma once
// `PopupMainMenu`, opened by the menu button: "Neu", "Öffnen ...", the
// submenu "Zuletzt geöffnet" (RecentMenu.h), the submenu "Beispielprojekte" with the twenty
// examples and, after a separator, the submenu "Weitere Beispiele" with the further ones in
// their groups' submenus ("Beugung und Interferenz", ...),
// "Speichern", "Speichern unter ...", "Rückgängig", "Wiederholen", the exports "Bild speichern
// ...", "Aufnahme starten ..." / "Aufnahme beenden", "Schirmdaten exportieren ..." and "Messdaten
// exportieren ...", "Präsentationsmodus", "Tastenkürzel", "Über Velmora3D" and "Beenden". The
// commands are the window's actions (they hold the shortcuts); choosing an example reports its
// position in the submenu. Both menus are tall (AppStyle.h). Implemented in MainMenu.cpp.

#include <QMenu>
#include <functional>
#include <utility>
#include <vector>

#include "TarvoRecords.h"

struct tMainMenuActions {
  QAction *New, *Open, *Save, *SaveAs, *Undo, *Redo, *About, *Exit;
  QAction *SavePicture, *StartRecording, *StopRecording, *ExportScreen, *ExportProbes;
  QAction *Presentation, *Shortcuts;
};

class tRecentMenu;

class tMainMenu final : public QMenu {
 public:
  tMainMenu(const tMainMenuActions& actions, QWidget* parent = nullptr);

  QMenu* Examples() const { return examples_; }
  QMenu* FurtherExamples() const { return further_; }
  tRecentMenu* Recent() const { return recent_; }
  // The example at `index` (0..19) of the submenu was chosen.
  std::function<void(int index)> OnExample;
  // The further example at `index` (FurtherExamples) was chosen from its group's submenu.
  std::function<void(int index)> OnFurtherExample;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  QMenu* examples_;
  QMenu* further_;
  tRecentMenu* recent_;
  std::vector<std::pair<QAction*, tString>> captions_;  // the examples' items, German captions
  std::vector<std::pair<QMenu*, tString>> groups_;      // the groups' submenus, German titles
};
