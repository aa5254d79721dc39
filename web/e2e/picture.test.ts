// The WebGL2 device draws what the desktop's OpenGL device draws: the same
// project after the same steps, in the page (SwiftShader) and in the
// desktop's tool (velmora3d-cli render, Mesa's llvmpipe), gives the same
// picture but for rasterisation and the stopwatch in the lower left corner,
// which the page draws and the tool's pictures leave out. Each case's project is saved by the page, so the desktop
// draws exactly what the page holds (the wire grid, a display setting, too).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { nativeCli, openPage, startBrowser, type Served } from './support';

let served: Served;
const folder = mkdtempSync(join(tmpdir(), 'velmora-picture-'));
beforeAll(async () => {
  served = await startBrowser();
});
afterAll(async () => {
  await served?.close();
});

// The desktop's picture of `file` after `steps` steps, as PNG bytes; on a
// virtual display of its own when none is set.
function desktopPicture(file: string, steps: number, size: string, view: string): Buffer {
  const png = `${file}.png`;
  const args = ['render', file, '--steps', String(steps), '--png', png, '--size', size, view];
  const env = { ...process.env, LIBGL_ALWAYS_SOFTWARE: '1' };
  if (process.env.DISPLAY) execFileSync(nativeCli, args, { env, stdio: 'ignore' });
  else execFileSync('xvfb-run', ['-a', nativeCli, ...args], { env, stdio: 'ignore' });
  return readFileSync(png);
}

const cases = [
  { example: 'EXAMPLE_DOPPELSPALT', steps: 140, grid: false },
  { example: 'EXAMPLE_BRECHUNG_1', steps: 120, grid: false },
  { example: 'EXAMPLE_DOPPELSPALT', steps: 60, grid: true },
  { example: 'EXAMPLE_DIPOL', steps: 80, grid: false }, // opens in the 2D view
];

describe('the picture', () => {
  it.each(cases)('$example after $steps steps, wire grid $grid', async ({ example, steps, grid }) => {
    const page = await openPage(served, `#example=${example}`);
    const size = await page.evaluate(
      async ({ steps, grid }) => {
        const { session } = window.velmoraPage!;
        // Wait for the camera's flight to the example's view to end.
        while (session.animating()) await new Promise((done) => setTimeout(done, 50));
        if (grid) session.setWaterGrid(true);
        session.step(steps);
        const canvas = document.getElementById('view') as HTMLCanvasElement;
        session.draw(canvas.width, canvas.height, false);
        return { width: canvas.width, height: canvas.height, flat: session.mode2D() };
      },
      { steps, grid },
    );
    const file = join(folder, `${example}-${grid}.velmora3d`);
    const bytes = await page.evaluate(() => Array.from(window.velmoraPage!.session.save('x')));
    writeFileSync(file, Buffer.from(bytes));
    const desktop = desktopPicture(
      file,
      steps,
      `${size.width}x${size.height}`,
      size.flat ? '--2d' : '--3d',
    );
    // Both pictures' pixels, read by the browser's own PNG decoder.
    const differing = await page.evaluate(
      async ({ png }) => {
        const read = async (source: CanvasImageSource, width: number, height: number) => {
          const canvas = new OffscreenCanvas(width, height);
          const context = canvas.getContext('2d')!;
          context.drawImage(source, 0, 0);
          return context.getImageData(0, 0, width, height).data;
        };
        const view = document.getElementById('view') as HTMLCanvasElement;
        const image = await createImageBitmap(
          new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))], { type: 'image/png' }),
        );
        const a = await read(view, view.width, view.height);
        const b = await read(image, view.width, view.height);
        let count = 0;
        for (let i = 0; i < a.length; i += 4) {
          const d = Math.max(
            Math.abs(a[i] - b[i]),
            Math.abs(a[i + 1] - b[i + 1]),
            Math.abs(a[i + 2] - b[i + 2]),
          );
          if (d > 32) count += 1;
        }
        return { share: count / (a.length / 4), same: image.width === view.width };
      },
      { png: desktop.toString('base64') },
    );
    expect(differing.same).toBe(true);
    expect(differing.share).toBeLessThan(0.005);
    await page.context().close();
  });
});

describe("the overlay's texts", () => {
  it('the stopwatch stands in the lower left corner, painted by the canvas, and counts', async () => {
    const page = await openPage(served, '#example=EXAMPLE_DOPPELSPALT');
    const corner = async () => {
      const box = (await page.locator('#view').boundingBox())!;
      return page.screenshot({
        clip: { x: box.x, y: box.y + box.height - 40, width: 200, height: 40 },
      });
    };
    // Dark pixels of the text's halo on the white around the tank.
    const darkPixels = (png: Buffer) =>
      page.evaluate(async (data) => {
        const bitmap = await createImageBitmap(
          new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], { type: 'image/png' }),
        );
        const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d')!;
        context.drawImage(bitmap, 0, 0);
        const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let dark = 0;
        for (let i = 0; i < pixels.length; i += 4) if (pixels[i] < 64 && pixels[i + 1] < 64) dark++;
        return dark;
      }, png.toString('base64'));
    const atStart = await corner();
    expect(await darkPixels(atStart)).toBeGreaterThan(50);
    await page.evaluate(() => {
      const { session } = window.velmoraPage!;
      session.step(100);
      const canvas = document.getElementById('view') as HTMLCanvasElement;
      session.draw(canvas.width, canvas.height, false);
    });
    expect((await corner()).equals(atStart)).toBe(false);
    await page.context().close();
  });
});
