import { describe, expect, it } from 'vitest';
import { portableKey } from '../src/keys';

const press = (key: string, modifiers: Partial<Record<'ctrlKey' | 'altKey' | 'metaKey', boolean>> = {}) => ({
  key,
  ctrlKey: false,
  altKey: false,
  metaKey: false,
  ...modifiers,
});

describe('a key press in the core key table words', () => {
  it.each([
    [' ', 'Space'],
    ['ArrowRight', 'Right'],
    ['Home', 'Home'],
    ['Escape', 'Esc'],
    ['Delete', 'Del'],
    ['F10', 'F10'],
    ['.', '.'],
    ['+', '+'],
    ['2', '2'],
  ])('%j is %j', (key, portable) => {
    expect(portableKey(press(key))).toBe(portable);
  });

  it.each(['ctrlKey', 'altKey', 'metaKey'] as const)('with %s it runs no play command', (modifier) => {
    expect(portableKey(press(' ', { [modifier]: true }))).toBeNull();
  });
});
