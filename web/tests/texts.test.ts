import { describe, expect, it } from 'vitest';
import { LanguageNames, PageTexts, languageFrom, shown } from '../src/texts';

// A table as the module's: (context, German) to English.
const table: Record<string, string> = { 'Commands|Neu': 'New', 'Commands|Speichern': 'Save' };
const english = (context: string, german: string) => table[`${context}|${german}`] ?? '';

describe('the page texts', () => {
  it.each([
    { source: PageTexts.new, language: 'de', text: 'Neu' },
    { source: PageTexts.new, language: 'en', text: 'New' },
    { source: PageTexts.save, language: 'en', text: 'Save' },
    // No English in the table: the German is shown, as the desktop shows it.
    { source: PageTexts.reset, language: 'en', text: 'Zurücksetzen' },
    // The context counts: the same German text of another context is another text.
    { source: { context: 'History', german: 'Neu' }, language: 'en', text: 'Neu' },
  ] as const)('$source.german in $language: $text', ({ source, language, text }) => {
    expect(shown(source, language, english)).toBe(text);
  });

  it.each([
    ['en', 'en'],
    ['de', 'de'],
    [null, 'de'],
    ['fr', 'de'],
    ['EN', 'de'],
  ] as const)('the language of the code %s is %s', (code, language) => {
    expect(languageFrom(code)).toBe(language);
  });

  it('names every language in itself', () => {
    expect(LanguageNames).toEqual({ de: 'Deutsch', en: 'English' });
  });
});
