#pragma once

namespace launcher {

// Opens the database of the mode for the launcher. A failure is shown; a missing or empty file of
// a data folder that has held the user's work is told with the newest copy offered
// (AbreBancoDadosPerguntando); a damaged file of this
// data folder is shown with the question whether to recover now what can still be read of it,
// and on "Sim" the recovery runs and tells what it brought back and what it could not (a summary,
// the details in a scrolling area). A file whose start is gone can give nothing: its box names the
// last good copy, with no question.
void AbreBancoDoLancador();

} // namespace launcher
