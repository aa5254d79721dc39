#pragma once
// The window's everyday comfort, each piece a part of its own with the
// neighbours it needs: the keys of the play controls (PlayKeys.h), the list
// "Zuletzt geöffnet" (RecentProjects.h), the first-start card
// (FirstStartCard.h), the example's note (ExampleHints.h), the presentation mode
// (PresentationMode.h) and the key overview. None of it is part of a project or of the history.
// Implemented in WindowComfort.cpp.

#include <QString>
#include <functional>
#include <memory>

#include "CommandActions.h"
#include "PlayKeys.h"
#include "ProjectDocument.h"

class QMainWindow;
class QMenu;
class QWidget;
class tExampleHints;
class tFirstStartCard;
class tLeftColumn;
class tView3D;
class tMainMenu;
class tPlayControls;
class tPresentationMode;
class tRecentProjects;
class tShortcutHelp;
class tWelcomeCard;

// The parts of the window the comfort works with.
struct tComfortNeighbours {
  QMainWindow& Window;  // full screen in the presentation mode; the dialogs' parent
  const tCommandActions& Actions;
  tProjectDocument& Document;
  tView3D& View;  // the 3D view: the card lies on it; it frames the presentation
  QWidget& TankView;
  tLeftColumn& LeftColumn;
  QWidget& SettingsPanel;
  tPlayControls& PlayControls;
  tMainMenu& MainMenu;
  QMenu& AddMenu;
};

// What the comfort runs of the window: the play commands (but the
// presentation mode's, which is the comfort's), the question about unsaved
// changes, opening an example and a project file, a message, a new frame.
struct tComfortCommands {
  tPlayCommands Play;
  std::function<bool()> ConfirmDropChanges;
  std::function<void(const std::string& resourceName)> LoadExample;
  std::function<bool(const QString& path)> OpenProjectFile;
  std::function<void(const QString& message)> ShowError;
  std::function<void()> RequestFrame;
};

class tWindowComfort {
 public:
  // Wires itself to the neighbours, which must exist.
  tWindowComfort(const tComfortNeighbours& neighbours, tComfortCommands commands);
  ~tWindowComfort();

  tWelcomeCard* Card() const;
  tExampleHints& ExampleHints() const { return *exampleHints_; }
  tPresentationMode& Presentation() const { return *presentation_; }
  tShortcutHelp* ShortcutHelp() const { return shortcutHelp_; }  // after its first showing

  // The objects changed behind the document's back: the card shows while there are none.
  void ObjectsChanged();
  // The view changed size: the card stays centred below the play strip, the
  // note in its corner.
  void Place();
  // The tool tips with their keys and the key overview in the language now in force.
  void Retranslate();

  // "Tastenkürzel": the key overview, made on its first showing.
  void ShowShortcutHelp();

 private:
  const tCommandActions& actions_;
  QMainWindow& window_;
  tPlayControls& playControls_;
  tLeftColumn& leftColumn_;
  tComfortCommands commands_;
  std::unique_ptr<tFirstStartCard> card_;
  std::unique_ptr<tExampleHints> exampleHints_;
  std::unique_ptr<tPresentationMode> presentation_;
  std::unique_ptr<tPlayKeys> keys_;
  std::unique_ptr<tRecentProjects> recent_;
  tShortcutHelp* shortcutHelp_ = nullptr;
};
