// Every text of the page is a finished text of the translation file, as the
// module's English table (generated from it at build time) holds it: a text
// missing there would stay German in the English page.
import { describe, expect, it } from 'vitest';
import { PageTexts } from '../src/texts';
import { loadModule } from './nodeModule';

describe("the page's texts", () => {
  it.each(Object.entries(PageTexts))('%s has its English', async (_, source) => {
    const module = await loadModule();
    expect(module.englishText(source.context, source.german)).not.toBe('');
  });
});
