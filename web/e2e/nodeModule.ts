import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import type { CreateVelmoraModule, VelmoraModule } from '../src/velmora';
import { webFolder } from './support';

// The module as the page loads it. em++ 3.1.6's ES6 loader finds its folder
// and node's modules by the CommonJS names, which an ES module lacks.
export async function loadModule(): Promise<VelmoraModule> {
  const folder = resolve(webFolder, 'public/module');
  const globals = globalThis as Record<string, unknown>;
  globals.require = createRequire(import.meta.url);
  globals.__dirname = folder;
  const create = (await import(resolve(folder, 'velmora3d-web.js'))).default as CreateVelmoraModule;
  return create({ wasmBinary: readFileSync(resolve(folder, 'velmora3d-web.wasm')) });
}

