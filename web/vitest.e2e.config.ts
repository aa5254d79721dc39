import { defineConfig } from 'vitest/config';

// The end-to-end tests: the built page in headless chromium, one file after
// another (each starts its browser), with time for SwiftShader's frames.
export default defineConfig({
  test: {
    include: ['e2e/**/*.test.ts'],
    fileParallelism: false,
    testTimeout: 120000,
    hookTimeout: 60000,
  },
});
