#pragma once
// The program speaks German whatever the system's language: the toolkit's
// own texts (file dialogs, message box buttons, context menus) come from
// Qt's German translation when it is installed, numbers and dates follow the
// German locale. Call once after the application object exists.
// Implemented in GermanTexts.cpp.

// False when Qt's German translation is not installed (the toolkit's texts
// then stay English; ours are German anyway).
bool InstallGermanTexts();
