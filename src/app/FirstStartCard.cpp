/*
 * Connects a welcome card to the project document: a listener decides its visibility anew whenever
 * objects change or a state is restored, and its two buttons open the named example or pop up the
 * add menu.
 */
#include "FirstStartCard.h"

#include <QMenu>

#include "PlayControls.h"
#include "WelcomeCard.h"

namespace {

// The example the first-start card opens.
constexpr const char* FirstExample = "EXAMPLE_DOPPELSPALT";

// Pixels between the play strip and the card.
constexpr int CardTop = tPlayControls::Height + 16;

}  // namespace

tFirstStartCard::tFirstStartCard(QWidget& view, QWidget& settingsPanel, tProjectDocument& document,
                                 QMenu& addMenu,
                                 std::function<void(const std::string&)> openExample)
    : data_(document.Data()), card_(new tWelcomeCard(&view)) {
  card_->stackUnder(&settingsPanel);  // under the settings panel when both show
  QObject::connect(card_->OpenExample(), &QPushButton::clicked, card_,
                   [openExample = std::move(openExample)] { openExample(FirstExample); });
  QObject::connect(card_->AddObject(), &QPushButton::clicked, card_, [this, &addMenu] {
    QPushButton* button = card_->AddObject();
    addMenu.popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  // The listener and the add button's handler both hold this, so the part must stay at its address
  // while either can fire.
  document.AddListener([this](const tDocumentChange& change) {
    if (change.Objects || change.Restored) Update();
  });
}

void tFirstStartCard::Update() {
  // An unset Presenting counts as off; calling an empty std::function would throw.
  card_->ShowFor(data_.Objects.empty(), Presenting && Presenting());
  Place();
}

void tFirstStartCard::Place() { card_->Place(CardTop); }
