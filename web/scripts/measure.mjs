// Measures the built page (dist/) in headless chromium on SwiftShader, for
// the notes: the first frame of an example after the page starts loading
// (from the loopback server), the page's total size, and the steps per
// second an example of 100 cells keeps in the classic mode with the 3D view
// at 1280 x 800 while it plays at the pump's pace.
//   node scripts/measure.mjs [EXAMPLE] [SECONDS] [CELLS] [classic|faithful]
import { execFileSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const web = resolve(fileURLToPath(import.meta.url), '..', '..');
const dist = join(web, 'dist');
const example = process.argv[2] ?? 'EXAMPLE_DOPPELSPALT';
const seconds = Number(process.argv[3] ?? 10);
// Another grid than the example's (an edit of the page, as the settings panel makes it).
const grid = process.argv[4] ? Number(process.argv[4]) : null;
const mode = process.argv[5] ?? 'classic'; // or faithful

const size = (folder) =>
  readdirSync(folder).reduce((sum, name) => {
    const path = join(folder, name);
    return sum + (statSync(path).isDirectory() ? size(path) : statSync(path).size);
  }, 0);

const { server, address } = await serve(dist);
const browser = await chromium.launch({
  executablePath: execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking'],
});
const firstFrames = [];
for (let run = 0; run < 3; run++) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(`${address}#example=${example}`);
  await page.waitForFunction(() => window.velmoraPage?.firstFrame != null);
  firstFrames.push(await page.evaluate(() => window.velmoraPage.firstFrame));
  await page.close();
}
// The 3D view itself 1280 x 800: the window as tall again as the bars above it.
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
await page.goto(`${address}#example=${example}`);
await page.waitForFunction(() => window.velmoraPage?.firstFrame != null);
const bars = await page.evaluate(() => document.getElementById('view').getBoundingClientRect().top);
await page.setViewportSize({ width: 1280, height: 800 + Math.round(bars) });
const view = await page.evaluate(() => [document.getElementById('view').width, document.getElementById('view').height]);
await page.evaluate((m) => window.velmoraPage.session.setPhysicsMode(m), mode);
if (grid) await page.evaluate((n) => window.velmoraPage.session.setGridSize(n), grid);
const cells = await page.evaluate(() => window.velmoraPage.session.gridSize());
await page.click('#play');
await page.waitForTimeout(1000);
const before = await page.evaluate(() => [window.velmoraPage.session.stepsTaken(), window.velmoraPage.frames, performance.now()]);
await page.waitForTimeout(seconds * 1000);
const after = await page.evaluate(() => [window.velmoraPage.session.stepsTaken(), window.velmoraPage.frames, performance.now()]);
const elapsed = (after[2] - before[2]) / 1000;
console.log(`first frame of ${example}: ${firstFrames.map((t) => t.toFixed(0)).join(', ')} ms after the page starts loading`);
console.log(`page size: ${(size(dist) / 1e6).toFixed(2)} MB (${dist})`);
console.log(`${example}, ${cells} cells, ${mode}, 3D view ${view[0]} x ${view[1]}: ${((after[0] - before[0]) / elapsed).toFixed(1)} steps/s, ${((after[1] - before[1]) / elapsed).toFixed(1)} frames/s over ${elapsed.toFixed(1)} s`);
await browser.close();
server.close();
