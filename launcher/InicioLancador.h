#pragma once

class QApplication;

namespace launcher {

// The launcher's start-up, once it holds its single-instance lock: quillon.ini (written with its
// defaults when missing), the main window, the first-network check (an abandoned wizard ends
// the launcher), the database of the mode (a failure is shown and the launcher stays, so the
// maintenance tool stays reachable; a damaged file is offered its recovery) and the update window.
// Runs the event loop.
int ExecutaLancador(QApplication& app);

} // namespace launcher
