/*
 * Ties start arguments, running program and store together; an argument overrides the stored
 * language without being saved.
 */
#include "LanguageChoice.h"

#include "SettingsStore.h"
#include "StartArguments.h"

tLanguage StartLanguage(const QStringList& arguments) {
  return LanguageArgument(arguments).value_or(StoredLanguage());
}

void ChooseLanguage(tLanguage language) {
  UseLanguage(language);
  StoreLanguage(language);
}
