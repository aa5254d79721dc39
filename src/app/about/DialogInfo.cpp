/*
 * Builds a fixed-size dialog from two stacked panels, a picture above and a strip of text lines
 * below, and keeps its colours and texts current. The constructor creates the child widgets once;
 * later calls only change them. SetTheme chooses between two logos laid over each other and
 * recolours both panels, while Retranslate renews the window title and the phone line. A click on
 * a link line goes through the dialog's OpenUrl function, which the lines reach by pointer.
 */
#include "DialogInfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "VelmoraVersion.h"

namespace {

// The maker's lines. We publish no support address: every value is a plain
// example that reaches nobody (reserved example domain, no real number).
constexpr const char* MakerName = "Kestrovan-Media";
constexpr const char* MakerStreet = "Beispielstraße 1";
constexpr const char* MakerTown = "00000 Beispielstadt";
constexpr const char* MakerPhone = "+49 000 0000000";
constexpr const char* MakerMail = "support@velmora3d.example";
constexpr const char* MakerWeb = "https://www.velmora3d.example";

// A size in pixels, not points, keeps the text in step with the pixel geometry of the fixed dialog
// whatever the screen's resolution setting.
QFont PixelFont(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

// A line of text that opens `url` when clicked.
class tLinkLine final : public QLabel {
 public:
  tLinkLine(const QString& text, QUrl url, std::function<void(const QUrl&)>* open, QWidget* parent)
      : QLabel(text, parent), url_(std::move(url)), open_(open) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // The function is looked up through the pointer at the moment of the click, so an OpenUrl
  // replaced after construction takes effect. An empty function makes the click do nothing.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && *open_) (*open_)(url_);
  }

 private:
  QUrl url_;
  std::function<void(const QUrl&)>* open_;
};

QLabel* Logo(const char* name, const char* resource, QWidget* parent) {
  auto* logo = new QLabel(parent);
  logo->setObjectName(name);
  logo->setPixmap(QPixmap(QString::fromLatin1(resource)));
  logo->setAlignment(Qt::AlignCenter);
  // Both logos get this same rectangle, 501 x 236 (366 - 130), so SetTheme has to hide one of
  // them.
  logo->setGeometry(0, 0, tDialogInfo::Width, tDialogInfo::Height - tDialogInfo::StripHeight);
  return logo;
}

}  // namespace

// The logos are compiled into this static library; name them so the linker keeps them.
static void InitLogoResource() { Q_INIT_RESOURCE(velmora_logos); }

tDialogInfo::tDialogInfo(QWidget* parent) : QDialog(parent) {
  // Has to run before Logo() loads the pictures: a pixmap from an unregistered resource would be
  // null and the label blank.
  InitLogoResource();
  setObjectName("DialogInfo");
  setFixedSize(Width, Height);
  setModal(true);
  OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

  picture_ = new QWidget(this);
  picture_->setObjectName("PanelImageEquation");
  picture_->setGeometry(0, 0, Width, Height - StripHeight);
  picture_->setAutoFillBackground(true);
  logoLight_ = Logo("ImageLogoLightTheme", ":/velmora/about/LogoLight.png", picture_);
  logoDark_ = Logo("ImageLogoDarkTheme", ":/velmora/about/LogoDark.png", picture_);
  version_ =
      new QLabel(QStringLiteral("Version ") + QString::fromLatin1(VelmoraDisplayVersion), picture_);
  version_->setObjectName("LabelVersion");
  version_->setFont(PixelFont(12));
  // The label needs its final size first, because the next line places it by its own width and
  // height: right edge 10 pixels from the panel's right, bottom 6 above the panel's bottom.
  version_->adjustSize();
  version_->move(Width - 10 - version_->width(), picture_->height() - version_->height() - 6);

  strip_ = new QWidget(this);
  strip_->setObjectName("Panel4");
  strip_->setGeometry(0, Height - StripHeight, Width, StripHeight);
  strip_->setAutoFillBackground(true);
  // AddLine appends to the strip's layout, so the layout must exist before the first line is
  // added.
  auto* lines = new QVBoxLayout(strip_);
  lines->setContentsMargins(0, 8, 0, 8);
  lines->setSpacing(0);
  AddLine(QString::fromUtf8(MakerName), "LabelMaker", strip_);
  AddLine(QString::fromUtf8(MakerStreet), "LabelStreet", strip_);
  AddLine(QString::fromUtf8(MakerTown), "LabelTown", strip_);
  lines->addStretch(1);
  // Stays empty here; Retranslate at the end of the constructor fills it in, as its text depends
  // on the language.
  phone_ = AddLine(QString(), "LabelPhone", strip_);
  mail_ = new tLinkLine(QStringLiteral("Email: ") + QString::fromUtf8(MakerMail),
                        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(MakerMail)), &OpenUrl,
                        strip_);
  mail_->setObjectName("LabelEMail");
  web_ = new tLinkLine(QStringLiteral("Web: ") + QString::fromUtf8(MakerWeb),
                       QUrl(QString::fromUtf8(MakerWeb)), &OpenUrl, strip_);
  web_->setObjectName("LabelURL");
  for (QLabel* link : {mail_, web_}) {
    link->setFont(PixelFont(13));
    link->setAlignment(Qt::AlignHCenter);
    lines->addWidget(link);
  }
  Retranslate();
}

QLabel* tDialogInfo::AddLine(const QString& text, const char* name, QWidget* parent) {
  auto* line = new QLabel(text, parent);
  line->setObjectName(name);
  line->setFont(PixelFont(13));
  line->setAlignment(Qt::AlignHCenter);
  parent->layout()->addWidget(line);
  return line;
}

void tDialogInfo::SetTheme(bool isDarkMode, const tFormColors& colors) {
  logoLight_->setVisible(!isDarkMode);
  logoDark_->setVisible(isDarkMode);
  // Changing a copy of the panel's palette leaves its other colour roles as they were. The labels
  // have no palette of their own and take WindowText from their panel.
  QPalette picture = picture_->palette();
  picture.setColor(QPalette::Window, colors.colorPanelEquation);
  picture.setColor(QPalette::WindowText, colors.colorNormalLabel);
  picture_->setPalette(picture);
  QPalette strip = strip_->palette();
  strip.setColor(QPalette::Window, colors.colorNormalPanel);
  strip.setColor(QPalette::WindowText, colors.colorNormalLabel);
  strip_->setPalette(strip);
}

void tDialogInfo::Retranslate() {
  setWindowTitle(QCoreApplication::translate("DialogInfo", "Info"));
  phone_->setText(
      QCoreApplication::translate("DialogInfo", "Tel.: %1").arg(QString::fromUtf8(MakerPhone)));
}

void tDialogInfo::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}
