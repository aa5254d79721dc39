// A key press of the page as the core's key table names keys (portable
// text: "Space", "Right", "Home", "2"); null for a press with Ctrl, Alt or
// the meta key, which no play command takes.

const Named: Record<string, string> = {
  ' ': 'Space',
  ArrowRight: 'Right',
  ArrowLeft: 'Left',
  ArrowUp: 'Up',
  ArrowDown: 'Down',
  Home: 'Home',
  End: 'End',
  Escape: 'Esc',
  Delete: 'Del',
  PageUp: 'PgUp',
  PageDown: 'PgDown',
  Enter: 'Return',
};

export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  altKey: boolean;
  metaKey: boolean;
}

export function portableKey(press: KeyPress): string | null {
  if (press.ctrlKey || press.altKey || press.metaKey) return null;
  return Named[press.key] ?? press.key;
}
