// Project files in the page: the name a download gets.

export const ProjectExtension = '.velmora3d';

// The download's file name for a project opened from `file` (a file name,
// or "" for a new project or an example): the file's own name, else
// "Projekt.velmora3d"; the extension added where it is missing.
export function downloadName(file: string): string {
  const base = file.split(/[\\/]/).pop() ?? '';
  if (base === '') return 'Projekt' + ProjectExtension;
  return base.toLowerCase().endsWith(ProjectExtension) ? base : base + ProjectExtension;
}
