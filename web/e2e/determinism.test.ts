// The same bits in both shells: every example opened through the page's
// module (WebAssembly under node), edited as the portable tool edits it (a
// point exciter added, undone and redone), saved and run for 300 steps in
// both modes, gives the field and the saved bytes the native build's
// velmora3d-portable prints.
import { execFileSync } from 'node:child_process';
import { describe, expect, it } from 'vitest';
import { loadModule } from './nodeModule';
import { nativePortable } from './support';

const Steps = 300;

// FNV-1a (64 bits) of `bytes` as 16 hex digits, as FieldHash.h hashes.
function fnv1a(bytes: Uint8Array): string {
  let value = 0xcbf29ce484222325n;
  for (const byte of bytes) value = BigInt.asUintN(64, (value ^ BigInt(byte)) * 0x100000001b3n);
  return value.toString(16).padStart(16, '0');
}

describe('the module computes what the native build computes', () => {
  it(`every example, both modes, ${Steps} steps: the field and the saved bytes`, async () => {
    const native = new Map<string, string>();
    for (const line of execFileSync(nativePortable, [String(Steps)], { encoding: 'utf8' })
      .trim()
      .split('\n')) {
      const [name, mode, height, , project] = line.split(' ');
      native.set(`${name} ${mode}`, `${height} ${project}`);
    }
    const module = await loadModule();
    const session = new module.Session();
    const examples = session.examples().map((example) => example.name);
    // The examples without a menu item are in the native list too.
    expect(examples.length).toBeGreaterThanOrEqual(native.size / 2 - 1);
    let compared = 0;
    for (const name of new Set([...native.keys()].map((key) => key.split(' ')[0]))) {
      for (const mode of ['classic', 'faithful']) {
        expect(session.setPhysicsMode(mode)).toBe(true);
        expect(session.openExample(name), session.lastError()).toBe(true);
        expect(session.addObject('SINGLE EXCITER', 7)).not.toBe('');
        session.undo();
        session.redo();
        const saved = fnv1a(session.save(''));
        session.step(Steps);
        // A project with a moving exciter runs faithful in either setting.
        const running = session.physicsMode();
        expect(`${session.heightHash()} ${saved}`, `${name} ${mode}`).toBe(
          native.get(`${name} ${running}`),
        );
        compared += 1;
      }
    }
    expect(compared).toBe(native.size);
    session.delete();
  }, 300000);
});
