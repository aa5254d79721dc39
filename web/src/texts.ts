// The page's own texts: each is a German text of the desktop's translation
// file, named by its context there, so that the English comes from the same
// file (compiled into the module at build time, EnglishTexts.h). Texts in
// double quotes in the user's language; German is the source.

export type Language = 'de' | 'en';

export interface TextSource {
  context: string;
  german: string;
}

// The page's labels, each a (context, German text) of the translation file.
export const PageTexts = {
  new: { context: 'Commands', german: 'Neu' },
  open: { context: 'Commands', german: 'Öffnen ...' },
  save: { context: 'Commands', german: 'Speichern' },
  undo: { context: 'Commands', german: 'Rückgängig' },
  redo: { context: 'Commands', german: 'Wiederholen' },
  examples: { context: 'MainMenu', german: 'Beispielprojekte' },
  furtherExamples: { context: 'MainMenu', german: 'Weitere Beispiele' },
  playPause: { context: 'Keys', german: 'Start/Pause' },
  reset: { context: 'Keys', german: 'Zurücksetzen' },
  view2D: { context: 'Keys', german: '2D-Ansicht' },
  view3D: { context: 'Keys', german: '3D-Ansicht' },
  language: { context: 'SettingsPanel', german: 'Sprache:' },
} as const satisfies Record<string, TextSource>;

export type PageText = keyof typeof PageTexts;

// Looks a German text of a context up in the English table; "" for none.
export type EnglishLookup = (context: string, german: string) => string;

// The text in `language`: the German as it stands, or its English from the
// table, falling back to the German where the table has none (as the
// desktop's translator does).
export function shown(source: TextSource, language: Language, english: EnglishLookup): string {
  if (language === 'de') return source.german;
  return english(source.context, source.german) || source.german;
}

// The names of the languages in the switch, each in its own language.
export const LanguageNames: Record<Language, string> = { de: 'Deutsch', en: 'English' };

// "de" or "en" from a stored or asked-for code; German for anything else.
export function languageFrom(code: string | null | undefined): Language {
  return code === 'en' ? 'en' : 'de';
}
