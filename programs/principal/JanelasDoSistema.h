#pragma once

// Registers the windows of the system by name, for the main window's commands and for the
// windows that open one another by name. Each program calls it once at start; the windows of
// further areas are added here as they are built. A name may also stand for a procedure that
// shows its own windows (the new-company wizard): its factory then returns nullptr, as does a
// factory that refuses to open its window after telling the user why.
void RegistraJanelasDoSistema();
