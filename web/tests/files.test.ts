import { describe, expect, it } from 'vitest';
import { downloadName } from '../src/files';

describe('the name of a download', () => {
  it.each([
    ['', 'Projekt.velmora3d'],
    ['Doppelspalt.velmora3d', 'Doppelspalt.velmora3d'],
    ['Übung 3.VELMORA3D', 'Übung 3.VELMORA3D'],
    ['Wellen', 'Wellen.velmora3d'],
    ['/home/lehrer/Physik/Linse.velmora3d', 'Linse.velmora3d'],
    ['C:\\Schule\\Prisma.velmora3d', 'Prisma.velmora3d'],
    ['Ordner/', 'Projekt.velmora3d'],
  ])('%j downloads as %j', (file, name) => {
    expect(downloadName(file)).toBe(name);
  });
});
