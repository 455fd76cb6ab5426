#pragma once

// Shows the tries to reconnect to the database server in a small window (the try and how many
// there are) while the program waits between them; the user's input waits with it.
void InstalaAvisoReconexao();
