import { defineConfig } from 'vitest/config';

// Relative addresses, so that a school can host the folder anywhere.
export default defineConfig({
  base: './',
  build: { outDir: 'dist', emptyOutDir: true },
  test: { include: ['tests/**/*.test.ts'] },
});
