// The page in headless chromium: it loads, runs an example in the 3D view,
// saves the desktop's bytes, opens the desktop's files, and speaks both
// languages.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { desktopSavedExample, openPage, startBrowser, viewPixels, type Served } from './support';

let served: Served;
const folder = mkdtempSync(join(tmpdir(), 'velmora-e2e-'));

beforeAll(async () => {
  served = await startBrowser();
});
afterAll(async () => {
  await served?.close();
});

const steps = (page: Page) => page.evaluate(() => window.velmoraPage!.session.stepsTaken());
const caption = (page: Page) => page.locator('#caption').textContent();

async function chooseExample(page: Page, name: string) {
  await page.click('#menu-button');
  await page.click(`[data-example="${name}"]`);
}

describe('the page', () => {
  it('runs an example: the 3D view changes while it plays, and not while it is paused', async () => {
    const page = await openPage(served, '#example=EXAMPLE_DOPPELSPALT');
    expect(await caption(page)).toBe('Velmora3D - [Beispielprojekt]');
    // The camera flies to the example's view first; then the picture stands.
    await page.waitForFunction(() => !window.velmoraPage!.session.animating());
    const still = await viewPixels(page);
    await page.waitForTimeout(300);
    expect((await viewPixels(page)).equals(still)).toBe(true);
    await page.click('#play');
    await page.waitForFunction(() => window.velmoraPage!.session.stepsTaken() >= 40);
    const running = await viewPixels(page);
    expect(running.equals(still)).toBe(false);
    await page.click('#play');
    const pausedAt = await steps(page);
    await page.waitForTimeout(300);
    expect(await steps(page)).toBe(pausedAt);
    expect(await page.evaluate(() => window.velmoraPage!.session.lastGLError())).toBe(0);
    await page.click('#reset');
    expect(await steps(page)).toBe(0);
    await page.context().close();
  });

  it('orbits by a mouse drag, zooms by the wheel, and switches to the 2D view and back', async () => {
    const page = await openPage(served, '#example=EXAMPLE_DOPPELSPALT');
    expect(await page.evaluate(() => window.velmoraPage!.session.mode2D())).toBe(false);
    const view = page.locator('#view');
    const box = (await view.boundingBox())!;
    const before = await viewPixels(page);
    await page.mouse.move(box.x + 400, box.y + 300);
    await page.mouse.down();
    await page.mouse.move(box.x + 600, box.y + 350, { steps: 5 });
    await page.mouse.up();
    const orbited = await viewPixels(page);
    expect(orbited.equals(before)).toBe(false);
    await page.mouse.wheel(0, -300);
    await page.waitForTimeout(100);
    expect((await viewPixels(page)).equals(orbited)).toBe(false);

    await page.click('#view-switch');
    expect(await page.evaluate(() => window.velmoraPage!.session.mode2D())).toBe(true);
    await page.waitForFunction(() => !window.velmoraPage!.session.animating(), null, {
      timeout: 20000,
    });
    expect(await page.locator('#view-switch').textContent()).toBe('3D');
    const flat = await viewPixels(page);
    expect(flat.equals(orbited)).toBe(false);
    await page.click('#view-switch');
    expect(await page.evaluate(() => window.velmoraPage!.session.mode2D())).toBe(false);
    await page.context().close();
  });

  it('orbits by one finger and zooms by a pinch of two', async () => {
    const page = await openPage(served, '#example=EXAMPLE_DOPPELSPALT', { hasTouch: true });
    await page.waitForFunction(() => !window.velmoraPage!.session.animating());
    const box = (await page.locator('#view').boundingBox())!;
    const cdp = await page.context().newCDPSession(page);
    const touch = async (type: 'touchStart' | 'touchMove' | 'touchEnd', points: { x: number; y: number }[]) =>
      cdp.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: points.map((p, id) => ({ x: box.x + p.x, y: box.y + p.y, id })),
      });
    const gesture = async (from: { x: number; y: number }[], to: { x: number; y: number }[]) => {
      await touch('touchStart', from);
      for (let i = 1; i <= 5; i++)
        await touch(
          'touchMove',
          from.map((p, k) => ({ x: p.x + ((to[k].x - p.x) * i) / 5, y: p.y + ((to[k].y - p.y) * i) / 5 })),
        );
      await touch('touchEnd', []);
      await page.waitForTimeout(100);
    };
    const before = await viewPixels(page);
    await gesture([{ x: 400, y: 300 }], [{ x: 600, y: 360 }]);
    const orbited = await viewPixels(page);
    expect(orbited.equals(before)).toBe(false);
    await gesture(
      [{ x: 600, y: 350 }, { x: 700, y: 350 }],
      [{ x: 450, y: 350 }, { x: 850, y: 350 }],
    );
    expect((await viewPixels(page)).equals(orbited)).toBe(false);
    await page.context().close();
  });

  it('"Speichern" downloads the bytes the desktop writes, for every example', async () => {
    const page = await openPage(served);
    const names = await page.evaluate(() =>
      window.velmoraPage!.session.examples().map((example) => example.name),
    );
    expect(names.length).toBeGreaterThanOrEqual(20);
    for (const name of names) {
      await chooseExample(page, name);
      await page.click('#menu-button');
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
      expect(download.suggestedFilename()).toBe('Projekt.velmora3d');
      const saved = readFileSync(await download.path());
      const desktop = join(folder, `${name}.velmora3d`);
      desktopSavedExample(name, desktop);
      expect(saved.equals(readFileSync(desktop)), name).toBe(true);
      expect(await caption(page)).toBe('Velmora3D - [Projekt.velmora3d]');
    }
    await page.context().close();
  });

  it('"Öffnen ..." opens a file the desktop saved, and refuses one that is no project', async () => {
    const page = await openPage(served);
    const file = join(folder, 'Brechung am Prisma.velmora3d');
    desktopSavedExample('EXAMPLE_BRECHUNG_1', file);
    await page.click('#menu-button');
    await page.setInputFiles('#file-input', file);
    await page.waitForFunction(() =>
      document.title.startsWith('Velmora3D - [Brechung am Prisma.velmora3d]'),
    );
    await expect(page.locator('#message').isHidden()).resolves.toBe(true);
    const saved = await page.evaluate(() =>
      Array.from(window.velmoraPage!.session.save('Brechung am Prisma.velmora3d')),
    );
    expect(Buffer.from(saved).equals(readFileSync(file))).toBe(true);

    const broken = join(folder, 'kaputt.velmora3d');
    writeFileSync(broken, Buffer.from([1, 2, 3]));
    await page.setInputFiles('#file-input', broken);
    await page.locator('#message').waitFor({ state: 'visible' });
    expect(await page.locator('#message').textContent()).toContain('„kaputt.velmora3d“');
    expect(await caption(page)).toBe('Velmora3D - [Brechung am Prisma.velmora3d]');
    await page.context().close();
  });

  it('undo and redo follow the history: an edit, undone and redone', async () => {
    const page = await openPage(served, '#example=EXAMPLE_DOPPELSPALT');
    const enabled = async () => [
      await page.locator('#undo').isEnabled(),
      await page.locator('#redo').isEnabled(),
    ];
    expect(await enabled()).toEqual([false, false]);
    // An edit from outside the strip: the page follows the document's announcement.
    await page.evaluate(() => window.velmoraPage!.session.addObject('SINGLE EXCITER', 1));
    await page.waitForFunction(() => !(document.getElementById('undo') as HTMLButtonElement).disabled);
    expect(await enabled()).toEqual([true, false]);
    expect(await caption(page)).toBe('Velmora3D - [Beispielprojekt] *');
    await page.click('#undo');
    expect(await enabled()).toEqual([false, true]);
    expect(await caption(page)).toBe('Velmora3D - [Beispielprojekt]');
    await page.click('#redo');
    expect(await enabled()).toEqual([true, false]);
    await page.context().close();
  });

  it('switches to English and back, and keeps the choice for the next visit', async () => {
    const page = await openPage(served, '#example=EXAMPLE_BRECHUNG_1');
    await page.click('#menu-button');
    const texts = () =>
      page.evaluate(() =>
        ['#new', '#open', '#save', '[data-example="EXAMPLE_BRECHUNG_1"]'].map(
          (selector) => document.querySelector(selector)!.textContent,
        ),
      );
    expect(await texts()).toEqual(['Neu', 'Öffnen ...', 'Speichern', 'Brechung 1']);
    await page.selectOption('#language', 'en');
    expect(await texts()).toEqual(['New', 'Open ...', 'Save', 'Refraction 1']);
    expect(await page.locator('#undo').getAttribute('title')).toBe('Undo');
    expect(await page.evaluate(() => document.documentElement.lang)).toBe('en');

    await page.reload();
    await page.waitForFunction(() => (window.velmoraPage?.frames ?? 0) > 0);
    await page.click('#menu-button');
    expect(await texts()).toEqual(['New', 'Open ...', 'Save', 'Refraction 1']);
    await page.selectOption('#language', 'de');
    expect(await texts()).toEqual(['Neu', 'Öffnen ...', 'Speichern', 'Brechung 1']);
    await page.context().close();
  });
});

// A key of the core's key table, what it runs, and how the page shows it.
const keyCases: { key: string; what: string; read: () => unknown; value: unknown }[] = [
    { key: 'Space', what: 'playing', read: () => window.velmoraPage!.session.playing(), value: true },
    { key: 'Digit2', what: '2D', read: () => window.velmoraPage!.session.mode2D(), value: true },
    { key: 'Period', what: 'steps', read: () => window.velmoraPage!.session.stepsTaken(), value: 1 },
    { key: 'F10', what: 'menu open', read: () => !document.getElementById('menu')!.hidden, value: true },
];

describe('the keys', () => {
  it.each(keyCases)('$key: $what is $value', async ({ key, read, value }) => {
    const page = await openPage(served, '#example=EXAMPLE_DOPPELSPALT');
    await page.locator('#view').click();
    await page.keyboard.press(key);
    expect(await page.evaluate(read)).toBe(value);
    await page.context().close();
  });
});
