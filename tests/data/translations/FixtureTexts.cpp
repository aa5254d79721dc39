// A source file for the translation check's own test: three marked texts,
// of which the translation file beside it leaves the last one untranslated.
// Never compiled.

const auto first = VELMORA_TEXT("Fixture", "Erster Text");
const char16_t* second = VELMORA_TEXT16("Fixture", "Zweiter Text");
const auto third = VELMORA_TEXT("Fixture", "Dritter Text ohne Übersetzung");
