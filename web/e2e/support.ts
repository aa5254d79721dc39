// What the end-to-end tests share: the built page served on the loopback
// address, Debian's chromium (found on PATH, or CHROMIUM) driven by
// playwright-core, WebGL2 on SwiftShader without a GPU, and the native
// build's tools (NATIVE_CLI, NATIVE_PORTABLE; default build/).
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type Browser, type Page } from 'playwright-core';
// @ts-expect-error: a plain JavaScript module of ours
import { serve } from '../scripts/serve.mjs';

export const webFolder = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const rootFolder = resolve(webFolder, '..');
export const nativeCli =
  process.env.NATIVE_CLI ?? resolve(rootFolder, 'build/src/cli/velmora3d-cli');
export const nativePortable =
  process.env.NATIVE_PORTABLE ?? resolve(rootFolder, 'build/src/portable/velmora3d-portable');

function chromiumPath(): string {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH: the next name
    }
  }
  throw new Error('no chromium on PATH (scripts/setup.sh installs Debian\'s)');
}

export interface Served {
  browser: Browser;
  address: string;
  close(): Promise<void>;
}

export async function startBrowser(): Promise<Served> {
  const dist = resolve(webFolder, 'dist');
  if (!existsSync(resolve(dist, 'index.html'))) throw new Error('build the page first: npm run build');
  const { server, address } = await serve(dist);
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: [
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
  return {
    browser,
    address,
    close: async () => {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A page at 1280 x 800 with the page's first frame drawn; `hash` opens an
// example at start (#example=NAME).
export async function openPage(
  served: Served,
  hash = '',
  options: { hasTouch?: boolean } = {},
): Promise<Page> {
  const context = await served.browser.newContext({
    viewport: { width: 1280, height: 800 },
    acceptDownloads: true,
    ...options,
  });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(served.address + hash);
  await page.waitForFunction(() => (window.velmoraPage?.frames ?? 0) > 0, null, {
    timeout: 30000,
  });
  if (errors.length) throw new Error(errors.join('\n'));
  return page;
}

// The 3D view's pixels as PNG bytes.
export async function viewPixels(page: Page): Promise<Buffer> {
  return page.locator('#view').screenshot();
}

// The desktop's save of the example `name`, opened and saved at once, into
// `file`: what the desktop's tool writes (velmora3d-cli simulate --save, the
// document's Save). Its bytes differ from the example's resource as built
// (export-example) where a save writes the state the open gave the objects
// (an exciter's phase starts at its start phase).
export function desktopSavedExample(name: string, file: string): void {
  execFileSync(nativeCli, ['simulate', '--example', name, '--steps', '0', '--save', file]);
}
