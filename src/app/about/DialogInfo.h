#pragma once
// The about box `DialogInfo`: a fixed dialog titled "Info" (client area
// 501 x 366) with the program's logo for the current theme, the version and
// the maker's lines; the e-mail and web lines open the mail program and the
// browser. Themed on every showing with the window's colours.
// Implemented in DialogInfo.cpp.

#include <QDialog>
#include <QUrl>
#include <functional>

#include "FormColors.h"

class QLabel;

class tDialogInfo final : public QDialog {
 public:
  static constexpr int Width = 501, Height = 366;
  static constexpr int StripHeight = 130;

  explicit tDialogInfo(QWidget* parent = nullptr);

  // The logo and the panels for the theme.
  void SetTheme(bool isDarkMode, const tFormColors& colors);

  // Opens a link; the system's handler by default, tests put in their own.
  std::function<void(const QUrl&)> OpenUrl;

  QLabel* LogoLight() const { return logoLight_; }  // shown in the light theme
  QLabel* LogoDark() const { return logoDark_; }    // shown in the dark theme
  QLabel* Version() const { return version_; }
  QLabel* MailLink() const { return mail_; }
  QLabel* WebLink() const { return web_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  QLabel* AddLine(const QString& text, const char* name, QWidget* parent);
  QWidget* picture_ = nullptr;
  QWidget* strip_ = nullptr;
  QLabel *logoLight_ = nullptr, *logoDark_ = nullptr, *version_ = nullptr;
  QLabel *mail_ = nullptr, *web_ = nullptr, *phone_ = nullptr;
};
