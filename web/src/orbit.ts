// The 3D view's camera by pointer: a drag with the left button (or one
// finger) orbits, the wheel zooms (three units a notch, as the desktop's
// wheel), and two fingers pinch to zoom. The camera's rules are the core's
// (the session's orbit and zoom); this only hands the positions on.

export interface CameraControls {
  startOrbit(x: number, y: number): void;
  orbit(x: number, y: number): void;
  stopOrbit(): void;
  zoom(steps: number): void;
}

// Pixels of change in the distance of two fingers for one zoom step.
export const PinchPixelsPerStep = 40;

// The zoom steps a pinch from `from` to `to` pixels between the fingers
// makes: spreading them zooms in (negative), closing them zooms out.
export function pinchSteps(from: number, to: number): number {
  return -Math.trunc((to - from) / PinchPixelsPerStep);
}

export class Orbit {
  private readonly pointers = new Map<number, { x: number; y: number }>();
  private pinchFrom = 0;

  constructor(
    private readonly element: HTMLElement,
    private readonly camera: CameraControls,
    private readonly changed: () => void,
  ) {
    element.addEventListener('pointerdown', (e) => this.down(e));
    element.addEventListener('pointermove', (e) => this.move(e));
    element.addEventListener('pointerup', (e) => this.up(e));
    element.addEventListener('pointercancel', (e) => this.up(e));
    element.addEventListener('wheel', (e) => this.wheel(e), { passive: false });
  }

  private distance(): number {
    const [a, b] = [...this.pointers.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  }

  private down(e: PointerEvent) {
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    this.element.setPointerCapture(e.pointerId);
    this.pointers.set(e.pointerId, { x: e.offsetX, y: e.offsetY });
    if (this.pointers.size === 1) {
      this.camera.startOrbit(Math.round(e.offsetX), Math.round(e.offsetY));
    } else if (this.pointers.size === 2) {
      this.camera.stopOrbit();
      this.pinchFrom = this.distance();
    }
  }

  private move(e: PointerEvent) {
    if (!this.pointers.has(e.pointerId)) return;
    this.pointers.set(e.pointerId, { x: e.offsetX, y: e.offsetY });
    if (this.pointers.size === 1) {
      this.camera.orbit(Math.round(e.offsetX), Math.round(e.offsetY));
    } else if (this.pointers.size === 2) {
      const steps = pinchSteps(this.pinchFrom, this.distance());
      if (steps === 0) return;
      this.camera.zoom(steps);
      this.pinchFrom = this.distance();
    }
    this.changed();
  }

  private up(e: PointerEvent) {
    if (!this.pointers.delete(e.pointerId)) return;
    this.camera.stopOrbit();
    this.changed();
  }

  private wheel(e: WheelEvent) {
    e.preventDefault();
    if (e.deltaY !== 0) this.camera.zoom(e.deltaY > 0 ? 1 : -1);
    this.changed();
  }
}
