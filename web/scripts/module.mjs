// Builds the core's WebAssembly module with em++ (the project's CMake build
// in build/web-wasm, or $VELMORA_WEB_BUILD) and copies it into public/module,
// from where the page loads it and the build copies it as it is.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const root = resolve(web, '..');
const build = resolve(root, process.env.VELMORA_WEB_BUILD ?? 'build/web-wasm');
// Debian's em++ finds its JavaScript helpers only on the system's node path.
const env = { ...process.env, NODE_PATH: '/usr/share/nodejs' };
const run = (command, args) => execFileSync(command, args, { stdio: 'inherit', env, cwd: root });

run('emcmake', ['cmake', '-S', root, '-B', build, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release']);
run('cmake', ['--build', build, '--target', 'velmora3d-web']);
const target = join(web, 'public', 'module');
mkdirSync(target, { recursive: true });
for (const file of ['velmora3d-web.js', 'velmora3d-web.wasm'])
  copyFileSync(join(build, 'src', 'web', file), join(target, file));
