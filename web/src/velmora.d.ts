// The module the build makes of the core (src/web/WebBindings.cpp), as the
// page sees it.

export interface ExampleEntry {
  name: string; // "EXAMPLE_DIPOL", ...
  caption: string; // its menu caption in the language in force
  further: boolean; // an item of "Weitere Beispiele"
}

export interface Session {
  newProject(): void;
  openExample(name: string): boolean;
  open(bytes: Uint8Array, name: string): boolean;
  save(name: string): Uint8Array<ArrayBuffer>;
  lastError(): string;
  caption(): string;
  file(): string;
  modified(): boolean;
  canUndo(): boolean;
  canRedo(): boolean;
  addObject(category: string, seed: number): string;
  setGridSize(n: number): void;
  gridSize(): number;
  undo(): void;
  redo(): void;
  takeChanges(): number;
  examples(): ExampleEntry[];
  step(count: number): void;
  reset(): void;
  playing(): boolean;
  setPlaying(playing: boolean): void;
  setPhysicsMode(key: string): boolean;
  physicsMode(): string;
  heightHash(): string;
  stepsTaken(): number;
  setLanguage(code: string): boolean;
  language(): string;
  attachCanvas(selector: string): string;
  draw(width: number, height: number, dark: boolean): void;
  lastGLError(): number;
  animate(): void;
  animating(): boolean;
  mode2D(): boolean;
  setMode2D(flat: boolean): void;
  waterGrid(): boolean;
  setWaterGrid(on: boolean): void;
  startOrbit(x: number, y: number): void;
  orbit(x: number, y: number): void;
  stopOrbit(): void;
  zoom(steps: number): void;
  resetView(): void;
  delete(): void;
}

export interface VelmoraModule {
  Session: new () => Session;
  englishText(context: string, german: string): string;
  // The play command of a key in portable text ("Space", "Right", "2"), or "".
  keyCommand(key: string): string;
}

export type CreateVelmoraModule = (options?: object) => Promise<VelmoraModule>;
