// The page: loads the module, makes the 3D view of the canvas, and wires the
// main menu, the play strip and the language switch to the session. What a
// command does is the core's (the session's); the page only shows it.

import { downloadName } from './files';
import { IconName, iconSvg } from './icons';
import { portableKey } from './keys';
import { pausePace, startPace, stepsDue } from './pace';
import { Language, LanguageNames, PageText, PageTexts, languageFrom, shown } from './texts';
import type { CreateVelmoraModule, ExampleEntry, Session, VelmoraModule } from './velmora';
import { Orbit } from './orbit';

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// What tests and the measurements read from the page.
export interface PageProbe {
  session: Session;
  firstFrame: number | null; // ms after navigation start
  frames: number;
}
declare global {
  interface Window {
    velmoraPage?: PageProbe;
  }
}

async function loadModule(): Promise<VelmoraModule> {
  // Built next to the page (public/module); not bundled, so any host serves it as it is.
  const url = new URL('module/velmora3d-web.js', document.baseURI).href;
  const create = (await import(/* @vite-ignore */ url)).default as CreateVelmoraModule;
  return create();
}

function start(module: VelmoraModule) {
  const session = new module.Session();
  const canvas = byId<HTMLCanvasElement>('view');
  const probe: PageProbe = { session, firstFrame: null, frames: 0 };
  window.velmoraPage = probe;
  const failed = session.attachCanvas('#view');
  const message = byId<HTMLParagraphElement>('message');
  const say = (text: string) => {
    message.textContent = text;
    message.hidden = text === '';
  };
  if (failed) say(failed);

  let language: Language = languageFrom(localStorage.getItem('velmora3d.language'));
  const text = (key: PageText) => shown(PageTexts[key], language, module.englishText);
  const pace = startPace();
  let dirty = true;

  // ---- What the page shows ----
  const menu = byId<HTMLDivElement>('menu');
  const menuButton = byId<HTMLButtonElement>('menu-button');
  const showMenu = (open: boolean) => {
    menu.hidden = !open;
    menuButton.setAttribute('aria-expanded', String(open));
  };
  // The examples in menu order, the further ones under their own heading.
  const fillExamples = () => {
    const item = (example: ExampleEntry) => {
      const button = document.createElement('button');
      button.setAttribute('role', 'menuitem');
      button.dataset.example = example.name;
      button.textContent = example.caption;
      button.onclick = () => command(() => session.openExample(example.name));
      return button;
    };
    const examples = session.examples();
    byId('examples').replaceChildren(...examples.filter((e) => !e.further).map(item));
    byId('further-examples').replaceChildren(...examples.filter((e) => e.further).map(item));
  };
  const refresh = () => {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll<HTMLElement>('[data-text]'))
      element.textContent = text(element.dataset.text as PageText);
    for (const element of document.querySelectorAll<HTMLElement>('[data-title]'))
      element.title = text(element.dataset.title as PageText);
    const caption = session.caption() + (session.modified() ? ' *' : '');
    byId('caption').textContent = caption;
    document.title = caption;
    for (const element of document.querySelectorAll<HTMLElement>('[data-icon]'))
      element.innerHTML = iconSvg(element.dataset.icon as IconName);
    byId<HTMLButtonElement>('play').innerHTML = iconSvg(session.playing() ? 'pause' : 'play');
    const flat = session.mode2D();
    const viewSwitch = byId<HTMLButtonElement>('view-switch');
    viewSwitch.textContent = flat ? '3D' : '2D';
    viewSwitch.title = text(flat ? 'view3D' : 'view2D');
    byId<HTMLButtonElement>('undo').disabled = !session.canUndo();
    byId<HTMLButtonElement>('redo').disabled = !session.canRedo();
    byId<HTMLSelectElement>('language').value = language;
    for (const option of byId<HTMLSelectElement>('language').options)
      option.textContent = LanguageNames[option.value as Language];
  };
  // Runs a command; a refusal (a file that is no project) shows its message.
  const command = (run: () => boolean | void) => {
    showMenu(false);
    const ok = run();
    say(ok === false ? session.lastError() : '');
    session.takeChanges();
    dirty = true;
    refresh();
  };
  const setLanguage = (code: Language) => {
    language = code;
    localStorage.setItem('velmora3d.language', code);
    session.setLanguage(code);
    fillExamples();
    refresh();
  };

  // ---- Commands ----
  menuButton.onclick = () => showMenu(menu.hidden);
  byId('new').onclick = () => command(() => session.newProject());
  const fileInput = byId<HTMLInputElement>('file-input');
  byId('open').onclick = () => {
    showMenu(false);
    fileInput.click();
  };
  fileInput.onchange = async () => {
    const file = fileInput.files?.[0];
    fileInput.value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    command(() => session.open(bytes, file.name));
  };
  byId('save').onclick = () =>
    command(() => {
      const name = downloadName(session.file());
      const bytes = session.save(name);
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });
  byId('play').onclick = () =>
    command(() => {
      session.setPlaying(!session.playing());
      pausePace(pace);
    });
  byId('reset').onclick = () => command(() => session.reset());
  byId('view-switch').onclick = () => command(() => session.setMode2D(!session.mode2D()));
  byId('undo').onclick = () => command(() => session.undo());
  byId('redo').onclick = () => command(() => session.redo());
  byId<HTMLSelectElement>('language').onchange = (event) =>
    setLanguage(languageFrom((event.target as HTMLSelectElement).value));
  document.addEventListener('pointerdown', (event) => {
    if (!menu.hidden && !(event.target as Element).closest('.menu-anchor')) showMenu(false);
  });
  new Orbit(canvas, session, () => (dirty = true));

  // ---- Keys: the core's key table names the command ----
  const keyCommands: Record<string, () => void> = {
    StartPause: () => byId('play').click(),
    NextStep: () => !session.playing() && command(() => session.step(1)),
    Reset: () => byId('reset').click(),
    ZoomIn: () => command(() => session.zoom(-1)),
    ZoomOut: () => command(() => session.zoom(1)),
    View2D: () => command(() => session.setMode2D(true)),
    View3D: () => command(() => session.setMode2D(false)),
    ResetView: () => command(() => session.resetView()),
    MainMenu: () => showMenu(menu.hidden),
    Presentation: () =>
      document.fullscreenElement ? document.exitFullscreen() : byId('view').requestFullscreen(),
    EndPresentation: () => document.fullscreenElement && document.exitFullscreen(),
  };
  document.addEventListener('keydown', (event) => {
    // The language's list keeps its own keys while it has the focus.
    if ((event.target as Element).closest('select, input')) return;
    const key = portableKey(event);
    const run = key === null ? undefined : keyCommands[module.keyCommand(key)];
    if (!run) return;
    event.preventDefault();
    run();
  });

  // ---- The frame loop ----
  let lastAnimation = -Infinity;
  const frame = (now: number) => {
    // What the document announced since the last frame (an edit from
    // anywhere): the page shows it anew.
    if (session.takeChanges() !== 0) {
      dirty = true;
      refresh();
    }
    if (now - lastAnimation > 15 && session.animating()) {
      session.animate();
      lastAnimation = now;
      dirty = true;
    }
    if (session.playing()) {
      session.step(stepsDue(pace, now));
      dirty = true;
    }
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(canvas.clientWidth * ratio);
    const height = Math.round(canvas.clientHeight * ratio);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      dirty = true;
    }
    if (dirty) {
      session.draw(width, height, false);
      dirty = false;
      probe.frames += 1;
      if (probe.firstFrame === null) probe.firstFrame = performance.now();
    }
    requestAnimationFrame(frame);
  };

  setLanguage(language);
  const example = new URLSearchParams(location.hash.slice(1)).get('example');
  if (example) command(() => session.openExample(example));
  requestAnimationFrame(frame);
}

loadModule().then(start, (error: unknown) => {
  const message = byId<HTMLParagraphElement>('message');
  message.textContent = String(error);
  message.hidden = false;
});
